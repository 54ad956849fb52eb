// The strip that shows how much of a currency the player has, and keeps itself up to date.
//
//   create<CurrencyPanel>(CurrencyPanel::Options{.type = CurrencyPanel::TYPE::Coins, .onCharge = [] { openShop(); }})
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Core/EventWrapper.h"
#include "Platform/Engine/Widgets/Menu.h"

class MoneyCom;

/// Anchored at its centre. Unless its size is fixed it grows with the amount, and then says so
/// with CurrencyPanelSizeChange.
class CurrencyPanel : public engine::Node, public EventWrapper {
 public:
  enum class TYPE { Beans = 0, Coins = 1, MatchPoints = 2, BeanTickets = 3, ExchangeTickets = 4 };
  /// The lettering of the three newer looks, whose icons move, and the first look.
  enum class CURRENCYTYPE { Yellow = 0, Blue = 1, Plain = 2, First };

  struct Options {
    std::string background = "common/bg_money_rect_blue.png";
    TYPE type = TYPE::Beans;
    int width = 218;
    bool fixedSize = false;
    /// Without it there is no charge button.
    std::function<void()> onCharge;
    int labelX = 15;
    bool showIcon = true;
    bool showUnit = false;
    bool shortForm = true;
    int iconX = 0;
    /// Of the plain look.
    int fontSize = 26;
    CURRENCYTYPE look = CURRENCYTYPE::Yellow;
    float iconScale = 1;
    float offsetY = 0;
  };

  explicit CurrencyPanel(Options options);

  /// Without an amount it shows the player's own. Match points are always the player's own.
  void updateView(std::optional<std::uint64_t> amount = std::nullopt);
  void setAddBtnVisible(bool visible);
  TYPE type() const { return options_.type; }
  /// Whether it shows the player's own amount as the models hold it, rather than one that it was given.
  bool showsOwnAmount() const { return showsOwnAmount_; }
  bool getAutoUpdate() const { return autoUpdate_; }
  void setAutoUpdate(bool autoUpdate) { autoUpdate_ = autoUpdate; }

 protected:
  void onEnter() override;
  void onExit() override { removeAllEventListeners(); }

 private:
  RefPtr<MoneyCom> createAmount() const;
  RefPtr<Node> createIcon() const;
  void addChargeButton();
  std::uint64_t ownAmount() const;
  void layOut();

  Options options_;
  Node* background_;
  MoneyCom* amount_;
  Node* charge_ = nullptr;
  bool autoUpdate_ = true;
  bool showsOwnAmount_ = true;
};
