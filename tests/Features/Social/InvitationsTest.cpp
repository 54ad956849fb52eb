// The red-packet invitations against the stand-ins: the window from the hall, collecting, the totals card,
// entering a friend's code, and the hall's QR card.
#include <gmock/gmock.h>

#include "Core/CommonWindowMediator.h"
#include "Core/QRReader.h"
#include "Features/Social/Invitations/RecommendLayer.h"
#include "Features/Social/Invitations/RecommendMediator.h"
#include "Features/Social/Invitations/ShowQRCodeLayer.h"
#include "Models/AppModel.h"
#include "Models/RemoteModel.h"
#include "Models/Social/RecommendModel.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Scene/Capture.h"
#include "Platform/Engine/Scene/Sprite.h"
#include "Platform/Engine/Widgets/EditBox.h"
#include "Platform/Java/Desktop/DesktopSide.h"
#include "Platform/Settings/Settings.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/HallEvents.h"
#include "Records/Events/SocialEvents.h"
#include "Records/Events/WidgetEvents.h"
#include "Support/EventLog.h"
#include "Support/Servers/OnlineTest.h"
#include "UI/Messages/WaitingLayer.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The image paths double as handles: the tests tap a button by its picture and check by the same
// path that it is gone.
constexpr char MORE[] = "button/btn_more_function.png", CELL[] = "button/btn_recommend.png";
constexpr char ENTER_CODE[] = "recommend/btn_command_input.png";

