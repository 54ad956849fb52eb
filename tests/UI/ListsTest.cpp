// Tabs, pages, buttons in lists, horns and the prop bubble.
#include "Core/EventWrapper.h"
#include "Models/AppModel.h"
#include "Models/RemoteModel.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Base/Clock.h"
#include "Platform/Engine/Host/Input.h"
#include "Records/Events/AccountEvents.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/HornEvents.h"
#include "Records/PropIds.h"
#include "Support/Harness/ScreenTest.h"
#include "UI/Horn/RichTextScrollPanel.h"
#include "UI/Horn/ScrollNotice.h"
#include "UI/Lists/PageScrollView.h"
#include "UI/Lists/ScrollCue.h"
#include "UI/Lists/ScrollViewMenu.h"
#include "UI/Lists/SlideModule.h"
#include "UI/Lists/TitleBtns.h"
#include "UI/Widgets/PropIcon.h"

namespace {
using namespace engine;

// The constructor initializes the models and paints the backdrop. GoogleTest builds a new fixture
// for each test, so a test that goes online or switches the scene type is followed by another
// initialize() before the next one runs.
struct Lists : support::ScreenTest {
  Lists() {
    models().initialize();
    scene->setColor({40, 110, 180});
  }
  static ZZHORNINFO notice(std::string text) { return {.type = ENUM_HORN_TYPE::System, .content = std::move(text)}; }
};

// The taps in turn: 活动 is current and reports nothing, 记录 reports 2, and 公告, tapped straight after
// it, is dropped because the highlight is still on its way. 经典场 is current in its row, 炒底场 adds 9
// and 基本规则 adds 0. After 0.3 seconds 公告 is accepted and adds 1.
TEST_F(Lists, TabsReportOtherTabsOnlyAndTheHighlightFinishesItsWay) {
  std::vector<int> taps;
  // Declared ahead of create because the callback captures it by reference; it is null until the
  // row is placed, so no tap may come before that.
  TitleBtns* row = nullptr;
  row = place(create<TitleBtns>(std::vector<std::string>{"活动", "公告", "记录"},
                                [&](int tab) {
                                  taps.push_back(tab);
                                  row->setCurNum(tab);
                                }))
            .at(640, 620)
            .in(scene);
  row->setIsFirstShow(true);
  // Choosing a tab from code does not call back: the expected list begins with the tapped 2, not
  // with this 0.
  row->setCurNum(0);
  row->setRedPointVisible(1, true);
  // Index 3 lies past the last of the three tabs, 0 to 2, and has to be tolerated.
  row->setRedPointVisible(3, true);
  auto record = [&](int id) { taps.push_back(id); };
  // The last argument gives the tabs ids of their own, so this row reports 9, while the yellow row
  // below, given none, counts from 0.
  place(create<TitleBtnsVertical>(std::vector<std::string>{"经典场", "炒底场"}, record, std::vector{7, 9}))
      .at(300, 200)
      .in(scene)
      ->setCurNum(7);
  place(create<TitleBtnsVerticalYellow>(std::vector<std::string>{"基本规则", "升级计分"}, record))
      .at(700, 200)
      .in(scene)
      ->setCurNum(1);
  gallery("toolkit_tabs");

  for (const char* title : {"活动", "记录", "公告", "经典场", "炒底场", "基本规则"}) tap(title);
  wait(0.3);
  tap("公告");
  EXPECT_EQ(taps, (std::vector{2, 9, 0, 1}));
}

TEST_F(Lists, AFlickTurnsAPageAndASlowShortDragSnapsBack) {
  // 21 items in 2 rows of 5 make three pages, the last of which holds only <20>.
  PageScrollViewDataSource source{[] { return 21; },
                                  [](int index) -> RefPtr<Node> { return label(fmt::format("<{}>", index), 40); }};
  PageScrollView* pages = place(create<PageScrollView>(source, Size(900, 300), false)).at(190, 200).in(scene);
  pages->setRowsAndColumns(2, 5);
  pages->setPageIntervalWidth(50);
  pages->loadPageNode();
  gallery("toolkit_pages");

  // Each entry is a distance, its seconds and the page expected afterwards, starting from page 0.
  // Speed alone does not decide: 40 points in 0.6 seconds turn a page back, while 200 points in a
  // full second, a faster drag, snap back. 400 points in a second are far enough, and a flick on
  // the last page stays there.
  const std::tuple<int, float, int> swipes[] = {{-40, 0.1, 1}, {-200, 1, 1}, {-400, 1, 2}, {-40, 0.1, 2}, {40, 0.6, 1}};
  for (auto [distance, seconds, page] : swipes) {
    drag({640, 350}, {640 + distance, 350}, seconds);
    wait(0.9);
    EXPECT_EQ(pages->currentPage(), page);
    // The first item of a page must rest in the middle of the first cell: five columns of a 900
    // wide view are 180 each, so 190 + 90 = 280. A page that stopped short of its place would fail
    // here although its number is right.
    EXPECT_NEAR(find(fmt::format("<{}>", page * 10)).value().box.center().x, 280, 0.01);
  }
}

TEST_F(Lists, AFlickThatCrossesASecondOfTheClockStillTurnsThePage) {
  PageScrollViewDataSource source{[] { return 20; }, [](int) -> RefPtr<Node> { return label("格", 40); }};
  PageScrollView* pages = place(create<PageScrollView>(source, Size(900, 300), true)).at(190, 200).in(scene);
  pages->setRowsAndColumns(2, 5);
  pages->loadPageNode();
  const double now = engine::clock().steadySeconds();
  // Brings the drag to 0.9 past a whole second. From 12.3 it waits 0.7 + 0.9 = 1.6, so the drag
  // runs from 13.9 to 14.1. A duration taken only from the fractions of a second would come out as
  // -0.8.
  wait(static_cast<float>(std::ceil(now) - now + 0.9));
  drag({640, 350}, {600, 350}, 0.2f);
  wait(0.9);
  EXPECT_EQ(pages->currentPage(), 1);
}

TEST_F(Lists, TheCueShowsWhileMoreOfTheListLiesBelow) {
  constexpr char CUE[] = "common/icon_scroll_more.png";
  // The window is 400 high, so content of exactly 400 counts as having nothing below.
  for (const auto& [contentHeight, below] : {std::pair{1000.0f, true}, {400.0f, false}, {200.0f, false}}) {
    ScrollView* list = place(create<ScrollView>(Size(300, 400))).at(200, 160).in(scene);
    list->setInnerSize({300, contentHeight});
    list->jumpToTop();
    ScrollCue::addTo(list);
    EXPECT_EQ(shows(CUE), below) << contentHeight;
    list->jumpToBottom();
    EXPECT_FALSE(shows(CUE)) << contentHeight;
    list->jumpToTop();
    EXPECT_EQ(shows(CUE), below) << contentHeight;
    // The cue is looked up by picture name and not by list, so the old list must go before the
    // next one is examined.
    scene->removeChildren();
  }
}

TEST_F(Lists, ASidewaysRowIsCuedAtTheEndsBeyondWhichMoreOfItLies) {
  constexpr char CUE[] = "common/icon_scroll_side.png";
  // Names the side of the row on which each cue stands, in the order in which the scene lists
  // them. The expected lists depend on that order, so with both cues the right one comes first.
  const auto cues = [&](ScrollView* row) {
    std::vector<std::string> ends;
    for (const support::Sight& sight : list()) {
      if (sight.name != CUE) continue;
      ends.push_back(sight.box.center().x < row->worldBox().center().x ? "left" : "right");
      EXPECT_TRUE(row->worldBox().contains(sight.box.center())) << "a cue outside its row";
    }
    return ends;
  };
  using Ends = std::vector<std::string>;
  for (const auto& [contentWidth, longer] : {std::pair{900.0f, true}, {500.0f, false}, {300.0f, false}}) {
    ScrollView* row = place(create<ScrollView>(Size(500, 130), Direction::Horizontal)).at(300, 300).in(scene);
    row->setInnerSize({contentWidth, 130});
    row->jumpToPercent(0);
    ScrollCue::addTo(row);
    EXPECT_EQ(cues(row), longer ? Ends{"right"} : Ends{}) << contentWidth;
    row->jumpToPercent(100);
    EXPECT_EQ(cues(row), longer ? Ends{"left"} : Ends{}) << contentWidth;
    // Half of the least offset stands midway between the ends: 900 wide content in a 500 wide row
    // then has 200 hidden on either side.
    row->setOffset({row->minOffset().x / 2, 0});
    EXPECT_EQ(cues(row), longer ? (Ends{"right", "left"}) : Ends{}) << contentWidth;
    scene->removeChildren();
  }
}

TEST_F(Lists, TheSliderShowsWhileAListMovesAndNeverLeavesItsBar) {
  auto addList = [&](float x, float contentHeight) {
    ScrollView* list = place(create<ScrollView>(Size(300, 400))).at(x, 160).in(scene);
    list->setInnerSize({300, contentHeight});
    for (float y = 30; y < contentHeight; y += 60)
      place(label(fmt::format("第{}行", static_cast<int>(y / 60) + 1), 28)).at(150, y).in(list->content());
    auto* slider = place(create<SlideModule>("", "common/icon_scroll_bar.png", 400, list)).at(x + 310, 360).in(scene);
    // The first argument is the distance the list can scroll: 1400 for the long list, but 0 for
    // the one that is as high as its window.
    slider->setSlideView(-list->minOffset().y, 60, 400, 150);
    return list;
  };
  constexpr char THUMB[] = "common/icon_scroll_bar.png";
  const auto thumbIsInItsBar = [&] {
    const std::optional<support::Sight> thumb = find(THUMB);
    // The bar is 400 high around y 360, so it runs from 160 to 560, with one point of tolerance at
    // each end. The finite check is for the list with a scroll range of 0, where a share of the
    // range could become 0 / 0.
    return thumb && std::isfinite(thumb->box.y) && thumb->box.y >= 159 && thumb->box.top() <= 561;
  };
  ScrollView* longList = addList(200, 1800);
  // As high as its window: the content can only be pulled, and springs back.
  ScrollView* shortList = addList(700, 400);
  for (ScrollView* list : {longList, shortList}) {
    const Point finger = list->worldBox().center();
    // The long list is pulled down through its range; the short one is pulled up past its end, 120
    // points in all.
    const float pull = list == longList ? -12 : 12;
    input().touchDown(finger);
    for (int step = 1; step <= 10; ++step) {
      input().touchMove(finger + Point(0, step * pull));
      wait(0.05);
      EXPECT_TRUE(thumbIsInItsBar());
    }
    if (list == longList) gallery("toolkit_list_slider");
    input().touchUp(finger + Point(0, 10 * pull));
    // Only the short list has to spring back to 0; for the long one the condition holds at once.
    until([&] { return list->offset().y == 0 || list == longList; }, "the list's spring");
    step();
    EXPECT_TRUE(thumbIsInItsBar());
    wait(1);
    // With this thumb hidden again, the search by name in the next round can find only the other
    // list's thumb.
    EXPECT_FALSE(shows(THUMB));
  }
}

TEST_F(Lists, DraggingAListDoesNotPressTheButtonUnderTheFinger) {
  int presses = 0;
  ScrollView* list = place(create<ScrollView>(Size(200, 200))).in(scene);
  list->setInnerSize({200, 600});
  Menu* buttons = place(create<ScrollViewMenu>(list)).in(list->content());
  place(create<MenuItem>(Size(200, 600), [&] { ++presses; })).anchor(Anchor::BottomLeft).in(buttons);

  // The button reaches up to 600 but the window ends at 200, so this point is on the button and
  // outside what the list shows. It must not press.
  tap(Point(100, 300));
  // Eleven points are enough to count as a drag: the list moves and the release is no press.
  drag({100, 150}, {100, 139});
  EXPECT_EQ(presses, 0);
  EXPECT_LT(list->offset().y, 0);
  tap(Point(100, 100));
  EXPECT_EQ(presses, 1);
}

TEST_F(Lists, HornsPassInOrderAndOneWithoutTextHoldsNothingUp) {
  ScrollNotice* bar = place(create<ScrollNotice>(SCROLLNOTICEPOSITION::Table)).in(scene);
  EXPECT_FALSE(bar->isVisible());
  // A horn takes four seconds to pass. The first runs from 0 to 4 and the second from 4 to 8, so
  // the looks at 2, 6 and 8.2 seconds find the first, the second and a hidden bar. Had the empty
  // horn taken a turn, the second would not show at 6.
  for (const ZZHORNINFO& horn : {notice("第一条"), ZZHORNINFO{}, notice("第二条")}) dispatchEvent(NTF_NEW_HORN, horn);
  wait(2);
  EXPECT_TRUE(shows("第一条") && !shows("第二条"));
  gallery("toolkit_horn_bar");
  wait(4);
  EXPECT_TRUE(shows("第二条") && !shows("第一条"));
  wait(2.2);
  EXPECT_FALSE(bar->isVisible());
}

// A hall that blows horns faster than they pass: the bar keeps the latest ones waiting, not every one it heard.
TEST_F(Lists, HornsThatComeFasterThanTheyPassWaitOnlyTheLatest) {
  place(create<ScrollNotice>(SCROLLNOTICEPOSITION::Home)).in(scene);
  // All thousand arrive before any time passes: the first starts at once and the other 999 compete
  // for the waiting places.
  for (int number = 1; number <= 1000; ++number) dispatchEvent(NTF_NEW_HORN, notice(fmt::format("喇叭{}号", number)));
  wait(2);
  EXPECT_TRUE(shows("喇叭1号"));
  wait(4);
  // Thirty places are kept for waiting horns, so 971 to 1000 remain and 2 to 970 are dropped.
  EXPECT_TRUE(shows("喇叭971号") && !shows("喇叭2号"));
  // From 971 to 1000 are 29 further turns of four seconds, which shows that none of the last
  // thirty was lost.
  wait(4.0 * 29);
  EXPECT_TRUE(shows("喇叭1000号"));
}

TEST_F(Lists, ANewPlayerSeesNoHornAtTheTableAndATapOfflineAsksForALogin) {
  ZZNEWUSERINFO newcomers;
  newcomers.close_horn = 5;
  models().getRemoteModel()->setNewUserInfo(newcomers);
  ScrollNotice* table = place(create<ScrollNotice>(SCROLLNOTICEPOSITION::Table)).in(scene);
  dispatchEvent(NTF_NEW_HORN, notice("欢迎新人"));
  wait(1);
  EXPECT_FALSE(table->isVisible() || shows("欢迎新人"));
  // Leaves the Home bar created below as the only one whose horn picture the taps can find.
  table->remove();

  std::vector<std::string> asked;
  EventWrapper listener;
  listener.addEventListener(NTF_SHOW_FEEDBACK_DIALOG, [&] { asked.emplace_back("login"); });
  listener.addEventListener(NTF_SHOW_NOTICE_DIALOG, [&] { asked.emplace_back("horns"); });
  place(create<ScrollNotice>(SCROLLNOTICEPOSITION::Home)).in(scene);
  // No horn has reached this bar, yet its picture can be tapped. The first tap comes before
  // setOnline(true) and asks for the login, the second for the notices.
  tap("icon/icon_horn.png");
  models().getRemoteModel()->setOnline(true);
  tap("icon/icon_horn.png");
  EXPECT_EQ(asked, (std::vector<std::string>{"login", "horns"}));
}

TEST_F(Lists, TheShopTickerGoesRound) {
  place(create<SingleScrollNotice>()).at(640, 360).in(scene)->onHorn({notice("甲"), notice("乙")});
  wait(3);
  gallery("toolkit_shop_ticker");
  // The looks fall at 3, 10 and 17 seconds; the third finds the first horn again, so the list
  // starts over after its end.
  for (const char* expected : {"甲", "乙", "甲"}) {
    EXPECT_TRUE(shows(expected));
    wait(7);
  }
}

TEST_F(Lists, AReaderScrolledBackKeepsThePlaceAndCanTapWhatIsInSight) {
  RichTextScrollPanel* panel = place(create<RichTextScrollPanel>(Size(880, 436), 30)).at(640, 140).in(scene);
  place(create<NewMessage>()).at(1080, 220).in(scene);
  auto append = [&](int number) {
    // The id is above 32 bits on purpose: for player 32 it is 10000000020 in hexadecimal, and a
    // narrowing on its way to the event would leave only 20.
    panel->append({{.color = Color::Yellow,
                    .text = fmt::format(" 玩家{}：", number),
                    .isNick = true,
                    .userId = (1ULL << 40) + number},
                   {.text = "三缺一，快来"},
                   {.type = ZZRICHTEXT::Kind::Link, .addInfo = {ENUM_PLAYER_HORN_TYPE::PrivyInvitation, "4321"}}});
  };
  for (int number = 1; number <= 31; ++number) append(number);
  // The panel is limited to 30 lines, so the 31st pushes out the first.
  EXPECT_EQ(all<MultipleLine>().size(), 30u);
  drag({900, 500}, {900, 200}, 3);
  wait(3);
  const Rect before = find("玩家22：").value().box;
  append(32);
  EXPECT_NEAR(find("玩家22：").value().box.y, before.y, 0.01);
  gallery("toolkit_horn_panel");

  EventWrapper listener;
  std::string asked;
  listener.addEventListener(EVT_GET_PERSONAL_INFO, [&](std::uint64_t id) { asked += fmt::format("{:x} ", id); });
  listener.addEventListener(EVT_GET_PRIVY_ROOMINFO, [&](int room) { asked += std::to_string(room); });
  // NewMessage was given no pointer to the panel, yet a tap on it brings the panel to its latest
  // line, which makes player 32 reachable.
  tap("icon/icon_tip_news.png");
  EXPECT_FALSE(shows("icon/icon_tip_bottom.png"));
  tap("玩家32：");
  tap("notice/btn_txt_join.png");
  EXPECT_EQ(asked, "10000000020 4321");
}

TEST_F(Lists, AHornLineActsOnlyOnWhatItShows) {
  models().setSceneType(SCENE_TYPE::Home);
  models().getUserModel()->setMyUserId(77);
  std::string sent;
  EventWrapper listener;
  listener.addEventListener(NTF_SET_CHAT_WORDS, [&](const std::string& words) { sent += words + "|"; });
  listener.addEventListener(EVT_GET_BTN_CONFIG, [&] { sent += "chest|"; });
  const auto own = [](std::string words) { return ZZRICHTEXT{.color = Color::Yellow, .text = words, .userId = 77}; };
  const ZZRICHTEXT chest{.type = ZZRICHTEXT::Kind::Link, .addInfo = {ENUM_PLAYER_HORN_TYPE::Chest, ""}};
  const ZZRICHTEXT others{.text = "宝箱开出了好东西", .userId = 5};

  MultipleLine* barrage = place(create<MultipleLine>(700, 28, MultipleLine::Segments{own(" 大家好"), chest},
                                                     ENUM_SHOW_TYPE_MULTIPLE::WithButtons, true))
                              .at(640, 500)
                              .in(scene);
  gallery("toolkit_horn_barrage");
  tap("大家好");
  // The reused line must answer with its new words only; the tap on them adds " 再见" and not the
  // old greeting.
  barrage->updateInfo(700, 28, {own(" 再见"), others, chest}, ENUM_SHOW_TYPE_MULTIPLE::WithButtons, true);
  tap("再见");
  const Point button = find("notice/btn_get_box.png").value().box.center();
  // Pressing the button but letting go 80 points above it must not count as a tap.
  drag(button, button + Point(0, 80));
  // While seated, the tap yields only the hint. Of the three tries on the button just the last
  // one, with the state back at None, sends, so "chest|" occurs once.
  models().getRemoteModel()->setOnlineState(ONLINE_STATE::Seated);
  tap(button);
  EXPECT_TRUE(shows("请退回到大厅后再加入吧"));
  models().getRemoteModel()->setOnlineState(ONLINE_STATE::None);
  tap(button);
  EXPECT_EQ(sent, " 大家好| 再见|chest|");

  // A marquee line gives a link no room, so it is as wide with the chest as without it.
  const float plain =
      create<MultipleLine>(700, 28, MultipleLine::Segments{others}, ENUM_SHOW_TYPE_MULTIPLE::Marquee)->width();
  EXPECT_EQ(
      create<MultipleLine>(700, 28, MultipleLine::Segments{others, chest}, ENUM_SHOW_TYPE_MULTIPLE::Marquee)->width(),
      plain);
  // The line is filled anew after the switch to the Game scene, where the chest button is left out
  // even WithButtons.
  models().setSceneType(SCENE_TYPE::Game);
  barrage->updateInfo(700, 28, {others, chest}, ENUM_SHOW_TYPE_MULTIPLE::WithButtons, true);
  EXPECT_FALSE(shows("notice/btn_get_box.png"));
  // An image without a source and a text without characters leave nothing to show, so the line
  // counts as empty.
  EXPECT_TRUE(create<MultipleLine>(700, 28, MultipleLine::Segments{{.type = ZZRICHTEXT::Kind::Image}, {.text = ""}},
                                   ENUM_SHOW_TYPE_MULTIPLE::WithButtons)
                  ->isEmpty());
}

TEST_F(Lists, ThePropBubbleTogglesMovesAndClosesItself) {
  constexpr char BUBBLE[] = "bg/bg_prop_white_scale9.png";
  PropIcon* described = place(create<PropIcon>(PropId::DoubleScore)).at(400, 400).in(scene);
  PropIcon* plain = place(create<PropIcon>(PropId::Horn)).at(800, 400).in(scene);
  described->showTip();
  gallery("toolkit_prop_tip");
  EXPECT_EQ(find(BUBBLE).value().box.height, 28 * 2 + 24);
  EXPECT_TRUE(shows("时长2小时"));
  plain->showTip();
  // There is one bubble at a time: asked for by the second icon, it leaves the first at 400 and
  // stands near 800.
  EXPECT_GT(find(BUBBLE).value().box.x, 600);
  EXPECT_EQ(find(BUBBLE).value().box.height, 84) << "an empty description";
  plain->showTip();
  EXPECT_FALSE(shows(BUBBLE));
  plain->showTip();
  // The icon goes while its bubble is open. The next showTip must open a bubble with its full
  // time: it is there after 2.9 seconds and gone after 3.1, whereas a timer left from the removed
  // icon would have closed it about a second early.
  plain->remove();
  wait(1);
  described->showTip();
  wait(2.9);
  EXPECT_TRUE(shows(BUBBLE));
  wait(0.2);
  EXPECT_FALSE(shows(BUBBLE));
}

}  // namespace
