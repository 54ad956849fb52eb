/*
 * Checks the hints, button states and tips that CueController raises when asked. The fixture
 * registers the controller beside an event log, and a test lays out a turn in the shared
 * GameModel, dispatches a request and compares the lines gathered since the log was last emptied.
 * The controller answers from the models, so the turn has to be set up before the request goes
 * out.
 */
#include <gmock/gmock.h>

#include "Core/ControllerManager.h"
#include "Game/Cue/CueController.h"
#include "Game/Online/Flow/OnlineGame.h"
#include "Models/AppModel.h"
#include "Models/GameModel.h"
#include "Models/RoomModel.h"
#include "Models/TableModel.h"
#include "Models/UserModel.h"
#include "Net/Socket/GameServerLink.h"
#include "Net/Socket/OnlineModel.h"
#include "Records/Events/HandEvents.h"
#include "Rules/Cards/RuleCardSet.h"
#include "Rules/Cards/RuleDeck.h"
#include "Support/CardNotation.h"
#include "Support/EventLog.h"
#include "Support/RunTest.h"
#include "Support/TableModes.h"

namespace {

using support::cardSeqs;
using testing::ElementsAre;
using testing::IsEmpty;
using Lines = std::vector<std::string>;

/// Hearts are trump at the level 2, and the player has the real seat 1.
class CueControllerTest : public support::RunTest {
 protected:
  static constexpr int kMe = 1;

  CueControllerTest() {
    models().initialize();
    registry().room(support::roomRowOf(ROOMTYPE::Offline));
    controllers.add(create<CueController>());
    models().getTableModel()->setMyTableUserId(7);
    models().getTableModel()->updateUserSeated(7, kMe);
    model().setMainSuit(SUIT_HEART);
    model().setMainFace(FACE_2);
    // The cards of an event become part of its line, with equal cards as a repeated face: C99 is a
    // pair of club nines.
    for (auto event : {NTF_CUE_CARD, NTF_CUE_ONLY_FOLLOW, NTF_CUE_MUST_FOLLOW, NTF_CUE_DISABLED}) {
      events.watchData(event, [](const ZZHANDSEQS& cards) { return support::cardText(cards.seqs); });
    }
    for (auto event :
         {NTF_PLAY_BTN_DISABLED, NTF_COVER_BTN_DISABLED, NTF_MAIN_5_RIVER_BTN_DISABLE, NTF_CUE_BTN_DISABLED})
      events.watchData(event);
    events.watch(NTF_TIP_MUST_FOLLOW, NTF_CUR_SELECT_CARDS_BIGGEST, NTF_CUR_SELECT_NOT_TRACTOR);
    // Rule and tip are joined by a slash, so a line that ends in the slash has a rule and no tip.
    // No such line comes before a test sets the room type to Online.
    events.watchData(NTF_TIP_GAME_RULE_SHOW, [](const RuleTip& tip) { return tip.rule + '/' + tip.tip; });
  }

  static GameModel& model() { return *models().getGameModel(); }

  /// Opens a new trick in which it is the player's turn.
  static void myTurn(const char* hand, const char* best = "", int leader = kMe, int bestSeat = 0) {
    model().updateFirst();
    model().initHandDeck(kMe, RuleDeck::getHandDeck(SUIT_HEART, cardSeqs(hand)));
    model().setSeatFst(leader);
    model().setSeatCur(kMe);
    // A leader has nothing to beat, so best and bestSeat count only when another seat has led.
    if (leader == kMe) return;
    model().setSetMax(RuleCardSet::getCardSet(cardSeqs(best), SUIT_HEART));
    model().setSeatMax(bestSeat);
    model().updatePlaySeq(bestSeat, {.playType = PLAY_BIGGER, .seqs = cardSeqs(best)});
  }

  // Taking the lines empties the log, so whatever was raised while the turn was being set up is
  // returned here as well.
  Lines ask(Event<> request, int times = 1) {
    while (times-- > 0) dispatchEvent(request);
    return events.take();
  }
  // The selection stays in the deck model, and a later ask judges the same cards again.
  Lines select(const char* cards, Event<> request = EVT_PLAY_BTN_DISABLED) {
    model().getDeckModel()->setSelectSeqs(cardSeqs(cards));
    return ask(request);
  }

