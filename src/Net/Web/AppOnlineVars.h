// Named texts that a server publishes to steer the client. The last list is kept for the next start.
#pragma once

#include <ctime>
#include <string>

#include "Models/AppOnlineVarsDelegate.h"

namespace engine {
struct HttpResponse;
}
class JsonObject;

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