TEST(InvitationCode, IsReadAsTypedUpToItsFirstCharacterThatIsNoDigit) {
  // Leading spaces and a sign are accepted, and reading stops at the first other character: "12ab"
  // gives 12, "ab12" gives 0. The ten-digit code exceeds a signed 32-bit number and must come
  // through whole.
  const std::pair<const char*, std::int64_t> cases[] = {
      {"12ab", 12}, {"ab12", 0}, {"  42", 42}, {"-5", -5}, {"+7", 7}, {"3000000042", 3'000'000'042}, {"", 0}};
  for (auto [text, code] : cases) EXPECT_EQ(readInvitationCode(text), code) << text;
}

class Invitations : public support::OnlineTest {
 protected:
  void SetUp() override {
    // The setting is made in the prepare step, so that it is in place when the game starts. The
    // login toast is then waited out, so it can't mix with the texts and taps of a test.
    launchLoggedIn({.prepare = [] { settings().kitsAnswer = true; }});
    untilGone("凯岚账号登录成功！");
  }
  void settle() {
    // Gives a request time to bring up its overlay. Without this second the check below could pass
    // before the overlay had appeared.
    wait(1);
    until([] { return !WaitingLayer::sharedInstance()->isShowing(); }, "no overlay");
  }
  void openWindowFromTheHall() {
    tap(MORE);
    wait(1);
    tap(CELL);
    until([this] { return top<RecommendLayer>() != nullptr; }, "the invitation window");
    settle();
  }
  std::int64_t beans() const { return models().getUserModel()->getMyGameInfo().money; }
  std::vector<RecommendListItem*> rows() const { return all<RecommendListItem>(); }
  /// What a phone's camera would read from the code on the screen, as drawn.
  static std::string scannedCode() {
    const engine::Image picture = engine::captureScene();
    std::vector<std::uint8_t> grey;
    // The reader takes one brightness per pixel, the plain average of the three colours, so 255,
    // 255 and 255 give 255. The picture's width tells it where each row ends.
    for (engine::Color pixel : picture.pixels) grey.push_back((pixel.r + pixel.g + pixel.b) / 3);
    return readQR(grey, picture.width);
  }
};

TEST_F(Invitations, RedPacketsAreCollectedOnceAndThenTheButtonShowsTheTotals) {
  // The balance is noted before anything is collected, so the check doesn't depend on what the
  // account starts with.
  const std::int64_t before = beans();
  openWindowFromTheHall();
  gallery("invitations_packets");
  EXPECT_TRUE(shows("红包一起享"));
  const auto id = find("星柚号"), nick = find("昵称"), games = find("游戏局数");
  ASSERT_TRUE(id && nick && games);
  EXPECT_FLOAT_EQ(nick->box.center().y, id->box.center().y) << "the column heads stand on one line";
  EXPECT_FLOAT_EQ(games->box.center().y, id->box.center().y);
  EXPECT_TRUE(shows("常胜将军"));
  EXPECT_TRUE(shows("小橘子"));
  EXPECT_TRUE(shows(std::to_string(models().getUserModel()->getMyUserId())));
  ASSERT_EQ(rows().size(), 2);
  // The first friend at the top; its five games of the rule's five fill the bar, four of five four fifths of it.
  std::vector<RecommendListItem*> shown = rows();
  // The list is sorted by height on the screen, highest y first, so that the checks hold whatever
  // order the rows are found in.
  std::ranges::sort(shown, std::greater{}, [](const RecommendListItem* row) { return row->worldBox().y; });
  EXPECT_FLOAT_EQ(shown[0]->fill()->width(), RecommendListItem::FILL_WIDTH);
  EXPECT_FLOAT_EQ(shown[1]->fill()->width(), RecommendListItem::FILL_WIDTH * 0.8f);
  EXPECT_TRUE(shows("5/5"));

  // One packet, of the friend who has played his five games, paying what the free-beans centre promises for sharing
  // the code.
  tap("可领红包x1");
  settle();
  EXPECT_EQ(beans(), before + 2000);
  EXPECT_EQ(models().getRecommendModel()->getRedPackets(), 0);
  tap("确 定");  // the award
  wait(0.5);
  EXPECT_TRUE(shows("已领取红包"));

  // Now the same button leads to the totals card, from which the code is shared again.
  tap("已领取红包");
  until([this] { return shows("推荐人数："); }, "the totals card");
  settle();
  gallery("invitations_totals");
  EXPECT_FALSE(top<RecommendLayer>()) << "the window closed";
  EXPECT_TRUE(shows("2000"));
  // Listening starts just before the share, and the event's value tells whether the share
  // succeeded.
  support::EventLog events;
  events.watchData(NTF_RECOMMEND_SHARE_DEAL);
  tap("分 享");
  wait(0.5);
  tap("微信朋友");
  // The share arrives later than the tap, and its record is empty until then, so it must be waited
  // for before it is read.
  until([] { return java::lastShared().has_value(); }, "the share");
  wait(0.3);
  EXPECT_EQ(java::lastShared()->text,
            fmt::format("玩《星柚升级》输入我的红包口令{}，赢奖品！", models().getUserModel()->getMyUserId()));
  EXPECT_THAT(events.take(), ElementsAre("NTF_RECOMMEND_SHARE_DEAL true"));
  back();
  wait(0.5);
  EXPECT_FALSE(shows("推荐人数："));
}

TEST_F(Invitations, AFriendsCodeOfTenDigitsIsTakenWholeAndOthersAreRefused) {
  const std::int64_t before = beans();
  openWindowFromTheHall();
  tap(ENTER_CODE);
  until("输入红包口令即领取10000豆奖励");
  wait(0.5);
  gallery("invitations_code_taken");
  // Nothing has been typed yet. The refusal comes from the dialog itself, without a request to the
  // server.
  tap("领取奖励");
  wait(0.3);
  EXPECT_TRUE(shows("无效的红包口令"));
  gallery("invitations_code_refused");
  // The toast leaves the dialog's button in sight.
  const auto toast = find("bg/bg_prompt.png"), button = find("领取奖励");
  ASSERT_TRUE(toast && button);
  EXPECT_FALSE(toast->box.intersects(button->box));
  EXPECT_THAT(webServer.calls("/invite/verifycode"), IsEmpty()) << "an empty code is not sent";

  tap("请输入对方分享给你的红包口令");
  type("12ab");
  tap("领取奖励");
  settle();
  ASSERT_EQ(webServer.calls("/invite/verifycode").size(), 1);
  // What is sent is the number read from the text, so "12ab" goes out as 12. The server doesn't
  // know that code, and the dialog stays open for another try.
  EXPECT_EQ(webServer.calls("/invite/verifycode")[0]["invitecode"], "12");
  EXPECT_TRUE(shows("红包口令不存在"));
  EXPECT_TRUE(shows("输入红包口令即领取10000豆奖励")) << "the dialog stays after a refusal";

  engine::EditBox* field = all<engine::EditBox>().front();
  // Sets the whole content at once, so nothing left of the refused code can join the new one.
  field->setText("3000000042");
  tap("领取奖励");
  settle();
  EXPECT_EQ(webServer.calls("/invite/verifycode").back()["invitecode"], "3000000042");
  EXPECT_EQ(beans(), before + 10000) << "what the dialog promises";
  EXPECT_FALSE(shows("输入红包口令即领取10000豆奖励")) << "the dialog closed";
  EXPECT_FALSE(shows(ENTER_CODE)) << "a code is entered once";
  tap("确 定");  // the award
  wait(0.5);
  back();  // the window
  settle();
  // The window is opened again to show that the entry button stays away for good, not only in the
  // window where the code was accepted.
  openWindowFromTheHall();
  EXPECT_FALSE(shows(ENTER_CODE));
}

TEST_F(Invitations, AFailedStatusOpensNothingAndALostLoginGoesToTheErrorDialog) {
  support::EventLog events;
  events.watchData(EVT_COMMON_ERROR, [](const ErrorNotice& notice) { return notice.code; });
  // An ordinary failure shows the server's reason and stops there: the window stays closed and its
  // details are never requested.
  webServer.amend("/invite/status", ValueMap{{"code", 7}, {"reason", "活动已结束"}});
  dispatchEvent(EVT_RECOMMEND_STATUS);
  settle();
  EXPECT_TRUE(shows("活动已结束"));
  EXPECT_FALSE(top<RecommendLayer>());
  EXPECT_THAT(webServer.calls("/invite/info"), IsEmpty());

  // Code -100 takes another path: it is handed on as a common error and is not treated as a
  // failure of the invitations alone.
  webServer.amend("/invite/status", ValueMap{{"code", -100}, {"reason", "账号已冻结"}});
  dispatchEvent(EVT_RECOMMEND_STATUS);
  wait(1);
  EXPECT_THAT(events.take(), ElementsAre("EVT_COMMON_ERROR -100"));
  EXPECT_FALSE(top<RecommendLayer>());
}

TEST_F(Invitations, TheQRCardRecommendsTheGameWithTheServersPictureAndCopiesTheAccount) {
  openWindow(ShowQRCodeMediator::NAME);
  until([this] { return top<ShowQRCodeLayer>() != nullptr; }, "the card");
  wait(0.5);
  gallery("invitations_qr_copied");
  EXPECT_TRUE(shows("扫一扫 下载游戏"));
  EXPECT_FALSE(shows("一键加群>>")) << "the group and the account are not offered in this edition";
  tap("推荐给好友");
  wait(0.5);
  EXPECT_TRUE(shows("微博"));
  tap("微博");
  until([] { return java::lastShared().has_value(); }, "the share");
  EXPECT_EQ(java::lastShared()->kind, java::Shared::Picture) << "the server's picture";

  // The click is sent as an event, as the account's button isn't offered here. The card must
  // compare the view's name first, because the button's type alone is the same in both events.
  settings().weChatPublicAccount = "pelmar_game";
  dispatchEvent(VIEW_CLICK_BUTTON, {.name = "AnotherLayer", .type = ShowQRCodeLayer::CopyAccount});
  wait(0.3);
  EXPECT_FALSE(shows("复制成功，请打开微信添加")) << "another view's click";
  dispatchEvent(VIEW_CLICK_BUTTON, {.name = ShowQRCodeLayer::NAME, .type = ShowQRCodeLayer::CopyAccount});
  wait(0.3);
  EXPECT_TRUE(shows("复制成功，请打开微信添加"));
}

// Launches by itself and doesn't call the parent's SetUp, because the screen size has to be given
// at launch. Every test of this type runs once for each size in the list at the end.
struct InvitationLooks : Invitations, testing::WithParamInterface<engine::Size> {
  void SetUp() override {
    launchLoggedIn({.size = GetParam(), .prepare = [] { settings().kitsAnswer = true; }});
    untilGone("凯岚账号登录成功！");
  }
};

TEST_P(InvitationLooks, TheWindowTheCodeDialogAndTheQRCardFitTheScreen) {
  openWindowFromTheHall();
  EXPECT_THAT(layoutFaults(top<RecommendLayer>()), IsEmpty());
  gallery("invitations_window");
  tap(ENTER_CODE);
  until("输入红包口令即领取10000豆奖励");
  wait(0.5);
  EXPECT_THAT(layoutFaults(top<RecommendInputLayer>()), IsEmpty());
  gallery("invitations_code");
  // The first back closes the code dialog, the second the window under it.
  back();
  wait(0.3);
  back();
  settle();
  openWindow(ShowQRCodeMediator::NAME);
  until([this] { return top<ShowQRCodeLayer>() != nullptr; }, "the card");
  wait(0.5);
  EXPECT_THAT(layoutFaults(top<ShowQRCodeLayer>()), IsEmpty());
  // The app's icon stands beside the code, not on it: the code reads back as the link to share.
  const std::string link = models().getRemoteModel()->getShareUrl();
  // An empty link would equal an empty reading, and the comparison below would pass without any
  // code having been read.
  ASSERT_FALSE(link.empty());
  EXPECT_EQ(scannedCode(), link);
  gallery("invitations_qr_card");
}

INSTANTIATE_TEST_SUITE_P(Screens, InvitationLooks, testing::ValuesIn(support::SCREEN_SIZES));

}  // namespace
