// The guide's hand on its own, step by step as the guide's taps start them: what the player may do in each turn,
// and the scripted seats' pace.
#include <gmock/gmock.h>

#include "Features/Novice/Guide/NewUserGuideGame.h"
#include "Models/AppModel.h"
#include "Models/GameModel.h"
#include "Records/Events/CueEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/NoviceEvents.h"
#include "Records/Events/TableEvents.h"
#include "Support/CardNotation.h"
#include "Support/EventLog.h"
#include "Support/RunTest.h"

namespace {

using support::cardSeqs;
using testing::ElementsAre;
using testing::IsEmpty;

// Drives the guide's game object without its screens, sending the events that the guide's taps
// would send and watching the notices that come back. The course is fixed: two deals with the
// declaration of hearts between them, the burial of a given eight, then a first trick in which the
// player leads and seats 1 to 3 follow by script. An action that does not fit the step is turned
// away, so a test has to go through the steps in order. The scripted seats play on timers, which
// is why the waits matter.
constexpr char BURIAL[] = "S93 CT84 D733";

class GuideGame : public support::RunTest {
 protected:
  GuideGame() {
    models().initialize();
    game = create<NewUserGuideGame>();
    game->start();
  }
  ~GuideGame() override { game->destory(); }

  static GameModel& hand() { return *models().getGameModel(); }

  /// Through both deals, the declaration of hearts, the dialogs and the burial, to the player's first lead.
  void toTheFirstLead() {
    // The waits let each deal run out before the next step. The declaration falls between the two
    // deals, and the burial is open only between the begin and end events.
    dispatchEvent(EVT_START_GUIDANCE);
    wait(2);
    dispatchEvent(EVT_GRAB_MAIN, {.suit = SUIT_HEART, .seatId = 0});
    dispatchEvent(EVT_DEAL_CONTINUE);
    wait(6);
    dispatchEvent(EVT_DEAL_END);
    dispatchEvent(EVT_COVER_BEGIN);
    dispatchEvent(EVT_COVER, {0, cardSeqs(BURIAL)});
    dispatchEvent(EVT_COVER_END);
  }

  RefPtr<NewUserGuideGame> game;
  support::EventLog events;
};

TEST_F(GuideGame, TheDealsComeOnceAndTheBurialTakesOnlyTheEightOfTheLesson) {
  dispatchEvent(EVT_START_GUIDANCE);
  wait(2);
  dispatchEvent(EVT_GRAB_MAIN, {.suit = SUIT_HEART, .seatId = 0});
  dispatchEvent(EVT_DEAL_CONTINUE);
  wait(1);
  // Sent again a second into the second deal, this must not start another one: the hands still end
  // at 25 cards each.
  dispatchEvent(EVT_DEAL_CONTINUE);
  wait(6);
  for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(hand().getDealCards(seat).cardIds.size(), 25u) << seat;
  EXPECT_EQ(hand().getMainSuit(), SUIT_HEART);

  dispatchEvent(EVT_DEAL_END);
  events.watch(NTF_COVER_END);
  events.watchData(NTF_CUE_DISABLED, [](const ZZHANDSEQS& cards) { return cards.seqs.size(); });
  dispatchEvent(EVT_COVER_BEGIN);
  // With the eight taken up the player holds 25 + 8 = 33 cards, and 33 - 8 = 25 of them are
  // barred.
  EXPECT_THAT(events.take(), ElementsAre("NTF_CUE_DISABLED 25")) << "all but the eight";
  // Eight cards again, but a heart seven stands in for one of the diamond threes, so the number
  // alone does not let a burial through.
  dispatchEvent(EVT_COVER, {0, cardSeqs("S93 CT84 D73 H7")});
  EXPECT_THAT(events.take(), IsEmpty()) << "not the lesson's eight";
  dispatchEvent(EVT_COVER, {0, cardSeqs(BURIAL)});
  EXPECT_THAT(events.take(), ElementsAre("NTF_COVER_END"));
  EXPECT_EQ(support::cardText(hand().getEight()), support::cardText(cardSeqs(BURIAL)));
}

TEST_F(GuideGame, OnlyThePlayersOwnTurnTakesAPlayAndOnlyWithTheCardsOfTheTrick) {
  toTheFirstLead();
  events.watch(NTF_PLAY, NTF_FOLLOW, NTF_TOKEN);
  // A pair is a fair lead but not the four cards the lesson asks for. The refusal announces the
  // turn anew, so the player can try again.
  dispatchEvent(EVT_PLAY, {0, cardSeqs("SQQ")});
  EXPECT_THAT(events.take(), ElementsAre("NTF_TOKEN")) << "the turn opens again";
  dispatchEvent(EVT_PLAY, {0, cardSeqs("SQQJJ")});
  EXPECT_THAT(events.take(), ElementsAre("NTF_PLAY"));
  dispatchEvent(EVT_PLAY, {0, cardSeqs("H77")});
  dispatchEvent(EVT_FOLLOW, {0, cardSeqs("H77")});
  EXPECT_THAT(events.take(), IsEmpty()) << "a scripted seat's turn";
}

TEST_F(GuideGame, ATapPlaysTheWaitingScriptedSeatAtOnceAndItsTimerDoesNotPlayAgain) {
  toTheFirstLead();
  dispatchEvent(EVT_PLAY, {0, cardSeqs("SQQJJ")});
  events.watchData(NTF_FOLLOW, [](const ZZPLAYSEQS& play) { return play.seatId; });
  // Seat 1 would have played on its timer. Had the tap left that timer running, the wait below
  // would bring a second play from seat 1 beside the one from seat 2.
  dispatchEvent(EVT_SET_NEWUSERGUIDE_AIQUICK);
  EXPECT_THAT(events.take(), ElementsAre("NTF_FOLLOW 1"));
  wait(1.05f);
  EXPECT_THAT(events.take(), ElementsAre("NTF_FOLLOW 2")) << "the next seat, a second later";
  dispatchEvent(EVT_SET_NEWUSERGUIDE_AIQUICK);
  // Seat 3 has already played on the first tap and completed the trick, so the second tap finds no
  // seat waiting and adds nothing.
  dispatchEvent(EVT_SET_NEWUSERGUIDE_AIQUICK);
  EXPECT_THAT(events.take(), ElementsAre("NTF_FOLLOW 3"));
  wait(2);
  EXPECT_THAT(events.take(), IsEmpty()) << "the trick waits for its dialog";
}

}  // namespace
