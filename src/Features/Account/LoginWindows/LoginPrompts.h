// The small dialogs that ask the player to log in, to update the game or to leave the guest account.
#pragma once

#include "UI/Dialogs/BaseDialog.h"

/// Only its buttons close it.
/// A login that the player asked for, so that he hears when the kit stays silent.
void askToLogIn();

class LoginFeedBackDialog : public BaseDialog {
 public:
  using BaseDialog::BaseDialog;
  /// Null for a number that is no LoginFeedbackId.
  static RefPtr<LoginFeedBackDialog> forId(int id);

 private:
  void onTouchBlank() override {}
  void onPressKeyBack() override {}
};

/// A guest has tried to change the profile.
class UpgradePromptDialog : public BaseDialog {
 public:
  UpgradePromptDialog();

 private:
  void onButtonClick(BTN_TYPE type) override;
};

/// The server no longer admits this version, so there is no way past this dialog.
class UpdatePromptDialog : public BaseDialog {
 public:
  UpdatePromptDialog();

 private:
  void onButtonClick(BTN_TYPE type) override;
};

/// Warns that another login forfeits the guest account.
class RemaindDialog : public BoxDialog {
 public:
  RemaindDialog();

 private:
  void confirm();
  void onClose() override;
  void onTouchBlank() override {}
};
