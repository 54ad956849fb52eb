// What the online-variables client tells about its checks.
#pragma once

#include <map>
#include <string>

class AppOnlineVarsDelegate {
 public:
  using Vars = std::map<std::string, std::string>;

  virtual ~AppOnlineVarsDelegate() = default;
  virtual void onCheckVarsError(const std::string& /*message*/) {}
  virtual void onCheckVarsFailed(int /*code*/) {}
  /// `vars` is the client's whole current set, also when nothing has changed.
  virtual void onCheckVarsFinish(bool /*changed*/, const Vars& /*vars*/) {}
};
