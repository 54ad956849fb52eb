/*
 * Offers card hints and judges the player's selection, answering events with further events. A
 * request for a hint builds a list once per turn and then steps through it; the selection handlers
 * send back whether the selection fits the action at hand. onCueAuto marks the cards that the lead
 * forces, and onOvertimeCueFollow chooses a follow itself and sends it to the game service. The
 * hand and the trick are read from the GameModel at each call, so a change there needs no notice
 * here beyond the turn's round and seat.
 */
#include "Game/Cue/CueController.h"

#include <algorithm>

#include "Core/App.h"
#include "Game/Cue/OvertimeFollow.h"
#include "Game/Cue/Selection.h"
#include "Models/AppModel.h"
#include "Models/GameModel.h"
#include "Models/TableModel.h"
#include "Net/Socket/Channels/CardReading.h"
#include "Net/Socket/OnlineModel.h"
#include "Net/Socket/Services/OnlineGameService.h"
#include "Platform/Engine/Base/Log.h"
#include "Records/Events/HandEvents.h"
#include "Rules/Cards/CardUtil.h"
#include "Rules/Cards/RuleCardSet.h"
#include "Rules/Cards/RuleDeal.h"
#include "Rules/Cards/RuleFollow.h"
#include "Rules/Cards/RulePlay.h"
#include "Rules/Hints/FollowHints.h"

namespace {

constexpr std::size_t kRiverCards = 5;

GameModel& hand() { return *models().getGameModel(); }

/// Each distinct card, from the end of the hand.
std::vector<ZZCARDSET> leadHints() {
  Seqs seqs = hand().getHandSeqs(hand().getSeatCur()).seqs;
  // unique drops equal neighbours only, so this counts on equal cards standing together in the
  // hand: 5, 5, 7, 9 gives the hints 9, 7, 5.
  seqs.erase(std::unique(seqs.begin(), seqs.end()), seqs.end());
  std::vector<ZZCARDSET> hints;
  for (auto seq = seqs.rbegin(); seq != seqs.rend(); ++seq)
    hints.push_back(RuleCardSet::getCardSet({*seq}, hand().getMainSuit()));
  return hints;
}

/// The strongest first when it can take the trick, and otherwise the weakest.
std::vector<ZZCARDSET> followHints() {
  const CARD_SUIT mainSuit = hand().getMainSuit();
  const ZZCARDSET best = hand().getSetMax();
  auto hints = RuleCardSet::getCardSetsCue(hand().getHandSeqs(hand().getSeatCur()).seqs, best, mainSuit);
  // Weakest first: a stands before b when b beats it.
  std::ranges::stable_sort(hints, [mainSuit](const ZZCARDSET& a, const ZZCARDSET& b) {
    return RulePlay::getPlayType(a, PLAY_BIGGER, b, mainSuit) >= PLAY_BIGGER;
  });
  // The last is now the strongest. When it beats the best set on the table, turning the list round
  // offers it first; when nothing wins, the weakest stays in front.
  if (!hints.empty() && RulePlay::getPlayType(best, hand().getMaxPlayType(), hints.back(), mainSuit) >= PLAY_BIGGER) {
    std::ranges::reverse(hints);
  }
  return hints;
}

void onCueDisabled() {
  dispatchEvent(NTF_CUE_DISABLED, {.seqs = RuleCardSet::getDisabledCardSeqs(hand().getMySeqs(), hand().getSetMax(),
                                                                            hand().getMainSuit())});
}

void onCoverBtnDisabled() {
  if (hand().getProcess() != PROCESS::Cover && hand().getProcess() != PROCESS::BottomUpCover) return;
  // True goes out when the count is exactly the bottom's size.
  dispatchEvent(NTF_COVER_BTN_DISABLED, std::ssize(Selection::seqs()) == RuleDeal::bottomSize(hand().getPokerSet()));
}

/// Every trump must cross the river.
void onMain5RiverDisabled() {
  const Seqs selected = Selection::seqs();
  // With three trumps in hand, the selection must hold those three and two other cards.
  const bool allTrumps = game::getMainTotalFromSeqs(selected) == game::getMainTotalFromSeqs(hand().getMySeqs());
  dispatchEvent(NTF_MAIN_5_RIVER_BTN_DISABLE, allTrumps && selected.size() == kRiverCards);
}

void onMain5RiverYesDisabled() { dispatchEvent(NTF_MAIN_5_YES_BTN_DISABLE, Selection::seqs().size() == kRiverCards); }

}  // namespace

CueController::CueController() : Controller("CueController") {
  route(EVT_CUE_PLAY, [this] { nextHint(leadHints); });
  route(EVT_CUE_FOLLOW, [this] { nextHint(followHints); });
  route(EVT_CUE_RESET, &CueController::resetParameters);
  route(EVT_CUE_OVERTIME, &CueController::onOvertimeCueFollow);
  route(EVT_CUE_MYFOLLOW, [this] {
    onCueAuto();
    if (TableTips::isShowTipGameRule()) tips_.changeCurrentTip(TIP_GAME_RULE, true);
  });
  route(EVT_CUE_PLAY_OVER, onCueDisabled);
  route(EVT_PLAY_BTN_DISABLED, &CueController::onPlayBtnDisabled);
  route(EVT_COVER_BTN_DISABLED, onCoverBtnDisabled);
  route(EVT_MAIN_5_RIVER_BTN_DISABLE, onMain5RiverDisabled);
  route(EVT_MAIN_5_YES_BTN_DISABLE, onMain5RiverYesDisabled);
  route(EVT_MAIN_5_RIVER_CUE, &CueController::onCueCardsBack);
  route(NTF_CHANGE_TIP, [this](const TipChange& change) { tips_.changeCurrentTip(change.tip, change.shown); });
  route(NTF_CLEAR_ALL_TIP, [this] { tips_.clearAllTip(); });
}

