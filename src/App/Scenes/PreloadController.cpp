#include "App/Scenes/PreloadController.h"

#include "Core/ScreenRequests.h"
#include "Models/AppModel.h"
#include "Models/PreloadModel.h"
#include "Platform/Engine/Base/Log.h"
#include "Records/Events/CoreEvents.h"

namespace {

/// The loading view stays at least this long, however fast loading is.
constexpr float SHORTEST_LOADING = 2;

}  // namespace

PreloadController::PreloadController() : Controller("PreloadController") {
  route(EVT_ENTER_LOGO, [] { changeScene(SCENE_TYPE::Logo); });
  route(EVT_PRELOAD, &PreloadController::onPreLoad);
}

void PreloadController::onPreLoad() {
  tickOnce(&PreloadController::onDelay, this, SHORTEST_LOADING);
  if (!models().getPreloadModel()->isLoadedAll()) onPreloadBegin();
  checkReplaceScene();
}

void PreloadController::onPreloadBegin() {
  engine::log("PreloadController::onPreloadBegin");
  for (const auto& [kind, path] : models().getPreloadModel()->getFiles()) {
    engine::assets().loadLater(kind, path, engine::whileAlive(this, [this](float) { onFileLoaded(); }));
  }
}

void PreloadController::onFileLoaded() {
  PreloadModel* model = models().getPreloadModel();
  model->onFileLoaded();
  if (model->isLoadedAll()) engine::log("PreloadController::onPreloadEnd");
  checkReplaceScene();
}

void PreloadController::onDelay() {
  delayDone_ = true;
  checkReplaceScene();
}

void PreloadController::checkReplaceScene() {
  if (!delayDone_ || !models().getPreloadModel()->isLoadedAll()) return;
  unTickAll();
  dispatchEvent(EVT_ENTER_HOME);
}
