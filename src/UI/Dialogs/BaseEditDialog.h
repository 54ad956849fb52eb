// The base of the dialogs with input fields, and the checks of what is typed into them.
#pragma once

#include <map>

#include "Platform/Engine/Widgets/EditBox.h"
#include "UI/Dialogs/CommonBaseDialog.h"

struct EditArea {
  enum class Input { Text, Number, Password };

  engine::Size size;
  std::string placeholder;
  int tag = 0;
  /// In characters; 0 is no limit.
  int maxLength = 0;
  std::string icon;
  Input input = Input::Text;
  std::string text;
  bool enabled = true;
  bool whiteBottom = false;
};

/// So that nothing typed is lost by a slip, neither the Back key nor a tap outside closes it.
class BaseEditDialog : public CommonBaseDialog {
 public:
  using CommonBaseDialog::CommonBaseDialog;

  /// The first box made with that tag, or null.
  engine::EditBox* getEditBox(int tag) const;
  /// Empty when there is no such box.
  std::string getEditText(int tag) const;

  // Each shows why it refuses a text. Lengths count bytes.
  static bool validateTelNum(std::string_view text);
  static bool validateVerifyCode(std::string_view text);
  static bool validateUserName(std::string_view text);
  static bool validateStrictUserName(std::string_view text, bool showTip = true);
  static bool validatePassword(std::string_view text);
  static bool validateEmailAccount(std::string_view text);
  static bool validateModifyEmail(std::string_view text) { return validateEmailAccount(text); }

 protected:
  /// A framed field, anchored at its bottom left, for the caller to place.
  RefPtr<Node> createEditArea(const EditArea& area);

  virtual void editBoxEditingDidBegin(engine::EditBox*) {}
  virtual void editBoxEditingDidEnd(engine::EditBox*) {}
  virtual void editBoxTextChanged(engine::EditBox*, const std::string&) {}
  virtual void editBoxReturn(engine::EditBox*) {}

  void onTouchBlank() override {}
  void onPressKeyBack() override {}

 private:
  std::map<int, WeakRef<engine::EditBox>> editBoxes_;
};