void CueController::nextHint(Hints (*build)()) {
  // The guide's hint is the cards of its lesson, which the guide offers itself.
  if (models().getTableMode().guided) return;
  const std::pair turn{hand().getPlayRound(), hand().getSeatCur()};
  // The round and seat mark the turn. Within it the list stays and each request moves one on, back
  // to the start after the last: three hints come as 0, 1, 2, 0.
  if (hintTurn_ != turn) {
    hintTurn_ = turn;
    hints_ = build();
    hintIndex_ = 0;
  }
  if (hints_.empty()) return;
  dispatchEvent(NTF_CUE_CARD, {.seqs = RuleCardSet::getSeqsFromCardSet(hints_[hintIndex_++ % hints_.size()])});
}

void CueController::onCueAuto() {
  if (hand().getTrusteeShip(models().getTableModel()->getMyRealSeat())) return;
  resetParameters();
  const ZZCARDSET lead = hand().getSetMax();
  const ZZHANDSEQS forced{.seqs = RuleCardSet::getAutoCueCardSeqs(hand().getMySeqs(), lead, hand().getMainSuit())};
  if (forced.seqs.empty()) return;
  // Forced cards that match the lead's count leave no choice; fewer leave the rest to the player.
  // Against a lead of four, four forced cards set only-follow, while two set must-follow and leave
  // two to pick.
  if (std::ssize(forced.seqs) == lead.count) {
    hand().setOnlyFollow(true);
    dispatchEvent(NTF_CUE_ONLY_FOLLOW, forced);
    dispatchEvent(NTF_CUE_BTN_DISABLED, false);
  } else {
    hand().setMustFollow(true);
    dispatchEvent(NTF_CUE_MUST_FOLLOW, forced);
  }
}

void CueController::onCueCardsBack() {
  const Seqs seqs = hand().getMySeqs();
  if (seqs.size() < kRiverCards) return;
  // Each request moves a window of five one card on from the end of the hand. With seven cards it
  // starts at 0, 1 and 2, and then, as 3 + 5 is past 7, at 0 again.
  if (riverWindow_ + kRiverCards > seqs.size()) riverWindow_ = 0;
  const auto first = seqs.rbegin() + riverWindow_++;
  dispatchEvent(NTF_CUE_CARD, {.seqs = Seqs(first, first + kRiverCards)});
}

void CueController::onPlayBtnDisabled() {
  const bool playable = Selection::getPlayBtnEnable();
  const bool biggest = Selection::checkSelectIsBiggest(), notTractor = Selection::checkSelectNotTractor();
  // One tip at most is raised, the biggest-selection tip before the other; each whose condition
  // fails is taken down below.
  if (playable && (biggest || notTractor)) tips_.changeCurrentTip(biggest ? TIP_SELECT_BIGGEST : TIP_NOT_TRACTOR, true);
  if (!biggest) tips_.changeCurrentTip(TIP_SELECT_BIGGEST, false);
  if (!notTractor) tips_.changeCurrentTip(TIP_NOT_TRACTOR, false);
  dispatchEvent(NTF_PLAY_BTN_DISABLED, playable);
}

void CueController::onOvertimeCueFollow() {
  // A hand played on the device has nobody to send a follow to.
  const OnlineModel* online = models().getOnlineModel();
  if (!online || !online->getOnlineGame()) return;
  GameModel& game = hand();
  const ZZCARDSET lead = game.getSetMax();
  if (lead.count < 3) return;
  const int seat = game.getSeatCur();
  const CARD_SUIT mainSuit = game.getMainSuit();
  const Seqs held = game.getHandSeqs(seat).seqs;
  const ZZHANDDECK deck = game.getHandDeck(seat);
  resetParameters();
  hints_ = RuleCardSet::getCardSetsCue(held, lead, mainSuit);
  hintIndex_ = 0;

  const Seqs follow = OvertimeFollow::choose(lead, held, deck, Selection::seqs(), mainSuit);
  const ZZCARDSET judged = RuleFollow::getFollowResult(lead, mainSuit, deck, follow);
  // Only a follow of the lead's own pattern is compared in strength. A negative pattern counts as
  // invalid, and another pattern as PLAY_ATTACH whatever its cards.
  const PLAY_TYPE relation = judged.pattern < 0 ? PLAY_INVALID
                             : judged.pattern != lead.pattern
                                 ? PLAY_ATTACH
                                 : RulePlay::getPlayType(lead, game.getMaxPlayType(), judged, mainSuit);
  dispatchEvent(NTF_FOLLOW_PREVIEW, {relation, judged.pattern, 0, follow, false});
  game.setMyOption(ZZMYOPTION::Follow, 1, follow);

  const CardIds ids = game::CardUtil::getCardIdsFromSeqs(follow);
  engine::log("CueController::doFollowStep >>> {}", game::getCardNamesByIds(ids));
  dispatchEvent(NTF_CLEAR_OPTION);
  dispatchEvent(NTF_CLEAR_CLOCK);
  dispatchEvent(NTF_TIP_GAME_RULE_CLEAR);
  // The deck shown loses the cards before the send, without waiting for an answer.
  dispatchEvent(NTF_DECK_REFRESH, {seat, game::CardUtil::getOtherSeqs(held, follow)});
  app->gameService->SendFollowCards(ids);
}
