// The replies about an account's safety check, its bindings and a forgotten password.
#pragma once

#include <string>

#include "Records/Web/WebResult.h"

struct AccountPrecheckResult : WebResult {
  static constexpr int MayProceed = 1;
  static constexpr int MustVerify = 2;

  std::string safetytoken;
  std::string verifytoken;
  int safetytype = 0;
  int action = 0;
};

struct AccountVerifyCodeResult : WebResult {
  std::string verifycode;
};

struct AccountVerifyResult : WebResult {
  std::string safetytoken;
};

struct MobileBoxBindValidateResult : WebResult {
  std::string mobile;
  int time = 0;  ///< Seconds until the binding may change again.
};

struct EmailBoxBindVerifyCodeResult : WebResult {
  std::string email;
};

struct EmailBoxBindValidateResult : WebResult {
  std::string email;
  int time = 0;
};

struct EmailUnbindValidateResult : WebResult {
  int time = 0;
};

struct MobileBoxPWDValidateResult : WebResult {
  std::string user;
  int authcode = 0;  ///< The reset step sends it back as text.
  std::string telnum;
};

struct EmailBoxForgetPWDVerifyCodeResult : WebResult {
  std::string email;
};

struct EmailBoxForgetPWDResult : WebResult {
  std::string email;
  std::string user;
  int authcode = 0;
};
