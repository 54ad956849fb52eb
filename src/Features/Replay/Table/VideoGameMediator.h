// The replay scene: its table, the settings that it keeps at hand, and what the controls, the result and the report
// window ask for.
#pragma once

#include <functional>

#include "Core/Mediator.h"
#include "Features/Replay/Table/CopyReportInfoLayer.h"
#include "Features/Replay/Table/VideoGameLayer.h"
#include "Records/TableMenu.h"

struct ButtonClick;

class VideoGameMediator : public Mediator {
 public:
  static constexpr char NAME[] = "VideoGameMediator";

  /// `mode` makes the table's mode as the replay opens.
  explicit VideoGameMediator(std::function<TableMode()> mode) : mode_(std::move(mode)) {}

  VideoGameLayer* table() const { return table_.get(); }

 private:
  void addObserver() override;
  void onRegister() override;

  void onButtonClick(const ButtonClick& click);
  void onGameMenuClick(BUTTON_TYPE button);

  std::function<TableMode()> mode_;
  WindowSlot<VideoGameLayer> table_{this, LAYER_SCENE};
  WindowSlot<CopyReportInfoLayer> report_{this, LAYER_SCENE};
};
