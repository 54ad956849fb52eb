// The one chance to choose a user name: the name, then its confirmation.
#pragma once

#include "UI/Dialogs/BaseEditDialog.h"

class ModifyUserNameDialog : public BaseEditDialog {
 public:
  static constexpr int NAME = 1;

  ModifyUserNameDialog();

 private:
  void onMenuClick();
};

/// A tap outside does not close it.
class ModifyUserNameConfirmDialog : public CommonBaseDialog {
 public:
  enum class MENU_TYPE { Confirm = 0, Back = 1 };

  explicit ModifyUserNameConfirmDialog(std::string name);

 private:
  void onMenuClick(MENU_TYPE type);
  void onTouchBlank() override {}

  std::string name_;
};
