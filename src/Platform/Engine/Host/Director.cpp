/*
 * Keeps one scene and drives it frame by frame: `step` runs what is due and reports whether
 * anything may have changed, and `buildDrawList` then turns the scene into a list to draw.
 * `secondsUntilDue` looks at the same sources as `step`, posted calls, actions and timers, so that
 * a loop can rest between them.
 */
#include "Platform/Engine/Host/Director.h"

#include <algorithm>
#include <cmath>

#include "Platform/Engine/Base/Clock.h"
#include "Platform/Engine/Base/Shared.h"
#include "Platform/Engine/Graphics/DrawList.h"
#include "Platform/Engine/Graphics/Image.h"
#include "Platform/Engine/Graphics/Pages.h"
#include "Platform/Engine/Graphics/Texture.h"
#include "Platform/Engine/Host/Input.h"
#include "Platform/Engine/Text/Fonts.h"

namespace engine {

Director& director() { return shared<Director>(); }

void Director::launch(Application& application, Size surfaceSize) {
  application_ = &application;
  surfaceSize_ = surfaceSize;
  application.onLaunch();
}

void Director::shutDown() {
  runScene(nullptr);
  application_ = nullptr;
  Object::freeUnreferenced();
}

void Director::runScene(Node* scene) {
  // The local reference keeps the old scene alive through its exit, even if that drops other
  // references to it.
  if (RefPtr<Node> former = scene_) {
    former->exit();
    former->stopEverything();
  }
  scene_ = scene;
  if (scene) scene->enter();
}

bool Director::step(float seconds) {
  clock().advance(seconds);
  onlyAmbience_ = false;
  if (inBackground_) return false;
  // Posted calls run even while paused, and count as more than ambience: one call alone makes
  // `onlyAmbience_` false.
  bool changes = scheduler().mailbox()->runAll(), beyondAmbience = changes;
  if (!paused_) {
    const auto [acted, ending] = stepActions(seconds);
    const bool fired = scheduler().advance(seconds);
    changes |= acted || fired;
    beyondAmbience |= ending || (fired && !scheduler().changedOnlyAmbience());
  }
  Object::freeUnreferenced();
  onlyAmbience_ = changes && !beyondAmbience;
  return changes;
}

float Director::secondsUntilDue(bool beyondAmbience) const {
  if (inBackground_) return INFINITY;
  if (scheduler().mailbox()->hasCalls()) return 0;
  if (paused_) return INFINITY;
  for (const WeakRef<Node>& node : animated_)
    if (node && node->isRunning() && (beyondAmbience ? node->hasEndingActions() : node->hasActions())) return 0;
  return scheduler().secondsUntilDue(beyondAmbience);
}

std::pair<bool, bool> Director::stepActions(float seconds) {
  bool ran = false, ending = false;
  // Actions may add nodes while they run. The count taken beforehand leaves those for the next
  // step, and indexing survives the vector's growth.
  const std::size_t count = animated_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Node* node = animated_[i];
    if (!node) continue;
    if (node->isRunning() && node->hasActions()) {
      ran = true;
      // Asked before stepping, so an action that finishes in this step still counts.
      ending |= node->hasEndingActions();
    }
    if (!node->stepActions(seconds)) animated_[i] = nullptr;
  }
  std::erase_if(animated_, [](const WeakRef<Node>& node) { return node.isFreed(); });
  return {ran, ending};
}

void Director::buildDrawList(DrawList& list, float pixelsPerUnit, bool whole) {
  fonts().trim();
  // A negative bound becomes 0; cast directly, -1 would be the largest size and nothing would be
  // let go.
  Texture::keepOwnWithin(static_cast<std::size_t>(std::max<std::int64_t>(pictureBounds().ownDecoded, 0)));
  pages().trim();
  list.reset(surfaceSize_, pixelsPerUnit, whole);
  // Set before the scene draws, so that nodes asking for the scale get this list's.
  pixelsPerUnit_ = pixelsPerUnit;
  if (scene_) scene_->draw(list, {});
  list.gather();
}

void Director::enterBackground() {
  if (inBackground_) return;
  input().cancelTouch();
  inBackground_ = true;
  if (application_) application_->onEnterBackground();
}

void Director::enterForeground() {
  // The desktop loop calls this on every focus gain; only a real return from the background
  // reaches the application.
  if (std::exchange(inBackground_, false) && application_) application_->onEnterForeground();
}

}  // namespace engine
