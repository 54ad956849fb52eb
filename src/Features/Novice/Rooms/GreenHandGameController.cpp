/*
 * Links the novice table to the web server and owns the hand played there. Entering checks the
 * purse, changes the scene and creates the hand a tick later. Each deal is asked for by event,
 * checked, stored in the novice model and then either started directly or announced to the table.
 * After a hand the reward answer updates purse, bag and course count, and that count decides
 * whether a chest opens and whether novice rooms remain. Web answers can arrive after the table is
 * left, so those that need the hand test game_ first.
 */
#include "Features/Novice/Rooms/GreenHandGameController.h"

#include "Core/ScreenRequests.h"
#include "Features/Novice/Hand/NoviceDeal.h"
#include "Models/AppModel.h"
#include "Models/Exchange/PropsModel.h"
#include "Models/GameModel.h"
#include "Models/Match/TicketModel.h"
#include "Models/Novice/GreenHandModel.h"
#include "Models/TableModel.h"
#include "Models/UserModel.h"
#include "Net/Web/WebManager.h"
#include "Platform/Engine/Base/Log.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/HallEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/NoviceEvents.h"
#include "Records/Events/RewardEvents.h"
#include "Records/Events/TableEvents.h"
#include "UI/WebRequest.h"

namespace {

constexpr int kBeans = 800;
/// What a refused reward leaves of the course: nothing more to play.
constexpr int kCourseEnded = 3;

enum RewardKind { Prop = 1, TimedProp = 2, Ticket = 4 };

// Both bounds are inclusive, and a money_max of -1 means no upper bound. With 1000 to 5000, a
// purse of 999 is refused and one of 5000 gets in.
bool fitsRoom(std::int64_t beans, const PKROOM& room) {
  if (beans < room.money_min) {
    showToast("星柚豆不足！");
    return false;
  }
  if (room.money_max != -1 && beans > room.money_max) {
    showToast("您星柚豆太多了，请选择更高场次！");
    return false;
  }
  return true;
}

// Beans are told by their id before the type is looked at, and go to the purse instead of the bag.
// For props and tickets a negative number takes away: -3 calls the decrease with 3, and 0 changes
// nothing.
void award(const ZAWARDPROPINFO& item) {
  if (item.id == kBeans) {
    UserModel* users = models().getUserModel();
    users->updateMyMoney(users->getMyDisplayedInfo().money + item.num);
    return dispatchEvent(NTF_MY_INFO_UPDATE);
  }
  PropsModel* props = models().getPropsModel();
  TicketModel* tickets = models().getTicketModel();
  switch (item.type) {
    case Prop:
      if (item.num > 0) props->increasePropNum(item.id, item.num);
      if (item.num < 0) props->decreasePropNum(item.id, -item.num);
      return;
    case TimedProp:
      return props->syncPropTimeLeft(item.id, item.timeleft);
    case Ticket:
      if (item.num > 0) tickets->increaseTicketNum(item.id, item.num);
      if (item.num < 0) tickets->decreaseTicketNum(item.id, -item.num);
      return;
    default:
      engine::log("GreenHandGameController >>> reward of unknown type skipped, id={}, type={}", item.id, item.type);
  }
}

/// Whether the answer brings the reward that was asked for: a chest's names the one chest won.
bool answers(int asked, const GreenHandChestResult& result) {
  if (result.type != asked) return false;
  return asked != GreenHandChestResult::Chest || result.chest.propid > 0;
}

// With has_rookie_room off, quickStartRoom finds no room and the table's next hand leads to the
// ordinary rooms. Setting games equal to total keeps the count in step with that.
void endCourse() {
  GreenHandModel* novice = models().getGreenHandModel();
  GreenHandConfig config = novice->getGreenHandConfig();
  config.has_rookie_room = false;
  config.total = config.games = kCourseEnded;
  novice->setGreenHandConfig(std::move(config));
}

}  // namespace

