// Named texts that a server publishes to steer the client. The last list is kept for the next start.
#pragma once

#include <ctime>
#include <map>
#include <string>

namespace engine {
struct HttpResponse;
}
class JsonObject;

using OnlineVars = std::map<std::string, std::string>;

/// Hears exactly one of these for each check.
class AppOnlineVarsDelegate {
 public:
  virtual ~AppOnlineVarsDelegate() = default;
  /// No answer could be read.
  virtual void onCheckVarsError(const std::string& /*why*/) {}
  /// The server refused.
  virtual void onCheckVarsFailed(int /*code*/) {}
  virtual void onCheckVarsFinish(bool /*changed*/, const OnlineVars& /*variables*/) {}
};

class AppOnlineVars {
 public:
  static AppOnlineVars* getInstance();

  /// Loads the stored list. The delegate is not owned.
  void doInit(int gameId, std::string channel, AppOnlineVarsDelegate* delegate);
  /// Without `force`, asks at most every 15 minutes.
  void doCheckVars(bool force);
  /// Empty when there is none.
  std::string doReadVar(const std::string& name) const;

 private:
  void doReloadVars(int version, const std::string& listText);
  void doSendCheckRequest();
  void onHttpResponse(const engine::HttpResponse& response);
  bool adoptNewList(const JsonObject& reply);

  int gameId_ = 0;
  std::string channel_;
  AppOnlineVarsDelegate nobody_;
  AppOnlineVarsDelegate* delegate_ = &nobody_;
  int version_ = 0;
  OnlineVars variables_;
  bool pending_ = false;
  std::time_t lastCheck_ = 0;
};
