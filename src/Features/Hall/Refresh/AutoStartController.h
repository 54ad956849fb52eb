// Opens the offers and reminders that greet a player after the login, one at a time.
#pragma once

#include "Core/Controller.h"
#include "Core/Registry.h"

/// Each step is a row of the registry, brought by the area whose window it opens. A step only asks a feature to show
/// itself; the feature asks for the next step when its window closes.
class AutoStartController : public Controller {
 public:
  AutoStartController();

 private:
  void autoStartViews();

  PopUpPass pass_;
};
