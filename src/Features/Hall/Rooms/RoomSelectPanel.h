// The list that drops down from a room page's title and leads to the other ways to play.
#pragma once

#include <vector>

#include "Records/Places.h"
#include "UI/Dialogs/ModalLayer.h"

namespace engine {
class TableView;
}
struct PlayEntry;

/// It never removes itself: it asks for that with NTF_ROOM_SELECT_LAYER_CLOSE.
class RoomSelectPanel : public util::ModalLayer {
 public:
  RoomSelectPanel();

  /// Lists every entry but the current one, and opens.
  void setTableInfo(PLAYERTYPE current);

 private:
  bool onTouchBegan(const engine::Touch&) override { return background_->isVisible(); }
  void onTouchEnded(const engine::Touch& touch) override;

  /// Acts in the next frame. Null chooses nothing.
  void choose(const PlayEntry* entry);
  void delayRemoveLayer();

  Node* background_;
  engine::TableView* list_;
  std::vector<const PlayEntry*> entries_;
  const PlayEntry* chosen_ = nullptr;
};
