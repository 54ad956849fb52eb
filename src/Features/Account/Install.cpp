// The controllers and mediators of logins and profiles.
#include "Core/Registry.h"
#include "Features/Account/Login/LoginController.h"
#include "Features/Account/LoginWindows/LoginManageMediator.h"
#include "Features/Account/Profiles/UserController.h"

void installAccount(Registry& registry) {
  registry.controller<LoginController>();
  registry.controller<UserController>();
  registry.globalMediator<LoginManageMediator>("LoginManageMediator");
}
