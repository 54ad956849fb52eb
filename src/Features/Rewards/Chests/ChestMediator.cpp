#include "Features/Rewards/Chests/ChestMediator.h"

#include "Core/CommonWindowMediator.h"
#include "Core/Registry.h"
#include "Models/AppModel.h"
#include "Models/AppProtection.h"
#include "Models/Rewards/TaskModel.h"
#include "Models/UserModel.h"
#include "Records/Events/NoviceEvents.h"
#include "Records/Events/RewardEvents.h"
#include "Records/Events/TableEvents.h"
#include "Records/Events/TablePopUpEvents.h"
#include "Records/Events/WidgetEvents.h"

namespace {

constexpr char NOT_ENOUGH_COINS[] = "GetZemLoDialogMediator";

}  // namespace

void ChestMediator::addObserver() {
  addEventListener(NTF_OPEN_CHEST_SCENE, [this](const ChestScene& chest) { scene_.open(chest.chestId, chest.inBag); });
  addEventListener(NTF_CLOSE_CHEST_SCENE, [this] { scene_.close(); });
  addEventListener(NTF_BUY_THREE_CHEST_FINISH, [this] {
    if (scene_) scene_->doAfterBuyThreeChestFinish();
  });
  addEventListener(NTF_OPEN_NEW_USER_CHEST_SCENE, [this] {
    if (AppProtection::getInstance()->isShowNewUserBox()) newUser_.open();
  });
  addEventListener(NTF_GET_NEWUSER_BOX_INFO_FAILED, [this] { newUser_.close(); });
  addEventListener(VIEW_CLICK_BUTTON, [this](const ButtonClick& click) {
    if (click.name == ChestLayer::NAME && click.type == 0) return buyTheRest();
    if (click.name != ChestLayer::NEW_USER_NAME) return;
    if (click.type == 0) return claimNewUserChest();
    if (click.type == 1) newUser_.close();
  });
  // The scenes belong to the table that they were opened over.
  addEventListener(NTF_CHANGE_SCENE, [this] {
    scene_.close();
    newUser_.close();
  });
}

void ChestMediator::buyTheRest() {
  if (!scene_) return;
  if (models().getUserModel()->getMyUserInfo().coin < static_cast<std::uint64_t>(quickBuyPrice())) {
    if (registry().has(NOT_ENOUGH_COINS)) openWindow(NOT_ENOUGH_COINS);
    return;
  }
  scene_->quickBuyStarted();
  dispatchEvent(EVT_BUY_THREE_CHEST);
}

void ChestMediator::claimNewUserChest() {
  if (const RoomRow* row = registry().room(models().getRoomType()); row && row->newUserChest) {
    return row->newUserChest->claim();
  }
  dispatchEvent(EVT_GET_TASK_AWARD,
                {TaskList::NewUserChest, models().getTaskModel()->getCurTaskIdByType(TaskList::NewUserChest)});
}
