// The account forms by taps against the stand-ins: switching accounts, registering by phone, upgrading a guest
// and registering the real name, with what goes wrong on the way.
#include <gmock/gmock.h>

#include "Core/App.h"
#include "Core/AppView.h"
#include "Core/ScreenRequests.h"
#include "Features/Account/LoginWindows/AccountCues.h"
#include "Features/Account/LoginWindows/SwitchAccountDialog.h"
#include "Features/Account/RealName/RealNameDialog.h"
#include "Features/Account/Register/RegisterDialog.h"
#include "Journeys/OnlineJourney.h"
#include "LocalStorage/ReaderWriter.h"
#include "Models/Account/RealNameModel.h"
#include "Models/LocalStorageModel.h"
#include "Models/RemoteModel.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Base/Log.h"
#include "Platform/Engine/Host/Input.h"
#include "Platform/Engine/Http/HttpClient.h"
#include "Platform/Engine/Widgets/EditBox.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/HallEvents.h"
#include "Records/Events/LinkEvents.h"
#include "Records/Events/LoginEvents.h"
#include "Records/Events/RegisterEvents.h"
#include "Records/Events/SecurityEvents.h"
#include "Support/EventLog.h"
#include "UI/Buttons/VerifyCodeButton.h"
#include "UI/Messages/WaitingLayer.h"

namespace {

using support::WebStandIn;

// Tests also type or expect parts of these as literals: the phone as "1391234567" and then "8", or
// masked as 139****5678, and the password as "abc" and then "12345". A changed value has to be
// changed there too.
constexpr char PHONE[] = "13912345678", PASSWORD[] = "abc12345", NAME[] = "张三丰", ID_NUMBER[] = "11010519491231002X";

// Gathers the log and counts finished logins while a test runs. The teardown then searches the log
// for secrets, so a test on this fixture also checks that the flow it walks through writes none of
// the listed ones.
class AccountForms : public OnlineJourney {
 protected:
  void SetUp() override {
    engine::observeLog([this](std::string_view line) { log_ += std::string(line) + "\n"; });
    ears_.addEventListener(NTF_LOGIN_FINISH, [this] { ++loginsFinished_; });
  }
  void TearDown() override {
    // The observer captures this fixture and must be gone before log_ is destroyed. Taking it off
    // first also ends the collecting before the search.
    engine::observeLog(nullptr);
    // A test that brings in another secret value has to add it here, or its appearance in the log
    // goes unnoticed.
    for (const char* secret : {PASSWORD, WebStandIn::VERIFY_CODE, WebStandIn::AUTH_CODE, ID_NUMBER, "safety-token",
                               "verify-token", "135790"})
      EXPECT_THAT(log_, testing::Not(testing::HasSubstr(secret))) << "the log names a secret";
    OnlineJourney::TearDown();
  }

  // Finds the field by its placeholder, which works while the field is empty. To go on in a filled
  // field, the tests tap the text it shows instead.
  void typeInto(std::string_view placeholder, std::string_view text) {
    tap(placeholder);
    type(text);
  }
  /// Fills the registration or upgrade form and goes on to the real-name form.
  void fillPhoneForm(bool agree = true) {
    typeInto("请输入手机号", PHONE);
    tap("获取验证码");
    until("获取验证码成功");
    typeInto("6-16位字符，区分大小写", PASSWORD);
    typeInto("请输入验证码", WebStandIn::VERIFY_CODE);
    if (agree) tap("common/bg_blue_rect.png");
    tap("下一步");
  }
  void fillRealName() {
    until("实名信息");
    typeInto("请输入真实姓名", NAME);
    typeInto("请输入身份证号", ID_NUMBER);
    tap("提交注册");
  }
  bool waiting() const { return WaitingLayer::sharedInstance()->isShowing(); }
  /// A finished login builds the home anew, which would take the next dialog with it.
  void awaitLogins(int count) {
    // Compares with >= because a further login may finish between two looks at the counter. The
    // count runs from the last launchLoggedIn.
    until([&] { return loginsFinished_ >= count; }, "the login to finish");
    wait(1);
  }

  /// Counts from the first login on, which `launchLoggedIn` waits for.
  void launchLoggedIn(support::LaunchOptions options = {}) {
    OnlineJourney::launchLoggedIn(std::move(options));
    // Without the reset, awaitLogins(1) would be satisfied at once by the login of the launch
    // itself.
    loginsFinished_ = 0;
  }