  ControllerManager controllers;
  support::EventLog events;
};

TEST_F(CueControllerTest, HintsGoRoundAndStartAfreshInTheNextTurn) {
  myTurn("H3 C99");
  // Two nines make one hint, not two, so the third request is already back at the first hint.
  EXPECT_THAT(ask(EVT_CUE_PLAY, 3), ElementsAre("NTF_CUE_CARD C9", "NTF_CUE_CARD H3", "NTF_CUE_CARD C9"));
  myTurn("SQ83", "SK", 0);
  // Nothing in the hand beats SK, so the hints climb from the lowest card.
  EXPECT_THAT(ask(EVT_CUE_FOLLOW, 2), ElementsAre("NTF_CUE_CARD S3", "NTF_CUE_CARD S8"));
  ask(EVT_CUE_RESET);
  EXPECT_THAT(ask(EVT_CUE_FOLLOW), ElementsAre("NTF_CUE_CARD S3"));
  myTurn("SQ83", "S9", 0);
  // SQ beats S9 and is therefore hinted first. No reset was sent: the new turn alone ends the
  // earlier round of hints.
  EXPECT_THAT(ask(EVT_CUE_FOLLOW, 2), ElementsAre("NTF_CUE_CARD SQ", "NTF_CUE_CARD S8"));
  myTurn("");
  EXPECT_THAT(ask(EVT_CUE_PLAY), IsEmpty());
}

TEST_F(CueControllerTest, ForcedCardsAreRaisedUnlessInTrusteeship) {
  myTurn("S993 C4", "S44", 0);
  // The pair S99 is the whole follow to a led pair, so no choice is left and the other cards, C4
  // and S3, can be disabled.
  EXPECT_THAT(ask(EVT_CUE_MYFOLLOW), ElementsAre("NTF_CUE_ONLY_FOLLOW S99", "NTF_CUE_BTN_DISABLED false"));
  EXPECT_THAT(ask(EVT_CUE_PLAY_OVER), ElementsAre("NTF_CUE_DISABLED C4 S3"));
  myTurn("S9 C43", "S44", 0);
  // S9 is the only spade against a led pair. It has to go, but the second card is free, hence
  // another event than for a complete follow.
  EXPECT_THAT(ask(EVT_CUE_MYFOLLOW), ElementsAre("NTF_CUE_MUST_FOLLOW S9"));
  EXPECT_TRUE(model().getOnlyFollow() && model().getMustFollow());
  model().updateTrusteeShip(kMe, true);
  EXPECT_THAT(ask(EVT_CUE_MYFOLLOW), IsEmpty());
}

TEST_F(CueControllerTest, TheSelectionDecidesThePlayButtonAndTheMostUrgentTipShows) {
  myTurn("S22 C22 H22 SA");
  // The payload is true when the selection may be played. S2 is a trump at this level and SA is
  // not, so the mix gives false, while the four trumps of the next selection give true.
  EXPECT_THAT(select("S2A"), ElementsAre("NTF_PLAY_BTN_DISABLED false"));
  EXPECT_THAT(select("S22 H22"), ElementsAre("NTF_PLAY_BTN_DISABLED true"));
  // Twos of spades and clubs are equal in rank while hearts are trump, so the two pairs do not
  // follow one another.
  EXPECT_THAT(select("S22 C22"), testing::Contains("NTF_CUR_SELECT_NOT_TRACTOR"));

  myTurn("SA3 C4", "SK", 0);
  EXPECT_THAT(select("C4"), ElementsAre("NTF_PLAY_BTN_DISABLED false"));
  EXPECT_THAT(select("S3"), ElementsAre("NTF_PLAY_BTN_DISABLED true"));
  // While the must-follow tip stands, the weaker tip about SA is held back. Withdrawing it raises
  // the waiting tip at once, without a new request.
  dispatchEvent(NTF_CHANGE_TIP, TipChange{TIP_MUST_FOLLOW, true});
  EXPECT_THAT(select("SA"), testing::Not(testing::Contains("NTF_CUR_SELECT_CARDS_BIGGEST")));
  dispatchEvent(NTF_CHANGE_TIP, TipChange{TIP_MUST_FOLLOW, false});
  EXPECT_THAT(events.take(), ElementsAre("NTF_CUR_SELECT_CARDS_BIGGEST"));
}

TEST_F(CueControllerTest, BeginnersAreToldTheRuleAndWhetherToAddPoints) {
  const auto tip = [&](const char* best, int leader, int bestSeat) {
    myTurn("S345 C67", best, leader, bestSeat);
    const Lines lines = ask(EVT_CUE_MYFOLLOW);
    // The rule tip has to be the last line. Its event name and the space after it are cut off,
    // which leaves rule and tip.
    return lines.empty() ? "" : lines.back().substr(NTF_TIP_GAME_RULE_SHOW.name.size() + 1);
  };
  EXPECT_EQ(tip("SK", 0, 0), "");
  models().setRoomType(ROOMTYPE::Online);
  EXPECT_EQ(tip("SK", 0, 0), "同花色必出/");
  EXPECT_EQ(tip("DKK", 3, 0), "无同花色，只有主牌的对子可管/上家最大，不要贴分");
  // The partner at seat 3 led, so seat 2 still plays after the player and may beat SK. In the next
  // case seat 2 led, the player is last and the partner's trick is certain.
  EXPECT_EQ(tip("SK", 3, 3), "同花色必出/对家最大，贴分要小心");
  EXPECT_EQ(tip("SK", 2, 3), "同花色必出/对家最大，可以贴分");
  // Seat 2 is still to play here too, but nothing beats the big joker, so points may be added.
  EXPECT_EQ(tip("X", 3, 3), "无同花色，主可毙副/对家最大，可以贴分");

  UserModel* users = models().getUserModel();
  users->setMyUserId(7);
  users->addUser(7);
  // Four wins and six losses are enough to silence the tip, and the later info without any counts
  // does not bring it back.
  users->updateGameInfo({.userid = 7, .win = 4, .lose = 6});
  EXPECT_EQ(tip("SK", 0, 0), "");
  users->updateGameInfo({.userid = 7});
  EXPECT_EQ(tip("SK", 0, 0), "");
}

TEST_F(CueControllerTest, BuryingAndTheRiverNeedTheirNumberOfCards) {
  myTurn("H34 C6789");
  // Outside the Cover step the request gets no answer, whatever is selected.
  EXPECT_THAT(select("H34 C6789", EVT_COVER_BTN_DISABLED), IsEmpty());
  model().setProcess(PROCESS::Cover);
  EXPECT_THAT(ask(EVT_COVER_BTN_DISABLED), ElementsAre("NTF_COVER_BTN_DISABLED false"));
  // The same six cards are judged twice: they are the right number to bury only with one deck.
  model().setPokerSet(1);
  EXPECT_THAT(ask(EVT_COVER_BTN_DISABLED), ElementsAre("NTF_COVER_BTN_DISABLED true"));

  EXPECT_THAT(select("H3 C6789", EVT_MAIN_5_RIVER_BTN_DISABLE), ElementsAre("NTF_MAIN_5_RIVER_BTN_DISABLE false"));
  EXPECT_THAT(select("H34 C678", EVT_MAIN_5_RIVER_BTN_DISABLE), ElementsAre("NTF_MAIN_5_RIVER_BTN_DISABLE true"));
  // There are two hints of five cards each, so the third request returns to the first. A hand
  // without trumps, as below, gets none.
  EXPECT_THAT(ask(EVT_MAIN_5_RIVER_CUE, 3),
              ElementsAre("NTF_CUE_CARD C6789 H3", "NTF_CUE_CARD C789 H34", "NTF_CUE_CARD C6789 H3"));
  myTurn("C6789");
  EXPECT_THAT(ask(EVT_MAIN_5_RIVER_CUE), IsEmpty());
}

TEST_F(CueControllerTest, ATimeOutFollowsForThePlayerOnlyAtAnOnlineTable) {
  events.watchData(NTF_FOLLOW_PREVIEW, [](const ZZPLAYSEQS& follow) { return support::cardText(follow.seqs); });
  myTurn("SQQ9 C4 D3 H6", "SKK5", 0);
  // A hand on the device has no server to follow for it.
  EXPECT_THAT(ask(EVT_CUE_OVERTIME), IsEmpty());

  GameServerLink link;
  models().getRoomModel()->setListRoomInfo({{.roomid = 101, .roomtype = 1, .playtype = 1}});
  models().getRoomModel()->setCurrentRoomId(101);
  models().getOnlineModel()->setHandFlowFactory(&OnlineGame::create);
  models().getOnlineModel()->createOnlineGame();
  // Drops what creating the online game has raised, so that the next lines come from the time-out.
  events.take();
  EXPECT_THAT(ask(EVT_CUE_OVERTIME), testing::Contains("NTF_FOLLOW_PREVIEW SQQ9"));
  EXPECT_EQ(model().getMyOption().type, 7);
  EXPECT_EQ(model().getMyOption().value, 1);
  // A single led card is left to the server.
  myTurn("SQQ9 C4 D3 H6", "SK", 0);
  EXPECT_THAT(ask(EVT_CUE_OVERTIME), IsEmpty());
  models().getOnlineModel()->destoryOnlineGame();
}

}  // namespace
