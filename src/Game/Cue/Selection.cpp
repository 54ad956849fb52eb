/*
 * Answers questions about the raised cards by reading the models afresh at each call, so nothing
 * is cached and the answers change with the selection and the trick. A selection is judged as a
 * lead when the local player opened the trick, and otherwise as a follow to the set that is
 * winning it.
 */
#include "Game/Cue/Selection.h"

#include <algorithm>

#include "Models/AppModel.h"
#include "Models/GameModel.h"
#include "Models/TableModel.h"
#include "Rules/Cards/CardUtil.h"
#include "Rules/Cards/RuleCardSet.h"
#include "Rules/Cards/RuleFollow.h"
#include "Rules/Cards/RulePlay.h"

namespace Selection {
namespace {

GameModel& hand() { return *models().getGameModel(); }
int mySeat() { return models().getTableModel()->getMyRealSeat(); }
bool iLead() { return hand().getSeatFst() == mySeat(); }

ZZCARDSET asFollow() {
  return RuleFollow::getFollowResult(hand().getSetMax(), hand().getMainSuit(), hand().getHandDeck(mySeat()), seqs());
}

}  // namespace

Seqs seqs() { return hand().getDeckModel()->getSelectSeqs(); }

bool getPlayBtnEnable() {
  if (hand().getSeatCur() != mySeat() || seqs().empty()) return false;
  return (iLead() ? RuleCardSet::getCardSet(seqs(), hand().getMainSuit()) : asFollow()).pattern != PATTERN_INVALID;
}

bool checkSelectIsBiggest() {
  // A leader has no set to beat. The turn is not checked here, so callers ask `getPlayBtnEnable`
  // first.
  if (iLead()) return false;
  return RulePlay::getPlayType(hand().getSetMax(), hand().getMaxPlayType(), asFollow(), hand().getMainSuit()) >=
         PLAY_BIGGER;
}

bool checkSelectNotTractor() {
  Seqs singles = seqs();
  // The call takes the pairs out of its argument, so `singles` then holds just the unpaired cards;
  // hence the copy and the later emptiness test.
  const Seqs pairs = game::CardUtil::getSeqPairWithModify(singles);
  if (!singles.empty() || pairs.size() < 2 || !std::ranges::all_of(pairs, card::isTrump)) return false;
  if (std::ranges::count(pairs, hand().getMainFace(), card::face) == 0) return false;

  const Tractors tractors = game::CardUtil::getSeqTractorMain(pairs);
  const bool pairLeftOver = game::CardUtil::getTotalPairsFromTractors(tractors) != std::ssize(pairs);
  if (iLead()) return pairLeftOver;
  // With three pairs of which two form a tractor, 2 differs from 3 and a pair is left over. Two
  // separate tractors leave none over, yet cannot answer one led tractor, so the number of
  // tractors counts when following.
  return hand().getSetMax().pattern == PATTERN_TRACTOR && (tractors.size() != 1 || pairLeftOver);
}

}  // namespace Selection
