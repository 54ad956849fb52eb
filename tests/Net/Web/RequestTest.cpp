// What goes over the wire, what the caller hears when that fails, and what the log may show.
#include "Net/Web/WebTest.h"
#include "Platform/Engine/Base/Files.h"
#include "Platform/Engine/Base/Log.h"
#include "Platform/Engine/Http/HttpClient.h"
#include "Records/Web/Gifts.h"
#include "Records/Web/Invitations.h"
#include "Records/Web/Login.h"
#include "Records/Web/Mail.h"
#include "Records/Web/Privy.h"
#include "Records/Web/Security.h"
#include "Support/Hostile.h"

using namespace support;
using testing::HasSubstr;
using testing::Not;

namespace {

using WebRequestTest = WebTest;

// Each operation is finished before the next is sent, so the last request seen is its own. The
// method, the target with its query and the body are joined by blanks and compared whole, which
// fixes the order of the fields too.
TEST_F(WebRequestTest, ParametersTravelEncodedAndInOrder) {
  // An expectation that ends in a blank is of a request without a body. In the nick, the blank
  // becomes %20 and not a plus sign, the signs that would split a form are escaped, -._~ stay as
  // they are and 中 travels as its three UTF-8 bytes.
  const std::pair<std::function<void()>, std::string> cases[] = {
      {[&] { web.doCheckVersion({}); }, "GET /version/check "},
      {[&] { web.doQuickEnterRoom({}); }, "POST /quickenterroom "},
      {[&] {
         // The largest id must come out as 18446744073709551615; passed through a signed number it
         // would read -1. A list of ids repeats the key u for each of them.
         web.doGetUserInfo({5, UINT64_MAX}, {});
       },
       "GET /userinfo?u=5&u=18446744073709551615 "},
      {[&] { web.doCheckExcusiveGift({}, {}); }, "GET /check/channel/reward "},
      {[&] { web.doModifyUserInfo("a b&c=d+-._~中", -1, {}); },
       "POST /modify/info nick=a%20b%26c%3Dd%2B-._~%E4%B8%AD&gender=-1"},
      {[&] { web.doGetActivityInfo(true, {}); }, "POST /get/active/info/v2 ispopup=1"},
      {[&] { web.doGetGreenHandPresent(2, 1, {}); }, "POST /rookie/reward num=1&type=2"},
      {[&] { web.doGuestLogin({}); }, "POST /guestlogin/v2 deviceid=device-1&ver=2.5.3&channelid=kavrel&regenerate=0"},
      {[&] { web.doRegister("me", "pw", {}); },
       "POST /register user=me&passwd=pw&idtype=12&deviceid=device-1&passtype=0&clientip=0"},
      {[&] {
         // The seven different numbers show a swap of any two fields. The form does not follow the
         // order of the members: 3, the third number, is sent first as continuetype, ahead of
         // playtype=1 and maintype=2.
         web.doCreatePrivy({"A", 1, 2, 3, 4, 5, 6, 7}, {});
       },
       "POST /privy/createtable "
       "createnick=A&continuetype=3&playtype=1&maintype=2&btmoney=4&main5river=5&playgames=6&costmode=7"},
  };
  server.answer({.body = "{}"});
  for (const auto& [send, expected] : cases) {
    send();
    finishTransfers();
    const SeenRequest seen = server.requests().back();
    EXPECT_EQ(seen.method + " " + seen.target + " " + seen.body, expected);
  }
}

// A failed status or a broken transfer is tried three times, while a body that arrived whole but
// is no reply is asked for once. The body sent with the 500 would read as a success with a reason,
// so the empty reason shows that it was not used. The cut body, too, begins with an object that
// would pass by itself.
TEST_F(WebRequestTest, EveryFailureEndsInOneCallbackWithNoAnswer) {
  struct Case {
    const char* what;
    ScriptedReply reply;
    std::size_t tries;
  };
  const Case cases[] = {
      {"status 500", {.body = R"({"code":0,"reason":"x"})", .status = 500}, 3},
      {"a cut body", {.body = R"({"code":0}              )", .cut = true}, 3},
      {"an empty body", {}, 1},
      {"an HTML page", {.body = "<html>Log in to use this network</html>"}, 1},
      {"half a reply", {.body = R"({"code":0,"cfg":[)"}, 1},
      {"text behind the reply", {.body = R"({"code":0} x)"}, 1},
      {"a bare number", {.body = "0"}, 1},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    server.answer(each.reply);
    // The server keeps the requests of the cases before, so the tries are counted as a difference.
    const std::size_t before = server.requests().size();
    const MoreGameResult result = call(&WebManager::doGetMoreGame);
    EXPECT_EQ(result.code, WebResult::NoAnswer);
    EXPECT_EQ(result.reason, "");
    EXPECT_EQ(server.requests().size() - before, each.tries);
  }
}

// A call that spends the player's goods is not sent again when its answer is lost: the server may have sold, and a
// second try would sell once more. What spends nothing is tried three times.
TEST_F(WebRequestTest, ACallThatSpendsIsSentOnceWhenItsAnswerIsLost) {
  // What is cut here begins as a success, yet the caller cannot know whether the operation was
  // carried out.
  server.answer({.body = R"({"code":0}              )", .cut = true});
  // The mail's attachment is the counterpart: under the same lost answer it is sent three times,
  // which shows that the single sending of the others is their own rule and not the effect of the
  // fault. A new operation that spends belongs in this table with 1.
  const struct {
    const char* what;
    std::function<void()> send;
    std::size_t tries;
  } cases[] = {
      {"/shop/buy", [&] { web.doShopbuyItem("p", 1, {}); }, 1},
      {"/chest/shop/buy", [&] { web.doBuyChest("p", {}); }, 1},
      {"/buy/other/chest", [&] { web.doBuyThreeChest({}); }, 1},
      {"/ticket/money/deliver", [&] { web.doExchangeTicketMoney(1, {}); }, 1},
      {"/ticket/prop/deliver", [&] { web.doExchangeTicketProp("g", {}); }, 1},
      {"/ticket/fee/deliver", [&] { web.doExchangeTicketFee("g", "m", "", {}); }, 1},
      {"/money/exchange", [&] { web.doExchangeMoneyProp("g", 1, {}); }, 1},
      {"a mail's attachment", [&] { web.doGetMailAttach("m", {}); }, 3},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    const std::size_t before = server.requests().size();
    each.send();
    finishTransfers();
    EXPECT_EQ(server.requests().size() - before, each.tries);
    // A label that begins with a slash is also the path to look for in the target; the mail's
    // label is prose and is not compared.
    if (*each.what == '/') {
      EXPECT_THAT(server.requests().back().target, HasSubstr(each.what));
    }
  }
}

TEST_F(WebRequestTest, AStallEndsInNoAnswer) {
  // Without the short limit the test would wait for the client's ordinary timeouts, and that once
  // for each try.
  engine::http().limitTimeouts(std::chrono::milliseconds(250));
  server.answer({.body = "{}", .held = true});
  EXPECT_EQ(call(&WebManager::doGetMoreGame).code, WebResult::NoAnswer);
  // A stall counts as a failure that may be tried again, so three requests are due. They are
  // waited for rather than counted at once.
  stepUntil([&] { return server.requests().size() == 3; });
}

TEST_F(WebRequestTest, TheThirdTryMaySucceedWithTheSameForm) {
  // The counter lives in the handler itself: the first and second requests make it 1 and 2 and get
  // a 503, the third makes it 3 and gets a 200.
  server.follow([tries = 0](const SeenRequest&) mutable {
    return ScriptedReply{R"({"code":0})", ++tries < 3 ? 503 : 200};
  });
  // The reply holds nothing but a code, so the mail id in the result is the one that the caller
  // passed in, in its unescaped form.
  const auto result = await<GetMailAttachResult>([&](auto done) { web.doGetMailAttach("m 7", done); });
  EXPECT_TRUE(result.succeeded());
  EXPECT_EQ(result.mailid, "m 7");
  // The third form is escaped once, as the first was; escaping it again on a resend would give
  // m%25207.
  EXPECT_EQ(server.requests().back().body, "mailid=m%207");
}

TEST_F(WebRequestTest, TheCommonFieldsFollowTheirOperation) {
  // All three are sound JSON, so this is not the case of no answer: the reader runs and finds no
  // usable code. What it then leaves depends on the operation, -1 for the version check and 0 for
  // the list of games. The string "5" is not turned into a number.
  for (const char* reply : {"{}", "[1]", R"({"code":"5","reason":null})"}) {
    EXPECT_EQ(read(&WebManager::doCheckVersion, reply).code, -1) << reply;
    EXPECT_EQ(read(&WebManager::doGetMoreGame, reply).code, 0) << reply;
  }
  // The options hold the key a twice and a number under n. The first a is kept, and n is left out
  // because its value is no string.
  const std::string refusal =
      R"({"code":7,"reason":"no","contacturl":"u","erroptions":{"a":"first","n":1,"a":"second"}})";
  // The same refusal goes through three operations that take different parts of it: this one the
  // contact and the options, the version check the reason alone, and the recharge award not even
  // that.
  const WebResult offered = read(&WebManager::doAccountPrecheck, refusal);
  EXPECT_EQ(offered.contacturl, "u");
  EXPECT_EQ(offered.erroptions, (engine::ValueMap{{"a", "first"}}));
  const WebResult plain = read(&WebManager::doCheckVersion, refusal);
  EXPECT_EQ(plain.reason, "no");
  EXPECT_TRUE(plain.contacturl.empty() && plain.erroptions.empty());
  EXPECT_EQ(read(&WebManager::doGetRechargeAward, refusal).reason, "");
}

// A reply of megabytes takes a good part of a second to parse and a part of one to free, and it is logged: the
// parsing is done as it arrives, and no step waits for any of it.
TEST_F(WebRequestTest, ALargeReplyIsParsedAsItArrivesAndHoldsUpNoStep) {
  // An entry takes 581 bytes and a comma, so 25,000 of them make about 14.5 million bytes, which
  // fits under the 16,777,216 allowed here. Many more copies would need higher bounds.
  engine::http().setBounds({.reply = {16 << 20, 16 << 20}});
  std::string reply = R"({"code":0,"reason":"read","unread":[)";
  // Entries of many members, as a list of rooms has, past what a reply may hold, which is skipped as it is read.
  std::string entry = "{";
  for (int member = 0; member < 20; ++member) entry += fmt::format(R"("a member of the entry {}":{},)", member, member);
  // The last comma is overwritten by the closing brace, as the list's last comma is by its bracket
  // below; a comma left there would make the reply invalid JSON.
  entry.back() = '}';
  for (int copy = 0; copy < 25'000; ++copy) reply += entry + ",";
  reply.back() = ']';
  reply += '}';
  server.answer({.body = reply});
  std::vector<CheckVersionResult> results;
  // The results are collected in a list so that a second callback would be noticed as well as a
  // missing one.
  web.doCheckVersion([&](const CheckVersionResult& result) { results.push_back(result); });
  const double longest = longestStepToFinishTransfers();
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].reason, "read");
  // The limit is on the longest single step, not on the whole transfer, and is widened for builds
  // that run slower under a sanitizer.
  EXPECT_LT(longest, 50 * support::SANITIZED_TIME) << "a step took " << longest << " ms";
}

