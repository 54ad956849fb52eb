/*
 * Drives the help, questions and settings windows with simulated taps and drags, then checks what
 * the screen shows and which events go out. The fixture launches to the home screen, and its
 * helpers open a window by its mediator name and read the layer on top. Pauses carry meaning here:
 * windows slide in and out, and the hidden gestures depend on how quickly taps follow each other.
 * The final test needs no running game and feeds JSON straight to the questions' parser.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "Core/CommonWindowMediator.h"
#include "Features/Hall/Help/FAQLayer.h"
#include "Features/Hall/Help/HelpLayer.h"
#include "Features/Hall/Settings/SettingLayer.h"
#include "Models/AppModel.h"
#include "Models/OnlineParams.h"
#include "Platform/Engine/Text/Label.h"
#include "Platform/Engine/Widgets/ScrollView.h"
#include "Records/Events/AccountEvents.h"
#include "Records/Events/HallEvents.h"
#include "Support/EventLog.h"
#include "Support/Harness/GameTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Help : public support::GameTest {
 protected:
  void SetUp() override {
    launchToHome();
    wait(2);
  }
  // Gives null once the window has gone, which the back test uses to see the end of the slide-out.
  HelpLayer* page() const { return top<HelpLayer>(); }
  RulePannel* rules() const { return top<RulePannel>(); }
  // Returns nothing because ASSERT_TRUE can stand only in a function without a return value.
  void openHelp() {
    openWindow(HelpLayer::MEDIATOR);
    wait(0.5);
    ASSERT_TRUE(page());
  }
  void openSettings() {
    openWindow(SettingLayer::MEDIATOR);
    wait(0.5);
  }
  // A wait follows the last tap too, so two calls in a row make one unbroken run with 0.2 seconds
  // between taps. Any further wait in a test adds to that 0.2.
  void tapQuickly(engine::Node* node, int times) {
    for (int i = 0; i < times; ++i) {
      tap(node);
      wait(0.2f);
    }
  }
};

TEST_F(Help, EveryPageShowsAndOnlyTheClassicRulesOfferPractice) {
  openHelp();
  EXPECT_EQ(page()->shownTab(), HelpLayer::Rules);
  EXPECT_EQ(rules()->selected(), 0);
  gallery("help_rules_0");
  EXPECT_TRUE(rules()->practiceButton());
  EXPECT_GT(rules()->scrollView()->innerSize().height, rules()->scrollView()->height()) << "two pictures scroll";

  // The position in this list is the tab's number. The first title is not tapped, since the window
  // already opens on that page.
  const char* titles[] = {"经典玩法", "炒底玩法", "一副牌", "过河", "刺激", "连打"};
  for (int tab = 1; tab < 6; ++tab) {
    // Taken before the tap, so that the comparison below shows whether the same panel object is
    // still there afterwards.
    RulePannel* panel = rules();
    tap(titles[tab]);
    wait(0.3f);
    EXPECT_EQ(rules(), panel) << "only the scroll view is rebuilt";
    EXPECT_EQ(panel->selected(), tab);
    EXPECT_FALSE(panel->practiceButton());
    gallery(fmt::format("help_rules_{}", tab));
  }
  // A short page stands at the top, 27 pixels down, and does not scroll.
  engine::ScrollView* view = rules()->scrollView();
  // The view is fetched again after the loop, because a tab change rebuilds it. It belongs to the
  // last tab, number 5.
  EXPECT_EQ(view->innerSize().height, view->height());
  const engine::Node* stack = view->content()->children().front();
  // Heights count from the bottom, so position plus height is the top edge of the stack. In a view
  // 400 high that edge would have to lie at 373.
  EXPECT_FLOAT_EQ(stack->position().y + stack->height(), view->height() - 27);

  tap("等级积分");
  wait(0.3f);
  EXPECT_TRUE(shows("help/icon_score.png"));
  gallery("help_points");
  tap("关于&反馈");
  wait(0.3f);
  EXPECT_TRUE(shows("渠道号：kavrel"));
  gallery("help_about");
  // The feedback on yellow, the terms and the questions on blue.
  const std::pair<const char*, const char*> skins[] = {{"用户反馈", "common/btn_yellow_l_new.png"},
                                                       {"服务条例", "common/btn_blue_l_new.png"},
                                                       {"常见问题", "common/btn_blue_l_new.png"}};
  // A caption and its button picture are matched by place: some picture with the expected skin
  // must contain the centre of the text. The caption has to be found first, since its box is read
  // inside the search.
  for (const auto& [caption, skin] : skins) {
    const auto text = findWhole(caption);
    ASSERT_TRUE(text) << caption;
    EXPECT_TRUE(std::ranges::any_of(
        list(),
        [&](const support::Sight& sight) { return sight.name == skin && sight.box.contains(text->box.center()); }))
        << caption << " stands on " << skin;
  }
  tap("常见问题");
  until([this] { return top<FAQLayer>() != nullptr; }, "the questions");
  wait(0.5);
  // With no questions to list, the window says so instead of staying blank.
  EXPECT_TRUE(shows("暂无信息。"));
  gallery("help_questions");
}

// Stands on GameTest rather than on Help, whose SetUp would already have launched the game before
// the test could choose its screen size.
class HelpOnATallScreen : public support::GameTest {};

TEST_F(HelpOnATallScreen, ThePanelsStandInTheMiddleOfTheHeightThatTheyLeave) {
  launchToHome({.size = {1024, 768}});
  openWindow(HelpLayer::MEDIATOR);
  wait(0.5);
  gallery("help_rules_0_tall");
  const engine::Rect frame = find("usercenter/bg_user_info.png").value().box;
  // The vertical axis points up, so the gap above the frame is the screen's height less the
  // frame's top, and the gap below is simply its y.
  const float above = 768 - frame.top(), below = frame.y;
  // A frame from 150 to 568 leaves 200 above and 150 below and passes, as 200 is less than 300.
  // One from 100 to 500 leaves 268 above against a limit of 200 and fails.
  EXPECT_LT(above, 2 * below) << "the top half of the screen stays empty";
}

TEST_F(Help, ThePracticeStartsTheGuideAndTheFirstBackLeaves) {
  support::EventLog events;
  events.watch(EVT_CREARE_NEWUSERGUIDEGAME, NTF_CLOSE_WINDOW);
  openHelp();
  tap(rules()->practiceButton());
  // The guide is asked for before the window closes, and the order is checked too. Taking the
  // events also empties the log, so the later check starts from nothing.
  EXPECT_THAT(events.take(), ElementsAre("EVT_CREARE_NEWUSERGUIDEGAME", "NTF_CLOSE_WINDOW"));
  EXPECT_EQ(models().getRoomType(), ROOMTYPE::NewUserGuide);

  openHelp();
  // There is no wait between the two presses, so the second arrives while the window is still
  // sliding out. It must not send a second close.
  back();
  back();
  EXPECT_TRUE(page()) << "it slides out first";
  wait(0.5);
  EXPECT_FALSE(page());
  EXPECT_THAT(events.take(), ElementsAre("NTF_CLOSE_WINDOW")) << "the second press is ignored";
}

TEST_F(Help, ElevenQuickTapsOnTheChannelLeaveReview) {
  openHelp();
  page()->displayTagContent(HelpLayer::About);
  wait(0.2f);
  engine::Node* channel = find("渠道号：kavrel")->node;
  // The launch has to start in review mode, or the checks that it is still on would say nothing
  // about the taps.
  ASSERT_TRUE(onlineParams().inReview());
  // The first tap opens the run and the next nine count, which leaves this run one tap short of
  // the eleven.
  tapQuickly(channel, 10);
  EXPECT_TRUE(onlineParams().inReview()) << "the first tap only starts the run";
  // Together with the wait after the last tap this makes a gap of 0.7 seconds, enough to drop the
  // run. The ten taps that follow therefore begin at the first again, and the single one after
  // them is the eleventh.
  wait(0.5);
  tapQuickly(channel, 10);
  EXPECT_TRUE(onlineParams().inReview()) << "a pause starts again";
  tapQuickly(channel, 1);
  EXPECT_FALSE(onlineParams().inReview());
  EXPECT_TRUE(shows("解锁成功！"));
}

TEST_F(Help, TheSettingsTitleHidesTwoGestures) {
  openSettings();
  engine::Node* title = top<SettingLayer>()->titleLabel();
  // This gesture takes ten taps, not eleven. After nine, the pause of 0.8 seconds ends the run,
  // and the late tap must not open a new one: if it did, the nine after it would already complete
  // ten, and the check for review mode would fail.
  tapQuickly(title, 9);
  wait(0.6f);
  tapQuickly(title, 1);  // late: it starts nothing
  tapQuickly(title, 9);
  EXPECT_TRUE(onlineParams().inReview());
  tapQuickly(title, 1);
  EXPECT_FALSE(onlineParams().inReview());
  EXPECT_TRUE(shows("解锁成功！"));

  support::EventLog events;
  events.watch(NTF_CHANGE_SERVER);
  const engine::Point on = title->worldBox().center();
  // Start and end are the same point, so this is a press held in place. At 9.9 seconds nothing may
  // happen, and at 10.1 the event must come, which puts the limit between the two.
  drag(on, on, 9.9f);
  EXPECT_THAT(events.take(), IsEmpty());
  drag(on, on, 10.1f);
  EXPECT_THAT(events.take(), ElementsAre("NTF_CHANGE_SERVER"));
}

TEST(FAQ, TheQuestionsAreReadWithoutTrustingThem) {
  // Input that is empty, malformed, or without a list under "content" gives no entries. Inside a
  // list, an object without a text or without a highlight still makes an entry, and the entries
  // without a positive highlight are indented.
  const struct {
    const char* json;
    std::vector<std::string> texts;
  } cases[] = {
      {"", {}},
      {"not json", {}},
      {R"({"content": 3})", {}},
      {R"({"items": []})", {}},
      {R"({"content": [{"text": "Q", "highlight": 1}, {"text": "A"}, {"highlight": 0}]})",
       {"Q", "         A", "         "}},
  };
  for (const auto& [json, texts] : cases) {
    std::vector<std::string> found;
    for (const FAQInfo& entry : FAQLayer::parseJsonString(json)) found.push_back(entry.text);
    EXPECT_EQ(found, texts) << json;
  }
  // The highlight chooses the colour as well: the entry with 2 gets the first colour below, and
  // the entry that has none gets the second.
  const auto entries = FAQLayer::parseJsonString(R"({"content": [{"text": "Q", "highlight": 2}, {"text": "A"}]})");
  EXPECT_EQ(entries[0].color, (engine::Color{255, 98, 4}));
  EXPECT_EQ(entries[1].color, (engine::Color{13, 121, 199}));
}

}  // namespace
