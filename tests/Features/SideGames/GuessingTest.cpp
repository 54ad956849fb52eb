// The widgets of the card guessing on their own: the drop-down list, the button with its icon, and the strip's
// offer of a kind that cannot be bought.
#include <gmock/gmock.h>

#include "Features/SideGames/Guessing/GuessCardsLayer.h"
#include "Features/SideGames/Guessing/ListMenu.h"
#include "Features/SideGames/Guessing/SelectMenuPanel.h"
#include "Models/AppModel.h"
#include "Models/SideGames/GuessCardsModel.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/SideGameEvents.h"
#include "Records/Events/TablePopUpEvents.h"
#include "Support/EventLog.h"
#include "Support/Harness/ScreenTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct DropDown : support::ScreenTest {
  DropDown() {
    panel = place(create<SelectMenuPanel>()).at(400, 100).in(scene);
    panel->updateSelectInfo({.values = {1, 3, 5},
                             .names = {"猜1局", "猜3局", "猜5局"},
                             .menuSize = {160, 63 * 3 + 22},
                             .viewSize = {160, 63 * 3 + 52},
                             .image = "bg/bg_9_15ae67.png",
                             .spacing = 6,
                             .offset = 14},
                            NTF_SELECT_GAME_NUM, SELECT_GAME_NUM_ENDCALL);
    events.watchData(NTF_SELECT_GAME_NUM);
    events.watch(SELECT_GAME_NUM_ENDCALL);
  }
  SelectMenuPanel* panel;
  support::EventLog events;
};

TEST_F(DropDown, AChoiceReportsItsValueAndATapBesideReportsNoneAndThenTheClose) {
  panel->setBgOpacity(2.f / 3);
  EXPECT_EQ(panel->background()->opacity(), 170);
  panel->doAnimation();
  wait(0.3);
  EXPECT_FLOAT_EQ(panel->background()->y(), 0) << "without a pointer it rests on the foot of its view";
  tap("猜3局");
  wait(0.3);
  EXPECT_THAT(events.take(), ElementsAre("NTF_SELECT_GAME_NUM 3", "SELECT_GAME_NUM_ENDCALL"));
  EXPECT_FALSE(panel->isOpen());

  panel->initTriangleView(0, {0.5f, 0}, {104, -10});
  panel->doAnimation();
  wait(0.3);
  EXPECT_FLOAT_EQ(panel->background()->y(), 15) << "above its pointer";
  tap(engine::Point{1200, 700});
  EXPECT_THAT(events.take(), ElementsAre("NTF_SELECT_GAME_NUM -65535"));
  tap(engine::Point{1200, 700});
  EXPECT_THAT(events.take(), IsEmpty()) << "touches while it closes are not its";
  wait(0.3);
  EXPECT_THAT(events.take(), ElementsAre("SELECT_GAME_NUM_ENDCALL"));
}

TEST_F(DropDown, TheListButtonCallsOnlyForAPressReleasedOnIt) {
  int taps = 0;
  auto* button = place(create<ListMenu>("猜1局", "guesscards/btn_guess_num.png", 28, engine::Size{153, 75}, -2,
                                        engine::sprite("button/btn_tri_white_up.png"), [&](ListMenu*) { ++taps; }))
                     .at(100, 300)
                     .in(scene);
  tap(button->worldBox().center());
  EXPECT_EQ(taps, 1);
  drag(button->worldBox().center(), {600, 600});
  EXPECT_EQ(taps, 1) << "slid off before the release";
  EXPECT_EQ(button->color(), engine::Color::White);
}

struct Strip : support::ScreenTest {
  Strip() {
    models().initialize();
    place(GuessCardsLayer::getInstance()).in(scene);
  }
  ~Strip() override { GuessCardsLayer::getInstance()->remove(); }
};

