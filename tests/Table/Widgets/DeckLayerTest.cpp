/*
 * Drives the player's hand by taps and slides at screen positions, and checks which cards stand
 * out, what the model holds as selected and what is drawn. The fixture stands in for the table:
 * myTurn sets up the trick in the models, the deck lays out the cards, and the hints that come
 * back as events are passed on to the deck. A test therefore deals first, then touches or sends a
 * cue event, and reads the result when the short movement is over. Other tests lay the same hand
 * out in two ways, card by card and at once, and compare the pictures, since cards are kept
 * between layouts.
 */
#include "Platform/Engine/Graphics/Renderer.h"
#include "Platform/Engine/Host/Director.h"
#include "Table/Widgets/ClothTest.h"
#include "Table/Widgets/Hand/DeckLayer.h"

namespace {

using engine::Point;
using support::cardSeqs;
using support::cardText;

// 25 cards in the order in which the hand shows them. They hold the pairs HKK, SAA, SKK, D88 and
// C66, of which SAA and SKK make a tractor.
constexpr const char* FULL_HAND = "Xx H2 S2 HAKK5 SAAKK95 DQJT88 CK7664 C3";

class DeckLayerTest : public ClothTest {
 protected:
  // The deck is a member, so it exists before these listeners are added and they can use it at any
  // time.
  DeckLayerTest() {
    // What the table does with the hints.
    table.addEventListener(NTF_CUE_MUST_FOLLOW, [this](const ZZHANDSEQS& cue) { deck->setMustPlayCard(cue.seqs); });
    table.addEventListener(NTF_CUE_ONLY_FOLLOW, [this](const ZZHANDSEQS& cue) { deck->setOnlyPlayCard(cue.seqs); });
    table.addEventListener(NTF_CUE_DISABLED, [this](const ZZHANDSEQS& cue) { deck->setDisabed(cue.seqs); });
    // The flag sent is true when the raised cards may be played, although the event is named for
    // the opposite.
    table.addEventListener(NTF_PLAY_BTN_DISABLED, [this](const bool& enabled) { playable = enabled; });
  }

  // The trick goes into the models before the cards are laid out, so that the first touch is
  // already judged as leading or following.
  void deal(const char* cards, const char* lead = nullptr) {
    myTurn(cards, lead);
    deck->refreshDeck(cardSeqs(cards));
  }

  // The name must be in the hand, since the result of the search is not checked. Of two equal
  // cards this gives the first.
  Card* cardOf(const char* name) const {
    return *std::ranges::find(deck->getCards(), cardSeqs(name).front(), &Card::getSeqId);
  }
  // A point near the left edge, in the strip that the next card leaves uncovered. It is taken
  // through toWorld, so it follows a card that is raised or has moved.
  static Point corner(const Card* card) { return card->toWorld({14, 80}); }
  void touch(const char* name) {
    tap(corner(cardOf(name)));
    wait(0.2);
  }
  void slide(const char* from, const char* to) {
    drag(corner(cardOf(from)), corner(cardOf(to)));
    wait(0.2);
  }

  /// The cards that stand out on screen, which must be the ones that the model holds.
  std::string raised() const {
    // A card counts as raised at its exact full height, so this must not be called while cards are
    // still moving. The model keeps its own order, so the comparison with it ignores the order.
    Seqs seqs;
    for (const Card* card : deck->getCards())
      if (card->y() == card->getInitY() + HandLayout::RISE) seqs.push_back(card->getSeqId());
    EXPECT_THAT(hand().getDeckModel()->getSelectSeqs(), testing::UnorderedElementsAreArray(seqs));
    return cardText(seqs);
  }

