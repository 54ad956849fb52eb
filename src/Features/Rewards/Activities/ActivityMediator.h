// Opens the activity centre or its notice when the activities' fetch asks for it, and the page of a web activity.
#pragma once

#include "Core/Mediator.h"
#include "Core/WindowSlot.h"
#include "Features/Rewards/Activities/ActivityLayer.h"
#include "Features/Rewards/Activities/ActivityWebView.h"

class ActivityMediator : public Mediator {
 public:
  static constexpr char NAME[] = "ActivityMediator";

  ActivityLayer* centre() const { return centre_.get(); }
  ActivityWebView* webView() const { return page_.get(); }

 private:
  void addObserver() override;
  void OpenActivityCenterLayer();
  void openAnnounceNotice();
  void CloseActivityCenterLayer() { centre_.close(); }

  WindowSlot<ActivityLayer> centre_{this, LAYER_WINDOW};
  WindowSlot<ActivityWebView> page_{this, LAYER_WINDOW};
};
