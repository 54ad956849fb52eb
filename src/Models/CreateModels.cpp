// The order in which the models are created: each may use those before it in its `init`.
#include "Models/AppModel.h"
#include "Models/GameModel.h"
#include "Models/LocalStorageModel.h"
#include "Models/OfflineModel.h"
#include "Models/RemoteModel.h"
#include "Models/RoomModel.h"
#include "Models/TableModel.h"
#include "Models/UserModel.h"
#include "Models/UserShowInfoModel.h"

void AppModel::initialize() {
  add<LocalStorageModel>();
  add<OfflineModel>();
  add<GameModel>();
  add<UserModel>();
  add<RemoteModel>();
  add<RoomModel>();
  add<TableModel>();
  add<UserShowInfoModel>();
}