  DeckLayer* deck = show<DeckLayer>();
  EventWrapper table;
  bool playable = false;
};

TEST_F(DeckLayerTest, ATapRaisesACardAndTheNextLowersIt) {
  deal(FULL_HAND);
  gallery("hand");
  // DQ has no twin in the hand, so it rises alone although the player leads.
  touch("DQ");
  EXPECT_EQ(raised(), "DQ");
  EXPECT_TRUE(playable);
  touch("DQ");
  EXPECT_EQ(raised(), "");
  EXPECT_FALSE(playable);
}

TEST_F(DeckLayerTest, ATapOnTheEdgeBetweenTwoCardsTakesOnlyOne) {
  deal("SAK9");
  // The left edge of SK borders on what shows of SA; the upper card of the two takes the touch.
  tap(cardOf("SK")->toWorld({0, 80}));
  wait(0.2);
  EXPECT_EQ(raised(), "SK");
}

TEST_F(DeckLayerTest, SlidingRaisesWhatItCrossesAndLowersOnlyWhenAllOfThatIsRaised) {
  deal("SAKQ97 D3");
  slide("SA", "SQ");
  EXPECT_EQ(raised(), "SAKQ");
  // This slide crosses S9, SQ and SK. S9 is still down, so all three end up raised; the next slide
  // crosses two raised cards and lowers both.
  slide("S9", "SK");
  EXPECT_EQ(raised(), "SAKQ9");
  slide("SK", "SQ");
  EXPECT_EQ(raised(), "SA9");
  // No card may keep a tint from being slid over.
  for (const Card* card : deck->getCards()) EXPECT_EQ(card->color(), engine::Color::White);
}

TEST_F(DeckLayerTest, TheLeadersTapCompletesAPairAndOnceATractor) {
  deal(FULL_HAND);
  touch("D8");
  EXPECT_EQ(raised(), "D88");
  deck->unSelectAll();

  touch("SK");
  EXPECT_EQ(raised(), "SAAKK");
  gallery("hand_tractor_raised");
  deck->unSelectAll();
  // The tractor has been offered once, so the same tap now completes just the pair.
  // clearTractorMessage below makes the offer possible again.
  touch("SK");
  EXPECT_EQ(raised(), "SKK");
  EXPECT_FALSE(shows("txt/txt_tractor_show.png")) << "it no longer lies together";

  deck->unSelectAll();
  deck->clearTractorMessage();
  touch("SA");
  EXPECT_EQ(raised(), "SAAKK");
  EXPECT_TRUE(shows("txt/txt_tractor_show.png"));
}

// Each card is mostly covered by the next: only what shows of it is drawn, but the picture is the same. Raised cards
// leave their neighbours' lower parts in sight, and a fading hand hides nothing.
TEST_F(DeckLayerTest, CardsUnderCardsAreDrawnOnlyWhereTheyShow) {
  deal(FULL_HAND);
  touch("SK");
  deck->setDisabed(cardSeqs("CK7664"));
  ASSERT_TRUE(shows("txt/txt_tractor_show.png"));
  auto drawn = [] {
    engine::DrawList list;
    engine::director().buildDrawList(list);
    double area = 0;
    const auto& corners = list.vertices();
    // Each three vertices are one triangle, and half the cross product of two of its sides is its
    // area. The sum counts covered parts as often as they are drawn, which the picture cannot
    // show.
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
      const engine::Point a = corners[i].position, b = corners[i + 1].position, c = corners[i + 2].position;
      area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return std::pair(area, engine::renderer().drawToImage(list));
  };
  drawn();  // Now the pictures' transparency is known.
  const auto [trimmedArea, trimmed] = drawn();
  // A card learns from setNext which card covers it. Without a next it is drawn whole, which gives
  // the picture to compare with.
  auto link = [this](bool linked) {
    const auto& cards = deck->getCards();
    for (std::size_t index = 0; index + 1 < cards.size(); ++index)
      cards[index]->setNext(linked ? cards[index + 1].get() : nullptr);
  };
  link(false);
  const auto [wholeArea, whole] = drawn();
  ASSERT_FALSE(whole.pixels.empty());
  // The bound asks for a strip 40 wide and of full height saved on at least 20 of the 25 cards.
  EXPECT_LT(trimmedArea, wholeArea - 20 * 40 * HandLayout::CARD_HEIGHT) << "most of the covered parts are left out";
  int differing = 0, most = 0;
  for (std::size_t i = 0; i < whole.pixels.size(); ++i) {
    const engine::Color a = trimmed.pixels[i], b = whole.pixels[i];
    const int by = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
    differing += by > 0;
    // One step of a colour channel is allowed, as a trimmed picture may round differently at its
    // edges.
    most = std::max(most, by);
  }
  EXPECT_LE(most, 1) << differing << " pixels differ";

  for (const auto& card : deck->getCards()) card->setOpacity(200);
  // Measured while the cards are unlinked and so drawn whole; linking them again must not reduce
  // it.
  const double fadingArea = drawn().first;
  link(true);
  EXPECT_EQ(drawn().first, fadingArea) << "a card that lets the one below show through hides nothing of it";
}

TEST_F(DeckLayerTest, ATapSpreadsItsSuitWithinTheSameWidthAndEveryCardStaysReachable) {
  deal(FULL_HAND);
  const float right = deck->getCards().back()->x();
  const int strip = cardOf("DQ")->getDis();
  touch("DQ");
  // The strips of the tapped suit widen and those of the others narrow, so the last card stays
  // within 25 of where it was.
  EXPECT_GT(cardOf("DQ")->getDis(), strip);
  EXPECT_LT(cardOf("CK")->getDis(), strip);
  EXPECT_NEAR(deck->getCards().back()->x(), right, 25);

  // Going from left to right, the tractor is offered at the first SA, where its front card is the
  // one tapped. A later tap on SK gives just the pair, so the front card is right there too.
  for (const Card* card : deck->getCards()) {
    deck->unSelectAll();
    wait(0.2);
    tap(corner(card));
    EXPECT_EQ(deck->getSelectedCards().front(), card->getSeqId());
  }
}

TEST_F(DeckLayerTest, WhenFollowingANewPickReplacesTheOldIfOnlyOneIsNeeded) {
  // One card follows S5, so S9 takes the place of SA. After S55, the pair S99 replaces the aces,
  // but a hand without a pair needs two single spades, and there SA and S9 both stay.
  const struct {
    const char *cards, *lead, *first, *second, *raised;
  } cases[] = {
      {"SAK9 D3", "S5", "SA", "S9", "S9"},
      {"SAA99 D3", "S5", "SA", "S9", "S9"},
      {"SAA997 D3", "S55", "SA", "S9", "S99"},
      {"SAK9 D3", "S55", "SA", "S9", "SA9"},
  };
  for (const auto& each : cases) {
    deal(each.cards, each.lead);
    touch(each.first);
    touch(each.second);
    EXPECT_EQ(raised(), each.raised) << each.cards << " after " << each.lead;
    EXPECT_TRUE(playable);
    // S9 and S99 beat what was led. SA9 is no pair and cannot beat S55, so no such message comes.
    EXPECT_EQ(shows("您选择的牌大过其他玩家"), std::string_view(each.raised) != "SA9");
  }
}

TEST_F(DeckLayerTest, ForcedCardsStayUp) {
  // Three spades are led and the hand has one, so S9 must be played, and the other two cards are
  // free.
  deal("D874 S9", "SAAK");
  dispatchEvent(EVT_CUE_MYFOLLOW);
  deck->updateSelectTip({.total = 3}, {1070, 310});
  wait(0.2);
  EXPECT_EQ(raised(), "S9");

  touch("S9");
  EXPECT_EQ(raised(), "S9");
  EXPECT_TRUE(shows("本轮必出，不可放下"));
  gallery("hand_forced");
  untilGone("本轮必出，不可放下", 1.5);

  // S9 is already up, but D7 and D4 are not, so the slide raises. The same slide again lowers the
  // diamonds and passes over S9.
  slide("D7", "S9");
  EXPECT_EQ(raised(), "D74 S9");
  EXPECT_TRUE(playable);
  EXPECT_EQ(top<CardSelectTip>()->getSelectedCount(), 3);
  slide("D7", "S9");
  EXPECT_EQ(raised(), "S9");
  deck->unSelectAll();
  wait(0.2);
  EXPECT_EQ(raised(), "S9");
}

TEST_F(DeckLayerTest, TheOnlyLegalFollowIsRaisedAndTheHandLocked) {
  // Against a pair of aces, S99 is the one pair of spades in the hand. D8, raised before the cue,
  // has to give way, and later touches change nothing.
  deal("H5 S997 D874 C3", "SAA");
  touch("D8");
  dispatchEvent(EVT_CUE_MYFOLLOW);
  wait(0.2);
  touch("S9");
  touch("D7");
  EXPECT_EQ(raised(), "S99");
  EXPECT_TRUE(playable);
  EXPECT_TRUE(shows("game/icon_only_choice.png"));
  gallery("hand_only_choice");
}

TEST_F(DeckLayerTest, CardsThatCannotFollowDropOutAndIgnoreTouches) {
  deal("H5 SK97 D87", "SA");
  // Raised before the cue, D8 must come down by itself when the hint disables it.
  touch("D8");
  dispatchEvent(EVT_CUE_PLAY_OVER);
  wait(0.2);
  EXPECT_EQ(raised(), "");
  touch("D8");
  touch("H5");
  EXPECT_EQ(raised(), "");
  // The slide reaches a disabled card: SK rises and H5 is left out.
  slide("SK", "H5");
  EXPECT_EQ(raised(), "SK");
}

TEST_F(DeckLayerTest, CardsCannotBePickedDuringTheDeal) {
  deck->refreshDeal(cardSeqs("SAK9"));
  touch("SK");
  EXPECT_EQ(raised(), "");
}

// Each deal lays out the cards dealt before again, and one more. The hand shows just as one laid out at once, also
// where the trump suit was told meanwhile: the heart 2 then bears the level card's two stars.
TEST_F(DeckLayerTest, ADealLaidOutCardByCardShowsAsTheSameHandLaidOutAtOnce) {
  auto frame = [] {
    engine::DrawList list;
    engine::director().buildDrawList(list);
    return engine::renderer().drawToImage(list);
  };
  // Dealt before the trump suit is told, the cards keep the seqs that they were dealt with.
  auto dealtCard = [this](const char* name) -> const Card* {
    for (const Card* card : deck->getCards())
      if (card->getSeqId() == cardSeqs(name, SUIT_NONE).front()) return card;
    // Null for a card that is not there, unlike cardOf, which needs it to be in the hand.
    return nullptr;
  };
  hand().setMainSuit(SUIT_NONE);
  const char* dealt[] = {"H2", "H2 S9", "H2 S9 DK", "H2 S9 DK x"};
  // Each call passes the whole hand so far, and not just the new card.
  for (const char* cards : dealt) deck->refreshDeal(cardSeqs(cards, SUIT_NONE));
  const Card* kept = dealtCard("S9");
  const Card* level = dealtCard("H2");
  EXPECT_EQ(countShown("card_icon_main.png"), 1) << "no trump suit yet";
  hand().setMainSuit(SUIT_HEART);
  deck->refreshDeal(cardSeqs("H2 S9 DK x C5 C5 HA", SUIT_NONE));
  EXPECT_EQ(dealtCard("S9"), kept) << "laid out again, not made again";
  EXPECT_NE(dealtCard("H2"), level) << "made again with its two stars";
  EXPECT_EQ(countShown("card_icon_main.png"), 2) << "the heart 2 is the level card of the trump suit now";
  frame();  // Now the pictures' transparency is known.
  const engine::Image byDeals = frame();

  // Without this the cards would be kept again, and the picture would be compared with itself.
  deck->clearAllCards();
  deck->refreshDeal(cardSeqs("H2 S9 DK x C5 C5 HA", SUIT_NONE));
  EXPECT_NE(dealtCard("S9"), kept);
  EXPECT_TRUE(frame().pixels == byDeals.pixels);
}

// The hand dealt is laid out again for the burial, with the bottom beside it, and its cards can be picked now.
TEST_F(DeckLayerTest, TheHandDealtIsLaidOutAgainForTheBurialAndCanBePicked) {
  auto frame = [] {
    engine::DrawList list;
    engine::director().buildDrawList(list);
    return engine::renderer().drawToImage(list);
  };
  deck->refreshDeal(cardSeqs("SAK9"));
  deck->refreshDeal(cardSeqs(FULL_HAND));
  const Card* dealt = cardOf("DQ");
  deck->refreshDeck(cardSeqs(FULL_HAND), cardSeqs("H9 ST4 D653 CA9"));
  // The bottom moves cards to new places, but a card already dealt stays the same object.
  EXPECT_EQ(cardOf("DQ"), dealt);
  frame();  // Now the pictures' transparency is known.
  const engine::Image laidAgain = frame();
  deck->clearAllCards();
  deck->refreshDeck(cardSeqs(FULL_HAND), cardSeqs("H9 ST4 D653 CA9"));
  EXPECT_NE(cardOf("DQ"), dealt);
  EXPECT_TRUE(frame().pixels == laidAgain.pixels);

  deck->clearAllCards();
  // The cards kept from the deal could not be picked; refreshDeck must lift that from them as
  // well.
  deck->refreshDeal(cardSeqs(FULL_HAND));
  deck->refreshDeck(cardSeqs(FULL_HAND), cardSeqs("H9 ST4 D653 CA9"));
  touch("DQ");
  EXPECT_EQ(raised(), "DQ");
}

TEST_F(DeckLayerTest, BuryingHasTwoRowsWhereCardsArePickedOneByOne) {
  deck->refreshDeck(cardSeqs(FULL_HAND), cardSeqs("H9 ST4 D653 CA9"));
  deck->setBlack(true);
  deck->updateSelectTip({.total = 8, .textSize = 32, .numberSize = 32, .scoreLimit = 0}, {450, 534});
  deck->showMainNum(9, {232, 485}, engine::Anchor::Left);
  EXPECT_EQ(countShown("card_bottom_0.png"), 8);
  wait(2);

  const auto& cards = deck->getCards();
  // The first row holds 17 cards, so index 19 is the third of the second row. The slide ends below
  // H2, the third of the first row, and raises nothing in the row that it enters.
  drag(corner(cards[0]), corner(cards[17 + 2]));
  wait(0.2);
  EXPECT_EQ(raised(), "X x H2") << "a slide keeps to the row where it began";
  touch("D8");
  // D8 has a twin, yet it rises alone: no pair is completed while burying.
  EXPECT_EQ(raised(), "X x H2 D8");
  EXPECT_EQ(top<CardSelectTip>()->getSelectedCount(), 4);
  gallery("hand_burying");
}

TEST_F(DeckLayerTest, WithOneDeckBuryingKeepsOneRowAndCountsThePoints) {
  hand().setPokerSet(1);
  deck->refreshDeck(cardSeqs("X HAK5 SAK95 DQT8 C3"), cardSeqs("H9 ST4 D65 CA"));
  deck->updateSelectTip({.total = 6, .textSize = 32, .numberSize = 32, .scoreLimit = 25}, {415, 400});
  wait(2);
  touch("SK");
  touch("D5");
  EXPECT_EQ(deck->getCards().back()->getInitY(), deck->getCards().front()->getInitY());
  // SK counts 10, and D5, which came with the bottom, counts 5.
  EXPECT_EQ(top<CardSelectTip>()->getScoreSelected(), 15);
  EXPECT_TRUE(shows("最多 25 分"));
  gallery("hand_burying_one_deck");
}

TEST_F(DeckLayerTest, RiverCardsAreMarkedWhereTheyLie) {
  // These five cards are already part of the hand, so they are marked and not added: it stays at
  // 25 cards, in one row.
  deck->refreshDeck(cardSeqs(FULL_HAND), cardSeqs("HK S9 DQ8 C3"));
  EXPECT_EQ(deck->getCards().size(), 25u);
  EXPECT_EQ(countShown("card_bottom_0.png"), 5);
  EXPECT_EQ(deck->getDeckSize().height, HandLayout::CARD_HEIGHT);
}

}  // namespace
