// The bar across the top of the hall's secondary pages: back, a title, and the player's beans and coins.
//
//   place(create<RoomTopMenu>(TOPMENUTYPE::Offline)).z(100).in(this);
#pragma once

#include <string_view>

#include "Platform/Engine/Scene/Sprite.h"
#include "Records/Web/Goods.h"

class CurrencyPanel;

/// The page that a bar belongs to, which decides its title and where it leads back to.
enum class TOPMENUTYPE { Plain = -1, Offline = 0, Online = 1, Privy = 2, Exchange = 3, Shop = 4, UserCenter = 5 };

/// Anchored at its middle left. It starts scaled and placed along the top of a full-screen parent.
/// It takes the Back key from whatever is drawn below it.
class RoomTopMenu : public engine::Node {
 public:
  static constexpr float HEIGHT = 92;

  explicit RoomTopMenu(TOPMENUTYPE type);

  void setTitle(std::string_view image, engine::Point offset = {});
  CurrencyPanel* getMoneyPanel() const { return beans_; }
  CurrencyPanel* getCoinPanel() const { return coins_; }
  Node* getBg() const { return background_; }

 private:
  CurrencyPanel* addPanel(SHOP_TYPE tab, float x);
  void onBuy(SHOP_TYPE tab);
  void onClickBack();
  void goBack();

  TOPMENUTYPE type_;
  Node* background_;
  CurrencyPanel* beans_;
  CurrencyPanel* coins_;
  engine::Sprite* title_;
  bool backEnabled_ = true;
};
