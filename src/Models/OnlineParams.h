// The parameters that the web server sets at run time through its online variables.
#pragma once

#include <string>
#include <vector>

#include "Models/AppOnlineVarsDelegate.h"

class OnlineParams : public AppOnlineVarsDelegate {
 public:
  OnlineParams() { initialize(); }
  /// Starts afresh from what is stored.
  void initialize();
  void onCheckVarsFinish(bool changed, const OnlineVars& vars) override;

  /// A new installation is in review until the server stops naming this version; then never again.
  bool inReview() const { return inReview_; }
  void setReviewFalse();

  bool isShowBuyChest() const { return readParamBool("show_buy_chest"); }
  bool isShowBet() const { return readParamBool("show_bet"); }
  bool isShowAttached() const { return readParamBool("show_small_game"); }
  bool isShowPrivyGame() const { return readParamBool("privy_game"); }
  std::string getFAQ() const { return readParamString("common_problem"); }

  /// The server's notice, else the last one seen.
  std::string getNoticePanel() const;
  /// The very first notice does not count as new.
  bool hasNewNoticePanel() const;
  void saveNoticePanel() const;

  /// One of the server's templates at random, else that of the settings.
  std::string getTemplateRedirectLink() const;
  /// A link to share: a template with the query in place of its first "%s".
  std::string getDynamicRedirectLink(const std::string& action, const std::string& data = "") const;

  static bool isIPv6Enabled();

 private:
  std::string readParamString(const std::string& name) const;
  int readParamInt(const std::string& name) const;
  bool readParamBool(const std::string& name) const { return readParamInt(name) > 0; }
  /// Whether the value contains `part`.
  bool readParamBool(const std::string& name, const std::string& part) const;
  std::vector<std::string> readParamListString(const std::string& name) const;

  OnlineVars vars_;
  bool inReview_ = true;
  std::string notice_;
};

/// The run's parameters, to which `app->onlineParams` points.
OnlineParams& onlineParams();
