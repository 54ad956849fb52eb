// The replay list's windows: the list and the two id dialogs, and what their buttons ask for.
#pragma once

#include "Core/CommonWindowMediator.h"
#include "Features/Replay/List/VideoIdDialogs.h"
#include "Features/Replay/List/VideoLayer.h"

struct ButtonClick;

class VideoLayerMediator : public CommonWindowMediator {
 public:
  static constexpr char NAME[] = "VideoLayerMediator";

  VideoLayer* list() const { return list_.get(); }

 private:
  void addObserver() override;
  void onOpen() override { onVideoListLayerOpen(); }
  void onClose() override;

  void onVideoListLayerOpen();
  void onVideoListLayerClose();
  void onButtonClick(const ButtonClick& click);

  WindowSlot<VideoLayer> list_{this, LAYER_WINDOW};
  WindowSlot<VideoPasteDialog> paste_{this, LAYER_WINDOW};
  WindowSlot<VideoOtherDialog> other_{this, LAYER_WINDOW};
};
