// What a login does to the models, and what it asks of the other features.
#pragma once

#include <string>

#include "Records/Session.h"
#include "Records/Web/Login.h"

namespace session {

/// Drops what belongs to the former account, before a login of this type.
void forgetAccount(LOGIN_TYPE next);
/// Stores the web server's answer, has every feature fetch its state, and announces the login.
void begin(const LoginResult& result, LOGIN_TYPE type);
/// Offers the own account to the account switcher under this name and password, as its profile and privileges are.
void remember(const std::string& name, const std::string& password);

}  // namespace session
