// The short notices of a running match: staying in it, giving it up, a promotion, a removal, too few beans.
#pragma once

#include "Core/Mediator.h"
#include "UI/Dialogs/BaseDialog.h"
#include "UI/Dialogs/CommonPopDialog.h"

/// The match may not be left while it runs. Every answer asks its opener to remove it.
class EscapeSecondMatchDialog : public BoxDialog {
 public:
  EscapeSecondMatchDialog();

 private:
  void onClose() override { oButtonClick(); }
  void oButtonClick();
};

/// Asks whether the player gives up; its mediator hears the answer.
class MatchGiveupLayer : public BaseDialog {
 public:
  static constexpr char NAME[] = "MatchGiveupLayer";
  /// What the answer reports: only "再想想" keeps the player in the match; every other way out of the question gives
  /// it up, as its confirming button does.
  enum Answer { Stay = 0, GiveUp = 1 };

  MatchGiveupLayer();

 private:
  void onButtonClick(BTN_TYPE type) override;
};

class MatchGiveupMediator : public Mediator {
 public:
  static constexpr char NAME[] = "MatchGiveupMediator";

 private:
  void addObserver() override;

  WindowSlot<MatchGiveupLayer> layer_{this, LAYER_WINDOW};
};

/// Plays the promotion once and then asks to be removed.
class MatchCongralateRise : public engine::ColorLayer, public EventWrapper {
 public:
  MatchCongralateRise();
};

/// Why the server took the player from the match table; any answer closes it.
class MatchKickDialog : public BaseDialog {
 public:
  explicit MatchKickDialog(int kind);

  int kind() const { return kind_; }

 private:
  void onButtonClick(BTN_TYPE type) override;

  int kind_;
};

/// The player is out for lack of beans: leave the table, or sign up for the next match.
class MatchMoneyNotEnoughDialog : public CommonPopDialog {
 public:
  MatchMoneyNotEnoughDialog();

 private:
  /// Out of the match, the player has nothing to go back to.
  void menuCloseCallBack() override { onGiveUpButtonClick(); }
  void onGiveUpButtonClick();
  void onGoonGameButtonClick();
};
