/*
 * Shows rows of cards and the bottom cards on the test cloth, and checks them by what is drawn.
 * The row tests fill a CardSet with seqs and look at the order, the size and the reuse of its
 * cards; where cards are reused or made late, the whole picture is compared with that of a row
 * filled plainly. The bottom tests drive one EightBottomCards through events and direct calls, and
 * let time pass with wait or until before they look, since its steps are animated. Trump is hearts
 * at the level 2 throughout, and the player has the real seat 1, which decides the star counts,
 * the places on screen and the verdicts.
 */
#include "Models/RemoteModel.h"
#include "Platform/Engine/Graphics/DrawList.h"
#include "Platform/Engine/Graphics/Renderer.h"
#include "Platform/Engine/Host/Director.h"
#include "Records/Events/SeatEvents.h"
#include "Table/Widgets/Cards/CardSet.h"
#include "Table/Widgets/Cards/EightBottomCards.h"
#include "Table/Widgets/ClothTest.h"

namespace {

using support::cardIds;
using support::cardSeqs;
using SIZETYPE = Card::SIZETYPE;

constexpr const char* BACK = "card_back_1.png";

using CardSetTest = ClothTest;

TEST_F(CardSetTest, ShowsTrumpsFirstAndThenTheSuitsFromSpadesDown) {
  float y = 20;
  for (SIZETYPE size : {SIZETYPE::SmallShrunk, SIZETYPE::Small, SIZETYPE::MiddleShrunk, SIZETYPE::Middle}) {
    // std::exchange hands over the old y and leaves the next one, so the rows stand at 20, 150,
    // 280 and 410.
    CardSet* row = place(show<CardSet>(size)).at(100, std::exchange(y, y + 130));
    row->updateSeqs(cardSeqs("D2T C3 S2K H2A x X"));
    Seqs shown;
    for (const Card* card : row->getCards()) shown.push_back(card->getSeqId());
    // Jokers lead, then the 2 of the trump suit, the other 2s, and the remaining heart. The plain
    // suits follow as spades, clubs and diamonds.
    EXPECT_EQ(support::cardText(shown), "X x H2 S2 D2 HA SK C3 DT") << static_cast<int>(size);
    if (size != SIZETYPE::Middle) continue;
    row->setBigger(true);
    row->showCardsNum();
    EXPECT_TRUE(shows("9张"));
  }
  // In one row the heart 2 has two stars, and S2, D2 and HA one each, which makes 5. Both middle
  // sizes show them, hence twice.
  EXPECT_EQ(countShown("card_icon_main.png"), 2 * 5)
      << "a star a trump, two on the heart 2, none on jokers or small cards";
  gallery("card_rows");
}

// Another seat's hand is filled again at each deal: the cards that it held are laid out again where nothing changed
// them, and it shows as the same row filled at once.
TEST_F(CardSetTest, ARowFilledAgainShowsAsTheSameRowFilledAtOnce) {
  auto frame = [] {
    engine::DrawList list;
    engine::director().buildDrawList(list);
    return engine::renderer().drawToImage(list);
  };
  CardSet* row = place(show<CardSet>(SIZETYPE::Middle)).at(100, 300);
  auto cardOf = [row](const char* name) {
    return std::ranges::find(row->getCards(), cardSeqs(name).front(), &Card::getSeqId)->get();
  };
  row->updateSeqs(cardSeqs("SAK D3"));
  const Card* ace = cardOf("SA");
  Card* king = cardOf("SK");
  king->setColor(engine::Color::Grey);
  // The ace is unchanged and must be the same object afterwards. The king's grey would otherwise
  // carry over into the new filling, so it may not be reused.
  row->updateSeqs(cardSeqs("SAKQ D3 H2"));
  EXPECT_EQ(cardOf("SA"), ace);
  EXPECT_NE(cardOf("SK"), king) << "a card that was tinted is made again";
  // Marked as the best play and counted, it is filled again without the mark and the count.
  row->setBigger(true);
  row->showCardsNum();
  row->updateSeqs(cardSeqs("SAKQ D3 H2"), true, 20);
  EXPECT_EQ(cardOf("SA"), ace);
  EXPECT_FALSE(shows("6张"));
  frame();  // Now the pictures' transparency is known.
  const engine::Image again = frame();
  // Clearing drops the cards, so the next filling makes new ones. Equal pictures then prove that
  // the reused cards kept nothing of their earlier state.
  row->clear();
  row->updateSeqs(cardSeqs("SAKQ D3 H2"), true, 20);
  EXPECT_NE(cardOf("SA"), ace);
  EXPECT_TRUE(frame().pixels == again.pixels);
  // Eleven cards in place of five bring the row down to the shrunk size, so the cards of the old
  // size cannot serve.
  row->updateSeqs(cardSeqs("SAKQJT987 D3 H2 C4"));
  EXPECT_EQ(cardOf("SA")->sizeType(), SIZETYPE::MiddleShrunk) << "a longer row is made of smaller cards";
}

// Another seat's hand, hidden, is filled at every card dealt and played: it makes its cards only when it is shown,
// and then shows as a row filled while in sight, at the size that it had all along.
TEST_F(CardSetTest, AHiddenRowLaidWhenShownShowsAsARowFilledInSight) {
  auto frame = [] {
    engine::DrawList list;
    engine::director().buildDrawList(list);
    return engine::renderer().drawToImage(list);
  };
  auto rowAt = [this](float y) {
    CardSet* row = place(show<CardSet>(SIZETYPE::Middle)).at(60, y);
    row->setLayout(CardSet::DIRECTION::Right, {650, 325}, 50, 12);
    return row;
  };
  // Both rows lie at the same spot with the same layout, and one of them is in sight at a time, so
  // their pictures can be compared pixel by pixel.
  CardSet* seen = rowAt(120);
  CardSet* hidden = rowAt(120);
  hidden->setLaidWhenShown();
  hidden->setVisible(false);
  // The fillings follow one another on the same two rows, so each one also checks that nothing of
  // the one before is left. The 21 cards come both shrunk and at full size, and the last filling
  // is empty.
  const std::vector<std::pair<Seqs, bool>> fillings = {
      {cardSeqs("SAK D3"), true},
      {cardSeqs("SAKQJT98765 DAKQJT98765 C3"), true},  // Two lines of smaller cards.
      {cardSeqs("SAKQJT98765 DAKQJT98765 C3"), false},
      {cardSeqs("H2 C45"), true},
      {{}, true},
  };
  for (const auto& [seqs, shrink] : fillings) {
    SCOPED_TRACE(support::cardText(seqs));
    hidden->setVisible(false);
    seen->setVisible(true);
    seen->updateSeqs(seqs, shrink);
    const std::size_t made = hidden->getCardSetContainer()->children().size();
    // The D4 is replaced before the row is ever shown. It must leave no trace: the last filling
    // alone is laid out.
    hidden->updateSeqs(cardSeqs("D4"));
    hidden->updateSeqs(seqs, shrink);
    EXPECT_EQ(hidden->getCardSetContainer()->children().size(), made) << "no card is made while it is hidden";
    // Size and line shape must be right before any card is made, since whoever places things by
    // the row may ask while it is hidden.
    EXPECT_EQ(hidden->size(), seen->size());
    EXPECT_EQ(hidden->isSecondLineShort(), seen->isSecondLineShort());
    frame();  // The pictures' transparency is known from here.
    const engine::Image inSight = frame();
    seen->setVisible(false);
    // Becoming visible is what makes the cards here; no further filling comes before they are
    // counted.
    hidden->setVisible(true);
    ASSERT_EQ(hidden->getCards().size(), seqs.size());
    EXPECT_TRUE(frame().pixels == inSight.pixels);
  }
  // Emptied while hidden, it shows nothing when shown.
  hidden->updateSeqs(cardSeqs("SAK"));
  hidden->setVisible(false);
  // This filling is still waiting to be laid out when clear comes. Were it not dropped too,
  // showing the row would bring up the four spades.
  hidden->updateSeqs(cardSeqs("SAKQ"));
  hidden->clear();
  EXPECT_EQ(hidden->size(), engine::Size{}) << "and takes no room, as a row filled with no cards";
  hidden->setVisible(true);
  EXPECT_TRUE(hidden->getCards().empty());
  EXPECT_FALSE(shows("card_blank_1_0.png"));
}

// A faulty server may name cards that do not exist, jokers of a plain face among them: they show as blanks.
TEST_F(CardSetTest, WhatIsNoCardShowsAsABlank) {
  for (SIZETYPE size : {SIZETYPE::Small, SIZETYPE::Middle}) {
    CardSet* row = show<CardSet>(size);
    row->updateSeqs({0x40E, 0x50D, 0x40C, 0x00E, 0x60F, 0xFFFF});
    // Each seq still gets a card, so the row is as long as the list that was sent.
    EXPECT_EQ(row->getCards().size(), 6u);
    EXPECT_EQ(countShown("card_suit_4.png") + countShown("card_suit_5.png"), 0);
    // The counts go over the whole screen, so the row leaves before the next size is shown.
    row->remove();
  }
}

TEST_F(CardSetTest, ALongRowShrinksAndWrapsOnlyWhenAllowed) {
  const Seqs cards = cardSeqs("SAKQJT9876543 DAKQJT9876543 C3");
  CardSet* row = show<CardSet>(SIZETYPE::Middle);
  row->setLayout(CardSet::DIRECTION::Right, {650, 325}, 50, 24);
  row->updateSeqs(cards, false);
  // Of the 25 cards, 24 show a strip of 36 and the last its full width of 78. That is 942, well
  // beyond the 650 of the layout: without leave to shrink, the row simply runs on.
  EXPECT_EQ(row->size(), engine::Size(78 + 24 * 36, 104));

  row->updateSeqs(cards, true);
  // The 25th card has wrapped to the second line: it lies at the same x as the 24th and 50 lower,
  // the line step given to setLayout.
  EXPECT_EQ(row->getCards()[24]->position(), row->getCards()[23]->position() - engine::Point(0, 50));

  row->updateSeqs({});
  // Neither the mark nor the count may draw anything on a row without cards.
  row->setBigger(true);
  row->showCardsNum();
  EXPECT_EQ(list().size(), 1u) << "only the cloth";
}

class BottomTest : public ClothTest {
 protected:
  static void fly(int realSeat, bool toPlayer) { dispatchEvent(NTF_BOTTOM_ANIMATION, {realSeat, toPlayer}); }
  bool inMiddle() const { return models().getRemoteModel()->getCenter(); }

