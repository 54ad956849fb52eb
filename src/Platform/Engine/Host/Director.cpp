#include "Platform/Engine/Host/Director.h"

#include "Platform/Engine/Base/Clock.h"
#include "Platform/Engine/Base/Shared.h"
#include "Platform/Engine/Graphics/DrawList.h"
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
  if (RefPtr<Node> former = scene_) {
    former->exit();
    former->stopEverything();
  }
  scene_ = scene;
  if (scene) scene->enter();
}

void Director::step(float seconds) {
  clock().advance(seconds);
  if (inBackground_) return;
  scheduler().mailbox()->runAll();
  if (!paused_) {
    stepActions(seconds);
    scheduler().advance(seconds);
  }
  Object::freeUnreferenced();
}

void Director::stepActions(float seconds) {
  const std::size_t count = animated_.size();
  for (std::size_t i = 0; i < count; ++i)
    if (Node* node = animated_[i]; node && !node->stepActions(seconds)) animated_[i] = nullptr;
  std::erase_if(animated_, [](const WeakRef<Node>& node) { return node.isFreed(); });
}

void Director::buildDrawList(DrawList& list, float pixelsPerUnit) {
  fonts().trim();
  list.reset(surfaceSize_, pixelsPerUnit);
  if (scene_) scene_->draw(list, {});
}

void Director::enterBackground() {
  if (inBackground_) return;
  input().cancelTouch();
  inBackground_ = true;
  if (application_) application_->onEnterBackground();
}

void Director::enterForeground() {
  if (std::exchange(inBackground_, false) && application_) application_->onEnterForeground();
}

}  // namespace engine
