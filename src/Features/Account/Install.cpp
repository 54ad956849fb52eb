// The controllers and mediators of logins and profiles, and the links into them.
#include "Features/Account/Install.h"

#include "Core/Registry.h"
#include "Features/Account/Login/LoginController.h"
#include "Features/Account/LoginWindows/AccountCues.h"
#include "Features/Account/LoginWindows/LoginManageMediator.h"
#include "Features/Account/LoginWindows/LoginPrompts.h"
#include "Features/Account/LoginWindows/SwitchAccountDialog.h"
#include "Features/Account/Profiles/AvatarDialogs.h"
#include "Features/Account/Profiles/ModifyController.h"
#include "Features/Account/Profiles/PersonalInfoLayer.h"
#include "Features/Account/Profiles/UserController.h"
#include "Features/Account/RealName/RealNameController.h"
#include "Features/Account/RealName/RealNameMediator.h"
#include "Features/Account/Register/CueUpgradeMediator.h"
#include "Features/Account/Register/GuestUpgradeController.h"
#include "Features/Account/Register/RegisterController.h"
#include "Features/Account/Register/RegisterDialog.h"
#include "Features/Account/Security/AccountController.h"
#include "Features/Account/Security/AccountSafetyMediator.h"
#include "Features/Account/Security/BoxControllers.h"
#include "Features/Account/UserCenter/UserCenterMediator.h"
#include "Models/AppModel.h"
#include "Models/UserModel.h"
#include "Records/Events/AccountEvents.h"
#include "Records/Events/HallEvents.h"
#include "Records/Events/LinkEvents.h"
#include "Records/Events/LoginEvents.h"

namespace {

/// The banner's button of a player who has not logged in.
constexpr int LOG_IN_BUTTON = 19;

void installLinks(Registry& registry) {
  using enum INNER_TYPE;
  registry.innerLink(UserInfo, [](const ZZINNERLINK& link) {
    if (link.param >= 0 && link.param <= 2) {
      dispatchEvent(NTF_SHOW_USERCENTER, link.param);
    } else if (link.param == 3) {
      dispatchEvent(EVT_SHOW_USERCENTER_BAG);
    } else {
      return false;
    }
    return true;
  });
  registry.innerLink(ToAddress, [](const ZZINNERLINK&) {
    const ZZPERSONALINFO known = models().getUserModel()->getPersonRealInfo();
    if (known.name.empty() && known.phone.empty() && known.address.empty()) {
      dispatchEvent(EVT_GET_PERSONAL_REAL_INFO);
    } else {
      dispatchEvent(NTF_OPEN_PERSONAL_INFO_CONFIRM, known);
    }
    return true;
  });
  registry.innerLink(RealName, [](const ZZINNERLINK&) {
    dispatchEvent(EVT_SHOW_REAL_NAME_INFO);
    return true;
  });
}

}  // namespace

void installAccount(Registry& registry) {
  registry.controller<LoginController>();
  registry.controller<UserController>();
  registry.globalMediator<LoginManageMediator>("LoginManageMediator");
  installLinks(registry);
  registry.hallEntry({.button = LOG_IN_BUTTON, .withoutLogin = true, .action = &askToLogIn});

  // The user centre and the profile: the centre and the face grid live with the hall's navigation.
  registry.controller<ModifyController>();
  registry.mediator<UserCenterMediator>(UserCenterMediator::NAME);
  registry.mediator<SetFaceLayerMediator>(SetFaceLayer::MEDIATOR);
  registry.companion(UserCenterMediator::NAME, CompanionPlace::withNavigation());
  registry.companion(SetFaceLayer::MEDIATOR, CompanionPlace::withNavigation());
  registry.globalMediator<UploadFaceDialogMediator>(UploadFaceDialog::MEDIATOR);
  registry.globalMediator<PersonalInfoMediator>(PersonalInfoLayer::MEDIATOR);
  // The account forms: switching, registration, guest upgrade and real name, and the windows round a login.
  registry.addOn<SwitchAccountDialog>("SwitchAccountDialog");
  registry.controller<RegisterController>();
  registry.controller<GuestUpgradeController>();
  registry.controller<RealNameController>();
  registry.addOn<RegisterDialog>("RegisterDialog");
  registry.addOn<UpgradeDialog>("UpgradeDialog");
  registry.globalMediator<RealNameMediator>(RealNameMediator::NAME);
  registry.globalMediator<RealNameInfoMediator>(RealNameInfoMediator::NAME);
  registry.globalMediator<UseCommonVersionMediator>(UseCommonVersionMediator::NAME);
  // Account security: the check, the proofs, the phone and e-mail boxes and the one-time user name.
  registry.controller<AccountController>();
  registry.controller<MobileBoxController>();
  registry.controller<EmailBoxController>();
  registry.globalMediator<AccountSafetyMediator>(AccountSafetyMediator::NAME);
  // Companions of the home scene, which stay once the home has been seen.
  registry.mediator<CueUpgradeMediator>(CueUpgradeMediator::NAME);
  registry.mediator<LoginFinishMediator>(LoginFinishMediator::NAME);
  registry.mediator<WelcomeGuestMediator>(WelcomeGuestMediator::NAME);
  for (const char* name : {CueUpgradeMediator::NAME, LoginFinishMediator::NAME, WelcomeGuestMediator::NAME}) {
    registry.companion(name, CompanionPlace::afterHome());
  }
  // A guest who has just logged in on the home is welcomed.
  registry.observe({.onLogin = [] { dispatchEvent(EVT_CHECK_WELCOME_GUSET); }});
}