TEST_F(WebRequestTest, NothingIsSentBeforeInitialising) {
  // This is a manager of its own, not the fixture's, which is set up already. The refusal is told
  // by the return value, and no transfer is left behind.
  EXPECT_FALSE(WebManager().doCheckVersion({}));
  EXPECT_FALSE(engine::http().busy());
}

// The old host fails the first request with 500 and holds its replies back, so the retry of the
// first call falls after the change of host. The old host pays 1 and the new one 2, which tells
// where each answer came from.
TEST_F(WebRequestTest, RequestsUnderWayFinishWithTheOldHost) {
  ScriptedWebServer other;
  other.answer({.body = R"({"code":0,"money":2})"});
  server.follow([tries = 0](const SeenRequest&) mutable {
    return ScriptedReply{.body = R"({"code":0,"money":1})", .status = ++tries == 1 ? 500 : 200, .held = true};
  });
  // The order in which two hosts answer is not fixed; a multiset sorts what was heard and still
  // keeps both ones.
  std::multiset<int> heard;
  const auto note = [&](const CheckVersionResult& result) { heard.insert(result.money); };
  web.doCheckVersion(note);
  // The first call must have reached the old host before the host changes, or it would not be a
  // request under way.
  stepUntil([&] { return !server.requests().empty(); });

  models().getRemoteModel()->setWebServerHost(other.host());
  // Two ones and a single two are expected, so a further initialize() leaves the manager on the
  // old host, and the call after it is answered there. It is initializeByNewNet() that takes up
  // the new one.
  web.initialize();
  web.doCheckVersion(note);
  web.initializeByNewNet();
  web.doCheckVersion(note);
  server.release();
  finishTransfers();
  EXPECT_THAT(heard, testing::ElementsAre(1, 1, 2));
}

