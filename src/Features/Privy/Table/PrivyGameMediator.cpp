#include "Features/Privy/Table/PrivyGameMediator.h"

#include <fmt/format.h>

#include "Core/Bridge/PlatformFunction.h"
#include "Core/Registry.h"
#include "Core/ScreenRequests.h"
#include "Features/Privy/PrivyController.h"
#include "Features/Privy/PrivyLink.h"
#include "Features/Privy/Table/PrivyGameLayer.h"
#include "Models/AppModel.h"
#include "Models/Config/GameConfig.h"
#include "Models/GameModel.h"
#include "Models/OnlineParams.h"
#include "Models/Privy/PrivyModel.h"
#include "Models/RoomModel.h"
#include "Models/TableModel.h"
#include "Models/UserModel.h"
#include "Net/Socket/OnlineModel.h"
#include "Records/Edition.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/CueEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/HornEvents.h"
#include "Records/Events/PrivyEvents.h"
#include "Records/Events/RoomEvents.h"
#include "Records/Events/SeatEvents.h"
#include "Records/Events/TableEvents.h"
#include "Records/Events/TablePopUpEvents.h"
#include "Table/Widgets/Dialogs/ExitGameTipLayer.h"
#include "Table/Widgets/Dialogs/TableDialogs.h"
#include "Table/Widgets/Tips/GameTipLayer.h"

namespace {

GameModel& hand() { return *models().getGameModel(); }

constexpr char GAME_NAME[] = "星柚升级";

/// How the room is told to the one invited; other clients read it as it stands.
std::string roomDescription(const PKROOM& room) {
  std::string text = game::getPlayTypeName(static_cast<PLAYTYPE>(room.playtype), false);
  text += room.random_main ? "，随机主" : "，从2打到A";
  if (room.costmode == PKROOM::PracticeCostMode) text += fmt::format("，{}局", room.game_levels);
  return text + (room.main5_river ? "，过河" : "，不过河");
}

void invite(PlatformFunction::SocialPlatform platform) {
  const PrivyModel* privy = models().getPrivyModel();
  const std::string description = roomDescription(models().getRoomModel()->getCurrentRoomInfo());
  const std::string data = writePrivyInvitation({.gameid = ZEMLO_GAME_ID,
                                                 .package = IOS_URL_SCHEMES,
                                                 .gamename = GAME_NAME,
                                                 .roomname = privy->getRoomOwnerNick() + "的房间",
                                                 .roomid = privy->getPrivyId(),
                                                 .privyplay = description,
                                                 .privyrule = description});
  PlatformFunction::sharePage(platform, PlatformFunction::SocialPageCategory::Ordinary,
                              fmt::format("来《星柚升级》进私人场{}房间，咱们一起打升级！", privy->getPrivyId()),
                              GAME_NAME, onlineParams().getDynamicRedirectLink("privyshare", data));
}

}  // namespace

void PrivyGameMediator::addObserver() {
  addEventListener(VIEW_USERINFO, [this](const ZZDETAILINFO& player) { layer_->showUserInfo(player); });
  addEventListener(VIEW_USERINFO_CLOSE, [this] {
    layer_->removeUserInfo();
    hand().setShowUserInfo(false);
  });
  addEventListener(VIEW_SIT_DOWN, [](ViewSeat seat) { dispatchEvent(EVT_PRIVY_SIT_DOWN, slotOf(seat)); });
  // The server refuses to let a hand under way go: the player may escape from it.
  addEventListener(NTF_ESCAPE_ASKED, [] { openWindow(ESCAPE_FIRST_WINDOW); });
  addEventListener(NTF_SHOW_EXITGAME_TIP, [this] { exitTip_.open<ExitGameTipLayer>(); });
  addEventListener(NTF_REMOVE_EXITGAME_TIP, [this] { exitTip_.close(); });
  addEventListener(NTF_PRACTICE_TOTAL_RESULT, [this](const ZZPRACTICETOTALRESULT& total) {
    totalResult_.open(total, models().getRoomModel()->getCurrentRoomInfo());
  });
}

void PrivyGameMediator::onRegister() {
  layer_ = openTable<PrivyGameLayer>();
  // Coming back after a cut builds the table again, and the join has put the hand back to its start: a result that
  // came just before the cut is still to be seen.
  if (models().getUserModel()->getIsResult() && !hand().getGameResult().items.empty()) layer_->updateResult(false);
  if (registry().has("GuessCardsLayer")) guessCards_.show(registry().createAddOn("GuessCardsLayer"));
}

void PrivyGameMediator::onOption(OPTION_TYPE option) {
  if (passOnRiverOption(option)) return;
  switch (option) {
    case OPTION_TYPE::Start:
      layer_->restart();
      return gameReady();
    case OPTION_TYPE::Ready:
      return gameReady();
    case OPTION_TYPE::ChangeTable:
      layer_->changeTable();
      return dispatchEvent(EVT_CHANGE_TABLE);
    case OPTION_TYPE::CancelTrusteeship:
      return dispatchEvent(EVT_TRUSTEESHIP_CANCEL);
    case OPTION_TYPE::ShareQQ:
      return invite(PlatformFunction::SocialPlatform::QQFriends);
    case OPTION_TYPE::ShareWeChat:
      return invite(PlatformFunction::SocialPlatform::WeChatFriends);
    default:
      return TableMediator::onOption(option);
  }
}

void PrivyGameMediator::onMenuClick(BUTTON_TYPE button) {
  if (passOnMenuRequest(button)) return;
  switch (button) {
    case BUTTON_TYPE::StandUp:
      return dispatchEvent(EVT_PRIVY_STAND_UP);
    case BUTTON_TYPE::GuessCards:
      return dispatchEvent(NTF_GUESS_CARDS_BEGIN);
    case BUTTON_TYPE::Task:
      return dispatchEvent(NTF_SHOW_TASKLAYER);
    case BUTTON_TYPE::Leave:
      return gameExit();
    case BUTTON_TYPE::PlayAgain:
      layer_->restart();
      return gameReady();
    case BUTTON_TYPE::CloseResult:
      layer_->removeResult();
      if (!models().getRoomModel()->isOneByOne()) layer_->updateResultExit();
      return;
    default:
      return TableMediator::onMenuClick(button);
  }
}

void PrivyGameMediator::gameReady() {
  // Without the game server no table answers: the player hears so and goes back to the hall of the rooms.
  if (!models().getOnlineModel()->getGameConnected()) {
    dispatchEvent(EVT_EXIT_GAME_ONLINE);
    return showToast(PRIVY_ROOM_UNREACHABLE);
  }
  readyForNextHand(*layer_);
}

// A ready player is asked; one who looks at a result, or could play something else, gets the tip; a hand under way
// is left at once, and the server may refuse that.
void PrivyGameMediator::gameExit() {
  if (!models().getOnlineModel()->getGameConnected()) return leaveWithoutGameServer();
  const bool temporary = hand().getGameResult().temporary != 0;
  if (models().getTableModel()->isMeReady() && !temporary) return openWindow(EXIT_GAME_WINDOW);
  if (models().getUserModel()->getIsResult()) return dispatchEvent(NTF_SHOW_EXITGAME_TIP);
  // Before the deal, a player who has joined but not sat down yet included.
  const bool beforeDeal = hand().getProcess() <= PROCESS::Ready;
  dispatchEvent(beforeDeal && offersOtherGames() && !temporary ? NTF_SHOW_EXITGAME_TIP : EVT_LEAVE_GAME);
}
