// The small windows round a login: the greeting after an account login, the guest's welcome with its
// offer to upgrade, and the notice that this edition takes only the firm's accounts.
#pragma once

#include "Core/CommonWindowMediator.h"
#include "UI/Dialogs/BaseDialog.h"

/// Closes itself after two seconds.
class LoginFinishCueLayer : public BoxDialog {
 public:
  LoginFinishCueLayer();

 private:
  void onClose() override;
};

class LoginFinishMediator : public CommonWindowMediator {
 public:
  static constexpr char NAME[] = "LoginFinishMediator";

 private:
  void onOpen() override { cue_.open(); }

  WindowSlot<LoginFinishCueLayer> cue_{this, LAYER_TIP};
};

class WelcomeGuestLayer : public BoxDialog {
 public:
  WelcomeGuestLayer();

 private:
  void onClose() override;
  void onTouchBlank() override {}
};

/// At most once a run and once a calendar day, for a guest on the home.
class WelcomeGuestMediator : public CommonWindowMediator {
 public:
  static constexpr char NAME[] = "WelcomeGuestMediator";
  static constexpr char OPEN_DATE_KEY[] = "welcome_guest_open_date";

  static bool checkCanOpen();
  static void saveTodayOpened();

 private:
  void addObserver() override;
  void onRegister() override { doWelcomeGuest(); }
  void doWelcomeGuest();
  void onOpen() override;
  void onClose() override;

  WindowSlot<WelcomeGuestLayer> window_{this};
};

/// The Back key does nothing.
class UseCommonVersionDialog : public BaseDialog {
 public:
  UseCommonVersionDialog();

 private:
  void onButtonClick(BTN_TYPE type) override;
};

class UseCommonVersionMediator : public CommonWindowMediator {
 public:
  static constexpr char NAME[] = "UseCommonVersionMediator";

 private:
  void onOpen() override { dialog_.open(); }

  WindowSlot<UseCommonVersionDialog> dialog_{this};
};