TEST_F(WebRequestTest, AnHttpsHostWorksOnlyWithATrustedCertificate) {
  // The same file goes to the server and, later, to the client's trust, so between the two logins
  // nothing changes but that trust.
  const auto certificate = data.path() / "certificate.pem";
  ScriptedWebServer secure(certificate);
  secure.answer({.body = R"({"code":0})"});
  turnTo("https://" + secure.host());
  EXPECT_EQ(call(&WebManager::doGuestLogin).code, WebResult::NoAnswer);
  // The handshake fails before any request is written, so the login's form has not reached the
  // server.
  EXPECT_TRUE(secure.requests().empty());

  engine::http().trustCertificates(certificate);
  EXPECT_TRUE(call(&WebManager::doGuestLogin).succeeded());
}

// A client that follows a 307 or 308 repeats the method and the body at the new address, which
// would hand the signed login to the other host. The third case points at a local file instead.
TEST_F(WebRequestTest, ALoginMovedToAnotherHostOrToAFileTakesNothingThereAndFails) {
  ScriptedWebServer other;
  other.answer({.body = R"({"code":0,"sign":"taken"})"});
  // The file exists, so a redirect that was followed would find something to read.
  engine::writeFile(data.path() / "private", "private");
  const std::pair<int, std::string> cases[] = {
      {307, "http://" + other.host() + "/kavrel/login/v3"},
      {308, "http://" + other.host() + "/kavrel/login/v3"},
      {302, "file://" + (data.path() / "private").string()},
  };
  for (const auto& [status, to] : cases) {
    SCOPED_TRACE(to);
    server.answer({.status = status, .headers = {{"Location", to}}});
    const std::size_t before = server.requests().size();
    const auto result =
        await<LoginResult>([&](auto done) { web.doKavrelLogin("app", "cp", "player-9", "1", "SIGNED", "0", done); });
    EXPECT_FALSE(result.succeeded());
    EXPECT_EQ(result.code, WebResult::NoAnswer);
    EXPECT_TRUE(other.requests().empty()) << "the device, the player and the sign stayed home";
    // Without this check, the request examined next might be one of an earlier case.
    ASSERT_GT(server.requests().size(), before);
    EXPECT_THAT(server.requests().back().body, HasSubstr("playerssign=SIGNED"));
  }
  // Once it answers at home, the login goes through.
  server.answer({.body = R"({"code":0})"});
  EXPECT_TRUE(call(&WebManager::doKavrelLogin).succeeded());
}

