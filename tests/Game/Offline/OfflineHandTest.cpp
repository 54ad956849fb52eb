/*
 * Plays whole offline hands with fixed cards against computer players that do only what a test
 * orders. A test deals through the fixture, sends the player's requests as events, lets frames
 * pass and then compares the raised events and the model. The game runs on time, so most requests
 * count only once the right step or turn has been reached. The fixture keeps the game and a plain
 * pointer to its computer player, through which orders can be given even between two deals.
 */
#include <gmock/gmock.h>

#include "Game/Offline/OfflineGame.h"
#include "Models/AppModel.h"
#include "Models/GameModel.h"
#include "Models/LocalStorageModel.h"
#include "Models/OfflineModel.h"
#include "Records/Events/HandEvents.h"
#include "Support/CardNotation.h"
#include "Support/EventLog.h"
#include "Support/RunTest.h"

namespace {

using support::cardIds;
using support::cardText;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kBottom = "D3456789T";

/// Declares and fries only what it is told to, leaves the bottom as it lies and leads its last card.
class MeekComputer : public ComputerPlayer {
 public:
  using ComputerPlayer::ComputerPlayer;

  std::map<int, CARD_SUIT> declares, fries;

 private:
  // The order is removed as it is read, so a seat obeys it once and answers SUIT_NONE from then
  // on.
  static CARD_SUIT takeOut(std::map<int, CARD_SUIT>& orders, int seat) {
    const auto order = orders.extract(seat);
    return order ? order.mapped() : SUIT_NONE;
  }
  CARD_SUIT declare(int seat, int) override { return takeOut(declares, seat); }
  CARD_SUIT fry(int seat) override { return takeOut(fries, seat); }
  std::vector<int> bury(int) override { return models().getGameModel()->getEight(); }
  // The seat must still hold a card, since back() of an empty list is undefined.
  Seqs lead(int seat) override { return {models().getGameModel()->getHandSeqs(seat).seqs.back()}; }
};

class FixedDealGame : public OfflineGame {
 public:
  using OfflineGame::OfflineGame;

  HandSetup setup{.faces = {FACE_2, FACE_2}};

 private:
  // The setup is the same for each hand, so a redeal or a restart brings the same cards again.
  HandSetup nextHand() const override { return setup; }
};

class OfflineHandTest : public support::RunTest {
 protected:
  OfflineHandTest() { models().initialize(); }

  static GameModel& model() { return *models().getGameModel(); }
  static PROCESS process() { return model().getProcess(); }

  void deal(PLAYTYPE type, int banker, const std::vector<const char*>& hands, const char* bottom = kBottom) {
    auto meek = std::make_unique<MeekComputer>(type == PLAYTYPE::BottomUp);
    // The game takes over the computer player, so this pointer is good only as long as that game
    // lives.
    computer = meek.get();
    game = create<FixedDealGame>(type, std::move(meek));
    game->setup.banker = banker;
    game->setup.bottom = cardIds(bottom);
    // The hands are listed by seat, beginning with the player at seat 0.
    for (const char* hand : hands) game->setup.hands.push_back(cardIds(hand));
    game->start();
  }

  static void send(Event<ZZHANDSEQS> request, const char* cards) {
    // The cards are read with the trump suit and level of this moment, so the trump has to be
    // settled before they are sent.
    dispatchEvent(request, {LOCAL_SEAT, support::cardSeqs(cards, model().getMainSuit(), model().getMainFace())});
  }

  void waitFor(PROCESS step) {
    for (int frame = 0; frame < 6000 && process() != step; ++frame) wait(0);
    // A failed assertion leaves only this helper. The calling test runs on.
    ASSERT_EQ(process(), step);
  }

  /// A classic hand without a trump suit, up to the banker's first lead.
  void dealAndBury(int banker, const std::vector<const char*>& hands) {
    deal(PLAYTYPE::Classic, banker, hands);
    // Declining skips the rest of the deal. The bottom then goes back as it was dealt: the line
    // below buries it for the player, and MeekComputer does so for the other seats.
    dispatchEvent(EVT_NOT_GRAB_MAIN);
    send(EVT_COVER, kBottom);
    waitFor(PROCESS::Lead);
  }

