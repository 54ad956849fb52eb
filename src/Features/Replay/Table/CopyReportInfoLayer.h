// "牌局信息": who watched which replay and when, copied with the replay's code for the player to pass on.
#pragma once

#include "UI/Dialogs/CommonPopDialog.h"

class CopyReportInfoLayer : public CommonPopDialog {
 public:
  static constexpr char NAME[] = "CopyReportInfoLayer";
  enum BUTTON_TYPE { Close = 0, Copy = 1 };

  CopyReportInfoLayer();

  /// The text that "复制牌局信息" copies.
  std::string reportText() const;

 private:
  void menuCloseCallBack() override;
  void onMenuClick(BUTTON_TYPE type);

  std::string identity_, replayId_, playTime_, seriesText_;
};
