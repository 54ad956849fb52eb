#include "Features/Rewards/Chests/ChestMediator.h"

#include "Core/CommonWindowMediator.h"
#include "Core/Registry.h"
#include "Models/AppModel.h"
#include "Models/AppProtection.h"
#include "Models/Rewards/TaskModel.h"
#include "Models/UserModel.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/NoviceEvents.h"
#include "Records/Events/RewardEvents.h"
#include "Records/Events/TableEvents.h"
#include "Records/Events/TablePopUpEvents.h"
#include "Records/Events/WidgetEvents.h"
#include "Records/HandSteps.h"

namespace {

constexpr char NOT_ENOUGH_COINS[] = "GetZemLoDialogMediator";

/// A turn of the player's own whose clock runs into trusteeship: beyond the calls for trump, with buttons to act.
bool isOwnTimedTurn(const ZZOPTIONS& turn) {
  const PROCESS step = turn.process.process;
  return turn.process.seatId == ViewSeat::Self && step > PROCESS::Main && step != PROCESS::Result &&
         !turn.options.empty();
}

}  // namespace

void ChestMediator::addObserver() {
  // The full-screen scene would hide the player's cards and clock: it waits while his turn runs, and a scene opened
  // over the table gives way when his turn comes. The chest stays where it was, to be opened after the turn.
  addEventListener(NTF_OPEN_CHEST_SCENE, [this](const ChestScene& chest) {
    waiting_.reset();
    if (ownTurn_ && !chest.inBag)
      waiting_ = chest;
    else
      scene_.open(chest.chestId, chest.inBag);
  });
  addEventListener(NTF_OPTIONS, [this](const ZZOPTIONS& turn) {
    ownTurn_ = isOwnTimedTurn(turn);
    if (ownTurn_ && scene_ && !scene_->getInBag()) scene_.close();
    if (!ownTurn_) openWaitingScene();
  });
  addEventListener(NTF_GAME_RESULT, [this] {
    ownTurn_ = false;
    openWaitingScene();
  });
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
    ownTurn_ = false;
    waiting_.reset();
    scene_.close();
    newUser_.close();
  });
}

void ChestMediator::openWaitingScene() {
  if (!waiting_) return;
  const ChestScene chest = *waiting_;
  waiting_.reset();
  scene_.open(chest.chestId, chest.inBag);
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
