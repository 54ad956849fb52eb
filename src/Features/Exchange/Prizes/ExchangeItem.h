// The cells of the exchange window: a goods of a catalogue, and a row of the player's records.
#pragma once

#include "Core/EventWrapper.h"
#include "Core/TimeTick.h"
#include "Platform/Engine/Views.h"
#include "Records/Web/Exchange.h"

class TintButton;
class LabelButton;

/// A goods: picture, name, price and stock. A sold-out phone-fee goods counts down to its refill and then
/// asks for the catalogue again.
class ExchangeItem : public engine::Node, public EventWrapper, public TimeTick {
 public:
  static constexpr engine::Size SIZE{220, 248};

  ExchangeItem(EXCHANGEINFOCONFIG goods, EXCHANGESHOWTYPE page);

  void updateHelpButton(bool show);
  Node* getItemBg() const { return background_; }
  const EXCHANGEINFOCONFIG& goods() const { return goods_; }
  /// Null until a countdown has begun.
  engine::Label* countdown() const { return countdown_; }
  bool isSoldOut() const;

 protected:
  void onEnter() override;
  void onExit() override;

 private:
  void setPropIcon();
  void setPropValue();
  void setTotal();
  void showOnOffer();
  void showSoldOut();
  void updateTimeTickShow(bool show);
  void refreshTime();
  void onTimeTick();
  void updateTimeLabels();
  void updateCount();

  EXCHANGEINFOCONFIG goods_;
  EXCHANGESHOWTYPE page_;
  Node* background_;
  Node* panel_;
  Node* picture_ = nullptr;
  Node* soldOut_;
  engine::Label* stock_;
  TintButton* help_ = nullptr;
  Node* countdownCover_ = nullptr;
  engine::Label* countdown_ = nullptr;
};

/// A record: when, what, and how it went; a failed phone-fee order can be delivered again.
class ExchangeRecordItem : public engine::Node, public EventWrapper {
 public:
  static constexpr engine::Size SIZE{973, 73};

  explicit ExchangeRecordItem(EXCHANGEREWARDVO record);

  void setStatus(int status);
  Node* getItemBg() const { return background_; }
  engine::Label* statusLabel() const { return status_; }
  LabelButton* redeliverButton() const { return redeliver_; }
  TintButton* helpButton() const { return help_; }

 private:
  void redeliver();

  EXCHANGEREWARDVO record_;
  Node* background_;
  engine::Label* status_;
  LabelButton* redeliver_;
  TintButton* help_;
};
