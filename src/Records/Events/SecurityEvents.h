// Events of the account's security: the check before a protected action, the proof of identity, the phone and
// e-mail boxes, the password and the one-time user name.
#pragma once

#include "Records/AccountForms.h"
#include "Records/Event.h"

// The account controller. "EVT_ACCOUNT_PRECHECK" with the SafetyAction is in HallEvents.h.
inline constexpr Event<> EVT_ACCOUNT_VERIFYCODE{"EVT_ACCOUNT_VERIFYCODE"};
inline constexpr Event<ZZMOBILE> EVT_ACCOUNT_VERIFYMOBILE{"EVT_ACCOUNT_VERIFYMOBILE"};
inline constexpr Event<ZZEMAILBOX> EVT_ACCOUNT_VERIFYEMAIL{"EVT_ACCOUNT_VERIFYEMAIL"};
inline constexpr Event<VERIFYSELECTION> EVT_SELECT_VERIFYTYPE{"EVT_SELECT_VERIFYTYPE"};
inline constexpr Event<ZZMOBILE> EVT_MOBILE_MODIFYPWD{"EVT_MOBILE_MODIFYPWD"};
inline constexpr Event<ZZEMAILBOX> EVT_EMAILBOX_MODIFYPWD{"EVT_EMAILBOX_MODIFYPWD"};
inline constexpr Event<std::string> EVT_ACCOUNT_SETUPREFID{"EVT_ACCOUNT_SETUPREFID"};  // the user name

// What opens the dialogs of the flow.
inline constexpr Event<int> NTF_SELECT_VERIFYTYPE{"NTF_SELECT_VERIFYTYPE"};                // the SafetyAction
inline constexpr Event<std::string> NTF_ACCOUNT_VERIFYMOBILE{"NTF_ACCOUNT_VERIFYMOBILE"};  // the bound phone
inline constexpr Event<std::string> NTF_ACCOUNT_VERIFYEMAIL{"NTF_ACCOUNT_VERIFYEMAIL"};    // the bound e-mail
inline constexpr Event<> NTF_SHOW_BIND_MOBILEDIALOG{"NTF_SHOW_BIND_MOBILEDIALOG"};
inline constexpr Event<> NTF_MOBILE_MODIFY{"NTF_MOBILE_MODIFY"};
inline constexpr Event<> NTF_SHOW_BIND_EMAILDIALOG{"NTF_SHOW_BIND_EMAILDIALOG"};
inline constexpr Event<ZZMOBILE> NTF_MOBILE_MODIFYPWD{"NTF_MOBILE_MODIFYPWD"};
inline constexpr Event<ZZEMAILBOX> NTF_EMAILBOX_MODIFYPWD{"NTF_EMAILBOX_MODIFYPWD"};
inline constexpr Event<> NTF_SHOW_FINDPWD_MOBILE{"NTF_SHOW_FINDPWD_MOBILE"};
inline constexpr Event<> NTF_SHOW_FINDPWD_EMAIL{"NTF_SHOW_FINDPWD_EMAIL"};
inline constexpr Event<ZZMOBILE> NTF_SHOW_RESETPWD_MOBILE_DIALOG{"NTF_SHOW_RESETPWD_MOBILE_DIALOG"};
inline constexpr Event<ZZEMAILBOX> NTF_SHOW_RESETPWD_EMAIL_DIALOG{"NTF_SHOW_RESETPWD_EMAIL_DIALOG"};
inline constexpr Event<> NTF_MODIFY_USERNAME{"NTF_MODIFY_USERNAME"};
inline constexpr Event<std::string> NTF_MODIFY_USERNAME_CONFIRM{"NTF_MODIFY_USERNAME_CONFIRM"};
/// Sent by the page's upgrade button, which this edition never shows; nothing hears it.
inline constexpr Event<int> NTF_LOGIN_RELATED_DIALOG{"NTF_LOGIN_RELATED_DIALOG"};
/// The real-name entry of the safety page was tapped.
inline constexpr Event<> REALNAME_CLICK{"REALNAME_CLICK"};

// The phone box.
inline constexpr Event<std::string> EVT_MOBILEBOX_BIND_VERIFYCODE{"EVT_MOBILEBOX_BIND_VERIFYCODE"};
inline constexpr Event<ZZMOBILE> EVT_MOBILEBOX_BIND{"EVT_MOBILEBOX_BIND"};
inline constexpr Event<std::string> EVT_MOBILEBOX_FINDPWD_VERIFYCODE{"EVT_MOBILEBOX_FINDPWD_VERIFYCODE"};
inline constexpr Event<ZZMOBILE> EVT_MOBILEBOX_PWD_VALIDATE{"EVT_MOBILEBOX_PWD_VALIDATE"};
inline constexpr Event<ZZMOBILE> EVT_MOBILEBOX_RESETPWD{"EVT_MOBILEBOX_RESETPWD"};
inline constexpr Event<> NTF_MOBILEBOX_BEGIN{"NTF_MOBILEBOX_BEGIN"};
inline constexpr Event<std::string> NTF_MOBILEBOX_FAILED{"NTF_MOBILEBOX_FAILED"};  // what to toast
inline constexpr Event<> NTF_MOBILEBOX_FINISH{"NTF_MOBILEBOX_FINISH"};
/// The free-money page updates its button.
inline constexpr Event<> NTF_UPDATE_BINDINGPHONE_BTN{"NTF_UPDATE_BINDINGPHONE_BTN"};

// The e-mail box.
inline constexpr Event<std::string> EVT_EMAILBOX_BIND_VERIFYCODE{"EVT_EMAILBOX_BIND_VERIFYCODE"};
inline constexpr Event<ZZEMAILBOX> EVT_EMAILBOX_BIND{"EVT_EMAILBOX_BIND"};
inline constexpr Event<> EVT_EMAILBOX_UNBIND{"EVT_EMAILBOX_UNBIND"};
inline constexpr Event<std::string> EVT_EMAILBOX_FORGETPWD_VERIFYCODE{"EVT_EMAILBOX_FORGETPWD_VERIFYCODE"};
inline constexpr Event<ZZEMAILBOX> EVT_EMAILBOX_PWD_VALIDATE{"EVT_EMAILBOX_PWD_VALIDATE"};
inline constexpr Event<ZZEMAILBOX> EVT_EMAILBOX_FORGETPWD_RESET_VALIDATE{"EVT_EMAILBOX_FORGETPWD_RESET_VALIDATE"};
inline constexpr Event<> NTF_EMAILBOX_BEGIN{"NTF_EMAILBOX_BEGIN"};
inline constexpr Event<std::string> NTF_EMAILBOX_FAILED{"NTF_EMAILBOX_FAILED"};  // what to toast
inline constexpr Event<> NTF_EMAILBOX_FINISH{"NTF_EMAILBOX_FINISH"};
/// A code request failed: the binding dialog may ask again at once.
inline constexpr Event<> NTF_VERIFYCODE_COUNTDOWN_END{"NTF_VERIFYCODE_COUNTDOWN_END"};
