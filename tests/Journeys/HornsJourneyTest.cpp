// Horns by taps against the stand-ins: blown from the chat's horn card at a table, where the player's own runs as
// barrage too; from the hall's marquee through the horn window and its quick horn; and a horn that gets no answer.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <set>

#include "Core/AppView.h"
#include "Core/Mediator.h"
#include "Features/Social/Chat/ChatAllLayer.h"
#include "Features/Social/Expressions/CIExpression.h"
#include "Features/Social/Horns/BarrageHornLayer.h"
#include "Features/Social/Horns/NoticeDialog.h"
#include "Journeys/OnlineJourney.h"
#include "Models/Exchange/PropsModel.h"
#include "Models/Social/HornModel.h"
#include "Platform/Engine/Widgets/EditBox.h"
#include "Records/Events/HallEvents.h"
#include "Records/Events/HornEvents.h"
#include "Records/MessageIds.h"
#include "Records/PropIds.h"
#include "Support/Servers/People.h"
#include "UI/Horn/MultipleLine.h"
#include "UI/Horn/ScrollNotice.h"

namespace {

constexpr const char* CHAT_BUTTON = "game/btn_chat_new.png";
constexpr const char* SEND = "button/btn_send_messege.png";

class HornsJourney : public OnlineJourney {
 protected:
  static int hornsHeld() { return models().getPropsModel()->getPropNum(PropId::Horn); }
  // With the horn window open the last edit box found is the one to type in, otherwise the first,
  // so one helper serves both the chat's card and the window. At least one edit box must be on the
  // screen, since neither end of the list is checked. The tap comes first, so that the words go to
  // that box.
  void typeLine(const std::string& words) {
    tap(top<NoticeDialog>() ? all<engine::EditBox>().back() : all<engine::EditBox>().front());
    type(words);
  }
  /// The lines running over the table.
  std::size_t barrage() const {
    // Without a layer there are no lines, so the count is zero and a wait can poll this before the
    // first horn has brought the layer up.
    const auto* layer = top<BarrageHornLayer>();
    if (!layer) return 0;
    std::size_t shown = 0;
    // A visible line adds one and a hidden one adds nothing, so children that stay in the lane
    // area without being shown do not count.
    for (const auto& line : layer->laneArea()->children()) shown += line->isVisible();
    return shown;
  }
  // Works at a table only, where the chat button is. The phrase button is the sign that the chat
  // is open, and the fixed pauses let the panel settle before the next tap and before the caller
  // types.
  void openHornCard() {
    tapWhenThere(CHAT_BUTTON);
    until("button/btn_phrase_joy.png");
    wait(0.5);
    tap("props/icon_prop_horn.png");
    wait(0.8f);
  }
};

TEST_F(HornsJourney, AHornFromTheChatsHornCardCostsOneAndRunsOverTheTable) {
  sitDown(CLASSIC);
  // Taken before the horn is blown, so the test does not depend on how many the player starts
  // with: from 5 it waits for 4.
  const int before = hornsHeld();
  openHornCard();
  gallery("chat-horn-card");
  typeLine("今晚谁来一起打升级");
  tap(SEND);
  // The count and the barrage are awaited one after the other, but neither has to come first,
  // since a wait whose condition already holds ends at once.
  until([&] { return hornsHeld() == before - 1; }, "the horn counted");
  until([&] { return barrage() == 1; }, "the barrage");
  EXPECT_TRUE(shows("今晚谁来一起打升级"));
  back();
  wait(3);
  gallery("horn-barrage");
  // No wait stands between the event and the check, so the lines must be gone or hidden by the
  // time dispatchEvent returns.
  dispatchEvent(NTF_CLOSE_BARRAGE_HORN);  // what switching the barrage off in the settings sends
  EXPECT_EQ(barrage(), 0u);
}

TEST_F(HornsJourney, TheMarqueeOpensTheHornWindowWhoseQuickHornBlowsThePlayersRecord) {
  launchLoggedIn();
  tapWhenThere("home/bg_notice.png");
  until([&] { return top<NoticeDialog>() != nullptr; }, "the horn window");
  wait(0.5);
  tap("notice/bg_add_quickhorn.png");
  until("炫耀个人战绩");
  tap("炫耀个人战绩");
  // The server must have received exactly one request before the screen is looked at; two sent
  // together would keep this wait from ending. The words awaited next belong to the record that
  // the horn carries.
  until([&] { return gameServer.requests(MsgId::REQUseHorn).size() == 1; }, "the horn");
  until("胜率");
  gallery("horn-window-after-quick-horn");
}

// The parameter is the screen size handed to the launch, so each test of this suite runs once for
// each size listed under Screens.
class HomeMarquee : public HornsJourney, public testing::WithParamInterface<engine::Size> {};

// The horn's icon stands before the line, not over the sender's name.
TEST_P(HomeMarquee, RunsBesideItsHorn) {
  launchLoggedIn({.size = GetParam()});
  // The login message is text on the screen as well, and waiting it out keeps it from the list of
  // sights walked below.
  untilGone("凯岚账号登录成功！");
  gameServer.broadcastHorn(support::BOTS[1], "今晚一起打升级");
  until(
      [&] {
        for (const support::Sight& sight : list())
          if (sight.isText && sight.name.find(support::BOTS[1].nick) != std::string::npos) return true;
        return false;
      },
      "the sender's name");
  // The name is in the list as soon as the line appears, perhaps still moving, so the boxes are
  // compared only after a pause.
  wait(1.2);
  gallery("home-marquee");
  const auto horn = find("icon/icon_horn.png");
  // The loop reads the horn's box, so the test has to stop here when the icon is missing.
  ASSERT_TRUE(horn);
  for (const support::Sight& sight : list()) {
    // Every text on the screen is held against the icon, not just the marquee's, and each overlap
    // is reported by itself without ending the loop.
    if (sight.isText && sight.box.intersects(horn->box)) ADD_FAILURE() << "the horn covers " << sight.name;
  }
}

// Long horns climb through the bar line by line and show nothing above or below it: words without a blank, Latin
// among the Chinese, breaks of line and an empty line, each horn coming while the one before it climbs.
TEST_P(HomeMarquee, LongHornsKeepWithinTheBar) {
  launchLoggedIn({.size = GetParam()});
  untilGone("凯岚账号登录成功！");
  // Each horn has a part that the checks below look for. The one in the second horn follows an
  // empty line, so seeing it shows that the climb went on past the gap.
  const std::string horns[] = {
      "今晚一起打升级ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789今晚一起打升级今晚一起打升级abcdefghijklmnopqrstuvwxyz今晚一起"
      "打升级",
      "第一行\n第二行\n\n第四行很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长",
      "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW！！！？？？，，，。。。WWWWWWWWWWWWWWWWWWWW",
  };
  const auto bar = find("home/bg_notice.png");
  ASSERT_TRUE(bar);
  // Climbs from the text's node through its parents, so a label counts as the marquee's however
  // deep it is nested. A null node, or a root reached without a match, gives false.
  const auto inMarquee = [](const engine::Node* node) {
    for (; node; node = node->parent())
      if (dynamic_cast<const ScrollNotice*>(node)) return true;
    return false;
  };
  std::set<std::string> seen;
  for (int step = 0; step < 200; ++step) {
    // The horns go out at steps 0, 15 and 30, three seconds apart. Step 45 would ask for a fourth,
    // which the second condition stops, and the remaining steps leave the last horn about 34
    // seconds to climb.
    if (step % 15 == 0 && step / 15 < 3) gameServer.broadcastHorn(support::BOTS[1], horns[step / 15]);
    wait(0.2f);
    for (const support::Sight& sight : list()) {
      if (!sight.isText || !inMarquee(sight.node)) continue;
      for (const char* part : {"ABCDEFG", "第四行", "WWWWWWWW"})
        if (sight.name.find(part) != std::string::npos) seen.insert(part);
      // One unit of slack is allowed at either edge: a bar from 600 to 640 accepts text between
      // 599 and 641. As an expectation it lets the loop go on and report later steps too.
      EXPECT_TRUE(sight.box.y >= bar->box.y - 1 && sight.box.top() <= bar->box.top() + 1)
          << sight.name << " stands out of the bar at step " << step;
    }
    // By now nine waits have passed, so the picture is taken 1.8 seconds after the first horn.
    if (step == 8) gallery("home-marquee-long");
  }
  // The check of the edges would also pass if the marquee showed nothing, so each horn must have
  // been seen at least once.
  for (const char* part : {"ABCDEFG", "第四行", "WWWWWWWW"}) EXPECT_TRUE(seen.contains(part)) << part << " never came";
}

// The last argument names each run after its size, such as 1280x720; a test name may hold only
// letters, digits and underscores, hence the x. The sizes range from 4:3 to wider than 2:1.
INSTANTIATE_TEST_SUITE_P(Screens, HomeMarquee,
                         testing::Values(engine::Size{1280, 720}, engine::Size{1920, 1080}, engine::Size{2340, 1080},
                                         engine::Size{1024, 768}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

// A newcomer's hall is not silent: others blow horns of every kind now and then, which the home's bar runs one by one
// and the horn window keeps, and whose senders' cards name them as the horns do.
TEST_F(HornsJourney, TheHallsOthersFillTheHomesBarNowAndThen) {
  welcomeNewcomer();
  launchLoggedIn();
  untilGone("凯岚账号登录成功！");
  const auto onTheBar = [&](const std::string& words) {
    // The bar is looked up again on every call, and a missing bar counts as not showing the words,
    // so this can be polled while the home is still coming up.
    const auto bar = find("home/bg_notice.png");
    for (const support::Sight& sight : list())
      if (sight.isText && sight.name.find(words) != std::string::npos && bar && sight.box.intersects(bar->box))
        return true;
    return false;
  };
  until([&] { return onTheBar(support::HALL[0].nick); }, "the first horn of the hall", 10);
  gallery("home-hall-horn");
  // One horn blown at this point means that the name on the bar came from the first, and that the
  // wait for three is a wait for two more.
  EXPECT_EQ(gameServer.hallHornsBlown(), 1);
  until([&] { return gameServer.hallHornsBlown() == 3; }, "two more horns", 90);
  until([&] { return onTheBar("每日签到"); }, "the system's notice", 10);
  dispatchEvent(NTF_SHOW_NOTICE_DIALOG);
  until([&] { return top<NoticeDialog>() != nullptr; }, "the horn window");
  wait(0.5);
  // The window was opened after the horns had run, so what it shows must come from what was kept
  // of them.
  EXPECT_TRUE(shows("三缺一"));
  EXPECT_TRUE(shows(support::HALL[1].nick));
  gallery("horn-window-hall");
}

TEST_F(HornsJourney, AHornWithoutAnAnswerTimesOut) {
  launchLoggedIn();
  gameServer.silenceHorns();
  dispatchEvent(NTF_SHOW_NOTICE_DIALOG);
  until([&] { return top<NoticeDialog>() != nullptr; }, "the horn window");
  wait(0.5);
  typeLine("有人吗");
  tap(SEND);
  wait(2.5);
  // The two checks bracket the timeout: no message after 2.5 seconds, then the message within 2
  // more, so it has to come between about 2.5 and 4.5 seconds after sending.
  EXPECT_FALSE(shows("喇叭发送超时。"));
  until("喇叭发送超时。", 2);
}

TEST_F(HornsJourney, LeavingWithTheChatOpenAThrowInFlightAndBarrageRunningFreesThemAll) {
  // The number of event listeners before the table existed, to be compared with the count once the
  // player is back in the rooms.
  const std::size_t inTheRooms = sitDownCountingTheRooms();
  openHornCard();
  typeLine("走之前说一句");
  tap(SEND);
  until([&] { return barrage() == 1; }, "the barrage");
  gameServer.botThrow(0, SEAT, 1002, 3);
  until([&] { return !all<CIExpression>().empty(); }, "the throw");
  // Weak references watch the mediator, the barrage layer and the throw without keeping them
  // alive; owning ones would themselves make the checks at the end fail. The waits above guarantee
  // that both lists have a first element.
  WeakRef<Mediator> mediator = AppView::getInstance()->getMediator(ChatMediator::NAME);
  WeakRef<engine::Node> barrageLayer = all<BarrageHornLayer>().front();
  WeakRef<engine::Node> thrown = all<CIExpression>().front();
  gameServer.kickPlayer(8);
  until([] { return models().getSceneType() == SCENE_TYPE::Room; }, "the rooms");
  until(CLASSIC.level);
  // The rooms can be on the screen before the last of the table is released, so the checks wait a
  // little longer.
  wait(3);
  EXPECT_TRUE(mediator.isFreed());
  EXPECT_TRUE(barrageLayer.isFreed());
  EXPECT_TRUE(thrown.isFreed());
  // Equality catches both mistakes: a listener left behind by the table raises the count, and one
  // removed too many lowers it.
  EXPECT_EQ(engine::events().listenerCount(), inTheRooms);
}

}  // namespace

namespace {

struct HornLooks : HornsJourney, testing::WithParamInterface<engine::Size> {
  static std::string named(const char* what) { return fmt::format("social/{}", what); }
};

TEST_P(HornLooks, TheHornWindowsTheBarrageAndAThrowFitTheScreen) {
  gameServer.options.thinkingSeconds = 0.2f;
  launchLoggedIn({.size = GetParam()});
  tapWhenThere(CLASSIC.entry);
  tapWhenThere(CLASSIC.level);
  until("准 备");
  wait(0.5);
  // These go straight into the model without passing the server, one short and one longer, so that
  // the card has lines to lay out.
  for (const char* words : {"今晚谁来一起打升级", "出来混，总是要还的，一对小王还我分来"})
    models().getHornModel()->add({.type = ENUM_HORN_TYPE::Player,
                                  .vipInfos = {{.userId = support::BOTS[0].id, .nick = support::BOTS[0].nick}},
                                  .content = words});

  openHornCard();
  EXPECT_THAT(layoutFaults(top<NoticeDialog>()), testing::IsEmpty());
  gallery(named("chat_horn_card"));
  back();
  wait(0.5);
  dispatchEvent(NTF_SHOW_NOTICE_DIALOG);
  until([&] { return top<NoticeDialog>() != nullptr; }, "the horn window");
  wait(0.5);
  tap("notice/bg_add_quickhorn.png");
  until("炫耀个人战绩");
  wait(0.5);
  gallery(named("quick_horn"));
  // Two steps back, one from the quick horns and one from the window beneath them, so that the
  // table is clear for the barrage and the throw.
  back();
  wait(0.3);
  back();
  wait(0.5);

  gameServer.broadcastHorn(support::BOTS[0], "这一把我做主");
  // Exactly one line must be visible, so this also needs the two horns put into the model earlier
  // not to be running over the table.
  until([&] { return barrage() == 1; }, "the barrage");
  gameServer.botThrow(0, SEAT, 1002, 1);
  until([&] { return !all<CIExpression>().empty(); }, "the throw");
  // The two pictures are timed from the moment the throw is first seen, at about 1.2 and 2.4
  // seconds, so a change to the length of its flight moves what they show.
  wait(1.2f);
  gallery(named("throw_in_flight"));
  wait(1.2f);
  gallery(named("throw_landing"));
  until("-1");
  gallery(named("throw_charm_and_barrage"));
}

INSTANTIATE_TEST_SUITE_P(Screens, HornLooks, testing::ValuesIn(support::SCREEN_SIZES));

}  // namespace
