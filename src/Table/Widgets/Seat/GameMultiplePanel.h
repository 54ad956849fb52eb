// The hand's multiple on the own seat's bar. A tap asks for the declarations that made it.
#pragma once

#include "Core/EventWrapper.h"
#include "Platform/Engine/Text/Label.h"
#include "Platform/Engine/Widgets/Menu.h"

/// Hidden until NTF_MULTIPLE_VISIBLE shows it.
class GameMultiplePanel : public engine::Node, public EventWrapper {
 public:
  GameMultiplePanel();

  /// A multiple above 1 waits for the number that flies in from the middle of the table.
  void updateCount(int count);
  void setMultipleString(std::string text);
  void setMultipleBtnEnable(bool enable) { button_->setEnabled(enable); }

 protected:
  void onEnter() override;
  void onExit() override { removeAllEventListeners(); }

 private:
  void multipleDelayChange();

  engine::Label* countLabel_;
  engine::MenuItem* button_;
  int count_ = 0;
};
