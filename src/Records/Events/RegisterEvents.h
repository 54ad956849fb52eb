// Events of registering an account, of upgrading a guest's, and of registering the player's real name.
#pragma once

#include "Records/AccountForms.h"
#include "Records/ErrorNotice.h"
#include "Records/Event.h"

// Phone registration: a code, the verification, the commit with the real name.
inline constexpr Event<std::string> EVT_REGISTER_VERIFYCODR{"EVT_REGISTER_VERIFYCODR"};  // the phone
inline constexpr Event<PHONEVERIFY> EVT_REGISTER_VERIFY{"EVT_REGISTER_VERIFY"};
inline constexpr Event<REALNAMESUBMIT> EVT_REGISTER_COMMIT{"EVT_REGISTER_COMMIT"};
inline constexpr Event<ACCOUNTREGISTER> EVT_REGISTER{"EVT_REGISTER"};
inline constexpr Event<> NTF_REGISTER_BEGIN{"NTF_REGISTER_BEGIN"};
inline constexpr Event<ACCOUNTREGISTERFAILED> NTF_REGISTER_FAILED{"NTF_REGISTER_FAILED"};
inline constexpr Event<> NTF_REGISTER_FINISH{"NTF_REGISTER_FINISH"};

// The guest upgrade, the same steps on the guest's account.
inline constexpr Event<std::string> EVT_GUESTUPGRADE_VERIFYCODR{"EVT_GUESTUPGRADE_VERIFYCODR"};  // the phone
inline constexpr Event<PHONEVERIFY> EVT_GUESTUPGRADE_VERIFY{"EVT_GUESTUPGRADE_VERIFY"};
inline constexpr Event<REALNAMESUBMIT> EVT_GUESTUPGRADE_COMMIT{"EVT_GUESTUPGRADE_COMMIT"};
inline constexpr Event<ACCOUNTREGISTER> EVT_GUEST_UPGRADE{"EVT_GUEST_UPGRADE"};
inline constexpr Event<> NTF_GUEST_UPGRADE_BEGIN{"NTF_GUEST_UPGRADE_BEGIN"};
inline constexpr Event<std::string> NTF_GUEST_UPGRADE_VALIDATE_FALIED{"NTF_GUEST_UPGRADE_VALIDATE_FALIED"};
inline constexpr Event<ACCOUNTREGISTERFAILED> NTF_GUEST_UPGRADE_FAILED{"NTF_GUEST_UPGRADE_FAILED"};
inline constexpr Event<> NTF_HIDE_REGISTER_ACCOUNT{"NTF_HIDE_REGISTER_ACCOUNT"};
/// The registration or the upgrade form has left the screen: a verification still on its way leads nowhere.
inline constexpr Event<> EVT_REGISTER_FORM_CLOSED{"EVT_REGISTER_FORM_CLOSED"};
inline constexpr Event<> EVT_UPGRADE_FORM_CLOSED{"EVT_UPGRADE_FORM_CLOSED"};

// Real name.
inline constexpr Event<REALNAMESUBMIT> EVT_SEND_REAL_NAME{"EVT_SEND_REAL_NAME"};
inline constexpr Event<> NTF_SEND_REAL_NAME_BEGIN{"NTF_SEND_REAL_NAME_BEGIN"};
inline constexpr Event<> NTF_SEND_REAL_NAME_FINISH{"NTF_SEND_REAL_NAME_FINISH"};
inline constexpr Event<ErrorNotice> NTF_SEND_REAL_NAME_FAILED{"NTF_SEND_REAL_NAME_FAILED"};
inline constexpr Event<> NTF_GET_REAL_NAME_INFO_FINISH{"NTF_GET_REAL_NAME_INFO_FINISH"};
inline constexpr Event<ErrorNotice> NTF_GET_REAL_NAME_INFO_FAILED{"NTF_GET_REAL_NAME_INFO_FAILED"};
inline constexpr Event<> NTF_CLOSE_REAL_NAME_DIALOG{"NTF_CLOSE_REAL_NAME_DIALOG"};
inline constexpr Event<> NTF_REALNAME_CLOSE_CONFIRM{"NTF_REALNAME_CLOSE_CONFIRM"};
inline constexpr Event<> NTF_SHOW_REAL_NAME_INFO{"NTF_SHOW_REAL_NAME_INFO"};
inline constexpr Event<> NTF_CLOSE_REAL_NAME_INFO{"NTF_CLOSE_REAL_NAME_INFO"};
