// The web games' page, played by a script: its commands, their answers and the game's own web API.
#include <gmock/gmock.h>

#include "Core/EventWrapper.h"
#include "Models/AppModel.h"
#include "Models/SideGames/AttachedGameModel.h"
#include "Models/UserModel.h"
#include "Net/Web/X5/X5WebViewUtil.h"
#include "Platform/Engine/Base/Log.h"
#include "Platform/Java/JavaSide.h"
#include "Records/Events/HallEvents.h"
#include "Support/RunTest.h"
#include "Support/ScriptedWebServer.h"

namespace {

using support::ScriptedReply;
using support::SeenRequest;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Above 2^32, so an id cut to 32 bits would appear in the login request as 705032705 instead of
// 5000000001.
constexpr std::uint64_t ME = 5'000'000'001;

/// A Java call, written "method(arguments)".
std::string describe(const java::Method& method, const ValueList& arguments) {
  std::string text = std::string(method.name) + "(";
  for (const Value& argument : arguments) text += (text.back() == '(' ? "" : ",") + argument.asString();
  return text + ")";
}

// Joins both ends of a web game: `sdk` plays the game's server, and the observers set in the
// constructor collect Java calls and log lines. A test scripts the server's answer first, then
// sends a command through `page` and compares the Java calls that it returns.
class WebGame : public support::RunTest {
 protected:
  WebGame() {
    models().initialize();
    models().setSessionKey("session-SECRET");
    models().getUserModel()->setMyUserId(ME);
    // The game's own address is the scripted server, so a login to "g7" reaches `sdk`; no other
    // game id is configured.
    models().getAttachedGameModel()->setAttachedH5Config({{.id = "g7", .domain_url = "http://" + sdk.host()}});
    java::observeCalls([this](const java::Method& method, const ValueList& arguments) {
      // Only these two classes are recorded, since the tests compare whole lists of calls and a
      // call to another class would upset them.
      if (std::string_view(method.classPath).ends_with("X5WebViewUtil") ||
          std::string_view(method.classPath).ends_with("WeChatSdkUtil")) {
        java.push_back(describe(method, arguments));
      }
    });
    engine::observeLog([this](std::string_view line) { log.append(line).append("\n"); });
  }
  // The log observer holds `this`, so it is taken away before `log` is destroyed.
  ~WebGame() override { engine::observeLog(nullptr); }