  // Made once the base class is constructed, so the models, the config and the card sheet are
  // ready for it.
  EightBottomCards* bottom = show<EightBottomCards>();
};

TEST_F(BottomTest, FlightsWaitForTheFanAndForEachOther) {
  dispatchEvent(NTF_SHOW_BOTTOM_CARD);
  // Both flights are asked for at once, while the fan is still to open. After 0.8 seconds the
  // cards are still in the middle, so neither has cut the fan short.
  fly(2, true);
  fly(2, false);
  wait(0.8);
  EXPECT_TRUE(inMiddle());
  EXPECT_EQ(countShown(BACK), 8);
  const float lastX = find(BACK)->box.x;
  gallery("bottom_backs");

  until([&] { return !inMiddle(); }, "the first flight", 1);
  until([&] { return inMiddle(); }, "the flight back", 2);
  // The flag turns back as the return flight sets out, so the cards are still at the seat. Real
  // seat 2 is the next after the player's 1, hence the place with index 1.
  EXPECT_NEAR(find(BACK)->box.center().x, game::GameConfig::get().posRoleGames[1].x, 2);
  wait(2);
  EXPECT_NEAR(find(BACK)->box.x, lastX, 2);

  dispatchEvent(NTF_HIDE_BOTTOM_CARD);
  EXPECT_FALSE(shows(BACK));
}

TEST_F(BottomTest, ANewHandCallsOffWhatTheLastWasStillDoing) {
  dispatchEvent(NTF_SHOW_BOTTOM_CARD);
  fly(2, true);
  // At 0.3 seconds the flight is still waiting for the fan, so onStart has both to call off.
  wait(0.3);
  bottom->onStart();
  dispatchEvent(NTF_SHOW_BOTTOM_CARD);
  // Long enough for a leftover flight to have run. Eight backs, and not sixteen, show that the old
  // fan went too.
  wait(4);
  EXPECT_EQ(countShown(BACK), 8);
}

TEST_F(BottomTest, IsLookedAtAndPutAway) {
  bottom->toggleEight(cardIds("H9 ST4 D653 CA9"), 15);
  EXPECT_TRUE(shows("底牌 15 分"));
  gallery("bottom_face_up");
  // The same call puts the cards away again, so the caller need not keep track of whether they are
  // out.
  bottom->toggleEight(cardIds("H9 ST4 D653 CA9"), 15);
  EXPECT_TRUE(all<Card>().empty());
}

TEST_F(BottomTest, TheVerdictIsGivenFromThePlayersSide) {
  // A multiple above 0 means that the bottom was dug out, which is a loss for the banker's team.
  // The same outcome gives a different picture depending on whether the banker is on the player's
  // team: 0 is a success for ME as banker, but a failed grab when the next seat banks.
  const struct {
    int banker, multiple;
    const char* verdict;
  } cases[] = {{ME, 0, "game/icon_banker_succ.png"},
               {partnerSeat(ME), 2, "game/icon_banker_failer.png"},
               {nextSeat(ME), 0, "game/icon_grab_failer.png"},
               {previousSeat(ME), 16, "game/icon_grab_succ.png"}};
  for (const auto& each : cases) {
    hand().setBankerCurr(each.banker);
    bottom->showEightWithAnimation(cardIds("H9 ST4 D653 CA9"), 15, each.multiple);
    wait(4);
    EXPECT_TRUE(shows(each.verdict)) << each.verdict;
    EXPECT_EQ(shows("txt/txt_multiple.png"), each.multiple > 0);
  }
  // The cards that score, here ST and D5, stand 15 higher than the rest.
  for (const Card* each : all<Card>()) EXPECT_NEAR(each->y(), card::points(each->getSeqId()) > 0 ? 15 : 0, 0.01);
  gallery("bottom_dug_out");
}

TEST_F(BottomTest, WithOneDeckItIsTurnedUpAndWhatIsBuriedShownToAll) {
  hand().setPokerSet(1);
  hand().setBankerCurr(2);
  bottom->showSix(cardIds("H9 ST4 D65 CA"), cardIds("CA").front());
  EXPECT_EQ(countShown(BACK), 6);
  wait(3);
  EXPECT_FALSE(shows(BACK));
  ASSERT_EQ(all<Card>().size(), 6u);
  // CA was also passed by itself as the second argument, and it is the one that stands out.
  EXPECT_NEAR(all<Card>().back()->y(), all<Card>().front()->y() + 15, 0.01);

  events.watch(NTF_SHOW_CARD_TO_BOTTOM);
  bottom->showCoverSix(cardIds("S987 D987"));
  // The buried cards set out from the banker, whose real seat 2 is at index 1 as seen from the
  // player.
  EXPECT_EQ(top<Card>()->position(), game::GameConfig::get().posRoleGames[1]);
  wait(3.5);
  EXPECT_TRUE(all<Card>().empty());
  // The event comes once, after the cards are gone from the screen.
  EXPECT_EQ(events.take().size(), 1u);
}

}  // namespace