GreenHandGameController::GreenHandGameController() : Controller("GreenHandGameController") {
  route(EVT_ENTER_NEW_USER_GAME, &GreenHandGameController::onEnterGame);
  route(EVT_GET_GREEN_HAND_CONFIG, &GreenHandGameController::onGetGreenHandConfig);
  route(EVT_GET_GREEN_HAND_REWARD, &GreenHandGameController::onGetGreenHandReward);
  route(EVT_GET_PLAYER_CARDS, &GreenHandGameController::onGetGreenHandGameInfo);
  route(EVT_EXIT_GREEN_HAND_GAME, &GreenHandGameController::onExitGreenGame);
  route(EVT_DESTROY_GREEN_HAND_GAME, &GreenHandGameController::dropGame);
}

// Entering and leaving

void GreenHandGameController::onEnterGame() {
  // The purse is checked before anything is torn down, so a refusal leaves the present table and
  // hand as they were. The room checked is the novice model's current one, so the play type has to
  // be set before this event is sent.
  if (!fitsRoom(models().getUserModel()->getMyGameInfo().money, models().getGreenHandModel()->getCurrentRoom())) return;
  dropGame();
  models().getGameModel()->reset();
  models().getTableModel()->reset();
  models().setRoomType(ROOMTYPE::GreenHand);
  changeScene(SCENE_TYPE::Game, ROOMTYPE::GreenHand);
  // The players take their seats on the next frame, when the table is there to show them.
  tickOnce(&GreenHandGameController::createGame, this, 0);
}

// The pack count set here is also what a later deal is measured against in onGetGreenHandGameInfo.
// No deal is asked for yet: the start button shown at the end leads to that.
void GreenHandGameController::createGame() {
  dropGame();
  const PLAYTYPE type = models().getPlayType();
  GameModel* model = models().getGameModel();
  model->setConfig({.mustFaces = {FACE_2, FACE_A}});
  model->setPokerSet(type == PLAYTYPE::OneSet ? card::kOneDeck : card::kTwoDecks);
  game_ = create<GreenHandGame>(type);
  GreenHandGame::showReady();
}

void GreenHandGameController::onExitGreenGame() {
  dropGame();
  changeScene(SCENE_TYPE::Home, ROOMTYPE::Offline);
}

// Runs on entering, on leaving and when the table's mediator goes, so it must bear being called
// with no hand. Cancelling the tick keeps a createGame still waiting from seating players at a
// table already left. The hand is told to end while game_ still holds it.
void GreenHandGameController::dropGame() {
  unTick(&GreenHandGameController::createGame, this);
  dealing_ = false;
  if (game_) game_->destory();
  game_.reset();
}

// The web

void GreenHandGameController::onGetGreenHandConfig() {
  const RequestOptions options{.hide = HideOverlay::Always, .onRefusal = [](const WebResult& result) {
                                 engine::log("GreenHandGameController >>> 获取新手场信息[code={}]", result.code);
                                 showToast("获取新手场信息失败");
                               }};
  webManager().doGetGreenHandConfig(request(options, [](const GreenHandConfigResult& result) {
    models().getGreenHandModel()->setGreenHandConfig(result.config);
    // The flag sent is true when the course has no rooms left.
    dispatchEvent(NTF_UPDATE_QUICKENTER_TIP, !result.config.has_rookie_room);
  }));
}