TEST_F(Strip, AKindWithoutStakesOrHandsToChooseOffersNoBet) {
  const std::vector<ZZGUESSCARDS> cases[] = {
      {{.type = 1, .name = "一对王", .nums = {}, .totallist = {1, 3}, .mul = 10}},
      {{.type = 1, .name = "一对王", .nums = {100}, .totallist = {}, .mul = 10}},
  };
  for (const std::vector<ZZGUESSCARDS>& kinds : cases) {
    models().getGuessCardsModel()->updateData(kinds, {});
    dispatchEvent(NTF_GUESS_CARDS_BEGIN);
    wait(0.3);
    EXPECT_FALSE(shows("guesscards/btn_guess_input.png"));
    EXPECT_EQ(GuessCardsLayer::getInstance()->offer().type, NO_GUESS);
    dispatchEvent(NTF_GUESS_CARDS_BEGIN);
    wait(0.5);
  }
  // Without any kind on offer it does not open at all.
  models().getGuessCardsModel()->updateData({}, {});
  dispatchEvent(NTF_GUESS_CARDS_BEGIN);
  wait(0.3);
  EXPECT_FALSE(GuessCardsLayer::getInstance()->isOpen());
}

TEST_F(Strip, AStakeTimesHandsBeyondThirtyTwoBitsIsStillTooDearForTheTickets) {
  // 65536 × 32768 is 2^31: in 32 bits it turns negative and would pass for affordable.
  models().getGuessCardsModel()->updateData(
      {{.type = 1, .name = "一对王", .nums = {65536}, .totallist = {32768}, .mul = 10}}, {});
  support::EventLog sent;
  sent.watch(EVT_GUESS_CARDS);
  dispatchEvent(NTF_GUESS_CARDS_BEGIN);
  wait(0.3);
  tap("guesscards/btn_guess_input.png");
  wait(0.4);
  tap("65536");
  EXPECT_TRUE(shows("还差2147483648豆票"));
  EXPECT_THAT(sent.take(), IsEmpty());
}

TEST_F(Strip, TheNextTableFindsTheStripClosedThoughItWasLeftOpenOrClosing) {
  models().getGuessCardsModel()->updateData({{.type = 1, .name = "一对王", .nums = {100}, .totallist = {1}, .mul = 10}},
                                            {});
  GuessCardsLayer* strip = GuessCardsLayer::getInstance();
  for (const bool closing : {false, true}) {
    dispatchEvent(NTF_GUESS_CARDS_BEGIN);
    wait(0.3);
    ASSERT_TRUE(strip->isOpen());
    if (closing) {
      dispatchEvent(NTF_GUESS_CARDS_BEGIN);
      wait(0.1);
    }
    // The table closes, and another one opens.
    strip->remove();
    place(strip).in(scene);
    wait(0.5);
    EXPECT_FALSE(strip->isOpen()) << closing;
    EXPECT_EQ(strip->opacity(), 255) << closing;
    EXPECT_FLOAT_EQ(strip->y(), 0) << closing;
    dispatchEvent(NTF_GUESS_CARDS_BEGIN);
    wait(0.3);
    EXPECT_TRUE(strip->isOpen()) << "it opens again at the first tap";
    EXPECT_EQ(strip->offer().type, 1);
    dispatchEvent(NTF_GUESS_CARDS_BEGIN);
    wait(0.5);
  }
}

}  // namespace

TEST_F(Strip, ItGivesWayToThePlayersTurnInTheHandButNotToOthersTurnsOrTheReadyButton) {
  models().getGuessCardsModel()->updateData({{.type = 1, .name = "一对王", .nums = {100}, .totallist = {1}, .mul = 10}},
                                            {});
  GuessCardsLayer* strip = GuessCardsLayer::getInstance();
  struct Case {
    ZZOPTIONS options;
    bool staysOpen;
  };
  const Case cases[] = {
      {{{PROCESS::Joined, 15, ViewSeat::Self}, {OPTION_TYPE::Ready}}, true},
      {{{PROCESS::Lead, 20, ViewSeat::Right}, {}}, true},
      {{{PROCESS::Follow, 15, ViewSeat::Self}, {}}, true},
      {{{PROCESS::Main, 10, ViewSeat::Self}, {OPTION_TYPE::Main}}, false},
      {{{PROCESS::Lead, 20, ViewSeat::Self}, {OPTION_TYPE::LeadHint, OPTION_TYPE::Lead}}, false},
  };
  for (const Case& one : cases) {
    if (!strip->isOpen()) dispatchEvent(NTF_GUESS_CARDS_BEGIN);
    wait(0.3);
    ASSERT_TRUE(strip->isOpen());
    dispatchEvent(NTF_OPTIONS, one.options);
    wait(0.5);
    EXPECT_EQ(strip->isOpen(), one.staysOpen) << static_cast<int>(one.options.process.process);
  }
}
