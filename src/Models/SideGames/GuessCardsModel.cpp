/*
 * Offers card guesses in rotation and keeps the player's running guess and last result.
 * updateData() filters the kinds for new players and picks a random start, from which
 * getNextGuess() walks on. A type of NO_GUESS marks a record without a guess.
 */
#include "Models/SideGames/GuessCardsModel.h"

#include "Models/AppModel.h"
#include "Models/Lookup.h"
#include "Models/RemoteModel.h"
#include "Platform/Engine/Base/Random.h"

namespace {
constexpr GUESS_CARDS_TYPE NOT_FOR_NEW_PLAYERS[] = {5, 7};
constexpr std::int64_t BIG_WIN = 200'000;
}  // namespace

void GuessCardsModel::reset() {
  guessTypes_.clear();
  cursor_ = 0;
  guessResult_ = {};
}

void GuessCardsModel::updateData(const std::vector<ZZGUESSCARDS>& kinds, ZZNEXTGUESSCARD running) {
  nextGuessCard_ = std::move(running);
  bool isNew = models().getRemoteModel()->getNewUserInfo().isnew != 0;
  guessTypes_.clear();
  for (const ZZGUESSCARDS& kind : kinds) {
    // emplace() keeps the first of two kinds with the same type.
    if (!isNew || !contains(NOT_FOR_NEW_PLAYERS, kind.type)) guessTypes_.emplace(kind.type, kind);
  }
  cursor_ = guessTypes_.empty() ? 0 : engine::random().next() % guessTypes_.size();
}

ZZGUESSCARDS GuessCardsModel::getNextGuess() {
  if (guessTypes_.empty()) return {};
  // The cursor counts on and the modulo wraps it: with 3 kinds, cursor 2 gives the third and
  // cursor 3 the first again, in the order of their types.
  return std::next(guessTypes_.begin(), cursor_++ % guessTypes_.size())->second;
}

ZZGUESSCARDS GuessCardsModel::getGuessInfo(GUESS_CARDS_TYPE type) const { return valueOrEmpty(guessTypes_, type); }

int GuessCardsModel::getMulByGuessType(GUESS_CARDS_TYPE type) const {
  return guessTypes_.contains(type) ? guessTypes_.at(type).mul : UNKNOWN_MULTIPLE;
}

void GuessCardsModel::updateGurGuessGame() {
  if (nextGuessCard_.type != NO_GUESS) ++nextGuessCard_.guessedgames;
}

bool GuessCardsModel::isShowGuessedTip() const {
  return nextGuessCard_.type != NO_GUESS && nextGuessCard_.guessedgames < nextGuessCard_.totalgames;
}

void GuessCardsModel::setGuessResult(ZZGUESSCARDS result) {
  if (result.type != NO_GUESS) {
    guessResult_ = std::move(result);
  } else {
    guessResult_.mul = guessResult_.num = 0;
    guessResult_.won = false;
  }
}

bool GuessCardsModel::showShare() const {
  // Widened before multiplying, so that a large win can't overflow an int. A num of 100,000 with a
  // mul of 2 is exactly 200,000 and not yet big enough.
  return guessResult_.type != NO_GUESS && std::int64_t{guessResult_.num} * guessResult_.mul > BIG_WIN;
}
