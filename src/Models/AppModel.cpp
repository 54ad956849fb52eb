/*
 * Creates, owns and destroys the models, and forgets the room when the scene changes.
 */
#include "Models/AppModel.h"

#include "Core/Model.h"
#include "Platform/Engine/Base/Shared.h"

AppModel::AppModel() = default;

// Newest first, so a model being destroyed can still reach those added before it.
AppModel::~AppModel() {
  while (!owned_.empty()) owned_.pop_back();
}

AppModel* AppModel::getInstance() { return &engine::shared<AppModel>(); }

void AppModel::adopt(Model* model) {
  owned_.emplace_back(model);
  model->init();
}

void AppModel::setSceneType(SCENE_TYPE type) {
  sceneBuiltAgain_ = type == sceneType_;
  if (sceneBuiltAgain_) return;
  sceneType_ = type;
  roomType_ = ROOMTYPE::Offline;
  roomId_ = NO_ROOM;
}
