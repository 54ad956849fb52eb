/*
 * Checks the window that explains a room's rules, first as data and then on screen. The rule
 * blocks are computed from the room's settings, so they can be compared without opening anything.
 * For the window, openFor() stores the room in the model before it opens the layer, and the tests
 * then look at the height of the view, the line breaks and the ways of closing.
 */
#include <gmock/gmock.h>

#include "Core/AppView.h"
#include "Core/CommonWindowMediator.h"
#include "Features/Hall/Help/PlayIntroductionLayer.h"
#include "Models/AppModel.h"
#include "Models/RoomModel.h"
#include "Platform/Engine/Audio/Audio.h"
#include "Platform/Engine/Widgets/ScrollView.h"
#include "Records/Events/HandEvents.h"
#include "Support/Harness/GameTest.h"

namespace {

using testing::ElementsAre;

// Keeps the blocks' order, so the expectations below fix the sequence of the headings as well as
// their presence.
std::vector<std::string> headings(const PKROOM& room) {
  std::vector<std::string> found;
  for (const RuleBlock& block : PlayIntroductionLayer::blocksOf(room)) found.push_back(block.heading);
  return found;
}

class PlayIntroductionWindow : public support::GameTest {
 protected:
  // The room and its id are set before the window opens, because the window is given nothing but
  // its name. The result is null if the window did not appear, so callers assert it before use.
  engine::ScrollView* openFor(const PKROOM& room) {
    models().getRoomModel()->setCurrentPrivyRoom(room);
    models().getRoomModel()->setCurrentRoomId(room.roomid);
    openWindow(PlayIntroductionLayer::MEDIATOR);
    wait(0.5);
    auto* window = top<PlayIntroductionLayer>();
    return window ? window->scrollView() : nullptr;
  }
};

TEST_F(PlayIntroductionWindow, EachRoomShowsItsOwnRules) {
  launch();
  EXPECT_THAT(headings({.playtype = 1}), ElementsAre("【 从2打到A 】", "【 甩牌失败 】", "【 抠底倍数 】"));
  // The scoring text depends on the play type: type 3 counts in steps of 40 points and type 1 in
  // steps of 80.
  const auto oneDeck = PlayIntroductionLayer::blocksOf({.roomtype = 1, .playtype = 3, .dynamic_score = true});
  EXPECT_EQ(oneDeck[0].heading, "【 刺激场 】");
  EXPECT_THAT(oneDeck[0].lines[0], testing::HasSubstr("40分1倍"));
  const auto twoDecks = PlayIntroductionLayer::blocksOf({.roomtype = 1, .playtype = 1, .dynamic_score = true});
  EXPECT_THAT(twoDecks[0].lines[0], testing::HasSubstr("80分1倍"));
  // With each option switched on there are eight blocks, and their order is not that of the fields
  // set here.
  EXPECT_THAT(headings({.roomtype = 1,
                        .playtype = 2,
                        .onebyone = true,
                        .main5_river = true,
                        .random_main = true,
                        .dynamic_score = true}),
              ElementsAre("【 炒底 】", "【 炒底条件 】", "【 刺激场 】", "【 随机主 】", "【 甩牌失败 】",
                          "【 抠底倍数 】", "【 连打 】", "【 五主过河 】"));
}

TEST_F(PlayIntroductionWindow, AShortListShrinksTheViewAndANewHandClosesIt) {
  launchToHome();
  AppView::getInstance()->registerMediator(PlayIntroductionLayer::MEDIATOR);  // as the online table does
  engine::ScrollView* view = openFor({.roomid = 7, .playtype = 1});
  ASSERT_TRUE(view);
  // A list shorter than 473 makes the view shrink to its content, so view and content have the
  // same height and nothing scrolls.
  EXPECT_LT(view->height(), 473);
  EXPECT_EQ(view->innerSize().height, view->height()) << "nothing to scroll";
  EXPECT_TRUE(shows("【 从2打到A 】"));

  // Opens the second room without closing the first, and the pointer is replaced because the old
  // view belongs to the earlier content.
  view = openFor({.roomid = 8,
                  .roomtype = 1,
                  .playtype = 2,
                  .onebyone = true,
                  .main5_river = true,
                  .random_main = true,
                  .dynamic_score = true});
  ASSERT_TRUE(view);
  // The height stops at 473 however long the list is, and the rest is reached by scrolling.
  EXPECT_EQ(view->height(), 473);
  EXPECT_GT(view->innerSize().height, 473);
  gallery("play_introduction");
  // Wrapped lines must not begin with a comma, a full stop or an enumeration mark, so each text on
  // screen is tested for its first character.
  for (const support::Sight& sight : list())
    for (const char* mark : {"、", "。", "，"})
      EXPECT_FALSE(sight.isText && sight.name.starts_with(mark)) << "a line starts with " << mark << ": " << sight.name;
  dispatchEvent(NTF_GAME_START);
  EXPECT_FALSE(top<PlayIntroductionLayer>());
}

TEST_F(PlayIntroductionWindow, ItClosesWithTheTablesClick) {
  launchToHome();
  // Registered by hand, since the test stays at home and no table does it.
  AppView::getInstance()->registerMediator(PlayIntroductionLayer::MEDIATOR);
  std::vector<std::string> sounds;
  engine::audio().observeEffects([&](std::string_view sound) { sounds.emplace_back(sound); });
  for (bool byBack : {false, true}) {
    ASSERT_TRUE(openFor({.roomid = 7, .playtype = 1}));
    // Forgets the sounds made while opening, so that exactly one click has to come from the
    // closing.
    sounds.clear();
    byBack ? back() : tap("button/btn_close_yellow.png");
    wait(0.5);
    EXPECT_FALSE(top<PlayIntroductionLayer>()) << byBack;
    EXPECT_THAT(sounds, ElementsAre("music/sfx_game_click.mp3")) << byBack;
  }
  // The observer refers to the local list of sounds, so it is removed before that list goes out of
  // scope.
  engine::audio().observeEffects(nullptr);
}

}  // namespace
