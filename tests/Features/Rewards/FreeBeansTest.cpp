/*
 * Drives the free-beans centre, its share and review rewards, the relief and the welcome gift from
 * a logged-in hall. Taps and events start a request, the scripted web server answers, and the
 * tests compare the beans shown, the calls received and the events sent. The parameterised tests
 * run once per screen size. Two further suites damage the replies in turn and leave the hall with
 * a window open, to show that neither an overlay nor a window is left behind. Log-in comes first
 * in each test, after whatever the account or the server must already hold.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "Core/AppView.h"
#include "Core/ScreenRequests.h"
#include "Features/Rewards/Awards/GetAwardAnimateLayer.h"
#include "Features/Rewards/FreeBeans/CommentLayer.h"
#include "Features/Rewards/FreeBeans/FreeMoneyController.h"
#include "Features/Rewards/FreeBeans/GetMoneyLayer.h"
#include "Features/Rewards/FreeBeans/ShareGetMoneyDialog.h"
#include "Features/Rewards/Relief/FreeChargeDialog.h"
#include "Features/Rewards/WelcomeGift/MeetingGiftLayer.h"
#include "Models/AppModel.h"
#include "Models/LocalStorageModel.h"
#include "Models/RemoteModel.h"
#include "Models/Rewards/FreeMoneyModel.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Widgets/ScrollView.h"
#include "Platform/Java/JavaSide.h"
#include "Platform/Settings/Settings.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/HallEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/PopUpEvents.h"
#include "Records/Events/ResultEvents.h"
#include "Records/Events/RewardEvents.h"
#include "Records/Events/WidgetEvents.h"
#include "Support/EventLog.h"
#include "Support/Servers/OnlineTest.h"
#include "UI/Buttons/LabelButton.h"
#include "UI/Dialogs/BaseDialog.h"
#include "UI/Messages/WaitingLayer.h"

namespace {

using testing::ElementsAre;

// Both rewards add the same amount, so the balance alone cannot tell a share from a review; the
// calls to /freemoney/share and /freemoney/comment do.
constexpr int SHARE_BEANS = 2000, REVIEW_BEANS = 2000;

class FreeBeans : public support::OnlineTest, public testing::WithParamInterface<engine::Size> {
 protected:
  // The setting goes in through prepare, as part of the launch. Waiting for the login message to
  // go leaves the hall clear for the first tap.
  void logIn() {
    launchLoggedIn({.size = GetParam(), .prepare = [] { settings().kitsAnswer = true; }});
    untilGone("凯岚账号登录成功！");
  }
  GetMoneyLayer* centre() const { return top<GetMoneyLayer>(); }
  // Reads the entries through centre() without a null check, so the centre must be open;
  // shareReward() has the same precondition.
  std::vector<std::string> titles() const {
    std::vector<std::string> shown;
    for (const ZZGETMONEYINFO& entry : centre()->entries()) shown.push_back(entry.title);
    return shown;
  }
  // A list without a share entry gives "(none)", so a missing card fails the comparison instead of
  // passing for a card whose amount was cleared.
  std::string shareReward() const {
    for (const ZZGETMONEYINFO& entry : centre()->entries())
      if (entry.type == GetMoneyType::Share) return entry.reward;
    return "(none)";
  }
  std::int64_t beans() const { return models().getUserModel()->getMyDisplayedInfo().money; }
  bool waits() const { return WaitingLayer::sharedInstance()->isShowing(); }
};

// The log is opened before the login and read once at the very end. The single EVT_GET_SIGNINFO
// therefore also proves that the login sent none, and that EVT_RECOMMEND_STATUS never came.
TEST_P(FreeBeans, TheCentreShowsTheOffersThatThisEditionHasAndItsCardsActAndClose) {
  support::EventLog events;
  events.watch(EVT_GET_SIGNINFO, EVT_RECOMMEND_STATUS);
  logIn();
  EXPECT_TRUE(models().getFreeMoneyModel()->isHasFreeMoneyItem(FreeMoneyId::Share)) << "fetched after the login";
  EXPECT_FALSE(centre());

  tap("button/btn_free_getreward.png");
  until([this] { return centre() != nullptr; }, "the free-beans centre");
  wait(0.5);
  EXPECT_FALSE(waits());
  // Guests' upgrade and the phone are not offered in this edition; the review needs the market installed.
  EXPECT_THAT(titles(), ElementsAre("输口令领红包", "签到领豆", "分享有礼", "任务福利", "分享红包领豆"));
  EXPECT_EQ(shareReward(), "2000豆");
  EXPECT_EQ(centre()->list()->innerSize().height, 2 * 203 + 12) << "five cards are two rows";
  EXPECT_TRUE(models().getFreeMoneyModel()->getButtonBeenClicked());
  gallery("free_beans_centre");

  // The share card offers the platforms and leaves the centre open; the day's first share pays.
  const std::int64_t before = beans();
  // Cards stand in the order of the titles checked above: index 2 is the share and index 1 the
  // sign-in. A change in the offers shifts both.
  tap(centre()->cards()[2]);
  wait(0.5);
  EXPECT_TRUE(shows("微博"));
  tap("QQ好友");
  until([this, before] { return beans() == before + SHARE_BEANS; }, "the share's beans");
  EXPECT_TRUE(centre());
  wait(1);
  gallery("free_beans_after_share");
  back();
  until([this] { return centre() == nullptr; }, "the Back key to close it");

  // The argument is the mode. Without it the event asks the server for nothing, as the failure
  // test below shows.
  dispatchEvent(NTF_GET_FREE_MONEY, 1);
  until([this] { return centre() != nullptr; }, "the centre again");
  tap(centre()->cards()[1]);  // sign-in: the centre gives way to it
  until([this] { return centre() == nullptr; }, "the centre to close");
  EXPECT_THAT(events.take(), ElementsAre("EVT_GET_SIGNINFO"));
}

TEST_P(FreeBeans, EveryCardShowsWholeInTheListWhileTheCentreComesInAndTheShareCardBeats) {
  logIn();
  tap("button/btn_free_getreward.png");
  until([this] { return centre() != nullptr; }, "the free-beans centre");
  // The entrance and a whole beat of the highlighted card, which swells by a tenth and back in two seconds.
  constexpr int FRAMES = 130;
  // Lets a card's edge pass the list's edge by half a unit, so that rounding in the scaled boxes
  // does not fail a frame.
  constexpr float SLACK = 0.5f;
  // At 60 frames a second the two-second beat takes 120 frames, which leaves ten over. The checks
  // run in every frame because a card may be cut for only a few of them.
  for (int frame = 0; frame < FRAMES; ++frame) {
    // Read again in each frame, since the list itself moves while the centre comes in; a box taken
    // once would be compared with cards that have moved on.
    const engine::Rect shown = centre()->list()->worldBox();
    int grounds = 0;
    // Cards are found by the background picture they draw, not through cards(), so what is
    // measured is the ground that the player sees, with its scaling.
    for (engine::Node* node : all<engine::Node>()) {
      if (node->shownPicture() != "bg/bg_get_money_item.png") continue;
      ++grounds;
      const engine::Rect card = node->worldBox();
      ASSERT_LE(card.top(), shown.top() + SLACK) << "frame " << frame << ": a card's top is cut";
      ASSERT_GE(card.y, shown.y - SLACK) << "frame " << frame << ": a card's foot is cut";
    }
    // Without this count, a frame in which no background was found would pass with nothing
    // compared.
    ASSERT_EQ(grounds, 5);
    step();
  }
}

TEST_P(FreeBeans, TheDaysFirstShareFromTheShareDialogPaysOnceAndEmptiesTheShareCard) {
  support::EventLog events;
  events.watch(EVT_PROMPT_DOU_ENOUGH);  // not for a player who had enough before
  events.watchData(EVT_SHOW_AWARD_ACTION, [](const AwardNotice& notice) { return notice.message; });
  events.watchData(NTF_UPDATE_NAVIGATE_MODULE_REDDOT,
                   [](const CellRedDot& dot) { return fmt::format("{} {}", static_cast<int>(dot.type), dot.shown); });
  logIn();
  // Empties the log, so that red dots or awards announced during the login do not mix with those
  // of the share.
  events.take();
  tap("button/btn_share_getmoney.png");
  until([this] { return top<ShareGetMoneyDialog>() != nullptr; }, "the share dialog");
  wait(0.5);
  gallery("free_beans_share_dialog");

  const std::int64_t before = beans();
  tap(top<ShareGetMoneyDialog>()->qqButton());
  until([this, before] { return beans() == before + SHARE_BEANS; }, "the share's beans");
  // An assertion rather than an expectation, because front() on the next line needs a call to
  // read.
  ASSERT_EQ(webServer.calls("/freemoney/share").size(), 1u);
  EXPECT_EQ(webServer.calls("/freemoney/share").front()["type"], "0") << "no relief dialog is open";
  EXPECT_THAT(events.take(), ElementsAre("EVT_SHOW_AWARD_ACTION 今日首次分享获赠2000豆",
                                         "NTF_UPDATE_NAVIGATE_MODULE_REDDOT 13 false"));
  EXPECT_EQ(models().getLocalStorageModel()->getFreeMoneyReddotInfo().back().refreshTime, 20240603);

  // The second share goes through another platform on the same day. The two seconds give a wrong
  // second claim time to reach the server before the calls are counted.
  tap(top<ShareGetMoneyDialog>()->weChatButton());
  wait(2);
  EXPECT_EQ(webServer.calls("/freemoney/share").size(), 1u) << "the day's share has been paid";
  EXPECT_EQ(beans(), before + SHARE_BEANS);
  back();
  untilGone("每日首次分享获赠");

  dispatchEvent(NTF_GET_FREE_MONEY, 1);
  until([this] { return centre() != nullptr; }, "the centre");
  EXPECT_EQ(shareReward(), "") << "the share card's amount is gone once paid";
  // A share that did not go out claims nothing.
  dispatchEvent(NTF_GET_SHAREREWARD_MONEY, false);
  wait(1);
  EXPECT_EQ(webServer.calls("/freemoney/share").size(), 1u);
}

TEST_P(FreeBeans, AShareThatLiftsABrokePlayerToTwoThousandBeansSaysThatHeCanPlayAgain) {
  // Set before the login, so that the player comes into the hall already short of beans.
  account.setBeans(1500);
  logIn();
  support::EventLog events;
  events.watch(EVT_PROMPT_DOU_ENOUGH);
  // The event stands for a share that went out, so no dialog is needed. 1500 + 2000 = 3500 takes
  // the balance from below two thousand to above it, and the prompt must come exactly once.
  dispatchEvent(NTF_GET_SHAREREWARD_MONEY, true);
  until([this] { return beans() == 1500 + SHARE_BEANS; }, "the share's beans");
  EXPECT_THAT(events.take(), ElementsAre("EVT_PROMPT_DOU_ENOUGH"));
}

TEST_P(FreeBeans, TheReviewIsClaimedThreeSecondsAfterTheMarketOpens) {
  logIn();
  dispatchEvent(NTF_GET_FREE_MONEY, 1);
  until([this] { return centre() != nullptr; }, "the centre");
  // The review card is not among the five that this set-up lists, so the click it would send is
  // dispatched by hand, addressed by the sprite's name.
  dispatchEvent(VIEW_CLICK_BUTTON, ButtonClick{.name = GetMoneySprite::NAME, .type = 5, .isremove = true});
  until([this] { return top<CommentLayer>() != nullptr; }, "the review dialog");
  EXPECT_FALSE(centre());
  wait(0.5);
  EXPECT_TRUE(shows("额外获赠10000豆哦")) << "the written review's beans";
  gallery("free_beans_review");

  std::vector<std::string> opened;
  java::observeCalls([&opened](const java::Method& method, const engine::ValueList&) {
    // Other calls to the Java side are ignored; only the one that opens the market's review page
    // counts.
    if (std::string_view(method.name) == "onShowComment") opened.emplace_back(method.name);
  });
  const std::int64_t before = beans();
  tap("去评论");
  wait(1);
  EXPECT_FALSE(top<CommentLayer>());
  EXPECT_EQ(opened.size(), 1u);
  // One second after the tap the market is open but the claim must not have been sent. This is
  // what separates the delayed claim from an immediate one.
  EXPECT_TRUE(webServer.calls("/freemoney/comment").empty());
  // Added to the second already waited, this takes the clock past the delay; until then covers the
  // time that the reply needs.
  wait(FreeMoneyController::REVIEW_DELAY);
  until([this, before] { return beans() == before + REVIEW_BEANS; }, "the review's beans");
  EXPECT_EQ(webServer.calls("/freemoney/comment").size(), 1u);
}

TEST_P(FreeBeans, ALoadOrAClaimThatFailsEndsInItsMessageAndChangesNothing) {
  logIn();
  support::EventLog events;
  events.watchData(EVT_COMMON_ERROR_CODE);
  events.watch(NTF_GET_FREE_MONEY_INFO_FAILED);

  dispatchEvent(NTF_GET_FREE_MONEY);  // without a mode nothing is asked
  wait(1);
  // The one call is the load that follows the login, so the event without a mode has added none.
  EXPECT_EQ(webServer.calls("/freemoney/info").size(), 1u);

  webServer.amend("/freemoney/info", {{"code", 7}, {"reason", "维护中"}});
  dispatchEvent(NTF_GET_FREE_MONEY, 1);
  until("拉取信息失败，请重试！");
  EXPECT_FALSE(waits());
  EXPECT_FALSE(centre());

  webServer.behave();
  // The earlier refusal is lifted first, so that only the share is damaged and the error below can
  // come from nothing else.
  webServer.misbehave(support::WebFault::Garble, "/freemoney/share");
  const std::int64_t before = beans();
  dispatchEvent(NTF_GET_SHAREREWARD_MONEY, true);
  wait(3);
  EXPECT_EQ(beans(), before);
  EXPECT_EQ(models().getFreeMoneyModel()->getFreeMoneyDataById(FreeMoneyId::Share).status, 0);
  // The refused load reports through its own failure event and sends no error code; the garbled
  // share gives the code -10. The order matches the order of the two requests.
  EXPECT_THAT(events.take(), ElementsAre("NTF_GET_FREE_MONEY_INFO_FAILED", "EVT_COMMON_ERROR_CODE -10"));
  EXPECT_FALSE(waits());
}

INSTANTIATE_TEST_SUITE_P(Screens, FreeBeans, testing::ValuesIn(support::SCREEN_SIZES));

}  // namespace

namespace {

using ServerFaults = support::OnlineTest;

/// Every reply of free beans, relief and the welcome gift, damaged in every way: nothing breaks, no overlay stays,
/// and the beans shown never drop.
TEST_F(ServerFaults, FreeBeansReliefAndTheWelcomeGiftSurviveEveryDamagedReply) {
  webServer.offerWelcomeGifts();
  // Each of the seven rounds asks for a relief, so the account needs enough left for the later
  // rounds to reach the same path as the first.
  account.setReliefsLeft(100);
  launchLoggedIn({.prepare = [] { settings().kitsAnswer = true; }});
  // Each entry names the reply to damage and the event that asks for it; the events work without
  // the windows that normally send them.
  const std::pair<const char*, std::function<void()>> requests[] = {
      {"/freemoney/info", [] { dispatchEvent(NTF_GET_FREE_MONEY, 1); }},
      {"/freemoney/share", [] { dispatchEvent(NTF_GET_SHAREREWARD_MONEY, true); }},
      {"/freemoney/comment", [] { dispatchEvent(NTF_GET_FREE_MONEY_COMMENT); }},
      {"/freemoney/purchase", [] { dispatchEvent(NTF_GET_CHARGEREWARD_MONEY); }},
      {"/free/charge/info", [] { dispatchEvent(EVT_GET_FREECHARGE_INFO); }},
      {"/get/free/charge", [] { dispatchEvent(EVT_GET_FREECHARGE); }},
      {"/get/welcome/gift/cfg", [] { dispatchEvent(EVT_GET_MEETINTGIFT_CFG, 1); }},
      {"/welcome/gift", [] { dispatchEvent(EVT_GET_MEETINTGIFT_AWARD); }},
  };
  using support::WebFault;
  // Mutate stands three times and the other faults once. That makes seven rounds over eight
  // requests, 7 × 8 = 56 in all.
  for (WebFault fault : {WebFault::Mutate, WebFault::Mutate, WebFault::Mutate, WebFault::Garble, WebFault::Empty,
                         WebFault::Cut, WebFault::Refuse}) {
    for (const auto& [path, ask] : requests) {
      SCOPED_TRACE(fmt::format("{} {}", path, static_cast<int>(fault)));
      webServer.behave();
      webServer.misbehave(fault, path);
      // Taken anew in each round, since an earlier round may have paid beans that this one must
      // not lose.
      const std::int64_t before = models().getUserModel()->getMyDisplayedInfo().money;
      // The frames below cover the review's delay and one second more: with three seconds, (3 + 1)
      // × 60 = 240. A claim therefore ends within the round that caused it and cannot meet the
      // next round's fault.
      ask();
      // A relief sends the player to a table, whose answer comes from the game server on a thread of its own:
      // while the overlay waits, each frame leaves that thread a little real time. The game's time is the same.
      for (int frame = 0; frame < std::lround((FreeMoneyController::REVIEW_DELAY + 1) * 60); ++frame) {
        if (WaitingLayer::sharedInstance()->isShowing()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        step();
      }
      EXPECT_FALSE(WaitingLayer::sharedInstance()->isShowing());
      // Not an equality: a damaged reply may still pay, but it must not take beans away.
      EXPECT_GE(models().getUserModel()->getMyDisplayedInfo().money, before);
      webServer.behave();
      // What opened: the error dialogs, the relief and the windows, which the Back key does not always close.
      dispatchEvent(NTF_CLOSE_CHARGE_WINDOW);
      dispatchEvent(VIEW_CLICK_BUTTON, {GetMoneyLayer::NAME, 0});
      dispatchEvent(VIEW_CLICK_BUTTON, {"MeetingGiftLayer", 2});
      // The limit of five keeps a dialog that ignores the Back key from holding the test in this
      // loop for ever.
      for (int shown = 0; shown < 5 && top<BaseDialog>(); ++shown) {
        back();
        wait(0.3);
      }
    }
  }
  EXPECT_THAT(webServer.complaints(), testing::IsEmpty());
}

}  // namespace

namespace {

using LeavingTheHall = support::OnlineTest;

TEST_F(LeavingTheHall, FreesEachWindowOfFreeBeansReliefAndTheWelcomeGiftWhileTheReviewIsStillClaimed) {
  webServer.offerWelcomeGifts();
  launchLoggedIn();
  until([this] { return top<MeetingGiftLayer>() != nullptr; }, "the welcome gift");
  // Each entry opens its window and returns it. The welcome gift has to come first, because the
  // login has already opened it and its entry only looks it up; the others open theirs from the
  // hall.
  const std::vector<std::pair<const char*, std::function<engine::Node*()>>> windows{
      {"the welcome gift", [&]() -> engine::Node* { return top<MeetingGiftLayer>(); }},
      {"the free-beans centre",
       [&]() -> engine::Node* {
         dispatchEvent(NTF_GET_FREE_MONEY, 1);
         until([this] { return top<GetMoneyLayer>() != nullptr; }, "the centre");
         return top<GetMoneyLayer>();
       }},
      {"the share dialog",
       [&]() -> engine::Node* {
         dispatchEvent(NTF_SHARE_GETMONEY_DIALOG);
         wait(0.5);
         return top<ShareGetMoneyDialog>();
       }},
      {"the review dialog with its claim to come",
       [&]() -> engine::Node* {
         dispatchEvent(NTF_GET_FREE_MONEY, 1);
         until([this] { return top<GetMoneyLayer>() != nullptr; }, "the centre");
         dispatchEvent(VIEW_CLICK_BUTTON, ButtonClick{.name = GetMoneySprite::NAME, .type = 5});
         wait(0.5);
         return top<CommentLayer>();
       }},
      {"the relief dialog",
       [&]() -> engine::Node* {
         dispatchEvent(NTF_OPEN_CHARGE_WINDOW);
         wait(0.5);
         return top<FreeChargeDialog>();
       }},
  };
  for (const auto& [what, open] : windows) {
    SCOPED_TRACE(what);
    // A weak reference watches the window without owning it; a strong one would itself keep the
    // window from being freed.
    WeakRef<engine::Node> shown = open();
    // A window that never opened would tell nothing about freeing, so the opening is checked
    // first.
    ASSERT_TRUE(shown);
    changeScene(SCENE_TYPE::Room, ROOMTYPE::Offline);
    wait(1);
    EXPECT_TRUE(shown.isFreed());
    EXPECT_FALSE(models().getRemoteModel()->getbOpenSaveDialog());
    EXPECT_FALSE(WaitingLayer::sharedInstance()->isShowing());
    changeScene(SCENE_TYPE::Home);
    // The next entry sends its events to the hall, which must be back on screen before they are
    // dispatched.
    until("home/btn_room_classic_new.png");
    wait(1);
  }

  // The review is the controller's: it is claimed after the centre has gone.
  dispatchEvent(NTF_GET_FREE_MONEY_COMMENT);
  // The scene changes right after the request, while the delay still runs. Exactly one call also
  // shows that merely opening the review dialog in the loop above claimed nothing.
  changeScene(SCENE_TYPE::Room, ROOMTYPE::Offline);
  wait(FreeMoneyController::REVIEW_DELAY + 1);
  EXPECT_EQ(webServer.calls("/freemoney/comment").size(), 1u);
}

}  // namespace
