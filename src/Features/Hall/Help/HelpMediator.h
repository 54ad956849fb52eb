// Opens the help page on its first tab.
#pragma once

#include "Core/CommonWindowMediator.h"
#include "Features/Hall/Help/FAQLayer.h"
#include "Features/Hall/Help/HelpLayer.h"

class HelpMediator : public CommonWindowMediator {
 public:
  HelpLayer* page() const { return page_.get(); }

 private:
  // The about tab opens the common questions by this name, so their mediator is registered as a
  // companion of this one.
  void onRegister() override { registerCompanions({FAQLayer::MEDIATOR}); }
  void onOpen() override;
  void onClose() override;

  WindowSlot<HelpLayer> page_{this, LAYER_WINDOW};
};
