// The contact details that physical prizes are sent to: the form that takes them, and the window that shows them
// for a last look before they are sent.
#pragma once

#include <string>

#include "Core/Mediator.h"
#include "Core/WindowSlot.h"
#include "Records/Web/Users.h"
#include "UI/Dialogs/BaseEditDialog.h"

/// Always opens empty.
class PersonalInfoDialog : public BaseEditDialog {
 public:
  enum PERINFO_BUTTON { Confirm = 0, Close = 1 };
  enum Field { Name = 1, Phone = 2, Address = 3 };

  PersonalInfoDialog();

  void onButtonClick(PERINFO_BUTTON button);
  /// The toast for the first field that is not right, or nothing when all three are. Lengths count UTF-8 bytes.
  static std::string validate(const ZZPERSONALINFO& details);

 private:
  void initview();
  void initButtons();
  void initTipLabel();
  void initEditAreas();
  void editBoxEditingDidBegin(engine::EditBox* box) override;
  void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
  void onPressKeyBack() override;

  ZZPERSONALINFO typed_;
};

class PersonalInfoConfirmDialog : public BoxDialog {
 public:
  enum Button { Close = 0, Confirm = 1, Modify = 2 };

  explicit PersonalInfoConfirmDialog(ZZPERSONALINFO details);

  void oButtonClick(Button button);

 private:
  void CloseAllInfoDialogs();
  void onClose() override { oButtonClick(Close); }
  void onTouchBlank() override {}
  void onPressKeyBack() override;

  ZZPERSONALINFO details_;
};

/// Opens and closes both windows, in every scene.
class MatchPersonalInfoMediator : public Mediator {
 public:
  static constexpr char NAME[] = "MatchPersonalInfoMediator";

 private:
  void addObserver() override;

  WindowSlot<PersonalInfoDialog> input_{this, LAYER_WINDOW};
  WindowSlot<PersonalInfoConfirmDialog> confirm_{this, LAYER_WINDOW};
};
