// Tries to keep a player who wants to leave an online table, with the winnings so far or with other games.
#pragma once

#include "UI/Dialogs/CommonPopDialog.h"

/// Whoever opens it removes it on NTF_REMOVE_EXITGAME_TIP.
class ExitGameTipLayer : public CommonPopDialog {
 public:
  ExitGameTipLayer();

 protected:
  void menuCloseCallBack() override;

 private:
  void addButtons();
  void showNormalView();
  void addChangeColumn(float x, std::string_view icon, const char* title, std::int64_t amount);
  void initPropView();
  void showAttachedH5View();
};
