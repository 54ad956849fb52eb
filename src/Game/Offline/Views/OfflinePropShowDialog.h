// Sells an offline prop for coins. It asks to be closed with NTF_OFFLINE_PROP_INFO_CLOSE.
#pragma once

#include "Records/Offline.h"
#include "Records/Web/Shop.h"
#include "UI/Dialogs/CommonPopDialog.h"

class OfflinePropShowDialog : public CommonPopDialog {
 public:
  OfflinePropShowDialog(int propId, int count);

 private:
  void menuCloseCallBack() override;

  void addProp();
  void addQuantity();
  void addStepButton(Node* box, std::string_view picture, float x, int direction);
  void changeCount(int change);
  void updateView();
  void addRecommendation();

  std::int64_t price() const { return std::int64_t{count_} * product_.costCount; }
  ZZSHOPITEMINFO recommendedPackage() const;
  void buy();
  void switchPayType();

  ZZOFFLINEPROP prop_;
  ZZOFFLINEBUY product_;
  int count_;
  std::int64_t coins_;
  engine::Label* countLabel_ = nullptr;
  /// What changes with the count.
  Node* offer_ = nullptr;
};