void GreenHandGameController::onGetGreenHandGameInfo() {
  // One request at a time: a second press would otherwise bring two deals for one hand. Both ways
  // out of the success handler and onDealFailed clear the flag, and so does dropGame.
  if (dealing_) return engine::log("GreenHandGameController >>> a deal is on its way");
  dealing_ = true;
  const RequestOptions options{.hide = HideOverlay::Always,
                               .onFailure = [this](const WebResult&) { onDealFailed(); },
                               .onRefusal =
                                   [](const WebResult& result) {
                                     engine::log("GreenHandGameController >>> 获取新手场牌局信息[code={}]",
                                                 result.code);
                                     showToast("获取新手场牌局信息失败");
                                   }};
  webManager().doGetGreenHandGameInfo(static_cast<int>(models().getPlayType()),
                                      request(options, [this](const GreenHandGameInfoResult& result) {
                                        // A deal that breaks the rules is treated like a failed
                                        // request, so the player gets the start button back and
                                        // the model keeps its earlier deal.
                                        if (!novice::isPlayable(result.info, models().getGameModel()->getPokerSet())) {
                                          showToast("获取新手场牌局信息失败");
                                          return onDealFailed();
                                        }
                                        dealing_ = false;
                                        models().getGreenHandModel()->setGreenHandGameInfo(result.info);
                                        // The table may have been left while the request was out;
                                        // the deal is then stored but nothing is started.
                                        if (!game_) return;
                                        // After an abandoned hand the new deal starts at once.
                                        // Otherwise the table's mediator hears that the deal is
                                        // there, readies the table and sends EVT_READY.
                                        if (models().getGameModel()->getProcess() == PROCESS::Abandon)
                                          return game_->start();
                                        dispatchEvent(EVT_GET_PLAYER_CARD_FINISH);
                                      }));
}

void GreenHandGameController::onDealFailed() {
  dealing_ = false;
  if (game_) game_->offerStart();
}

void GreenHandGameController::onGetGreenHandReward(const GreenHandRewardRequest& reward) {
  engine::log("GreenHandGameController::onGetGreenHandReward >>>");
  const RequestOptions options{.hide = HideOverlay::Always,
                               .onFailure = [](const WebResult&) { dispatchEvent(NTF_GET_NEWUSER_BOX_INFO_FAILED); },
                               .onRefusal =
                                   [](const WebResult& result) {
                                     engine::log("GreenHandGameController >>> 获取信息失败[code={}]", result.code);
                                     toastReason(result);
                                     endCourse();
                                   }};
  webManager().doGetGreenHandPresent(
      reward.type, reward.num, request(options, [this, asked = reward.type](const GreenHandChestResult& result) {
        // The type asked for was copied into the handler, because the request record is only a
        // reference and may be gone when the answer comes.
        if (answers(asked, result)) return takeReward(result);
        engine::log("GreenHandGameController >>> reward of type {} answered by type {}", asked, result.type);
        // The chest that was picked stays to be picked again, or left.
        if (asked == GreenHandRewardRequest::Chest) dispatchEvent(NTF_OPEN_CHEST_FAILED);
      }));
}

// The model takes the rewards and chest records before any event goes out, so listeners can read
// them there. A Props answer counts a finished hand; a Chest answer does not.
void GreenHandGameController::takeReward(const GreenHandChestResult& result) {
  for (const ZAWARDPROPINFO& item : result.rewards) award(item);
  GreenHandModel* novice = models().getGreenHandModel();
  novice->setGreenHandRewardInfo(result.rewards);
  novice->setGreenHandChestOtherShowInfo(result.showprops);
  novice->setGreenHandMyChestInfo(result.chest);
  dispatchEvent(NTF_GET_GREEN_HAND_REWARD_INFO_FINISH, result.type);

  if (result.type == GreenHandChestResult::Props) {
    GreenHandConfig config = novice->getGreenHandConfig();
    ++config.games;
    // With a total of 3, the third reward raises games from 2 to 3 and closes the novice rooms. If
    // game_for_chest is also 3 and the course has a chest, the same answer opens it.
    if (config.games >= config.total) config.has_rookie_room = false;
    const bool opensChest = config.has_chest && config.game_for_chest == config.games;
    // The new count must be stored before the events below, since the table's reward message reads
    // games from the model.
    novice->setGreenHandConfig(std::move(config));
    if (opensChest) dispatchEvent(NTF_OPEN_NEW_USER_CHEST_SCENE);
    dispatchEvent(NTF_GET_GREEN_HAND_USER_REWARD_FINISH, result.rewards);
  } else if (result.type == GreenHandChestResult::Chest) {
    // What the chest gave is already the account's, so the purse and the bag show it as the chest opens.
    const CHESTREWARDINFO& won = result.chest;
    if (won.propid != 0) award({.id = won.propid, .num = won.propnum, .type = won.type, .timeleft = won.timeleft});
    dispatchEvent(NTF_CHEST_GET_REWARD);
  }
}
