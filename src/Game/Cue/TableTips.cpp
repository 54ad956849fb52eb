/*
 * Keeps the set of wanted tips and announces the first that still applies through events. Each
 * change of the set runs through the tips in the order of their enum values, and `show` tests the
 * current selection or game state before it dispatches. Tips that fail the test are dropped from
 * the set and have to be requested again.
 */
#include "Game/Cue/TableTips.h"

#include <algorithm>

#include "Core/EventWrapper.h"
#include "Core/Registry.h"
#include "Game/Cue/Selection.h"
#include "LocalStorage/ReaderWriter.h"
#include "Models/AppModel.h"
#include "Models/GameModel.h"
#include "Models/TableModel.h"
#include "Models/UserModel.h"
#include "Records/Events/HandEvents.h"
#include "Rules/Cards/RuleCardSet.h"

namespace {

// Indexed by `TipValue`, so the entries must stay in the order of that enum.
constexpr std::array kHideEvents{NTF_CLEAR_TIP_MUST_FOLLOW, NTF_CLEAR_SELECT_CARDS_BIGGEST, NTF_CLEAR_TIP_NOT_TRACTOR,
                                 NTF_TIP_GAME_RULE_CLEAR};
constexpr std::string_view kRuleTipRetiredKey = "key_has_rule_tip";
constexpr int kBeginnerGames = 10;

struct FollowRule {
  CARD_PATTERN lead;
  const char* withSuit;
  const char* withoutSuit;
};
// Looked up by the pattern of the winning set. A pattern without a row gets no rule tip.
constexpr FollowRule kFollowRules[] = {
    {PATTERN_SINGLE, "同花色必出", "无同花色，主可毙副"},
    {PATTERN_PAIR, "同花色必出，只有对子可管", "无同花色，只有主牌的对子可管"},
    {PATTERN_TRACTOR, "同花色必出，只有拖拉机可管", "无同花色，只有主牌的拖拉机可管"},
    {PATTERN_THROW, "同花色必出，只有同牌型可管", "无同花色，只有主牌的同牌型可管"},
};

void hideFrom(std::size_t firstTip) {
  for (std::size_t tip = firstTip; tip < kHideEvents.size(); ++tip) dispatchEvent(kHideEvents[tip]);
}

/// Whether to add points to the trick.
const char* adviceFor(const GameModel& game, int me) {
  const int best = game.getSeatMax(), leader = game.getSeatFst();
  if (!isSeat(me)) return "";
  // The advice depends on who is winning and who can still play. If the partner wins and the next
  // seat led, the other three have already played and nobody can overtake, so points may be added.
  // The same holds when the partner's cards are all big jokers. An empty text means no advice.
  if (best == previousSeat(me)) return best == leader ? "" : "上家最大，不要贴分";
  if (best == nextSeat(me)) return "下家最大，不要贴分";
  if (best != partnerSeat(me)) return "";
  const bool unbeatable =
      std::ranges::all_of(game.getCurrPlaySeqs(best).seqs, [](int seq) { return card::id(seq) == CARD_BIG_JOKER; });
  return unbeatable || leader == nextSeat(me) ? "对家最大，可以贴分" : "对家最大，贴分要小心";
}

}  // namespace

void TableTips::changeCurrentTip(int tip, bool wanted) {
  // The range test also keeps the index into `kHideEvents` within bounds.
  if (tip >= TIP_MUST_FOLLOW && tip <= TIP_GAME_RULE) {
    if (wanted) {
      wanted_.insert(static_cast<TipValue>(tip));
    } else {
      dispatchEvent(kHideEvents[tip]);
      wanted_.erase(static_cast<TipValue>(tip));
    }
  }
  // Each round either shows a tip and returns or erases one, so the loop ends. If a selection tip
  // and the rule tip are wanted and the selection no longer qualifies, the first is erased and the
  // rule tip is tried.
  while (!wanted_.empty()) {
    const TipValue first = *wanted_.begin();
    if (show(first)) return;
    wanted_.erase(first);
  }
}

void TableTips::clearAllTip() {
  hideFrom(TIP_MUST_FOLLOW);
  wanted_.clear();
}

bool TableTips::show(TipValue tip) {
  // Hides the tips that rank below this one, even if the tests below then refuse it.
  hideFrom(tip + 1);
  if (tip == TIP_MUST_FOLLOW) {
    dispatchEvent(NTF_TIP_MUST_FOLLOW);
  } else if (tip == TIP_SELECT_BIGGEST && Selection::getPlayBtnEnable() && Selection::checkSelectIsBiggest()) {
    dispatchEvent(NTF_CUR_SELECT_CARDS_BIGGEST);
  } else if (tip == TIP_NOT_TRACTOR && Selection::getPlayBtnEnable() && Selection::checkSelectNotTractor()) {
    dispatchEvent(NTF_CUR_SELECT_NOT_TRACTOR);
  } else if (tip == TIP_GAME_RULE && isShowTipGameRule()) {
    onTipGameRule();
  } else {
    return false;
  }
  return true;
}

bool TableTips::isShowTipGameRule() {
  if (models().getGameModel()->getTrusteeShip(models().getTableModel()->getMyRealSeat())) return false;
  // A room without a row does not block the tip; a known room has to allow it.
  const RoomRow* room = registry().room(models().getRoomType());
  if (room && !room->beginnerRuleTip) return false;
  if (util::ReaderWriter::LoadBooleanFromXML(kRuleTipRetiredKey)) return false;
  const ZZGAMEINFO record = models().getUserModel()->getMyGameInfo();
  // Nine finished games still show the tip. At the tenth, this query also writes the retirement
  // key, so it is not free of side effects.
  if (record.win + record.lose < kBeginnerGames) return true;
  util::ReaderWriter::SaveIntegerToXML(kRuleTipRetiredKey, 1);
  return false;
}

void TableTips::onTipGameRule() {
  const GameModel& game = *models().getGameModel();
  const Seqs hand = game.getMySeqs();
  const ZZCARDSET lead = game.getSetMax();
  const auto rule = std::ranges::find(kFollowRules, lead.pattern, &FollowRule::lead);
  // A hand no larger than the lead must be played whole, so there is nothing to advise. `show`
  // still reports the tip as shown in this case, and no later tip is tried.
  if (std::ssize(hand) <= lead.count || rule == std::end(kFollowRules)) return;

  const bool holdsSuit = !RuleCardSet::getSeqSameSuit(hand, lead.suit, game.getMainSuit()).empty();
  dispatchEvent(NTF_TIP_GAME_RULE_SHOW, {holdsSuit ? rule->withSuit : rule->withoutSuit,
                                         adviceFor(game, models().getTableModel()->getMyRealSeat())});
}
