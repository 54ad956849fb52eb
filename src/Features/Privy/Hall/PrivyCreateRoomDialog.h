// The rules of a new room: the play type on the left; its base score or number of games, its trump and its river
// on the right; and the button that makes the room.
#pragma once

#include "Records/Web/Privy.h"
#include "UI/Dialogs/CommonPopDialog.h"

class PrivyCreateRoomDialog : public CommonPopDialog {
 public:
  /// Needs at least one play type's rules.
  explicit PrivyCreateRoomDialog(ZZPRIVYCONFIG config);

  /// What a press of the button would ask for.
  ZZPRIVYGAME choices() const;

 private:
  void onSwitch(int playType);
  /// Shows the rules of the play type with the choices made.
  void showRules();
  void addRow(const char* name, float y);
  void addChoice(const std::string& text, float x, float y, bool chosen, std::function<void()> choose,
                 const std::string& tip = "");
  void addCheckBox(const std::string& text, float x, float y, bool checked, std::function<void()> flip);

  ZZPRIVYCONFIG config_;
  int playType_ = 0;
  int baseScore_ = 0;
  int games_ = 0;
  bool randomMain_ = false;
  bool river_ = false;
  engine::Node* rules_;
};
