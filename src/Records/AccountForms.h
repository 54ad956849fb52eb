// What the registration, guest-upgrade and real-name forms send, and what their controllers answer.
#pragma once

#include <string>

#include "Records/Event.h"

/// The second step of a phone registration or upgrade: the number, the chosen password and the SMS code.
struct PHONEVERIFY {
  std::string telnum;
  std::string password;
  std::string code;
  static constexpr auto keys() {
    return std::tuple(key("telnum", &PHONEVERIFY::telnum), key("password", &PHONEVERIFY::password),
                      key("code", &PHONEVERIFY::code));
  }
};

/// The real-name form's fields, and for the last step of a registration or upgrade the verified phone.
struct REALNAMESUBMIT {
  std::string userid;    ///< The identity card's number.
  std::string username;  ///< The full name.
  std::string telnum;
  std::string authcode;
  static constexpr auto keys() {
    return std::tuple(key("userid", &REALNAMESUBMIT::userid), key("username", &REALNAMESUBMIT::username),
                      key("telnum", &REALNAMESUBMIT::telnum), key("authcode", &REALNAMESUBMIT::authcode));
  }
};

/// Which step the real-name form finishes.
namespace RealNameFormType {
inline constexpr int Plain = 0;
inline constexpr int Register = 1;
inline constexpr int Upgrade = 2;
}  // namespace RealNameFormType

/// Opens the real-name form; without it the form is the plain registration of a name.
struct REALNAMEFORM {
  std::string telNum;
  std::string authCode;
  int type = RealNameFormType::Plain;
  static constexpr auto keys() {
    return std::tuple(optionalKey("telNum", &REALNAMEFORM::telNum), optionalKey("authCode", &REALNAMEFORM::authCode),
                      key("type", &REALNAMEFORM::type, 0, 2));
  }
};

/// A registration or upgrade by account name, which no view of this edition offers.
struct ACCOUNTREGISTER {
  std::string username;
  std::string password;
  std::string email;
  bool agree = false;
  static constexpr auto keys() {
    return std::tuple(key("username", &ACCOUNTREGISTER::username), key("password", &ACCOUNTREGISTER::password),
                      optionalKey("email", &ACCOUNTREGISTER::email), optionalKey("agree", &ACCOUNTREGISTER::agree));
  }
};

struct ACCOUNTREGISTERFAILED {
  int code = 0;
  std::string message;
  std::string username;
  std::string password;
  std::string email;
  static constexpr auto keys() {
    return std::tuple(key("code", &ACCOUNTREGISTERFAILED::code), key("message", &ACCOUNTREGISTERFAILED::message),
                      key("username", &ACCOUNTREGISTERFAILED::username),
                      key("password", &ACCOUNTREGISTERFAILED::password), key("email", &ACCOUNTREGISTERFAILED::email));
  }
};

/// What the phone dialogs send: the account, the phone number, the SMS code and a new password; each dialog
/// fills the fields that its request needs.
struct ZZMOBILE {
  std::string accountName;
  std::string mobile;
  std::string verifyCode;
  std::string password;
  static constexpr auto keys() {
    return std::tuple(optionalKey("accountName", &ZZMOBILE::accountName), optionalKey("mobile", &ZZMOBILE::mobile),
                      optionalKey("verifyCode", &ZZMOBILE::verifyCode), optionalKey("password", &ZZMOBILE::password));
  }
};

/// The same for the e-mail dialogs.
struct ZZEMAILBOX {
  std::string accountName;
  std::string email;
  std::string verifyCode;
  std::string password;
  static constexpr auto keys() {
    return std::tuple(optionalKey("accountName", &ZZEMAILBOX::accountName), optionalKey("email", &ZZEMAILBOX::email),
                      optionalKey("verifyCode", &ZZEMAILBOX::verifyCode),
                      optionalKey("password", &ZZEMAILBOX::password));
  }
};

/// The protected actions of the account-safety page, for the security check.
namespace SafetyAction {
inline constexpr int BindMobile = 1;
inline constexpr int ChangeMobile = 2;
inline constexpr int BindEmail = 3;
inline constexpr int UnbindEmail = 4;
inline constexpr int ChangePassword = 5;
inline constexpr int SetUpUserName = 6;
/// Only for the choice between the ways of proof.
inline constexpr int RecoverPassword = -1;
}  // namespace SafetyAction

namespace VerifyType {
inline constexpr int Mobile = 1;
inline constexpr int Email = 2;
}  // namespace VerifyType

/// The way of proof that the player chose for a protected action.
struct VERIFYSELECTION {
  int action = 0;
  int verifyType = 0;
  std::string address;
  static constexpr auto keys() {
    return std::tuple(key("action", &VERIFYSELECTION::action), key("verifyType", &VERIFYSELECTION::verifyType, 1, 2),
                      key("address", &VERIFYSELECTION::address));
  }
};
