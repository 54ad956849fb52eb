#include "Models/Config/HallCells.h"

#include <algorithm>

#include "Core/Bridge/AppUpdate.h"
#include "Core/Util/TimeUtil.h"
#include "Models/AppModel.h"
#include "Models/AppProtection.h"
#include "Models/OnlineParams.h"
#include "Models/Rewards/ActivityModel.h"
#include "Models/Rewards/FreeMoneyModel.h"
#include "Models/Rewards/SignModel.h"
#include "Models/Rewards/TaskModel.h"
#include "Models/Rewards/UserComebackModel.h"
#include "Models/SideGames/BetModel.h"
#include "Models/Social/MailModel.h"
#include "Models/Store/VIPModel.h"
#include "Platform/Engine/Base/Shared.h"

namespace {

using enum NavigateCellType;

/// The row as it stands in this run.
struct CurrentCells : std::vector<NavigateCellInfo> {};

std::vector<NavigateCellInfo>& current() { return engine::shared<CurrentCells>(); }

constexpr int FIRST_IN_MORE = 5;

}  // namespace

namespace config {

std::vector<NavigateCellInfo> getInitialNavigateCellInfo() {
  return {{Exchange, "button/btn_exchange.png"},
          {FreeMoney, "button/btn_free_getreward.png"},
          {Rankings, "button/btn_rank.png"},
          {Activities, "button/btn_activity.png"},
          {ShareForMoney, "button/btn_share_getmoney.png"},
          {Service, "button/btn_people_serve.png"},
          {Tasks, "button/btn_task.png"},
          {Replays, "button/btn_video.png"},
          {Mail, "button/btn_mail.png"},
          {Recommend, "button/btn_recommend.png"},
          {MoreGames, "button/btn_more_game.png"}};
}

std::vector<NavigateCellInfo> getCurrNavigateCellInfo() {
  if (current().empty()) current() = {getInitialNavigateCellInfo()};
  return current();
}

void removeCellInfoByType(NavigateCellType type) {
  std::erase_if(current(), [type](const NavigateCellInfo& cell) { return cell.type == type; });
}

void updateCellInfoRedDotByType(NavigateCellType type, bool on) {
  for (NavigateCellInfo& cell : current())
    if (cell.type == type) cell.redDot = on;
}

std::vector<NavigateCellInfo> getLeftCellInfoInMoreFunction() {
  if (current().size() <= FIRST_IN_MORE) return {};
  return {current().begin() + FIRST_IN_MORE, current().end()};
}

bool isSetRedDotView() { return AppUpdate::getInstance()->hasUpdate(); }

bool isSignRedDotView() { return !models().getSignModel()->getSigned(); }

bool isUpgradeRedDotView() { return false; }

bool isNewUserRedDotView() { return false; }

bool isBetRedDotView() { return models().getBetModel()->isFreeBetDue(); }

bool isShowMailRedDot() { return models().getMailModel()->getUnread() >= 1; }

bool isShowActivityRedDot() {
  return models().getActivityModel()->isShowStatus() || onlineParams().hasNewNoticePanel();
}

bool isShowFreeMoneyButtonDot() {
  const FreeMoneyModel* freeMoney = models().getFreeMoneyModel();
  return freeMoney->isHasFreeMoneyItem(ZZGETMONEYINFO::Share) &&
         freeMoney->getFreeMoneyDataById(ZZGETMONEYINFO::Share).status == ZZGETMONEYINFO::NotTaken;
}

bool isShowUserComebackDot() { return models().getUserComebackModel()->isComebackHaveRed(); }

bool isShowVipExpRedDot() { return models().getVIPModel()->getExperienceInfo().canget == 1; }

bool calculateReddot(int itemId) {
  const auto items = models().getLocalStorageModel()->getFreeMoneyReddotInfo();
  const auto item = std::ranges::find(items, itemId, &ZZFREEMONEYREDDOTINFO::itemId);
  if (item == items.end()) return false;
  const AppProtection* protection = AppProtection::getInstance();
  switch (itemId) {
    case ZZFREEMONEYREDDOTINFO::AccountSecurity:
      return protection->isShowAccountSecurity() && item->refreshTime < 0;
    case ZZFREEMONEYREDDOTINFO::Share:
      return protection->isShowShare() &&
             (item->refreshTime < 0 || item->refreshTime < util::TimeUtil::GetYYYYMMDDInt());
    default:
      return false;
  }
}

bool isShowFreeMoneyDot() {
  if (models().getFreeMoneyModel()->getButtonBeenClicked()) return false;
  const auto items = models().getLocalStorageModel()->getFreeMoneyReddotInfo();
  return std::ranges::any_of(items, [](const ZZFREEMONEYREDDOTINFO& item) { return calculateReddot(item.itemId); });
}

bool isShowTaskRedDot() {
  const TaskModel* tasks = models().getTaskModel();
  if (models().getVIPModel()->getIsMyVIP()) {
    return TaskModel::hasGetRewardTask(tasks->getTaskList()) || TaskModel::hasGetRewardTask(tasks->getVIPTaskList());
  }
  return TaskModel::hasGetRewardTask(tasks->getTaskList());
}

engine::Point getBannerPositionOnNode(const engine::Node* node, bool scaled) {
  const float scale = scaled ? node->scaleX() : 1;
  return {node->width() * 0.5f * scale + 28, node->height() * 0.5f * scale + 28};
}

engine::Point getModulePositionOnNode(const engine::Node* node) {
  return {node->width() * 0.5f + 30, node->height() * 0.5f + 30};
}

}  // namespace config
