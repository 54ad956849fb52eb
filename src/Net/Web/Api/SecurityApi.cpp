// An account's safety check, the changes that it unlocks, and the recovery of a password.
#include "Net/Web/Api/Operation.h"
#include "Records/Web/Security.h"

namespace {

struct AccountPrecheckCommand {
  static constexpr Endpoint endpoint{Post, "/account/safety/precheck", OffersOptions | Confidential};
  static void parseResult(JsonObject json, AccountPrecheckResult& out) {
    out.safetytoken = json.text("safetytoken");
    out.verifytoken = json.text("verifytoken");
    out.safetytype = json.code("safetytype");
    out.action = json.code("action");
  }
};

struct AccountVerifyCodeCommand {
  static constexpr Endpoint endpoint{Get, "/account/safety/verifycode", OffersOptions | Confidential};
  static void parseResult(JsonObject json, AccountVerifyCodeResult& out) { out.verifycode = json.text("verifycode"); }
};

struct AccountVerifyCommand {
  static constexpr Endpoint endpoint{Post, "/account/safety/verify", OffersOptions | Confidential};
  static void parseResult(JsonObject json, AccountVerifyResult& out) { out.safetytoken = json.text("safetytoken"); }
};

struct AccountModifyPasswordCommand {
  static constexpr Endpoint endpoint{Post, "/account/password/modify", OffersOptions | Confidential};
};

struct AccountSetupRefIdCommand {
  static constexpr Endpoint endpoint{Post, "/account/refid/setup", OffersOptions | Confidential};
};

struct MobileBoxBindVerifyCodeCommand {
  static constexpr Endpoint endpoint{Get, "/account/mobile/bind/verifycode", CodeOptional | Confidential};
};

struct MobileBoxBindValidateCommand {
  static constexpr Endpoint endpoint{Post, "/account/mobile/bind", CodeOptional | Confidential};
  static void parseResult(JsonObject json, MobileBoxBindValidateResult& out) {
    out.mobile = json.text("mobile");
    out.time = json.seconds("time");
  }
};

struct EmailBoxBindVerifyCodeCommand {
  static constexpr Endpoint endpoint{Get, "/account/email/bind/verifycode", CodeOptional | Confidential};
  static void parseResult(JsonObject json, EmailBoxBindVerifyCodeResult& out) { out.email = json.text("email"); }
};

struct EmailBoxBindValidateCommand {
  static constexpr Endpoint endpoint{Post, "/account/email/bind", CodeOptional | Confidential};
  static void parseResult(JsonObject json, EmailBoxBindValidateResult& out) {
    out.email = json.text("email");
    out.time = json.seconds("time");
  }
};

struct EmailBoxUnBindValidateCommand {
  static constexpr Endpoint endpoint{Post, "/account/email/unbind", CodeOptional | Confidential};
  static void parseResult(JsonObject json, EmailUnbindValidateResult& out) { out.time = json.seconds("time"); }
};

struct MobileBoxFindPWDVerifyCodeCommand {
  static constexpr Endpoint endpoint{Post, "/mobile/findpwd/verifycode", CodeOptional | Confidential};
};

struct MobileBoxPWDValidateCommand {
  static constexpr Endpoint endpoint{Post, "/mobile/findpwd/forgetpwd", CodeOptional | Confidential};
  static void parseResult(JsonObject json, MobileBoxPWDValidateResult& out) {
    out.user = json.text("user");
    out.authcode = json.code("authcode");
    out.telnum = json.text("telnum");
  }
};

struct MobileBoxResetPWDCommand {
  static constexpr Endpoint endpoint{Post, "/mobile/findpwd/resetpwd", CodeOptional | Confidential};
};

struct EmailBoxForgetPWDVerifyCodeCommand {
  static constexpr Endpoint endpoint{Post, "/emailbox/findpwd/verifycode/v2", CodeOptional | Confidential};
  static void parseResult(JsonObject json, EmailBoxForgetPWDVerifyCodeResult& out) { out.email = json.text("email"); }
};

struct EmailBoxForgetPWDCommand {
  static constexpr Endpoint endpoint{Post, "/emailbox/findpwd/forgetpwd/v2", CodeOptional | Confidential};
  static void parseResult(JsonObject json, EmailBoxForgetPWDResult& out) {
    out.email = json.text("email");
    out.user = json.text("user");
    out.authcode = json.code("authcode");
  }
};

struct EmailBoxForgetPWDResetCommand {
  static constexpr Endpoint endpoint{Post, "/emailbox/findpwd/resetpwd/v2", CodeOptional | Confidential};
};

}  // namespace

