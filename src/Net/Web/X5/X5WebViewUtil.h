// The web games: a page in the Java side's web view, which pays through the game's own web API and
// talks to the client by named commands.
#pragma once

#include <memory>
#include <string>
#include <vector>

class X5Command;
class X5NetWork;

/// One for the run. The Java side relays the page's commands to `onCallVanto`.
class X5WebViewUtil {
 public:
  static constexpr int VERSION = 2;

  X5WebViewUtil();
  ~X5WebViewUtil();
  static X5WebViewUtil* getInstance();

  /// Logs in to the web game, and opens its page when that succeeds.
  void login(const std::string& appId);
  void openWebView(const std::string& url, int rotate);
  void closeWebView();
  /// Steps aside for the client's coin shop, which brings the page back when it closes.
  void openCoinShop();
  void closeCoinShop();
  void showDialog(const std::string& message);
  /// Pushes an event to the page's script.
  void callJs(const std::string& name, const std::string& json);
  /// Answers a command of the page.
  void onCallVantoComplete(const std::string& json, const std::string& callId);
  int getVersion() const { return VERSION; }
  bool isWebViewOpen() const { return webViewOpen_; }

  /// An answered command to reuse, or a new one.
  X5Command* getFreeCommand();
  void coinPrepay(const std::string& prepayId, X5Command* command);
  void coinPay(X5Command* command);
  void moneyPay(int payType, const std::string& prepayId, X5Command* command);

  /// What the Java side calls with each command of the page.
  void onCallVanto(const std::string& name, const std::string& params, const std::string& callId);

 private:
  bool webViewOpen_ = false;
  bool coinShopOpened_ = false;
  /// Commands are reused once answered, and never freed.
  std::vector<std::unique_ptr<X5Command>> commands_;
  std::unique_ptr<X5NetWork> network_;
};

/// One command of the page.
class X5Command {
 public:
  enum class State { New, Running, Answered };

  virtual ~X5Command() = default;

  void exe(const std::string& name, const std::string& params, const std::string& callId);
  void echoX5(const std::string& json);
  /// Done, though the page gets no answer.
  void echoX5WithOutCall() { state_ = State::Answered; }
  bool canReusing() const { return state_ == State::Answered; }
  State getState() const { return state_; }

 private:
  std::string name_;
  std::string params_;
  std::string callId_;
  State state_ = State::New;
};

/// The web game's own API, on the domain of the game's configuration.
class X5NetWork {
 public:
  virtual ~X5NetWork() = default;

  void login(const std::string& appId);
  void coinPrepay(const std::string& prepayId, X5Command* command);
  void coinPay(X5Command* command);
  void moneyPay(int payType, const std::string& prepayId, X5Command* command);

 private:
  std::string clientId_;
  std::string prepayId_;
  std::string appId_;
  std::string baseUrl_;
};

/// The export through which the Java side relays the page's commands.
void onX5CallVanto(const std::string& name, const std::string& params, const std::string& callId);