  std::string log_;
  EventWrapper ears_;
  int loginsFinished_ = 0;
};

ZZACCOUNTINFO savedAccount(std::uint64_t id, std::string name) {
  return {.accountName = name, .password = "pw-" + name, .nickName = "昵称" + name, .userId = id};
}

/// Writes them to the local store before the first launch, as earlier logins would have.
std::function<void()> saving(std::vector<ZZACCOUNTINFO> accounts) {
  // The flag is shared through a pointer because copies of a std::function copy their captures.
  // With a plain bool, a copy could write the accounts again at a restart and bring deleted ones
  // back.
  return [accounts, first = std::make_shared<bool>(true)] {
    if (!std::exchange(*first, false)) return;
    const auto store = std::make_unique<LocalStorageModel>();
    // The order of saving is the order of age: the last account in the vector is the newest and
    // stands at the top of the dialog.
    for (const ZZACCOUNTINFO& account : accounts) store->saveRecordAccountInfo(account);
  };
}

TEST_F(AccountForms, SavedAccountsSlideOpenCloseOnATouchAndStayDeletedAfterARestart) {
  launchLoggedIn(
      {.prepare = saving({savedAccount(11, "alpha01"), savedAccount(12, "bravo02"), savedAccount(13, "charlie03")})});
  dispatchEvent(NTF_LOGIN_DIALOG, LoginDialogId::SwitchAccount);
  until("用户名：bravo02");
  auto cells = all<AccountCell>();
  // Stops the test here on a wrong count, because the rows are indexed below. Index 1 is the
  // middle row, bravo02, from whichever end the list is counted.
  ASSERT_EQ(cells.size(), 3u);

  // The distance is in the row's own units and is scaled to the screen: on a row drawn at half of
  // SIZE.width, a slide of 60 drags the pointer by 30.
  const auto slide = [&](AccountCell* cell, float distance) {
    const engine::Point middle = cell->worldBox().center();
    drag(middle, middle - engine::Point{distance * cell->worldBox().width / AccountCell::SIZE.width, 0}, 0.3f);
    wait(0.5);
  };
  // A shorter slide counts as a tap, which logs in.
  slide(cells[1], 60);
  EXPECT_TRUE(cells[1]->isOpen()) << "past 40 it opens";
  tap(cells[0]);
  wait(0.5);
  EXPECT_FALSE(cells[1]->isOpen()) << "a touch on any row closes it";
  // The one call is the login of the launch, so the tap that closed the row has not logged in with
  // alpha01.
  EXPECT_EQ(webServer.calls("/kavrel/login/v3").size(), 1u) << "and logs in with nothing";
  slide(cells[1], 120);
  tap("icon/icon_txt_del.png");
  untilGone("用户名：bravo02");
  // The restart reads the accounts back from storage. The prepare step does not save them a second
  // time, so a missing bravo02 means that the deletion was stored.
  restart();
  const auto& left = models().getLocalStorageModel()->getRecordAccountInfo();
  ASSERT_EQ(left.size(), 2u);
  EXPECT_EQ(left[0].accountName, "alpha01");
  EXPECT_EQ(left[1].accountName, "charlie03");
}

TEST_F(AccountForms, TheNewestAccountIsOnTopAndTheOlderRowsCloseUpUnderADeletedOne) {
  launchLoggedIn(
      {.prepare = saving({savedAccount(11, "alpha01"), savedAccount(12, "bravo02"), savedAccount(13, "charlie03")})});
  dispatchEvent(NTF_LOGIN_DIALOG, LoginDialogId::SwitchAccount);
  until("用户名：bravo02");
  // Lets the opening dialog come to rest, since the heights measured now are the targets after the
  // deletion.
  wait(0.5);
  // The y axis points upwards, so a higher row has the greater value.
  const auto height = [this](std::string_view name) { return find(name)->box.center().y; };
  const float newest = height("用户名：charlie03"), middle = height("用户名：bravo02"),
              oldest = height("用户名：alpha01");
  EXPECT_GT(newest, middle) << "the newest account is on top";
  EXPECT_GT(middle, oldest);

  AccountCell* top = nullptr;
  // Looks for the row whose box holds the name's label, so the test does not depend on the order
  // in which the cells are returned.
  for (AccountCell* cell : all<AccountCell>())
    if (cell->worldBox().contains(find("用户名：charlie03")->box.center())) top = cell;
  ASSERT_TRUE(top);
  const engine::Point from = top->worldBox().center();
  // A quarter of the row's width is enough to leave it open with its delete button showing.
  drag(from, from - engine::Point{top->worldBox().width / 4, 0}, 0.3f);
  wait(0.5);
  tap("icon/icon_txt_del.png");
  untilGone("用户名：charlie03");
  wait(0.5);
  // The rows are compared with places measured before: bravo02 takes the top slot and alpha01 the
  // middle one, each within one unit.
  EXPECT_NEAR(height("用户名：bravo02"), newest, 1) << "the older rows move up into its place";
  EXPECT_NEAR(height("用户名：alpha01"), middle, 1);
}

TEST_F(AccountForms, ATapOnARowLogsInThroughTheKitAndTheLastDeletionShowsTheEmptyTip) {
  launchLoggedIn({.prepare = saving({savedAccount(11, "alpha01")})});
  // The launch has already logged in once, so the tap is recognised by a rise over this count.
  const std::size_t logins = webServer.calls("/kavrel/login/v3").size();
  dispatchEvent(NTF_LOGIN_DIALOG, LoginDialogId::SwitchAccount);
  until("用户名：alpha01");
  tap("用户名：alpha01");
  until([&] { return webServer.calls("/kavrel/login/v3").size() > logins; }, "a login through the kit");
  awaitLogins(1);

  dispatchEvent(NTF_LOGIN_DIALOG, LoginDialogId::SwitchAccount);
  until("用户名：alpha01");
  AccountCell* cell = top<AccountCell>();
  drag(cell->worldBox().center(), cell->worldBox().center() - engine::Point{cell->worldBox().width / 4, 0}, 0.3f);
  wait(0.5);
  tap("icon/icon_txt_del.png");
  until("该设备没有可切换的账号，请登录其它账号！");
  tap("添加其它账号");
  untilGone("账号切换");
  EXPECT_FALSE(shows("该设备没有可切换的账号，请登录其它账号！")) << "and nothing opens";
}

TEST_F(AccountForms, APhoneRegistrationEndsInTheRealNameFormAndANewLogin) {
  launchLoggedIn();
  dispatchEvent(NTF_LOGIN_DIALOG, LoginDialogId::SwitchAccount);
  tapWhenThere("注册账号");
  until("星柚通行证注册");
  // Ten digits, one short of a phone number. The form refuses them by itself: no request goes out
  // and the button starts no countdown.
  typeInto("请输入手机号", "1391234567");
  tap("获取验证码");
  until("手机号为11位纯数字");
  EXPECT_TRUE(webServer.calls("/mobile/register/verifycode").empty());
  EXPECT_FALSE(top<VerifyCodeButton>()->isCounting());

  // The placeholder is gone, so the typed text is tapped to get the focus back, and the eighth
  // digit after 139 completes PHONE.
  tap("1391234567");
  type("8");
  tap("获取验证码");
  // Long enough for the countdown from 60 to pass its first tick and too short for the second, so
  // it reads 59.
  wait(1.2f);
  EXPECT_TRUE(shows("重新获取(59s)"));
  typeInto("6-16位字符，区分大小写", PASSWORD);
  tap("home/btn_close_userinfo.png");
  EXPECT_TRUE(shows(PASSWORD)) << "the eye shows the password";
  tap("home/btn_open_userinfo.png");
  EXPECT_FALSE(shows(PASSWORD));
  // The screen shows the password masked again, so the kept text is read from the edit box itself.
  EXPECT_EQ(top<RegisterDialog>()->getEditText(RegisterDialog::PASSWORD), PASSWORD) << "and keeps it";
  typeInto("请输入验证码", WebStandIn::VERIFY_CODE);
  // Everything is filled in but the terms are not agreed to, so the form has to stop before asking
  // the server.
  tap("下一步");
  until("勾选同意《服务条例》后才能注册");
  EXPECT_TRUE(webServer.calls("/mobile/register/verify").empty());

  tap("common/bg_blue_rect.png");
  tap("下一步");
  until("实名信息");
  EXPECT_FALSE(shows("星柚通行证注册")) << "the form closes first";
  EXPECT_EQ(webServer.calls("/mobile/register/verify").front()["password"], PASSWORD);
  // Counted before the commit, so the wait below ends on the login that follows it and not on an
  // earlier one.
  const std::size_t logins = webServer.calls("/kavrel/login/v3").size();
  fillRealName();
  until([&] { return webServer.calls("/kavrel/login/v3").size() > logins; }, "the login after the commit");
  const auto commit = webServer.calls("/mobile/register/commit");
  // Exactly one commit may go out; the assertion also guards the indexing below.
  ASSERT_EQ(commit.size(), 1u);
  EXPECT_EQ(commit[0]["mobile"], PHONE);
  EXPECT_EQ(commit[0]["name"], NAME);
  EXPECT_EQ(commit[0]["password"], PASSWORD);
  EXPECT_FALSE(waiting());
}

// The step whose reply is changed, and the code put into that reply.
struct StepFault {
  const char* path;
  int code;
};

class RegistrationFaults : public AccountForms, public testing::WithParamInterface<StepFault> {};

// Runs the registration up to the failing step and checks what the player is left with. Codes
// other than -10 and -100 show the server's reason; for -10 that reason must stay hidden, and for
// both no login may follow.
TEST_P(RegistrationFaults, ShowOnlyTheirMessageAndKeepTheForm) {
  launchLoggedIn();
  webServer.amend(GetParam().path, {{"code", GetParam().code}, {"reason", "服务器拒绝了"}});
  dispatchEvent(NTF_LOGIN_DIALOG, LoginDialogId::Register);
  until("星柚通行证注册");
  fillPhoneForm();
  // The real-name form comes after a successful verification, so it is filled only when the commit
  // is the step that fails.
  if (std::string_view(GetParam().path) == "/mobile/register/commit") fillRealName();
  until([&] { return !webServer.calls(GetParam().path).empty(); }, "the failing step");
  wait(1);
  if (GetParam().code == -10 || GetParam().code == -100) {
    // This bites for -10 alone. For -100 the right-hand side is false, so the expectation holds
    // whether the reason shows or not.
    EXPECT_FALSE(shows("服务器拒绝了") && GetParam().code == -10);
    EXPECT_FALSE(shows("凯岚账号登录成功！")) << "no login finish follows";
  } else {
    EXPECT_TRUE(shows("服务器拒绝了"));
  }
  EXPECT_FALSE(waiting());
  // The phone form has closed by the time of a commit, so its title and texts can be checked only
  // after a failed verification.
  if (std::string_view(GetParam().path) != "/mobile/register/commit") {
    EXPECT_TRUE(shows("星柚通行证注册"));
    EXPECT_EQ(top<RegisterDialog>()->getEditText(RegisterDialog::PHONE), PHONE) << "the texts stay";
    EXPECT_FALSE(shows("实名信息"));
  }
}

INSTANTIATE_TEST_SUITE_P(, RegistrationFaults,
                         testing::Values(StepFault{"/mobile/register/verify", -10},
                                         StepFault{"/mobile/register/verify", -100},
                                         StepFault{"/mobile/register/verify", 1201},
                                         StepFault{"/mobile/register/commit", -10},
                                         StepFault{"/mobile/register/commit", 1202}));

TEST_F(AccountForms, AGuestIsWelcomedOnceAndUpgradesByTapsToAPhoneAccount) {
  launchLoggedIn();
  dispatchEvent(NTF_SELECTLOGIN_PANEL);
  tapWhenThere("button/btn_guest_login.png");
  tapWhenThere("继续游客登录");
  until("立即升级");
  EXPECT_TRUE(models().getRemoteModel()->isGuest());
  tap("立即升级");
  until("升级账号");
  EXPECT_FALSE(shows("返回登录"));
  fillPhoneForm();
  until("实名信息");
  EXPECT_TRUE(shows("升级账号")) << "the upgrade form stays below";
  fillRealName();
  // Two logins finish after the launch: first the guest's, then the one with the upgraded account.
  // Waiting for one would let the checks run while the player is still a guest.
  awaitLogins(2);
  EXPECT_FALSE(models().getRemoteModel()->isGuest()) << "the login with the new account";
  // The test never types this code, so the form must have carried it over from the reply to the
  // verification.
  EXPECT_EQ(webServer.calls("/guestupgrade/commit").at(0)["authcode"], WebStandIn::AUTH_CODE);

  // A second guest login in the same run is not welcomed again.
  dispatchEvent(NTF_SELECTLOGIN_PANEL);
  tapWhenThere("button/btn_guest_login.png");
  tapWhenThere("继续游客登录");
  until([&] { return models().getRemoteModel()->isGuest(); }, "the guest login");
  // Absence cannot be waited for with until, so a wrongly shown welcome gets two seconds to
  // appear.
  wait(2);
  EXPECT_FALSE(shows("立即升级"));
}

TEST_F(AccountForms, TheWelcomeShowsOnceADay) {
  launchLoggedIn();
  // Marks the player as a guest directly, because the welcome is under test here and not the guest
  // login.
  models().getRemoteModel()->setGuest(true);
  dispatchEvent(EVT_CHECK_WELCOME_GUSET);
  until("立即升级");
  back();
  untilGone("立即升级");
  restart();
  models().getRemoteModel()->setGuest(true);
  dispatchEvent(EVT_CHECK_WELCOME_GUSET);
  wait(1);
  EXPECT_FALSE(shows("立即升级")) << "the same day";
  // Both things that can hold the welcome back are reset: the stored opening date, so that today
  // counts as another day, and the flag in the model.
  util::ReaderWriter::SaveIntegerToXML(WelcomeGuestMediator::OPEN_DATE_KEY, 400);
  models().getRemoteModel()->setHasWelcomeGuest(false);
  dispatchEvent(EVT_CHECK_WELCOME_GUSET);
  until("立即升级");
  tap("common/btn_close_smooth.png");
  untilGone("立即升级");
}

// One window to open and close. The name serves as the gallery picture and the test's suffix, the
// sign is a text that shows while the window is open, and the button is what closes it; for the
// login cue both are the same text.
struct Cue {
  const char* name;
  std::function<void()> open;
  const char* sign;
  const char* button;
};

class SwitchedOffWindows : public AccountForms, public testing::WithParamInterface<Cue> {};

TEST_P(SwitchedOffWindows, OpenOnTheirEventAndCloseByTheirButtons) {
  for (const engine::Size size : support::SCREEN_SIZES) {
    launchLoggedIn({.size = size});
    GetParam().open();
    until(GetParam().sign);
    wait(0.5);
    gallery(GetParam().name);
    tap(GetParam().button);
    untilGone(GetParam().sign);
    // The notice is checked with its button alone; the other windows are opened a second time and
    // closed with the back key.
    if (std::string_view(GetParam().name) == "edition_notice") continue;
    GetParam().open();
    until(GetParam().sign);
    back();
    untilGone(GetParam().sign);
  }
}

INSTANTIATE_TEST_SUITE_P(
    , SwitchedOffWindows,
    testing::Values(Cue{"login_cue", [] { openWindow("LoginFinishMediator"); }, "登录成功", "登录成功"},
                    Cue{"guest_welcome_event",
                        [] {
                          // The loop opens the window twice in one launch, while the welcome by
                          // itself shows once a day. Each opening therefore resets the guest mark,
                          // the flag and the stored date.
                          models().getRemoteModel()->setGuest(true);
                          models().getRemoteModel()->setHasWelcomeGuest(false);
                          util::ReaderWriter::SaveIntegerToXML(WelcomeGuestMediator::OPEN_DATE_KEY, 400);
                          dispatchEvent(EVT_CHECK_WELCOME_GUSET);
                        },
                        "立即升级", "common/btn_close_smooth.png"},
                    Cue{"edition_notice", [] { openWindow("UseCommonVersionMediator"); }, "使用通用版本", "知道了"},
                    Cue{"guest_prompt", [] { openWindow("CueUpgradeMediator"); }, "您现在使用的是游客试玩账号",
                        "没有账号，现在新注册"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AccountForms, TheLoginCueClosesByItself) {
  launchLoggedIn();
  openWindow("LoginFinishMediator");
  until("登录成功");
  // Nothing is tapped in this time, so the cue has to go by its own timer within two and a half
  // seconds.
  wait(2.5f);
  EXPECT_FALSE(shows("登录成功"));
}

TEST_F(AccountForms, ARealNameUnderReviewVerifiedOrRejectedLeadsWhereItShould) {
  launchLoggedIn();
  dispatchEvent(EVT_SHOW_REAL_NAME_INFO);
  until("实名信息");
  typeInto("请输入真实姓名", NAME);
  typeInto("请输入身份证号", ID_NUMBER);
  tap("提交注册");
  until("提交成功！");
  // The submission itself sets this status: the first fetch of the information comes only after
  // this, as the count of one below confirms.
  EXPECT_EQ(models().getRealNameModel()->getStatus(), RealNameStatus::UnderReview);
  dispatchEvent(EVT_GET_REAL_NAME_INFO);
  until([&] { return webServer.calls("/realname/info").size() == 1; }, "the fetch");
  // The call is counted when it reaches the server, so the reply still needs a moment to arrive in
  // the model.
  wait(0.5);
  EXPECT_EQ(models().getRealNameModel()->getRealNameInfo().name, NAME) << "the stand-in keeps it";
  dispatchEvent(EVT_SHOW_REAL_NAME_INFO);
  until("实名认证中, 审核中");

  webServer.amend("/realname/info", {{"status", 2}});
  dispatchEvent(EVT_GET_REAL_NAME_INFO);
  until([&] { return models().getRealNameModel()->getStatus() == RealNameStatus::Verified; }, "the verified status");
  dispatchEvent(EVT_SHOW_REAL_NAME_INFO);
  until("真实姓名：" + std::string(NAME));
  back();
  untilGone("真实姓名：" + std::string(NAME));

  // The reason given in desc must turn up inside the brackets of the message, and after it the
  // form opens for another attempt.
  webServer.amend("/realname/info", {{"status", 3}, {"desc", "姓名与号码不符"}});
  dispatchEvent(EVT_GET_REAL_NAME_INFO);
  until([&] { return models().getRealNameModel()->getStatus() == RealNameStatus::Rejected; }, "the rejection");
  dispatchEvent(EVT_SHOW_REAL_NAME_INFO);
  until("实名认证失败！（姓名与号码不符）");
  until("实名信息");

  webServer.amend("/realname/info", {{"status", 7}});
  dispatchEvent(EVT_GET_REAL_NAME_INFO);
  // This is the fourth fetch of the test, after those for the review, the verified and the
  // rejected status. The status cannot serve as the sign here, because it is expected not to
  // change.
  until([&] { return webServer.calls("/realname/info").size() == 4; }, "the odd status");
  wait(0.5);
  EXPECT_EQ(models().getRealNameModel()->getStatus(), RealNameStatus::Rejected) << "an unknown status is not stored";
  EXPECT_FALSE(waiting());
}

TEST_F(AccountForms, ClosingTheRegistrationsRealNameFormAsksFirst) {
  launchLoggedIn();
  // Opens the form as a registration would, without going through the phone form. The code is
  // never sent, because the form is given up.
  dispatchEvent(NTF_OPEN_REAL_NAME_DIALOG,
                REALNAMEFORM{.telNum = PHONE, .authCode = "x", .type = RealNameFormType::Register});
  until("实名信息");
  tap("button/btn_close_yellow.png");
  until("关闭实名注册将放弃注册账号，确认关闭吗？");
  tap("确认关闭");
  untilGone("实名信息");
  EXPECT_FALSE(shows("关闭实名注册将放弃注册账号，确认关闭吗？"));
  EXPECT_TRUE(webServer.calls("/mobile/register/commit").empty());
}

TEST_F(AccountForms, TheFormsAtEachSize) {
  for (const engine::Size size : support::SCREEN_SIZES) {
    launchLoggedIn({.size = size});
    dispatchEvent(NTF_LOGIN_DIALOG, LoginDialogId::SwitchAccount);
    until("该设备没有可切换的账号，请登录其它账号！");
    wait(0.5);
    gallery("switch_account_empty");
    close();
  }
  // The second round has saved accounts, with the player's own saved last and so on top. The slide
  // is then made on whichever row comes first in the list of cells.
  for (const engine::Size size : support::SCREEN_SIZES) {
    launchLoggedIn({.size = size,
                    .prepare = saving({savedAccount(11, "alpha01"), savedAccount(12, "bravo02"),
                                       savedAccount(support::PLAYER.id, "youzi2024")})});
    dispatchEvent(NTF_LOGIN_DIALOG, LoginDialogId::SwitchAccount);
    until("用户名：youzi2024");
    wait(0.5);
    gallery("switch_account_rows");
    AccountCell* cell = all<AccountCell>().front();
    drag(cell->worldBox().center(), cell->worldBox().center() - engine::Point{cell->worldBox().width / 4, 0}, 0.3f);
    wait(0.5);
    gallery("switch_account_slid");
    // Each dialog is removed before the next opens, so that a picture shows one form and the next
    // wait cannot find an old title.
    dispatchEvent(NTF_LOGIN_DIALOG_REMOVE, LoginDialogId::SwitchAccount);

    for (const auto& [id, title, name] : {std::tuple{LoginDialogId::Register, "星柚通行证注册", "register_form"},
                                          std::tuple{LoginDialogId::Upgrade, "升级账号", "upgrade_form"}}) {
      dispatchEvent(NTF_LOGIN_DIALOG, id);
      until(title);
      typeInto("请输入手机号", PHONE);
      tap("获取验证码");
      // Lets the code button get into its countdown, so that the picture shows it counting.
      wait(1.5f);
      gallery(name);
      dispatchEvent(NTF_LOGIN_DIALOG_REMOVE, id);
      untilGone(title);
    }
    dispatchEvent(NTF_OPEN_REAL_NAME_DIALOG, REALNAMEFORM{.type = RealNameFormType::Register});
    until("实名信息");
    wait(0.5);
    gallery("real_name_form");
    tap("button/btn_close_yellow.png");
    until("确认关闭");
    wait(0.5);
    gallery("real_name_confirm");
    tap("确认关闭");
    // Puts the verified state straight into the model and shows it with the notification, so no
    // request to the server is needed for the picture.
    models().getRealNameModel()->setRealNameInfo({.status = RealNameStatus::Verified, .id = ID_NUMBER, .name = NAME});
    dispatchEvent(NTF_SHOW_REAL_NAME_INFO);
    until("真实姓名：" + std::string(NAME));
    wait(0.5);
    gallery("real_name_info");
    close();
  }
}

TEST_F(AccountForms, TheAccountNameRegistrationAndUpgradeWorkByTheirEvents) {
  launchLoggedIn();
  // Holds back the reply to the first registration, so that the second event arrives while the
  // first is still under way.
  webServer.misbehave(support::WebFault::Stall, "/register");
  dispatchEvent(EVT_REGISTER, ACCOUNTREGISTER{"abcdef1", PASSWORD, "a@b.cc", true});
  dispatchEvent(EVT_REGISTER, ACCOUNTREGISTER{"other22", PASSWORD, "", true});
  until([&] { return !webServer.calls("/register").empty(); }, "the registration");
  webServer.behave();
  awaitLogins(1);
  // The second registration is dropped, not queued: even after the first has been answered and has
  // logged in, its request has not gone out.
  ASSERT_EQ(webServer.calls("/register").size(), 1u) << "the second waits for nothing";
  EXPECT_EQ(webServer.calls("/register")[0]["user"], "abcdef1");

  // Declared before the listener that writes to it by reference, so that it is destroyed after the
  // listener.
  std::string refused;
  EventWrapper ears;
  ears.addEventListener(NTF_GUEST_UPGRADE_VALIDATE_FALIED, [&](const std::string& fault) { refused = fault; });
  models().getRemoteModel()->setGuest(true);
  // The name begins with a digit and is refused within dispatchEvent, before any request. The
  // single call counted below belongs to the second, valid name.
  dispatchEvent(EVT_GUEST_UPGRADE, ACCOUNTREGISTER{"1abcde", PASSWORD, "", true});
  EXPECT_EQ(refused, "用户名必须以字母开头");
  dispatchEvent(EVT_GUEST_UPGRADE, ACCOUNTREGISTER{"newname7", PASSWORD, "new@mail.cn", true});
  until([&] { return !models().getRemoteModel()->isGuest(); }, "the upgrade");
  EXPECT_EQ(webServer.calls("/guestupgrade").size(), 1u);
  const LocalStorageModel& store = *models().getLocalStorageModel();
  EXPECT_EQ(store.getRecordUserName(), "newname7");
  EXPECT_EQ(store.getRecordPassword(), PASSWORD);
  EXPECT_EQ(models().getUserModel()->getMyUserInfo().email, "new@mail.cn");
  EXPECT_EQ(store.getAccountInfo(support::PLAYER.id).accountName, "newname7") << "saved for switching";
  EXPECT_EQ(models().getUserModel()->getMyGameInfo().money, support::PLAYER.beans + 10000);
}

// An operation and the path that its request goes to. The fault is set and the calls are counted
// by this path, so an event that asks elsewhere would let the wait run out.
struct Fault {
  const char* path;
  std::function<void()> send;
};

class NewOperationFaults : public AccountForms,
                           public testing::WithParamInterface<std::tuple<Fault, support::WebFault>> {};

// Sends one operation into one kind of server fault. The overlay has to go, a single error without
// text may be reported, nothing may be stored or opened, and the operation must be able to run
// again afterwards.
TEST_P(NewOperationFaults, LeaveNoOverlayAndStoreNothing) {
  const auto& [fault, kind] = GetParam();
  launchLoggedIn();
  // A stalled request gives up quickly.
  engine::http().limitTimeouts(std::chrono::milliseconds(250));
  support::EventLog messages;
  // Both forms of error and the common tip are watched, so that a fault reported twice by
  // different routes shows up as two entries.
  messages.watchData(EVT_COMMON_ERROR_CODE);
  messages.watchData(EVT_COMMON_ERROR, [](const ErrorNotice& error) { return error.code; });
  messages.watchData(NTF_TIP_COMMON, [](const CommonTipInfo& tip) { return tip.text; });
  // A copy and not a reference, because the model is to be compared with its state from before the
  // fault.
  const REALNAMEINFO before = models().getRealNameModel()->getRealNameInfo();
  webServer.misbehave(kind, fault.path);
  fault.send();
  until([&] { return !webServer.calls(fault.path).empty(); }, "the request");
  wait(1);
  webServer.behave();
  until([&] { return !waiting(); }, "the overlay to go", 60);
  wait(1);
  const std::vector<std::string> seen = messages.take();
  // A damaged reply may still read as a success; every other fault stores nothing and says so once.
  if (kind != support::WebFault::Mutate) {
    EXPECT_EQ(models().getRealNameModel()->getStatus(), before.status);
    EXPECT_THAT(seen, testing::ElementsAre("EVT_COMMON_ERROR_CODE -10"));
  } else {
    EXPECT_LE(seen.size(), 1u) << testing::PrintToString(seen);
  }
  // An entry is the event's name, a space and its data, as in "EVT_COMMON_ERROR_CODE -10". One
  // that ends in the space carried an empty text.
  for (const std::string& message : seen) EXPECT_THAT(message, testing::Not(testing::EndsWith(" "))) << "no text";
  EXPECT_FALSE(shows("实名信息")) << "no step follows a failure";

  // Nothing is left busy: the same request goes out again.
  const std::size_t sent = webServer.calls(fault.path).size();
  fault.send();
  until([&] { return webServer.calls(fault.path).size() > sent; }, "the request again", 10);
}

// The events are sent directly, without the dialogs that would normally lead to them. An entry
// added here runs against each kind of fault below.
const Fault FAULTY_OPERATIONS[] = {
    {"/mobile/register/verifycode", [] { dispatchEvent(EVT_REGISTER_VERIFYCODR, std::string(PHONE)); }},
    {"/mobile/register/verify",
     [] {
       dispatchEvent(EVT_REGISTER_VERIFY, PHONEVERIFY{PHONE, PASSWORD, WebStandIn::VERIFY_CODE});
     }},
    {"/guestupgrade/verify",
     [] {
       dispatchEvent(EVT_GUESTUPGRADE_VERIFY, PHONEVERIFY{PHONE, PASSWORD, WebStandIn::VERIFY_CODE});
     }},
    {"/guestupgrade/commit",
     [] {
       dispatchEvent(EVT_GUESTUPGRADE_COMMIT, REALNAMESUBMIT{ID_NUMBER, NAME, PHONE, WebStandIn::AUTH_CODE});
     }},
    {"/submit/realname",
     [] {
       dispatchEvent(EVT_SEND_REAL_NAME, REALNAMESUBMIT{ID_NUMBER, NAME, "", ""});
     }},
    {"/realname/info", [] { dispatchEvent(EVT_GET_REAL_NAME_INFO); }},
    {"/account/safety/precheck", [] { dispatchEvent(EVT_ACCOUNT_PRECHECK, SafetyAction::BindEmail); }},
    {"/account/safety/verifycode", [] { dispatchEvent(EVT_ACCOUNT_VERIFYCODE); }},
    {"/account/safety/verify",
     [] { dispatchEvent(EVT_ACCOUNT_VERIFYMOBILE, ZZMOBILE{.verifyCode = WebStandIn::VERIFY_CODE}); }},
    {"/account/password/modify", [] { dispatchEvent(EVT_MOBILE_MODIFYPWD, ZZMOBILE{.password = PASSWORD}); }},
    {"/account/refid/setup", [] { dispatchEvent(EVT_ACCOUNT_SETUPREFID, std::string("newname9")); }},
    {"/account/mobile/bind",
     [] { dispatchEvent(EVT_MOBILEBOX_BIND, ZZMOBILE{.mobile = PHONE, .verifyCode = WebStandIn::VERIFY_CODE}); }},
    {"/account/email/bind/verifycode", [] { dispatchEvent(EVT_EMAILBOX_BIND_VERIFYCODE, std::string("ab@mail.cn")); }},
    {"/account/email/unbind", [] { dispatchEvent(EVT_EMAILBOX_UNBIND); }},
    {"/mobile/findpwd/resetpwd",
     [] { dispatchEvent(EVT_MOBILEBOX_RESETPWD, ZZMOBILE{.mobile = PHONE, .password = PASSWORD}); }},
    {"/emailbox/findpwd/forgetpwd/v2",
     [] {
       dispatchEvent(EVT_EMAILBOX_PWD_VALIDATE,
                     ZZEMAILBOX{.email = "ab@mail.cn", .verifyCode = WebStandIn::VERIFY_CODE});
     }},
};

// Combines the sixteen operations with the six faults into 96 tests.
INSTANTIATE_TEST_SUITE_P(, NewOperationFaults,
                         testing::Combine(testing::ValuesIn(FAULTY_OPERATIONS),
                                          testing::Values(support::WebFault::Refuse, support::WebFault::Stall,
                                                          support::WebFault::Cut, support::WebFault::Garble,
                                                          support::WebFault::Empty, support::WebFault::Mutate)));

// Adds the way to the safety page and from there, through the server's check, to the dialogs of
// the single actions.
class AccountSafety : public AccountForms {
 protected:
  void openSafetyPage() {
    // The page opens when the real-name fetch has finished, so its real-name entry shows the
    // status the server has just given.
    dispatchEvent(EVT_GET_REAL_NAME_INFO);
    until("账号安全");
    wait(0.5);
  }
  /// From the page's button through the security check to the dialog that follows it.
  void startAction(std::string_view button, std::string_view then) {
    openSafetyPage();
    tap(button);
    // The notice of the check is awaited first, so a dialog that opened without the check would
    // fail the test.
    until("正在进行账号安全检查");
    until(then);
    wait(0.5);
  }
  void typeCode() { typeInto("请输入验证码", WebStandIn::VERIFY_CODE); }
};

TEST_F(AccountSafety, APhoneAndAnEmailAreBoundThenThePasswordChangesAfterAProofByPhone) {
  launchLoggedIn();
  startAction("绑定手机号", "绑定手机");
  // The action travels as text; binding a phone is sent as "1".
  EXPECT_EQ(webServer.calls("/account/safety/precheck").at(0)["action"], "1");
  typeInto("请输入11位手机号", PHONE);
  tap("获取验证码");
  until("获取验证码成功");
  wait(1.2f);
  EXPECT_TRUE(shows("重新获取(59s)"));
  typeInto("请输入验证码", "000000");
  tap("绑定");
  until("验证码错误，请重新输入");
  EXPECT_TRUE(shows("绑定手机")) << "a refused code keeps the dialog";
  tap("000000");
  // Six key presses for the six zeros of the refused code, after the tap on them has given the
  // field the focus.
  for (int i = 0; i < 6; ++i) engine::input().focus()->pressKey(engine::EditBox::Key::Backspace);
  type(WebStandIn::VERIFY_CODE);
  tap("绑定");
  until("手机号绑定成功");
  untilGone("绑定手机");
  // The model has the new number without another login, and the next step relies on it.
  EXPECT_EQ(models().getUserModel()->getMyUserInfo().mobile, PHONE);

  // With a phone bound, binding an e-mail first asks for a proof by that phone. Without one, the
  // e-mail dialog opens at once, as another test here shows.
  startAction("绑定邮箱", "验证手机");
  EXPECT_TRUE(shows("139****5678")) << "the bound phone, masked";
  tap("获取验证码");
  until("获取手机验证码成功");
  typeCode();
  tap("验证");
  until("绑定邮箱可提升账号安全性并用于找回密码。");
  typeInto("请输入邮箱", "youzi@mail.cn");
  tap("获取验证码");
  until("获取验证码成功");
  typeCode();
  tap("绑 定");
  until("邮箱绑定成功");
  // The token comes from the reply to the phone proof and has to reach the binding request two
  // dialogs later.
  EXPECT_EQ(webServer.calls("/account/email/bind").at(0)["safetytoken"], "safety-token");

  openSafetyPage();
  EXPECT_TRUE(shows("139****5678"));
  EXPECT_TRUE(shows("you***@mail.cn"));
  tap("修改密码");
  until("请选择验证方式");
  tap("手机验证身份");
  until("验证手机");
  tap("获取验证码");
  typeCode();
  tap("验证");
  until("新密码：");
  // Three characters are below the least length of six, so the dialog refuses them itself and no
  // request goes out.
  typeInto("密码为6-16位数字字母组合", "abc");
  tap("确定");
  until("密码长度不能少于6位");
  EXPECT_TRUE(webServer.calls("/account/password/modify").empty());
  // The field shows one dot for each of the three characters. Tapping the dots puts the focus
  // back, and five more characters make PASSWORD.
  tap("●●●");
  type("12345");
  EXPECT_FALSE(shows("abc12345")) << "the new password is masked";
  tap("确定");
  until("密码修改成功");
  EXPECT_EQ(webServer.calls("/account/password/modify").at(0)["password"], PASSWORD);
}

TEST_F(AccountSafety, AnUnboundEmailIsLockedWhenBoundAgain) {
  launchLoggedIn();
  // Changes the account on the server's side, which the game does not learn of until the login
  // that follows.
  account.change([](support::Person& player) { player.email = "youzi@mail.cn"; });
  dispatchEvent(EVT_AUTO_LOGIN);
  awaitLogins(1);
  EXPECT_FALSE(models().getUserModel()->getMyUserInfo().email.empty()) << "the login reports the bound e-mail";
  startAction("解 绑", "验证邮箱");
  tap("获取验证码");
  until("获取邮箱验证码成功");
  typeCode();
  tap("验证");
  until("邮箱解绑成功");
  EXPECT_TRUE(models().getUserModel()->getMyUserInfo().email.empty());
  startAction("绑定邮箱", "绑定邮箱可提升账号安全性并用于找回密码。");
  typeInto("请输入邮箱", "again@mail.cn");
  // No code has been asked for in this dialog; the test server accepts the known one all the same.
  typeCode();
  tap("绑 定");
  until("邮箱绑定成功");
  openSafetyPage();
  // The notice of the one-day lock takes the place of the button, so the address cannot be unbound
  // again at once.
  EXPECT_TRUE(shows("（1天后可解绑）"));
  EXPECT_FALSE(findWhole("解 绑"));
}

TEST_F(AccountSafety, RecoveryAndTheUserNameRunFromTheirEvents) {
  launchLoggedIn();
  dispatchEvent(NTF_SELECT_VERIFYTYPE, SafetyAction::RecoverPassword);
  tapWhenThere("邮箱验证身份");
  until("验证邮箱后即可重置密码，请输入绑定的邮箱");
  typeInto("请输入邮箱", "ab@mail.cn");
  tap("获取验证码");
  until("获取验证码成功");
  typeCode();
  tap("验证");
  until("新密码：");
  EXPECT_TRUE(shows("youzi2024"));
  typeInto("密码为6-16位数字字母组合", PASSWORD);
  tap("确 定");
  until("密码重置成功");
  // The code was never typed by the test: it has to come from the reply to the e-mail verification
  // and go on into the reset.
  EXPECT_EQ(webServer.calls("/emailbox/findpwd/resetpwd/v2").at(0)["authcode"], "135790");

  dispatchEvent(NTF_SELECT_VERIFYTYPE, SafetyAction::RecoverPassword);
  tapWhenThere("手机验证身份");
  until("验证手机号后即可重置密码，请输入绑定的手机号");
  typeInto("请输入11位手机号", PHONE);
  typeCode();
  tap("验证");
  until("新密码：");
  typeInto("密码为6-16位数字字母组合", PASSWORD);
  tap("确 定");
  untilGone("新密码：");
  EXPECT_EQ(webServer.calls("/mobile/findpwd/resetpwd").at(0)["authcode"], "135790");
  // A reset by phone records the user name of the recovered account, although the player entered
  // only the number.
  EXPECT_EQ(models().getLocalStorageModel()->getRecordUserName(), "youzi2024");

  dispatchEvent(EVT_ACCOUNT_PRECHECK, SafetyAction::SetUpUserName);
  until("简单易记得用户名");
  // Six characters of letters and digits fit the rule on length, so the name is refused for its
  // first character alone.
  typeInto("6~16位账户名，以字母+数字形式", "9lives");
  tap("确认设置");
  until("账号必须以字母开头");
  tap("9lives");
  // Moves the cursor to the front, so that the typed letter makes "x9lives", a valid name that
  // goes on to the confirmation.
  engine::input().focus()->pressKey(engine::EditBox::Key::Home);
  type("x");
  tap("确认设置");
  until("是否确认提交？");
  tap("返回设置");
  until("简单易记得用户名");
  EXPECT_TRUE(shows("6~16位账户名，以字母+数字形式")) << "empty again";
  typeInto("6~16位账户名，以字母+数字形式", "newname9");
  tap("确认设置");
  // The confirmation has a button with the same text as the form's, so this second tap waits for
  // it and is the one that submits.
  tapWhenThere("确认设置");
  until([&] { return models().getUserModel()->getMyUserName() == "newname9"; }, "the new user name");
  EXPECT_EQ(account.player().user, "newname9");
}

TEST_F(AccountSafety, TheDialogsAtEachSize) {
  for (const engine::Size size : support::SCREEN_SIZES) {
    launchLoggedIn({.size = size});
    // Opens one dialog, waits for its sign, takes the picture and clears the view. Waiting for the
    // sign to go matters because several dialogs in a row share a title, such as the two for the
    // new password.
    const auto look = [&](std::string_view sign, const char* name, auto open) {
      open();
      until(sign);
      wait(0.5);
      gallery(name);
      AppView::getInstance()->clear();
      untilGone(sign);
    };
    look("绑定手机号", "safety_page_unbound", [] { dispatchEvent(NTF_GET_REAL_NAME_INFO_FINISH); });
    models().getUserModel()->updateMyMobileNum(PHONE);
    models().getUserModel()->updateMyEmail("youzi@mail.cn");
    // The time is in seconds: 3 * 86400 is three days, which the page has to show as 3天.
    models().getUserModel()->setChangeBindTime(3 * 86400);
    models().getRealNameModel()->setRealNameInfo({.status = RealNameStatus::UnderReview, .date = "2024-06-10"});
    look("（3天后可更换）", "safety_page_locked_review", [] { dispatchEvent(NTF_GET_REAL_NAME_INFO_FINISH); });
    look("请选择验证方式", "safety_choice", [] { dispatchEvent(NTF_SELECT_VERIFYTYPE, SafetyAction::ChangePassword); });
    look("验证手机号成功后可进行下一步操作", "safety_verify_phone",
         [] { dispatchEvent(NTF_ACCOUNT_VERIFYMOBILE, std::string(PHONE)); });
    look("验证成功，请输入新手机号并验证", "safety_change_phone", [] { dispatchEvent(NTF_MOBILE_MODIFY); });
    look("验证邮箱后即可重置密码，请输入绑定的邮箱", "safety_find_email",
         [] { dispatchEvent(NTF_SHOW_FINDPWD_EMAIL); });
    look("绑定邮箱可提升账号安全性并用于找回密码。", "safety_bind_email_dialog",
         [] { dispatchEvent(NTF_SHOW_BIND_EMAILDIALOG); });
    look("新密码：", "safety_password_phone",
         [] { dispatchEvent(NTF_MOBILE_MODIFYPWD, ZZMOBILE{.accountName = "youzi2024", .mobile = PHONE}); });
    look("新密码：", "safety_password_email", [] {
      dispatchEvent(NTF_SHOW_RESETPWD_EMAIL_DIALOG, ZZEMAILBOX{.accountName = "youzi2024", .email = "youzi@mail.cn"});
    });
    look("简单易记得用户名", "user_name_dialog", [] { dispatchEvent(NTF_MODIFY_USERNAME); });
    look("是否确认提交？", "user_name_confirm",
         [] { dispatchEvent(NTF_MODIFY_USERNAME_CONFIRM, std::string("youzi88")); });
    close();
  }
}

TEST_F(AccountSafety, ThePagesRealNameEntryFollowsTheReview) {
  launchLoggedIn();
  openSafetyPage();
  tap("实名注册");
  until("实名信息");
  EXPECT_FALSE(shows("账号安全")) << "the page makes way for the form";
  fillRealName();
  until("提交成功！");
  openSafetyPage();
  until("审核中");
  tap("审核中");
  // Half a second for a wrong reaction to the tap, which would have closed the page or opened
  // another window.
  wait(0.5);
  EXPECT_TRUE(shows("账号安全")) << "under review it cannot be tapped";
  tap("button/btn_close_yellow.png");
  untilGone("账号安全");

  webServer.amend("/realname/info", {{"status", 2}});
  openSafetyPage();
  tap("已实名");
  until("真实姓名：" + std::string(NAME));
  back();
  untilGone("真实姓名：" + std::string(NAME));

  webServer.amend("/realname/info", {{"status", 3}, {"desc", "照片不清晰"}});
  openSafetyPage();
  tap("认证失败");
  until("实名认证失败！（照片不清晰）");
  until("实名信息");
}

TEST_F(AccountSafety, ASceneChangeFreesTheOpenDialogsAndTheirCountdown) {
  launchLoggedIn();
  dispatchEvent(NTF_SHOW_BIND_EMAILDIALOG);
  until("绑定邮箱可提升账号安全性并用于找回密码。");
  // Keeps the request for the code unanswered, so that the scene changes while a reply is still to
  // come.
  webServer.misbehave(support::WebFault::Stall, "/account/email/bind/verifycode");
  typeInto("请输入邮箱", "youzi@mail.cn");
  tap("获取验证码");
  until([&] { return !webServer.calls("/account/email/bind/verifycode").empty(); }, "the code request");
  changeScene(SCENE_TYPE::Home);
  untilGone("绑定邮箱可提升账号安全性并用于找回密码。");
  // The code buttons have to go with their dialogs, since a running countdown would otherwise go
  // on for a button nobody sees.
  EXPECT_TRUE(all<VerifyCodeButton>().empty());
  webServer.behave();
  wait(2);
  EXPECT_FALSE(shows("绑定邮箱可提升账号安全性并用于找回密码。"));
  EXPECT_FALSE(waiting()) << "the late answer leaves no overlay";
}

// The form without data is held back after a WeChat login, while one that carries a registration
// still opens, because it belongs to the phone account being made.
TEST_F(AccountForms, AfterAWeChatLoginOnlyThePlainRealNameFormStaysShut) {
  launchLoggedIn();
  models().getRemoteModel()->setLoginType(LOGIN_TYPE::WeChat);
  dispatchEvent(NTF_OPEN_REAL_NAME_DIALOG);
  wait(0.5);
  EXPECT_FALSE(shows("实名信息"));
  dispatchEvent(NTF_OPEN_REAL_NAME_DIALOG,
                REALNAMEFORM{.telNum = PHONE, .authCode = "a", .type = RealNameFormType::Register});
  until("实名信息");
}

TEST_F(AccountForms, AVerificationThatArrivesAfterTheFormClosedLeadsNowhere) {
  launchLoggedIn();
  dispatchEvent(NTF_LOGIN_DIALOG, LoginDialogId::Register);
  until("星柚通行证注册");
  webServer.misbehave(support::WebFault::Stall, "/mobile/register/verify");
  fillPhoneForm();
  until([&] { return !webServer.calls("/mobile/register/verify").empty(); }, "the verification");
  changeScene(SCENE_TYPE::Home);
  untilGone("星柚通行证注册");
  EXPECT_TRUE(all<VerifyCodeButton>().empty()) << "nor does its countdown stay";
  // The reply now arrives with the registration form gone. It must neither open the real-name
  // form, the usual next step, nor leave the overlay standing.
  webServer.behave();
  wait(2);
  EXPECT_FALSE(shows("实名信息"));
  EXPECT_FALSE(waiting());
}

TEST_F(AccountSafety, ACheckWithAnUnknownTypeOrActionOpensNothingAndLeavesNoOverlay) {
  launchLoggedIn();
  // Two safety types and one action that the game does not know, each put into the reply to an
  // otherwise ordinary check.
  for (const engine::Value& odd :
       {engine::Value(engine::ValueMap{{"safetytype", 0}}), engine::Value(engine::ValueMap{{"safetytype", 3}}),
        engine::Value(engine::ValueMap{{"action", 9}})}) {
    webServer.amend("/account/safety/precheck", odd);
    const std::size_t checks = webServer.calls("/account/safety/precheck").size();
    dispatchEvent(EVT_ACCOUNT_PRECHECK, SafetyAction::BindMobile);
    // Both conditions are needed: before the request goes out there may be no overlay yet, and its
    // absence alone would end the wait too early.
    until([&] { return webServer.calls("/account/safety/precheck").size() > checks && !waiting(); }, "the check");
    wait(1);
    EXPECT_FALSE(shows("绑定手机")) << odd.toJson();
    EXPECT_FALSE(shows("请选择验证方式")) << odd.toJson();
  }
}

}  // namespace
