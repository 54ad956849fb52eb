/*
 * Runs a web game in the Java side's web view and carries out the commands its page sends. Login
 * fetches the page's address and a client id, which the later payments send to the same base
 * address, so it has to come first. Commands enter at onX5CallVanto, take a free X5Command, and
 * are either answered inside exe or passed to X5NetWork, whose reply handlers finish them later.
 * Those handlers hold plain command pointers, which stay good because commands are reused rather
 * than freed. Paying in coins takes two commands, payInCoin and then confirmBuy, joined by the
 * stored prepayId_.
 */
#include "Net/Web/X5/X5WebViewUtil.h"

#include <fmt/format.h>

#include "Core/Bridge/SdkUtil.h"
#include "Core/EventWrapper.h"
#include "Core/ScreenRequests.h"
#include "Core/Util/WebVariables.h"
#include "Models/AppModel.h"
#include "Models/SideGames/AttachedGameModel.h"
#include "Models/UserModel.h"
#include "Net/Web/Request/Json.h"
#include "Platform/Engine/Base/Log.h"
#include "Platform/Engine/Base/Shared.h"
#include "Platform/Engine/Http/HttpClient.h"
#include "Platform/Java/JavaSide.h"
#include "Platform/Settings/Settings.h"
#include "Records/Edition.h"
#include "Records/Events/HallEvents.h"
#include "Records/Web/Goods.h"

namespace {

constexpr java::Class WEB_VIEW{"com/v9v9/sdk/x5/X5WebViewUtil"};
constexpr int WECHAT_PAY = 13;
constexpr char DONE[] = R"({"code":0,"err":"无"})";
constexpr char PAID[] = R"({"code":0,"err":""})";

/// The reply's object, when the reply is one.
ParsedReply readReply(const engine::HttpResponse& response) {
  ParsedReply reply = response.succeeded && !response.body.empty() ? replyOf(response) : nullptr;
  // Anything but a map becomes a pointer to an empty optional, so that post can dereference the
  // result without a null check.
  return reply && *reply && (*reply)->isMap() ? reply : std::make_shared<const std::optional<engine::Value>>();
}

// Callers take 0 for success, so the -1 fallback makes a reply without a code count as a refusal.
int codeOf(const engine::Value& reply) { return JsonObject(reply).code("code", -1); }

/// Sends at once. Only the path and the result code are logged: the address holds the session, and
/// the replies hold the client id, the game's address and the payment's signature.
void post(const std::string& base, const char* path, const WebVariables& variables, const char* step,
          const char* answerStep, std::function<void(const std::optional<engine::Value>&, const std::string&)> done) {
  engine::log("X5NetWork::{} >>> {}", step, path);
  // Although the method is Post, the variables travel in the address and no body is set.
  engine::HttpRequest request{.url = base + path + "?" + variables.toURLEncodedString(),
                              .method = engine::HttpMethod::Post};
  // The handler may run after post has returned, so it owns `done`. It keeps `answerStep` as a
  // bare pointer, which must outlive the request, as the string literals passed in this file do.
  engine::http().sendImmediate(engine::HttpKind::Reply, std::move(request),
                               [answerStep, done = std::move(done)](const auto& response) {
                                 const ParsedReply reply = readReply(response);
                                 if (!response.body.empty())
                                   engine::log("X5NetWork::{} >>> code={}", answerStep, *reply ? codeOf(**reply) : -1);
                                 // `done` runs for an unusable reply too, with an empty optional;
                                 // login relies on this to take down its waiting sign. The raw
                                 // body goes along so that a refusal can be passed to the page
                                 // unchanged.
                                 done(*reply, response.body);
                               });
}

}  // namespace

X5WebViewUtil::X5WebViewUtil() : network_(std::make_unique<X5NetWork>()) {}
X5WebViewUtil::~X5WebViewUtil() = default;

X5WebViewUtil* X5WebViewUtil::getInstance() { return &engine::shared<X5WebViewUtil>(); }

void X5WebViewUtil::login(const std::string& appId) { network_->login(appId); }

void X5WebViewUtil::openWebView(const std::string& url, int rotate) {
  webViewOpen_ = true;
  WEB_VIEW.call("openWebView", "(Ljava/lang/String;I)V", url, rotate);
}