  RefPtr<FixedDealGame> game;
  MeekComputer* computer = nullptr;
  support::EventLog events;
};

TEST_F(OfflineHandTest, TheFirstHandIsDealtAgainUntilSomebodyDeclares) {
  deal(PLAYTYPE::Classic, NO_SEAT, {"S34", "S56", "S7 H2", "S89"});
  // The log starts after the first deal, so the single NTF_GAME_START expected below belongs to
  // the second.
  events.watch(NTF_GAME_START, NTF_COVER_BEGIN);
  events.watchData(NTF_BANKER);
  wait(5.4f);
  EXPECT_EQ(process(), PROCESS::Main);
  wait(0.4f);
  EXPECT_EQ(process(), PROCESS::Abandon);

  // Given between the two deals, this order is carried out in the second one by the same computer
  // player.
  computer->declares[2] = SUIT_HEART;
  waitFor(PROCESS::Cover);
  // The partner has declared, and the player banks.
  EXPECT_THAT(events.take(), ElementsAre("NTF_GAME_START", "NTF_BANKER 0", "NTF_COVER_BEGIN"));
  EXPECT_EQ(model().getMainSuit(), SUIT_HEART);
}

TEST_F(OfflineHandTest, DeclarationsAreCheckedAndDoubleTheStakes) {
  model().setAutoMain(true);
  deal(PLAYTYPE::Classic, 1, {"H2 S22", "C345", "C678", "C9TJ"});
  events.watchData(NTF_MAIN_STATUS, [](const ZZMAINSTATUS& shown) { return cardText(shown.cardIds); });
  events.watchData(NTF_MULTIPLE_MAIN);
  wait(1);
  // H2 has already been declared for the player. Neither the pair S22 nor a request for seat 1,
  // which holds no two of clubs, changes that.
  dispatchEvent(EVT_GRAB_MAIN, {.suit = SUIT_SPADE, .seatId = 0});
  dispatchEvent(EVT_GRAB_MAIN, {.suit = SUIT_CLUB, .seatId = 1});
  EXPECT_THAT(events.take(), ElementsAre("NTF_MAIN_STATUS H2", "NTF_MULTIPLE_MAIN 1"));
  game->destory();

  model().setAutoMain(false);
  deal(PLAYTYPE::Classic, 1, {"S223", "H234", "C678", "C9TJ"});
  computer->declares[1] = SUIT_HEART;
  wait(1);
  // The pair S22 outbids the single H2 of seat 1 and raises the stakes from 1 to 2.
  dispatchEvent(EVT_GRAB_MAIN, {.suit = SUIT_SPADE, .seatId = 0});
  EXPECT_THAT(events.take(),
              ElementsAre("NTF_MAIN_STATUS H2", "NTF_MULTIPLE_MAIN 1", "NTF_MAIN_STATUS S22", "NTF_MULTIPLE_MAIN 2"));
}

TEST_F(OfflineHandTest, DecliningDuringTheDealDealsTheRestAndEndsDeclaringOnce) {
  deal(PLAYTYPE::Classic, 0, {"S345", "C345", "C678", "C9TJ"});
  events.watch(NTF_DEAL_END, NTF_MAIN_END);
  events.watchData(NTF_COVER_BEGIN, [](const ZZCOVERSEQS& cards) { return cardText(cards.handSeqs); });
  wait(0.3f);
  dispatchEvent(EVT_NOT_GRAB_MAIN);
  // The second refusal has no effect, so each end is raised once.
  dispatchEvent(EVT_NOT_GRAB_MAIN);
  wait(10);
  EXPECT_THAT(events.take(), ElementsAre("NTF_DEAL_END", "NTF_MAIN_END", "NTF_COVER_BEGIN S345"));
  EXPECT_EQ(model().getMainSuit(), SUIT_BIG_JOKER);

  // Seven cards are too few, and the eight of the next line include a joker that the player does
  // not hold. Both times burying begins again with the hand unchanged.
  send(EVT_COVER, "D3456789");
  send(EVT_COVER, "D3456789 X");
  EXPECT_THAT(events.take(), ElementsAre("NTF_COVER_BEGIN S345", "NTF_COVER_BEGIN S345"));
  send(EVT_COVER, "D3456789 S5");
  EXPECT_EQ(process(), PROCESS::Lead);
  // Three cards and the eight of the bottom make eleven. With eight buried, S4, S3 and DT remain.
  EXPECT_EQ(cardText(model().getMySeqs()), "S43 DT");
}

TEST_F(OfflineHandTest, EachSeatsPowerIsToldAtEachCardDealtAndOnceTheTrumpIsSetToWhoeverListens) {
  EventWrapper ears;
  std::map<ViewSeat, int> told;
  ears.addEventListener(NTF_DECK_POWER, [&](const ZZDECKPOWER& power) { ++told[power.seatId]; });
  deal(PLAYTYPE::Classic, 0, {"S345", "C345", "C678", "C9TJ"});
  wait(0.3f);
  dispatchEvent(EVT_NOT_GRAB_MAIN);
  // Three cards for each seat and one more call when the trump is set make four.
  EXPECT_EQ(told, (std::map<ViewSeat, int>{
                      {ViewSeat::Self, 4}, {ViewSeat::Right, 4}, {ViewSeat::Partner, 4}, {ViewSeat::Left, 4}}));
}

TEST_F(OfflineHandTest, ThePlayersCardsOnlyCountInThePlayersTurn) {
  dealAndBury(3, {"S3 C45", "S678", "S9TJ", "SAKQ"});
  events.watch(NTF_TOKEN, NTF_PATTERN_UNKNOWN, NTF_FOLLOW);
  // Seat 3 banks and has yet to lead, so neither request is taken and the step stays Lead.
  send(EVT_PLAY, "S3");
  send(EVT_FOLLOW, "S3");
  EXPECT_THAT(events.take(), IsEmpty());
  EXPECT_EQ(process(), PROCESS::Lead);

  wait(30);
  send(EVT_PLAY, "S3");
  // A club is refused while S3 can follow the led spade, and the token is given again so that the
  // player can choose anew.
  send(EVT_FOLLOW, "C4");
  EXPECT_THAT(events.take(), ElementsAre("NTF_TOKEN", "NTF_PATTERN_UNKNOWN", "NTF_TOKEN"));
  send(EVT_FOLLOW, "S3");
  // The turn has passed on with S3, so this card is ignored.
  send(EVT_FOLLOW, "C5");
  EXPECT_THAT(events.take(), ElementsAre("NTF_FOLLOW"));
}

TEST_F(OfflineHandTest, AFailedThrowIsShownReplacedAndPaidFor) {
  dealAndBury(0, {"SAQ3", "SK45", "C678", "C9TJ"});
  events.watch(NTF_PATTERN_UNKNOWN);
  events.watchData(NTF_THROW_CARDS, [](const ZZTHROWCARDS& thrown) { return thrown.success; });
  events.watchData(
      NTF_PLAY, [](const ZZPLAYSEQS& play) { return fmt::format("{} {}", int{play.playType}, cardText(play.seqs)); });
  events.watchData(NTF_SCORE_CHANGE, [](const ZZSCORECHANGE& score) { return score.throwAfter; });
  send(EVT_PLAY, "SAA");
  // SK at seat 1 beats the queen, so the throw of SAQ fails. It is first shown as it was tried,
  // and the S3 sent meanwhile is ignored. After the pause SQ alone is played and ten points are
  // paid.
  send(EVT_PLAY, "SAQ");
  send(EVT_PLAY, "S3");
  EXPECT_THAT(events.take(), ElementsAre("NTF_PATTERN_UNKNOWN", "NTF_THROW_CARDS false", "NTF_PLAY -1 SAQ"));
  wait(1.1f);
  EXPECT_THAT(events.take(), ElementsAre("NTF_PLAY 2 SQ", "NTF_SCORE_CHANGE 10"));
}

// Whatever else has touched the model, a trick without a winner leaves no turn open for a seat that is none.
TEST_F(OfflineHandTest, ATrickWithoutAWinnerOpensNoTurnForANonSeat) {
  dealAndBury(0, {"S3 C45", "S678", "S9TJ", "SAKQ"});
  EventWrapper meddler;
  meddler.addEventListener(NTF_FOLLOW, [](const ZZPLAYSEQS& play) {
    // Seat 3 is the last to follow, so the winner is wiped out after the cards have been played
    // but before the trick is settled.
    if (play.seatId == 3) model().setSeatMax(NO_SEAT);
  });
  events.watch(NTF_PLAY);
  send(EVT_PLAY, "S3");
  wait(30);
  EXPECT_THAT(events.take(), ElementsAre("NTF_PLAY"));
  EXPECT_FALSE(game->hand().openTurn());
}

TEST_F(OfflineHandTest, TheLastTrickPlaysItselfAndTheDefendersDigOutTheBottom) {
  deal(PLAYTYPE::Classic, 1, {"SA", "SK", "ST", "S5"}, "D55TT3467");
  events.watch(NTF_TOKEN, NTF_GAME_RESULT);
  events.watchData(NTF_DIGOUT);
  events.watchData(NTF_SCORE_BREAK);
  events.watchData(NTF_SCORE_CHANGE, [](const ZZSCORECHANGE& score) { return score.totalAfter(); });
  waitFor(PROCESS::Result);
  // SK, ST and S5 bring 10, 10 and 5 points, and SA wins these 25 for the defenders. The bottom
  // holds 30, which count double: 25 + 60 = 85. No NTF_TOKEN appears, since the last card is
  // played for the player.
  EXPECT_THAT(events.take(),
              ElementsAre("NTF_SCORE_CHANGE 25", "NTF_DIGOUT 2", "NTF_SCORE_CHANGE 85", "NTF_SCORE_BREAK false"));
  wait(3.1f);
  EXPECT_THAT(events.take(), ElementsAre("NTF_GAME_RESULT"));
  EXPECT_EQ(model().getGameResult().bankerLost, 1);
  EXPECT_EQ(models().getOfflineModel()->getBankerCurr(), 2);
}

TEST_F(OfflineHandTest, EveryFifthWinInvitesToOnlinePlayButOnlyTwice) {
  deal(PLAYTYPE::Classic, 2, {"S3", "S4", "SA", "S6"});
  events.watch(NTF_SHOW_OFFLINE_TO_ONLINE);
  std::vector<int> invitedAfter;
  // The partner banks and takes the only trick with SA, so each round is a win. Sixteen rounds go
  // past the fifteenth, where a third invitation would be due.
  for (int win = 1; win <= 16; ++win) {
    game->restart();
    waitFor(PROCESS::Result);
    wait(4.1f);
    if (!events.take().empty()) invitedAfter.push_back(win);
  }
  EXPECT_THAT(invitedAfter, ElementsAre(5, 10));
}

TEST_F(OfflineHandTest, FryingGoesRoundUntilItReturnsToTheLastBurier) {
  deal(PLAYTYPE::BottomUp, 1, {"S22 C3", "D2 C45", "H22 C6", "C789"});
  computer->declares[1] = SUIT_DIAMOND;
  computer->fries[2] = SUIT_HEART;
  events.watchData(NTF_OPTIONS, [](const ZZOPTIONS& turn) {
    return fmt::format("{} at {}", static_cast<int>(turn.process.process), turn.process.seatId);
  });
  wait(60);
  // Here 8 is the turn to fry and 9 the burying after it. Seat 2 fries with H22 and buries, seat 3
  // passes, and the round waits for the player.
  EXPECT_THAT(events.take(),
              ElementsAre("NTF_OPTIONS 8 at 2", "NTF_OPTIONS 9 at 2", "NTF_OPTIONS 8 at 3", "NTF_OPTIONS 8 at 0"));

  // The player holds no jokers, so the request is refused and seat 2 stays the last to have fried,
  // at stakes of 2.
  dispatchEvent(EVT_BOTTOMUP, {.suit = SUIT_BIG_JOKER, .seatId = 0});
  EXPECT_EQ(std::tuple(process(), model().getBottomUpedId(), model().getMultipleMain()),
            std::tuple(PROCESS::BottomUp, 2, 2));

  dispatchEvent(EVT_BOTTOMUP, {.suit = SUIT_SPADE, .seatId = 0});
  // One card is not a full bottom, so the player is asked to bury again.
  send(EVT_BOTTOM_COVER, "C3");
  EXPECT_THAT(events.take(), ElementsAre("NTF_OPTIONS 9 at 0", "NTF_OPTIONS 9 at 0"));
  send(EVT_BOTTOM_COVER, "C3 D3456789");
  waitFor(PROCESS::Lead);
  // Seats 1 to 3 all pass. The turn would now be back at the player, who buried last, so the
  // banker at seat 1 leads, at stakes doubled to 4.
  EXPECT_THAT(events.take(), ElementsAre("NTF_OPTIONS 8 at 1", "NTF_OPTIONS 8 at 2", "NTF_OPTIONS 8 at 3"));
  EXPECT_EQ(std::tuple(model().getSeatFst(), model().getMainSuit(), model().getMultipleMain()),
            std::tuple(1, SUIT_SPADE, 4));
  EXPECT_EQ(cardText(model().getMySeqs()), "S22 DT");
}

TEST_F(OfflineHandTest, NobodyFriesTheBigJokersOrAnUndeclaredHand) {
  events.watch(NTF_OPTIONS);
  for (bool declared : {true, false}) {
    deal(PLAYTYPE::BottomUp, 1, {"XX", "C45", "H22", "C78"});
    wait(1);
    // Seat 2 could fry with H22, but not over a pair of big jokers. In the second round nobody
    // declares, and there is nothing to fry.
    if (declared) dispatchEvent(EVT_GRAB_MAIN, {.suit = SUIT_BIG_JOKER, .seatId = 0});
    waitFor(PROCESS::Lead);
    game->destory();
  }
  EXPECT_THAT(events.take(), IsEmpty());
}

TEST_F(OfflineHandTest, WithOneDeckTheBottomNamesTheTrumpAndHoldsFewPoints) {
  deal(PLAYTYPE::OneSet, 0, {"STK", "C45", "C67", "C89"}, "D35T HA C3 S4");
  events.watch(NTF_SCORE_EXCEEDS_LIMIT, NTF_SHOW_SIX_COVER_CARD);
  events.watchData(NTF_SHOW_SIX_BOTTOM_CARD, [](int id) { return cardText({id, model().getBasedCardId()}); });
  waitFor(PROCESS::Cover);
  EXPECT_EQ(model().getMainSuit(), SUIT_HEART);
  // ST, SK and DT are worth 30 points, which is too many. With D5 in place of DT the six cards
  // hold 25 and are accepted.
  send(EVT_COVER, "STK4 D3T C3");
  send(EVT_COVER, "STK4 D35 C3");
  EXPECT_THAT(events.take(),
              ElementsAre("NTF_SHOW_SIX_BOTTOM_CARD HAA", "NTF_SCORE_EXCEEDS_LIMIT", "NTF_SHOW_SIX_COVER_CARD"));
  // The buried cards stay on show for about five seconds before the lead opens.
  wait(4.8f);
  EXPECT_EQ(process(), PROCESS::Cover);
  wait(0.4f);
  EXPECT_EQ(process(), PROCESS::Lead);
}

}  // namespace
