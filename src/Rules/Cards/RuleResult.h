// What a hand is worth: who won, how far they climb, who banks next, and the multiple of the bottom.
#pragma once

#include "Records/Cards.h"
#include "Records/HandResult.h"

/// How a hand stands after its last trick.
struct HandScore {
  CARD_FACE bankFace = FACE_2;
  CARD_FACE grabFace = FACE_2;  ///< the defenders' level
  int banker = 0;
  int scoreGrabbed = 0;
  int scoreEight = 0;
  int scoreThrow = 0;
  int multipleDigOut = 0;  ///< 0 unless the defenders won the last trick
  int multipleMain = 1;
  int base = 0;  ///< money for a point of experience
};

/// The rules for two decks. `total` is always the defenders' points.
class RuleResult {
 public:
  RuleResult();

  int winningPoints() const { return scale_->winningPoints; }
  /// Whether the bank is lost.
  bool getBankResult(int total) const { return total >= winningPoints(); }
  int getLevelBank(int total) const;
  int getLevelGrab(int total) const;
  int getExp(int total) const;
  ZZGAMERESULT getResult(const ZZPLAYCONFIG& config, const HandScore& score) const;

  /// Climbs `face`. Passing A ends the match: both sides are back at 2 and nobody has the bank.
  static void updateFace(const ZZPLAYCONFIG& config, CARD_FACE& face, CARD_FACE& otherFace, int& nextBanker, int steps);

 protected:
  /// The least total of each band with the band's value. A total below them all is worth 0.
  using Bands = std::map<int, int>;
  struct Scale {
    int winningPoints;
    Bands bankLevels;
    Bands grabLevels;
    int pointsPerFurtherLevel;  ///< beyond the last band of `grabLevels`; 0 when there are no further levels
    Bands experience;
  };
  explicit RuleResult(const Scale& scale) : scale_(&scale) {}

 private:
  static const Scale kTwoDecks;
  const Scale* scale_;
};

/// The same rules over the thresholds for one deck.
class OneSetRuleResult : public RuleResult {
 public:
  OneSetRuleResult() : RuleResult(kOneDeck) {}

 private:
  static const Scale kOneDeck;
};

namespace RuleDigOut {

/// What the bottom's points are multiplied by when the defenders win the last trick with `set`.
int getMultiple(const ZZCARDSET& set);

}  // namespace RuleDigOut
