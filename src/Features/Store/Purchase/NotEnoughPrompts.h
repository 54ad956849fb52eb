// Two prompts of a player whom a currency failed: the beans that a hand could have won, and the coins that a
// purchase lacked.
#pragma once

#include "Core/CommonWindowMediator.h"
#include "UI/Dialogs/BaseDialog.h"
#include "UI/Dialogs/ModalLayer.h"

/// After a hand whose win the player's few beans capped: what was missed, and the 50000-bean package.
class NotEnough : public util::ModalLayer, public EventWrapper {
 public:
  NotEnough();

  /// The message on the hand just played, from the game's result.
  static std::string missedWinText();
  engine::Node* content() const { return content_; }

 private:
  enum class BTN_TYPE { QuickPurchase = 0, SwitchPayType = 1 };

  void initView();
  void addFirstPurchase();
  void onButtonClick(BTN_TYPE type);
  void onClose();
  void onEnter() override;

  bool offer_;
  RefPtr<engine::Node> content_;
};

class NotEnoughMediator : public Mediator {
 public:
  static constexpr char NAME[] = "NotEnoughMediator";

  NotEnough* prompt() const { return prompt_.get(); }

 private:
  void addObserver() override;

  WindowSlot<NotEnough> prompt_{this, LAYER_DIALOG};
};

/// A purchase priced in coins failed for lack of them.
class GetZemLoDialog : public BaseDialog {
 public:
  GetZemLoDialog();

 private:
  void onButtonClick(BTN_TYPE type) override;
};

class GetZemLoDialogMediator : public CommonWindowMediator {
 public:
  static constexpr char NAME[] = "GetZemLoDialogMediator";

  GetZemLoDialog* dialog() const { return dialog_.get(); }

 private:
  void addObserver() override;
  void onOpen() override { dialog_.open(); }

  WindowSlot<GetZemLoDialog> dialog_{this, LAYER_WINDOW};
};
