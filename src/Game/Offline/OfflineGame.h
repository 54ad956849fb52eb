// Offline play: shuffled hands against three computer players with no time limits, in a match that the device keeps.
#pragma once

#include <memory>

#include "Game/Game.h"
#include "Game/Offline/ComputerPlayer.h"
#include "Game/Offline/LocalHand.h"

class OfflineGame : public engine::Object, public Game, public TimeTick, protected HandMode {
 public:
  /// Seats the players; the first hand waits for `start`.
  explicit OfflineGame(PLAYTYPE type);
  OfflineGame(PLAYTYPE type, std::unique_ptr<ComputerPlayer> computer);

  void start() override;
  void destory() override;

  const LocalHand& hand() const { return *hand_.get(); }

 protected:
  /// The next hand of the stored match.
  virtual HandSetup nextHand() const;
  std::optional<float> announce(const Turn& turn) override;

 private:
  int bankerFor(int declarer) const override;
  void onAbandoned() override;
  void onResult(ZZGAMERESULT& result) override;

  void record(ZZGAMERESULT& result) const;
  void countWin();
  void delayShowToOnline();

  std::unique_ptr<ComputerPlayer> computer_;
  RefPtr<LocalHand> hand_;
};