  /// The page sends a command; what the Java side was asked to do since the last call.
  std::vector<std::string> page(const std::string& name, const std::string& params = "", const std::string& id = "c") {
    onX5CallVanto(name, params, id);
    // A command that asks the server is answered only when its transfer ends, so transfers are
    // finished before the calls are collected.
    support::finishTransfers();
    return std::exchange(java, {});
  }
  void logIn() {
    sdk.answer({.body = R"({"code":0,"gameUrl":"http://game/play?t=TOKEN","clientId":"CLIENT-SECRET","rotate":1})"});
    X5WebViewUtil::getInstance()->login("g7");
    support::finishTransfers();
    // Drops the call that opened the page, so that the next expectation sees only its own
    // command's calls. The login request stays in `sdk`, which is why later checks look at the
    // last request.
    java.clear();
  }

  support::ScriptedWebServer sdk;
  // In the order they were made; `page` and `logIn` empty it, while calls made directly on the web
  // view gather until a test takes them.
  std::vector<std::string> java;
  std::string log;
};

TEST_F(WebGame, TheLoginOpensThePageAndLogsNoSecret) {
  sdk.answer({.body = R"({"code":0,"gameUrl":"http://game/play?t=TOKEN","clientId":"CLIENT-SECRET","rotate":1})"});
  X5WebViewUtil::getInstance()->login("g7");
  support::finishTransfers();
  EXPECT_THAT(java, ElementsAre("openWebView(http://game/play?t=TOKEN,1)"));
  ASSERT_EQ(sdk.requests().size(), 1);
  EXPECT_EQ(sdk.requests()[0].method, "POST");
  EXPECT_EQ(sdk.requests()[0].target,
            "/sdk/v1/login?appid=g7&gameid=3&channel=kavrel&sessionid=session-SECRET&userid=5000000001&sdkversion=2");
  EXPECT_THAT(log, HasSubstr("X5NetWork::login >>> /sdk/v1/login"));
  EXPECT_THAT(log, HasSubstr("X5NetWork::onLoginResponse >>> code=0"));
  // The session key and the client id both contain this word, so one search covers the two of
  // them.
  EXPECT_THAT(log, Not(HasSubstr("SECRET")));
  EXPECT_THAT(log, Not(HasSubstr("TOKEN")));

  // The client id of the login goes with each payment.
  sdk.answer({.body = R"({"code":0,"newCoin":40})"});
  page("confirmBuy");
  EXPECT_THAT(sdk.requests().back().target, HasSubstr("clientId=CLIENT-SECRET"));
}

TEST_F(WebGame, AFailedOrUnknownLoginOpensNothing) {
  for (const char* body : {R"({"code":3})", "", "not json"}) {
    sdk.answer({.body = body});
    X5WebViewUtil::getInstance()->login("g7");
    support::finishTransfers();
  }
  // An id missing from the configuration; no answer is scripted for it.
  X5WebViewUtil::getInstance()->login("no-such-game");
  support::finishTransfers();
  // Nothing empties the list between the logins, so this one check covers all four.
  EXPECT_THAT(java, ElementsAre());
  EXPECT_FALSE(X5WebViewUtil::getInstance()->isWebViewOpen());
}

TEST_F(WebGame, TheCommandsThatAnswerAtOnce) {
  // The balance is 4294967303, and the page is told 7 below: its low 32 bits.
  models().getUserModel()->updateMyCoin((std::uint64_t{1} << 32) + 7);
  int shopsOpened = 0;
  const auto listening =
      engine::events().listen(NTF_OPEN_SHOP_WINDOW.name, [&](const engine::Payload&) { ++shopsOpened; });

  EXPECT_THAT(page("getVersion", "", "1"), ElementsAre(R"(callVantoComplete({"code":0,"err":"无","version":2},1))"));
  EXPECT_THAT(page("getCoin", "", "2"), ElementsAre(R"(callVantoComplete({"code":0,"err":"无","coin":7},2))"));
  EXPECT_THAT(page("showCoinStore", "", "3"),
              ElementsAre("openCoinShop()", R"(callVantoComplete({"code":0,"err":"无"},3))"));
  EXPECT_EQ(shopsOpened, 1);
  X5WebViewUtil::getInstance()->closeCoinShop();
  // The second close finds the shop closed already and makes no Java call, so a single
  // "showWebView()" is expected.
  X5WebViewUtil::getInstance()->closeCoinShop();
  EXPECT_THAT(std::exchange(java, {}), ElementsAre("showWebView()"));
  // Closing a page that is not open still answers, but does not reach the Java side.
  EXPECT_THAT(page("closeWeb", "", "4"), ElementsAre(R"(callVantoComplete({"code":0,"err":"无"},4))"));
  // An unknown command gets no answer at all, not even an error.
  EXPECT_THAT(page("dance", "", "5"), ElementsAre());
  EXPECT_TRUE(sdk.requests().empty());
}

TEST_F(WebGame, PayingWithCoins) {
  logIn();
  sdk.answer({.body = R"({"code":0,"msg":"确认支付100星柚币?"})"});
  // A pre-payment that succeeds shows the server's message in a dialog and leaves the page's
  // command unanswered; the payment itself waits for "confirmBuy".
  EXPECT_THAT(page("payInCoin", R"({"prepayId":"P1"})"), ElementsAre("showDialog(确认支付100星柚币?)"));
  EXPECT_THAT(sdk.requests().back().target, HasSubstr("/sdk/v1/coin/prepay?clientId=CLIENT-SECRET&prepayId=P1"));

  // The payment uses the prepay id kept from the pre-payment; a missing "newCoin" reads as 0.
  sdk.answer({.body = R"({"code":0})"});
  // The page hears of the new balance before its command is answered, and the list checks that
  // order.
  EXPECT_THAT(page("confirmBuy", "", "9"),
              ElementsAre(R"(callJs(coinNumChange,{"newCoin":0}))", R"(callVantoComplete({"code":0,"err":""},9))"));
  EXPECT_THAT(sdk.requests().back().target, HasSubstr("/sdk/v1/coin/pay?clientId=CLIENT-SECRET&prepayId=P1"));
  EXPECT_EQ(models().getUserModel()->getMyUserInfo().coin, 0);
  // Nor does a balance below nothing turn round into billions.
  sdk.answer({.body = R"({"code":0,"newCoin":-40})"});
  // Taken as an unsigned 32-bit number, -40 would read 4294967256; both the page and the user's
  // model get 0.
  EXPECT_THAT(page("confirmBuy", "", "9"),
              ElementsAre(R"(callJs(coinNumChange,{"newCoin":0}))", R"(callVantoComplete({"code":0,"err":""},9))"));
  EXPECT_EQ(models().getUserModel()->getMyUserInfo().coin, 0);

  // A refusal is passed to the page as the server wrote it.
  const std::string refusal = R"({"msg":"余额不足", "code":12})";
  sdk.answer({.body = refusal});
  // The refusal has "msg" first and a space after the comma, unlike the answers built by the
  // client, so parsing and writing it again would probably show here.
  EXPECT_THAT(page("payInCoin", R"({"prepayId":"P2"})", "10"), ElementsAre("callVantoComplete(" + refusal + ",10)"));
}

TEST_F(WebGame, PayingWithMoneyGoesToTheWeChatKit) {
  logIn();
  sdk.answer({.body = R"({"code":0,"partnerid":"pa","noncestr":"no","package":"pk","prepayid":"pr",
                          "timestamp":1717387200,"sign":"SIGN"})"});
  // The timestamp arrives as a JSON number and must reach the kit as plain digits. The page is
  // answered as soon as the kit has been called.
  EXPECT_THAT(page("payInRMB", R"({"prepayId":"M1"})", "11"),
              ElementsAre("doSdkPay(pa,no,pk,pr,1717387200,SIGN)", R"(callVantoComplete({"code":0,"err":""},11))"));
  EXPECT_THAT(sdk.requests().back().target,
              HasSubstr("/sdk/v2/money/pay?clientId=CLIENT-SECRET&prepayId=M1&purchaseMethod=13&appid="));
  EXPECT_THAT(log, Not(HasSubstr("SIGN")));
}

TEST_F(WebGame, CommandsAreReusedOnceAnswered) {
  logIn();
  X5WebViewUtil* web = X5WebViewUtil::getInstance();
  // A failed request leaves its command unanswered, so it is not reused.
  sdk.answer({.status = 500});
  page("payInCoin", R"({"prepayId":"P"})", "a");
  EXPECT_THAT(java, ElementsAre());
  // This command is taken but given nothing to run, so it stays in use and the next call must
  // return another.
  X5Command* stuck = web->getFreeCommand();
  X5Command* first = web->getFreeCommand();
  EXPECT_NE(stuck, first);
  // "getVersion" is answered at once, which frees the command for the next call.
  first->exe("getVersion", "", "b");
  X5Command* second = web->getFreeCommand();
  EXPECT_EQ(second, first);
  // An unknown command is never answered, so this one stays taken and the third must differ from
  // both before it.
  second->exe("dance", "", "c");
  X5Command* third = web->getFreeCommand();
  EXPECT_NE(third, first);
  EXPECT_NE(third, stuck);
  third->exe("getVersion", "", "d");
  EXPECT_EQ(web->getFreeCommand(), third);
}

}  // namespace
