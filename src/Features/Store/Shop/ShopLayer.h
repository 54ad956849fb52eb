// The shop: four tabs of goods beside the top bar's balances.
#pragma once

#include <vector>

#include "Core/EventWrapper.h"
#include "Records/Web/Goods.h"
#include "Records/Web/Shop.h"
#include "UI/Dialogs/ModalLayer.h"

namespace engine {
class ScrollView;
class MenuItem;
}  // namespace engine
class RoomTopMenu;
class ShopItem;
class VerticalTabs;

class ShopLayer : public util::ModalLayer, public EventWrapper {
 public:
  static constexpr char MEDIATOR[] = "ShopMediator";
  /// The grid of the goods.
  static constexpr int COLUMNS = 4;
  static constexpr float COLUMN_PITCH = 248, ROW_PITCH = 268;

  explicit ShopLayer(SHOP_TYPE tab);

  void setBagVisible(bool visible);
  /// Fills the goods area with a tab's goods.
  void resetShop(SHOP_TYPE tab);
  void updateAdvertisingBtn();

  SHOP_TYPE shownTab() const { return tab_; }
  engine::ScrollView* goods() const { return goods_; }
  RoomTopMenu* topMenu() const { return top_; }

 private:
  void addTabs();
  void addButtons();
  void fillBeans();
  void fillPackages(const std::vector<ZZSHOPITEMINFO>& packages, SHOP_TYPE tab);
  void fillProps();
  /// Places the cells in the grid, from the top left, with their press; returns their centres.
  std::vector<engine::Point> layOut(const std::vector<std::pair<RefPtr<engine::Node>, std::function<void()>>>& cells);
  void buyProp(const ZZSHOPITEMINFO& item);
  void showTip(const std::string& productId);
  void onAdvertising();
  void onBag();
  void onBack();

  void onEnter() override;
  void onExit() override;

  SHOP_TYPE tab_;
  engine::Node* frame_;
  RoomTopMenu* top_;
  VerticalTabs* tabs_;
  engine::Node* panel_;
  engine::ScrollView* goods_;
  engine::Node* membership_;
  engine::MenuItem* bag_;
  engine::MenuItem* advertising_;
  engine::MenuItem* attached_;
  std::vector<ShopItem*> propCells_;
};
