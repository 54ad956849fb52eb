// What the player received: the overlay with its cells, and the floating prompts, one after the other.
#pragma once

#include <deque>

#include "Core/Mediator.h"
#include "Features/Rewards/Awards/GetAwardAnimateLayer.h"
#include "Records/Events/HandEvents.h"

class AwardLayerMediator : public Mediator {
 public:
  /// The seconds that a floating prompt stays.
  static constexpr int TIP_TIME = 3;

  GetAwardAnimateLayer* overlay() const { return overlay_.get(); }

 private:
  void addObserver() override;

  void openAwardScene(const KAWARDINFO& award);
  void delayOpen(const KAWARDINFO& award);
  void showMessage();
  void popMessage();
  void showDouEnoughLayer();
  void closeAwardLayer();

  std::deque<AwardNotice> prompts_;
  KAWARDINFO delayed_;
  WindowSlot<GetAwardAnimateLayer> overlay_{this, LAYER_WINDOW};
};