void X5WebViewUtil::closeWebView() {
  // A second close is dropped here, so the Java side hears of one close for each opening.
  if (!webViewOpen_) return;
  webViewOpen_ = false;
  WEB_VIEW.call("closeWebView", "()V");
}

void X5WebViewUtil::openCoinShop() {
  coinShopOpened_ = true;
  dispatchEvent(NTF_OPEN_SHOP_WINDOW, {SHOP_TYPE::Coins, true});
  WEB_VIEW.call("openCoinShop", "()V");
}

void X5WebViewUtil::closeCoinShop() {
  // The flag limits this to a shop that openCoinShop opened; closing the shop at any other time
  // does not bring the web view forward.
  if (!coinShopOpened_) return;
  coinShopOpened_ = false;
  WEB_VIEW.call("showWebView", "()V");
}

void X5WebViewUtil::showDialog(const std::string& message) {
  engine::log("X5WebViewUtil::showDialog >>> {}", message);
  WEB_VIEW.call("showDialog", "(Ljava/lang/String;)V", message);
}

void X5WebViewUtil::callJs(const std::string& name, const std::string& json) {
  engine::log("X5WebViewUtil::callJs >>> {}___{}", name, json);
  WEB_VIEW.call("callJs", "(Ljava/lang/String;Ljava/lang/String;)V", name, json);
}

void X5WebViewUtil::onCallVantoComplete(const std::string& json, const std::string& callId) {
  engine::log("X5WebViewUtil::onCallVantoComplete >>> {}___{}", json, callId);
  WEB_VIEW.call("callVantoComplete", "(Ljava/lang/String;Ljava/lang/String;)V", json, callId);
}

// Searches from the newest command back and grows the list only when none is answered. The
// returned command still counts as free until exe marks it Running, so run it before asking for
// another. The list may reallocate, but the commands sit behind unique_ptr and keep their
// addresses.
X5Command* X5WebViewUtil::getFreeCommand() {
  for (auto command = commands_.rbegin(); command != commands_.rend(); ++command) {
    if ((*command)->canReusing()) return command->get();
  }
  commands_.push_back(std::make_unique<X5Command>());
  engine::log("commands.length = {}", commands_.size());
  return commands_.back().get();
}

void X5WebViewUtil::coinPrepay(const std::string& prepayId, X5Command* command) {
  network_->coinPrepay(prepayId, command);
}

void X5WebViewUtil::coinPay(X5Command* command) { network_->coinPay(command); }

void X5WebViewUtil::moneyPay(int payType, const std::string& prepayId, X5Command* command) {
  network_->moneyPay(payType, prepayId, command);
}

void X5WebViewUtil::onCallVanto(const std::string& name, const std::string& params, const std::string& callId) {
  engine::log("X5WebViewUtil::onCallVanto >>> {}___{}___{}", name, params, callId);
  getFreeCommand()->exe(name, params, callId);
}

void onX5CallVanto(const std::string& name, const std::string& params, const std::string& callId) {
  X5WebViewUtil::getInstance()->onCallVanto(name, params, callId);
}

void X5Command::exe(const std::string& name, const std::string& params, const std::string& callId) {
  name_ = name;
  params_ = params;
  // Kept because the answer may be sent from a network reply, long after the caller's strings are
  // gone.
  callId_ = callId;
  // Set before the branches: several of them answer at once, and setting it afterwards would
  // overwrite Answered and keep the command from being reused.
  state_ = State::Running;
  X5WebViewUtil* web = X5WebViewUtil::getInstance();
  // Gives an empty string when the parameters do not parse; the payment request is then sent with
  // that.
  auto prepayId = [&params] {
    const auto parsed = parseReply(params);
    return parsed ? JsonObject(*parsed).text("prepayId") : std::string();
  };
  if (name == "getVersion") {
    // Doubled braces print as single ones, so with VERSION at 2 the answer ends in "version":2}.
    echoX5(fmt::format(R"({{"code":0,"err":"无","version":{}}})", web->getVersion()));
  } else if (name == "getCoin") {
    const auto coins = static_cast<std::int32_t>(models().getUserModel()->getMyUserInfo().coin);
    echoX5(fmt::format(R"({{"code":0,"err":"无","coin":{}}})", coins));
  } else if (name == "showCoinStore") {
    // The page is answered as soon as the shop is asked for, not when the player leaves it.
    web->openCoinShop();
    echoX5(DONE);
  } else if (name == "payInCoin") {
    web->coinPrepay(prepayId(), this);
  } else if (name == "payInRMB") {
    web->moneyPay(WECHAT_PAY, prepayId(), this);
  } else if (name == "confirmBuy") {
    // Takes no id from the parameters: coinPay uses the prepayId_ stored by the latest prepay or
    // money payment.
    web->coinPay(this);
  } else if (name == "closeWeb") {
    web->closeWebView();
    echoX5(DONE);
  }
}

