// The exchange window: tickets and beans spent on goods, on three pages chosen by the tabs at the left, with
// the ticker of phone-fee winners along the top.
#pragma once

#include <vector>

#include "Core/CommonWindowMediator.h"
#include "Core/EventWrapper.h"
#include "Core/TimeTick.h"
#include "Features/Exchange/Prizes/ExchangeDialogs.h"
#include "UI/Dialogs/ModalLayer.h"

namespace engine {
class ScrollView;
}
class CurrencyPanel;
class TintButton;
class TitleBtnsVertical;

/// The players who obtained phone fee lately, one after another, endlessly.
class ExchangeHorn : public engine::Node, public EventWrapper {
 public:
  static constexpr engine::Size SIZE{1100, 45};

  ExchangeHorn();

  /// Null while nobody is named.
  engine::Node* shown() const;

 protected:
  void onEnter() override;
  void onExit() override;

 private:
  void showNext();

  std::vector<std::string> texts_;
  std::size_t next_ = 0;
  engine::Node* window_;
};

class ExchangeLayer : public util::ModalLayer, public EventWrapper, public TimeTick {
 public:
  explicit ExchangeLayer(EXCHANGESHOWTYPE page);

  EXCHANGESHOWTYPE page() const { return page_; }
  void updateExchange(EXCHANGESHOWTYPE page);
  /// The currencies, then the page from the model.
  void updateMyInfo();
  void updatePanels();
  void resetExchangeRecord();

  /// The goods buttons of the page shown, in display order.
  const std::vector<TintButton*>& goodsButtons() const { return shownGoods_; }
  engine::Node* emptyRecords() const { return emptyPanel_; }
  engine::ScrollView* recordList() const { return recordList_; }

 protected:
  void onEnter() override;
  void onExit() override;

 private:
  void addTopBar();
  void addGoodsPage();
  void addRecordsPage();
  void resetExchange(EXCHANGESHOWTYPE page);
  void showGoods(EXCHANGESHOWTYPE page);
  void onClickCall(const EXCHANGEINFOCONFIG& goods);
  void updateMenuItem();

  EXCHANGESHOWTYPE page_;
  std::vector<EXCHANGEINFOCONFIG> ticketGoods_;
  std::vector<EXCHANGEINFOCONFIG> beanGoods_;
  /// Of the ticket page, with their goods ids, for the quiet refresh.
  std::vector<std::pair<std::string, TintButton*>> ticketButtons_;
  std::vector<TintButton*> shownGoods_;
  std::vector<CurrencyPanel*> panels_;
  TitleBtnsVertical* tabs_ = nullptr;
  engine::Node* goodsPage_ = nullptr;
  engine::ScrollView* goodsList_ = nullptr;
  engine::Node* recordsPage_ = nullptr;
  engine::Node* emptyPanel_ = nullptr;
  engine::Node* emptyText_ = nullptr;
  engine::Node* exchangeNow_ = nullptr;
  engine::Node* listPanel_ = nullptr;
  engine::ScrollView* recordList_ = nullptr;
};

/// Builds the window when the catalogue has arrived, and holds its dialogs.
class ExchangeMediator : public CommonWindowMediator {
 public:
  static constexpr char NAME[] = "ExchangeMediator";

 private:
  void addObserver() override;
  void onClose() override;

  WindowSlot<ExchangeLayer> window_{this, LAYER_WINDOW};
  WindowSlot<ExchangeBeansDialog> beans_{this, LAYER_WINDOW};
  WindowSlot<ExchangeFeeShowDialog> confirmation_{this, LAYER_WINDOW};
  WindowSlot<ExchangeFeeDialog> phoneNumber_{this, LAYER_WINDOW};
  WindowSlot<ExchangeFeeHelpDialog> help_{this, LAYER_WINDOW};
};
