// The dialogs of the exchange window: the confirmation of a goods, the phone number for phone fee, how phone
// fee is exchanged, and the beans for tickets. `ExchangeMediator` opens and closes each.
#pragma once

#include "Platform/Engine/Widgets/EditBox.h"
#include "Records/Web/Exchange.h"
#include "UI/Dialogs/CommonPopDialog.h"

/// The price, what the player holds, and the goods' description; "确认兑换" goes on to the phone number,
/// sends the exchange, or says that tickets or beans are short.
class ExchangeFeeShowDialog : public CommonPopDialog {
 public:
  ExchangeFeeShowDialog(EXCHANGEINFOCONFIG goods, EXCHANGESHOWTYPE page);

 private:
  void onButtonClick();
  void menuCloseCallBack() override;

  EXCHANGEINFOCONFIG goods_;
  EXCHANGESHOWTYPE page_;
};

/// Asks for the number to which the phone fee is credited. It stays open until the controller accepts the number.
class ExchangeFeeDialog : public CommonPopDialog {
 public:
  explicit ExchangeFeeDialog(EXCHANGEINFOCONFIG goods);

  engine::EditBox* editBox() const { return editBox_; }

 protected:
  void onEnter() override;
  void onExit() override;

 private:
  void onButtonClick();
  void menuCloseCallBack() override;

  EXCHANGEINFOCONFIG goods_;
  engine::EditBox* editBox_;
};

/// The three steps of a phone-fee exchange and the day's rounds, at most ten.
class ExchangeFeeHelpDialog : public BoxDialog {
 public:
  static constexpr int MOST_ROUNDS = 10;

  ExchangeFeeHelpDialog();

  /// "1000" reads "10:00"; a text of fewer than two characters stays as it is.
  static std::string roundTime(std::string time);

 private:
  void onClose() override;
};

/// Tickets for beans: so many tickets, so many beans and a bonus.
class ExchangeBeansDialog : public BoxDialog {
 public:
  ExchangeBeansDialog();

  engine::EditBox* editBox() const { return editBox_; }

 private:
  void resetCurFee();
  void resetCompute();
  void onButtonClick();
  void onClose() override;
  void onTouchBlank() override {}

  engine::EditBox* editBox_;
  engine::Label* rate_;
  engine::Label* result_;
};