bool WebManager::doAccountPrecheck(int action, WebCallback<AccountPrecheckResult> done) {
  return send<AccountPrecheckCommand>({{"action", action}}, done);
}

bool WebManager::doAccountSafetyVerifyCode(int verifytype, Text verifytoken,
                                           WebCallback<AccountVerifyCodeResult> done) {
  return send<AccountVerifyCodeCommand>({{"verifytype", verifytype}, {"verifytoken", verifytoken}}, done);
}

bool WebManager::doAccountSafetyVerify(Text verifycode, Text verifytoken, WebCallback<AccountVerifyResult> done) {
  return send<AccountVerifyCommand>({{"verifycode", verifycode}, {"verifytoken", verifytoken}}, done);
}

bool WebManager::doAccountModifyPassword(Text password, Text safetytoken, WebCallback<WebResult> done) {
  return send<AccountModifyPasswordCommand>({{"password", password}, {"safetytoken", safetytoken}}, done);
}

bool WebManager::doAccountSetupRefId(Text refid, Text password, Text safetytoken, WebCallback<WebResult> done) {
  return send<AccountSetupRefIdCommand>({{"refid", refid}, {"password", password}, {"safetytoken", safetytoken}}, done);
}

bool WebManager::doGetMobileBindVerifyCode(Text mobile, Text safetytoken, WebCallback<WebResult> done) {
  return send<MobileBoxBindVerifyCodeCommand>({{"mobile", mobile}, {"safetytoken", safetytoken}}, done);
}

bool WebManager::doGetMobileBindValidate(Text mobile, Text verifycode, Text safetytoken,
                                         WebCallback<MobileBoxBindValidateResult> done) {
  return send<MobileBoxBindValidateCommand>(
      {{"mobile", mobile}, {"verifycode", verifycode}, {"safetytoken", safetytoken}}, done);
}

bool WebManager::doGetEmailBindVerifyCode(Text email, Text safetytoken,
                                          WebCallback<EmailBoxBindVerifyCodeResult> done) {
  return send<EmailBoxBindVerifyCodeCommand>({{"email", email}, {"safetytoken", safetytoken}}, done);
}

bool WebManager::doGetEmailBindValidate(Text email, Text verifycode, Text safetytoken,
                                        WebCallback<EmailBoxBindValidateResult> done) {
  return send<EmailBoxBindValidateCommand>({{"email", email}, {"verifycode", verifycode}, {"safetytoken", safetytoken}},
                                           done);
}

bool WebManager::doGetEmailUnBindValidate(Text safetytoken, WebCallback<EmailUnbindValidateResult> done) {
  return send<EmailBoxUnBindValidateCommand>({{"safetytoken", safetytoken}}, done);
}

bool WebManager::doGetMobileFindPWDVerifyCode(Text telnum, WebCallback<WebResult> done) {
  return send<MobileBoxFindPWDVerifyCodeCommand>({{"telnum", telnum}}, done);
}

bool WebManager::doGetMobilePWDValidate(Text telnum, Text verifycode, WebCallback<MobileBoxPWDValidateResult> done) {
  return send<MobileBoxPWDValidateCommand>({{"telnum", telnum}, {"verifycode", verifycode}}, done);
}

bool WebManager::doGetMobileResetPWDValidate(Text telnum, Text newpwd, Text authcode, WebCallback<WebResult> done) {
  return send<MobileBoxResetPWDCommand>({{"telnum", telnum}, {"newpwd", newpwd}, {"authcode", authcode}}, done);
}

bool WebManager::doGetEmailForgetPWDVerifyCode(Text emailbox, WebCallback<EmailBoxForgetPWDVerifyCodeResult> done) {
  return send<EmailBoxForgetPWDVerifyCodeCommand>({{"emailbox", emailbox}}, done);
}

bool WebManager::doGetEmailPWDValidate(Text emailbox, Text verifycode, WebCallback<EmailBoxForgetPWDResult> done) {
  return send<EmailBoxForgetPWDCommand>({{"emailbox", emailbox}, {"verifycode", verifycode}}, done);
}

bool WebManager::doGetEmailPWDReset(Text emailbox, Text newpwd, Text authcode, WebCallback<WebResult> done) {
  return send<EmailBoxForgetPWDResetCommand>({{"emailbox", emailbox}, {"newpwd", newpwd}, {"authcode", authcode}},
                                             done);
}
