// The web work of the chest shop: the records, the buttons, what a kind of chest holds, buying and opening chests,
// and buying the three chests that were left when a task's chest was opened.
#pragma once

#include "Core/Controller.h"
#include "Records/Web/Chests.h"

class ChestController : public Controller {
 public:
  ChestController();

 private:
  void doGetChestRecord();
  void doBuyChest(const std::string& productId);
  void doOpenChest();
  void doBuyThreeChest();
  void doGetBtnConfig();
  void doAwardListConfig(int chestId);

  /// What the last purchase bought, for the opening that follows it.
  int chestId_ = 0;
  int openNum_ = 0;
};
