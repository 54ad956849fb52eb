/*
 * Asks the models afresh at each call, so an answer holds only for that moment.
 */
#include "UI/PopUpQueue.h"

#include "Models/AppModel.h"
#include "Models/RemoteModel.h"

namespace popup {

bool inHall() { return models().getRemoteModel()->isOnline() && models().getSceneType() == SCENE_TYPE::Home; }

}  // namespace popup