TEST_F(WebRequestTest, TheLogHoldsNoCredentialAndNoPersonalData) {
  std::string log;
  // The observer writes into a local string, so it has to be taken off again before the test ends.
  engine::observeLog([&](std::string_view line) { log.append(line).append("\n"); });
  // Every first try fails, so that the lines of a resend are written too.
  server.follow([tried = std::set<std::string>()](const SeenRequest& request) mutable {
    // Inserting a target succeeds the first time it is seen, which gives the 500; its resend finds
    // it in the set and gets the 200. The reply carries the secret too, so what is logged of
    // answers is covered like what is logged of forms.
    return ScriptedReply{R"({"code":0,"sign":"SECRET"})", tried.insert(request.target).second ? 500 : 200};
  });
  // One word stands for every password, code, sign and number below, so that a single search of
  // the log finds any of them.
  const std::string secret = "SECRET";
  web.doGuestLogin({});
  web.doKavrelLogin("app", "cp", "player", "1", secret, "0", {});
  web.doWeChatLogin(secret, secret, {});
  web.doRegister("me", secret, {});
  web.doRegisterValidate(secret, secret, secret, {});
  web.doRegisterCommit(secret, secret, secret, secret, secret, {});
  web.doGuestUpgrade("me", secret, secret, {});
  web.doGuestUpgradeValidate(secret, secret, secret, {});
  web.doGuestUpgradeCommit(secret, secret, secret, secret, {});
  web.doAccountPrecheck(5, {});
  web.doAccountSafetyVerifyCode(1, secret, {});
  web.doAccountSafetyVerify(secret, secret, {});
  web.doAccountModifyPassword(secret, secret, {});
  web.doAccountSetupRefId("me", secret, secret, {});
  web.doGetMobileBindVerifyCode(secret, secret, {});
  web.doGetMobileBindValidate(secret, secret, secret, {});
  web.doGetEmailBindVerifyCode(secret, secret, {});
  web.doGetEmailBindValidate(secret, secret, secret, {});
  web.doGetEmailUnBindValidate(secret, {});
  web.doGetMobilePWDValidate(secret, secret, {});
  web.doGetMobileResetPWDValidate(secret, secret, secret, {});
  web.doGetEmailPWDValidate(secret, secret, {});
  web.doGetEmailPWDReset(secret, secret, secret, {});
  web.doSendRealName(secret, secret, {});
  web.doGetRealNameInfo({});
  web.doGetPersonalRealInfo({});
  web.doCheckPersonalRealInfo({secret, secret, secret}, {});
  web.doGiftExchange(secret, {});
  web.doKavrelGetOrder("beans", "app", "pay", {});
  web.doAliGetOrder("beans", {});
  web.doWeChatGetOrder("beans", "app", {});
  web.doPpGetOrder("beans", {});
  web.doExchangeTicketFee("credit", secret, "", {});
  web.doGetUserInfo({5}, {});
  web.doGetAttachedGameAccess(1, {});
  finishTransfers();
  engine::observeLog(nullptr);

  // This line proves that the log was written, resends included, and shows the keys kept with
  // their values masked. An empty log would pass the search below without showing anything.
  EXPECT_THAT(log, HasSubstr("WebProxy::resend >>> Data=password=...&safetytoken=...\n"));
  EXPECT_THAT(log, Not(HasSubstr(secret)));
}

}  // namespace
