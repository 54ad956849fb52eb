// Plays whole hands through the real offline flow with the computer on all four seats, and audits them.
#pragma once

#include <optional>
#include <string>

#include "Game/Offline/OfflineGame.h"
#include "Platform/Engine/Base/Random.h"

namespace support {

/// Cards are card ids. The hands and the bottom are as they lie after the last burial.
struct PlayedHand {
  struct Trick {
    int leader = 0;
    std::vector<CardIds> plays;  ///< the leader's first
    int winner = 0;
  };

  CARD_SUIT mainSuit = SUIT_NONE;
  CARD_FACE mainFace = FACE_NONE;
  int banker = NO_SEAT;
  CardIds bottom;
  std::vector<CardIds> hands;
  std::vector<Trick> tricks;
  // The defenders' points
  int grabbed = 0;
  int throwPoints = 0;
  int digOut = 0;  ///< the bottom's points, multiplied
  int total = 0;
  int repaired = 0;

  std::string toJson() const;
  /// Replays the hand against the rules and says what is wrong with it, if anything.
  std::optional<std::string> audit() const;
};

/// Needs a run whose models exist. It sets the clock, because the clock seeds the shuffles.
class SelfPlay : public EventWrapper {
 public:
  SelfPlay(PLAYTYPE type, std::uint64_t seed, std::unique_ptr<ComputerPlayer> computer = nullptr);
  ~SelfPlay() override;

  /// The next hand of the match; nothing when it does not come to an end.
  std::optional<PlayedHand> playHand();

 private:
  void noteTableBeforeFirstLead();
  void notePlay(const ZZPLAYSEQS& play);
  void noteResult(const ZZGAMERESULT& result);

  engine::Random dealTimes_;
  RefPtr<OfflineGame> game_;
  PlayedHand hand_;
  bool ended_ = false;
};

}  // namespace support
