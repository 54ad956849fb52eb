// A hand of the novice course: played on the device against three computer players, on a deal and with time limits
// that the web server gives. A turn of the player's that runs out puts the player into trusteeship.
#pragma once

#include <memory>

#include "Core/EventWrapper.h"
#include "Game/Game.h"
#include "Game/Offline/ComputerPlayer.h"
#include "Game/Offline/LocalHand.h"
#include "Records/Web/Rooms.h"

class GreenHandGame : public engine::Object, public Game, public EventWrapper, public TimeTick, protected HandMode {
 public:
  /// Seats the player and three computer players. The hand waits for the start button and a deal.
  explicit GreenHandGame(PLAYTYPE type, std::unique_ptr<ComputerPlayer> computer = nullptr);
  ~GreenHandGame() override;

  /// The start button, with its clock.
  static void showReady();
  /// After a deal that did not come: the player sits at an idle table and may start again.
  void offerStart();
  /// From the player's ready to the result.
  bool isRunning() const;

  /// Deals the deal that the novice model holds.
  void start() override;
  void destory() override;

  const LocalHand& hand() const { return *hand_.get(); }

 private:
  std::optional<float> announce(const Turn& turn) override;
  void onTimeUp(const Turn& turn) override;
  void onAbandoned() override;
  void onResult(ZZGAMERESULT& result) override;

  std::optional<float> announceLocal(const Turn& turn);
  void unlockDeck();
  void onReady();
  void delayGameStart();
  void startOver();
  void doTrusteeship(bool on);
  /// Shows the change and the buttons of the player's open turn; a lead or a follow is taken at once.
  void trusteeship(bool on);
  bool inTrusteeship() const;
  /// Three new computer players sit down, shown as ready or not.
  void updateSeats(bool showReady = true);
  void showOthersRoleInfo(bool showReady);
  /// Tells the table of the computer players seated at the last result.
  void showNewcomers() const;
  void setSeatState(USER_STATE state) const;

  std::unique_ptr<ComputerPlayer> computer_;
  RefPtr<LocalHand> hand_;
  /// The room of the hand under way, for its time limits.
  PKROOM room_;
  /// The computer players at seats 1 to 3.
  std::vector<std::uint64_t> others_;
  /// The player's cards are locked while the player chooses whether to fry.
  bool deckLocked_ = false;
  /// The frying room gives the last call no buttons and a clock of its own.
  bool frying_ = false;
  /// A hand has ended: the computer players seated for the next one are not yet on the table.
  bool seatsOwed_ = false;
};
