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
  void buy(int count);

  ZZOFFLINEPROP prop_;
  ZZOFFLINEBUY product_;
  std::int64_t coins_;
};
