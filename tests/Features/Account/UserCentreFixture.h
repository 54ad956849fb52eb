// The player logged in against the stand-ins, with the user centre one tap on the head away.
#pragma once

#include "Features/Account/UserCenter/UserCenterLayer.h"
#include "Features/Account/UserCenter/UserInfoPage.h"
#include "Models/AppModel.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Host/Input.h"
#include "Platform/Engine/Widgets/EditBox.h"
#include "Support/Servers/OnlineTest.h"
#include "UI/Messages/WaitingLayer.h"
#include "UI/Players/Head.h"

class UserCentre : public support::OnlineTest {
 protected:
  static UserModel& users() { return *models().getUserModel(); }

  UserCenterLayer* centre() const { return top<UserCenterLayer>(); }
  UserInfoPage* info() const { return top<UserInfoPage>(); }
  static bool isWaiting() { return WaitingLayer::sharedInstance()->isShowing(); }

  /// By the head of the player panel, as a player opens it.
  void openCentre() {
    tap(top<Head>());
    until([this] { return centre() != nullptr; }, "the user centre");
    wait(0.5);
  }

  /// "修改" unless the box is open already, the name typed anew and a gender ticked.
  void editProfile(std::string_view nickname, int gender) {
    if (!info()->isEditing()) tap("修改");
    wait(0.2f);
    tap(info()->nicknameBox());
    info()->nicknameBox()->setText("");
    if (!nickname.empty()) type(nickname);
    tap(info()->genderBox(gender));
    wait(0.2f);
  }
};