void X5Command::echoX5(const std::string& json) {
  // The id is used before the state changes; once Answered, the command may be handed out again
  // and callId_ overwritten.
  X5WebViewUtil::getInstance()->onCallVantoComplete(json, callId_);
  state_ = State::Answered;
}

void X5NetWork::login(const std::string& appId) {
  showWaiting();
  appId_ = appId;
  // Kept for the payment calls, which build their addresses from it.
  baseUrl_ = models().getAttachedGameModel()->getAttachedH5Info(appId).domain_url;
  const WebVariables variables{{"appid", appId},
                               {"gameid", "3"},
                               {"channel", CHANNEL_TYPE},
                               {"sessionid", models().getSessionKey()},
                               {"userid", std::to_string(models().getUserModel()->getMyUserId())},
                               {"sdkversion", X5WebViewUtil::VERSION}};
  post(baseUrl_, "/sdk/v1/login", variables, "login", "onLoginResponse", [this](const auto& reply, const std::string&) {
    // Comes before the checks so that a failed login also ends the waiting.
    hideWaiting();
    if (!reply || codeOf(*reply) != 0) return;
    const JsonObject json(*reply);
    // Stored before the page opens, since the page's payment commands send it.
    clientId_ = json.text("clientId");
    X5WebViewUtil::getInstance()->openWebView(json.text("gameUrl"), json.code("rotate"));
  });
}

void X5NetWork::coinPrepay(const std::string& prepayId, X5Command* command) {
  prepayId_ = prepayId;
  const WebVariables variables{{"clientId", clientId_}, {"prepayId", prepayId_}};
  post(baseUrl_, "/sdk/v1/coin/prepay", variables, "coinPrepay", "onCoinPrepayResponse",
       [command](const auto& reply, const std::string& body) {
         if (!reply) return;
         // The page receives the server's refusal word for word, and the command is free again.
         if (codeOf(*reply) != 0) return command->echoX5(body);
         X5WebViewUtil::getInstance()->showDialog(JsonObject(*reply).text("msg"));
         // Nothing has been paid yet, so the page gets no answer. The command is released, and the
         // purchase goes on when the page sends confirmBuy as a command of its own.
         command->echoX5WithOutCall();
       });
}

void X5NetWork::coinPay(X5Command* command) {
  const WebVariables variables{{"clientId", clientId_}, {"prepayId", prepayId_}};
  post(baseUrl_, "/sdk/v1/coin/pay", variables, "coinPay", "onCoinPayResponse",
       [command](const auto& reply, const std::string& body) {
         if (!reply) return;
         if (codeOf(*reply) != 0) return command->echoX5(body);
         const std::uint64_t newCoin = JsonObject(*reply).holding("newCoin");
         // The page's script hears the new balance first, then the client's model is updated, and
         // the command's answer goes last.
         X5WebViewUtil::getInstance()->callJs("coinNumChange", fmt::format(R"({{"newCoin":{}}})", newCoin));
         models().getUserModel()->updateMyCoin(newCoin);
         command->echoX5(PAID);
       });
}

void X5NetWork::moneyPay(int payType, const std::string& prepayId, X5Command* command) {
  prepayId_ = prepayId;
  if (payType != WECHAT_PAY) return;
  const WebVariables variables{
      {"clientId", clientId_}, {"prepayId", prepayId_}, {"purchaseMethod", WECHAT_PAY}, {"appid", settings().wxAppId}};
  post(baseUrl_, "/sdk/v2/money/pay", variables, "moneyPay", "onWechatResponse",
       [command](const auto& reply, const std::string& body) {
         if (!reply) return;
         if (codeOf(*reply) != 0) return command->echoX5(body);
         const JsonObject order(*reply);
         WeChatSdkUtil::doSdkPay(order.text("partnerid"), order.text("noncestr"), order.text("package"),
                                 order.text("prepayid"), order.code("timestamp"), order.text("sign"));
         command->echoX5(PAID);
       });
}
