// What the online-variables client tells about its checks.
#pragma once

#include <map>
#include <string>

using OnlineVars = std::map<std::string, std::string>;

/// Hears exactly one of these for each check.
class AppOnlineVarsDelegate {
 public:
  virtual ~AppOnlineVarsDelegate() = default;
  virtual void onCheckVarsError(const std::string& /*message*/) {}
  virtual void onCheckVarsFailed(int /*code*/) {}
  /// `vars` is the client's whole current set, also when nothing has changed.
  virtual void onCheckVarsFinish(bool /*changed*/, const OnlineVars& /*vars*/) {}
};
