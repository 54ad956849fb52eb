// The card-guessing side bet: the kinds on offer, the player's running guess and its last result.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "Core/Model.h"
#include "Records/GuessCards.h"

class GuessCardsModel : public Model {
 public:
  static constexpr int UNKNOWN_MULTIPLE = -65535;

  GuessCardsModel() : Model("GuessCardsModel") {}
  /// A guess that has been sent or bought stays.
  void reset() override;

  // The offer.
  void updateData(const std::vector<ZZGUESSCARDS>& kinds, ZZNEXTGUESSCARD running);
  /// Goes round the kinds, from a random one on.
  ZZGUESSCARDS getNextGuess();
  ZZGUESSCARDS getGuessInfo(GUESS_CARDS_TYPE type) const;
  std::string getNameByGuessType(GUESS_CARDS_TYPE type) const { return getGuessInfo(type).name; }
  int getMulByGuessType(GUESS_CARDS_TYPE type) const;

  // The player's guess.
  /// Sent, and not yet confirmed.
  ZZNEXTGUESSCARD getTempGuessCard() const { return tempGuessCard_; }
  void setTempGuessCard(ZZNEXTGUESSCARD value) { tempGuessCard_ = std::move(value); }
  /// Bought.
  ZZNEXTGUESSCARD getNextGuessCard() const { return nextGuessCard_; }
  void setNextGuessCard(ZZNEXTGUESSCARD value) { nextGuessCard_ = std::move(value); }
  /// One more deal has been judged.
  void updateGurGuessGame();
  /// Whether the guess has games left.
  bool isShowGuessedTip() const;

  ZZGUESSCARDS getGuessResult() const { return guessResult_; }
  /// An empty record only takes the win off the stored one.
  void setGuessResult(ZZGUESSCARDS result);
  /// Whether the win is big enough to be shown off.
  bool showShare() const;
  /// The player's hand as it was dealt.
  std::vector<int> getGuessCardSeq() const { return guessCardSeq_; }
  void setGuessCardSeq(std::vector<int> value) { guessCardSeq_ = std::move(value); }

 private:
  std::map<GUESS_CARDS_TYPE, ZZGUESSCARDS> guessTypes_;
  std::size_t cursor_ = 0;
  ZZNEXTGUESSCARD tempGuessCard_;
  ZZNEXTGUESSCARD nextGuessCard_;
  ZZGUESSCARDS guessResult_;
  std::vector<int> guessCardSeq_;
};
