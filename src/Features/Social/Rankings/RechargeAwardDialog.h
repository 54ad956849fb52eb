// Last month's place on the recharge board, the claim of its award, and the award plan as a table.
#pragma once

#include "Platform/Engine/Text/Label.h"
#include "UI/Dialogs/CommonPopDialog.h"

namespace engine {
class ScrollView;
}  // namespace engine

class LabelButton;

class RechargeAwardDialog : public CommonPopDialog {
 public:
  /// Reads the rank model once.
  RechargeAwardDialog();

  engine::Label* message() const { return message_; }
  /// Null where no award is due.
  LabelButton* awardBtn() const { return awardBtn_; }
  engine::ScrollView* body() const { return body_; }

 private:
  void onEnter() override;
  void onExit() override;

  void initFormView();
  void onAwardFinish(int code);
  void onAwardFailed(int code);
  void showTaken();

  engine::Label* message_;
  LabelButton* awardBtn_ = nullptr;
  engine::ScrollView* body_ = nullptr;
};
