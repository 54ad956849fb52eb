/*
 * Leads from the start screen through loading to the home scene. EVT_PRELOAD starts a timer and
 * queues the files. The timer and each loaded file then call checkReplaceScene, which goes home
 * once both the delay and the loading are done, whichever ends last.
 */
#include "App/Scenes/PreloadController.h"

#include "Core/ScreenRequests.h"
#include "Models/AppModel.h"
#include "Models/PreloadModel.h"
#include "Platform/Engine/Base/Log.h"
#include "Records/Events/CoreEvents.h"

namespace {

/// The loading view stays at least this long, however fast loading is.
constexpr float SHORTEST_LOADING = 2;

/// Names the files as the loading list does: the animations without their extension, the card sheet by its picture.
void logLoading(const PreloadModel::File& file, std::string_view& group) {
  const std::string_view path = file.path;
  const std::string_view name = path.substr(0, path.rfind('.'));
  const std::string_view extension = path.substr(name.size());
  // group keeps the previous file's extension, so a run of files of one kind logs this line just
  // once, for its first file.
  if (extension != std::exchange(group, extension)) {
    const bool sheet = file.kind == engine::Assets::Kind::Sheet;
    engine::log("PreloadController::loadNextRes >>> {}{}", name, sheet ? ".png" : "");
  }
  if (extension == ".xml") engine::log("PreloadController::loadArmatures >>> {}", name);
  if (extension == ".ExportJson") engine::log("PreloadController::loadArmaturesJson >>> {}", name);
}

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
  std::string_view group;
  for (const PreloadModel::File& file : models().getPreloadModel()->getFiles()) {
    logLoading(file, group);
    // The guard drops the callback if the controller is gone by the time the file is loaded.
    engine::assets().loadLater(file.kind, file.path, engine::whileAlive(this, [this](float) { onFileLoaded(); }));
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
  // If an earlier preload already used up the delay, home follows at once. The timer just started
  // would otherwise fire later and dispatch EVT_ENTER_HOME again.
  unTickAll();
  dispatchEvent(EVT_ENTER_HOME);
}
