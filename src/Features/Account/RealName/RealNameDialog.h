// The form for the player's real name and identity number, which also finishes a registration or an upgrade.
#pragma once

#include "Records/AccountForms.h"
#include "UI/Dialogs/BaseEditDialog.h"

class RealNameDialog : public BaseEditDialog {
 public:
  static constexpr int NAME = 1, ID = 2;

  explicit RealNameDialog(REALNAMEFORM form = {});

  /// The first rule that the typed name and number break, or nothing.
  static std::string check(std::string_view name, std::string_view id, int formType, bool guest);

 private:
  void submit();
  void onClose() override;

  REALNAMEFORM form_;
};
