#include "Platform/Engine/Host/FramePacer.h"

#include "Platform/Engine/Host/Director.h"

namespace engine {

const DrawList* FramePacer::frameToDraw(bool anythingRan, float pixelsPerUnit) {
  if (!anythingRan && !stale_ && !settling_) return nullptr;
  Frame& next = frames_[1 - shown_];
  director().buildDrawList(next.list, pixelsPerUnit);
  next.versions.clear();
  for (const DrawList::Batch& batch : next.list.batches())
    next.versions.push_back(batch.state.texture ? batch.state.texture->version() : 0);
  const Frame& shown = frames_[shown_];
  settling_ = stale_ || next.list != shown.list || next.versions != shown.versions;
  if (!settling_) return nullptr;
  stale_ = false;
  shown_ = 1 - shown_;
  ++framesDrawn_;
  return &next.list;
}

float FramePacer::restSeconds() const {
  // In the background nothing is drawn, and coming back asks for a frame anyway.
  return (settling_ || stale_) && !director().isInBackground() ? 0 : director().secondsUntilDue();
}

}  // namespace engine
