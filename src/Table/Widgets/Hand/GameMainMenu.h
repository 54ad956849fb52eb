// The menu with which the player declares trump, or fries the bottom. The hand flow says which suits are open.
#pragma once

#include <array>
#include <vector>

#include "Platform/Engine/Scene/Sprite.h"
#include "Platform/Engine/Widgets/Menu.h"
#include "Records/Hand.h"
#include "Records/TableMode.h"

class Num;

class GameMainMenu : public engine::Node {
 public:
  explicit GameMainMenu(const TableMode& mode, bool clickEnabled = true);

  void updateView(const ZZMAINSUIT& offer);
  void setAvailabelSuits(const std::vector<CARD_SUIT>& suits);
  bool hasAvailabelSuits() const;
  /// Names the kind of declaration that `seat` can make against that of `declarer`.
  void setMainStatus(MAIN_STATUS status, ViewSeat seat, ViewSeat declarer);
  /// Shows how many cards of each suit the player holds, level cards aside.
  void updateSuitNum(const CardIds& cards);
  void setMenuNotShowMainVisible(bool visible);
  void setMainMenuVisible(bool visible);
  /// Declaring is switched off while the computer does it; frying never is.
  void updateEnabled(bool enabled) { clickEnabled_ = enabled; }

 private:
  struct SuitCount {
    Num* dark;
    Num* light;
  };

  void addButtons();
  void addCounts();
  void onClick(CARD_SUIT suit);
  void onMenuNotShowMain();
  void passFrying();

  std::array<engine::MenuItem*, SUIT_BIG_JOKER + 1> suitButtons_{};
  std::array<SuitCount, card::kPlainSuits> counts_{};
  engine::MenuItem* notShowMain_ = nullptr;
  engine::MenuItem* noBottomUp_ = nullptr;
  engine::Sprite* status_ = nullptr;
  const TableMode mode_;
  bool clickEnabled_;
  /// The words it shows later, held so that they are decoded ahead.
  std::vector<engine::Picture> shownLater_;
};
