/*
 * Plans the phone's reminders a short while after a login or a taken gift. Each entry method
 * cancels its own waiting tick before setting a new one, so calls in quick succession lead to one
 * plan, made from the models as they are by then.
 */
#include "Features/Rewards/WelcomeGift/LocalNotification.h"

#include <fmt/format.h>

#include "Core/Bridge/PlatformFunction.h"
#include "Models/AppModel.h"
#include "Models/RemoteModel.h"
#include "Models/Rewards/MeetingGiftModel.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Base/Clock.h"
#include "Platform/Engine/Base/Shared.h"

namespace {

constexpr int DAY = 86400, RING_AT = 11 * 3600 + 30 * 60;
constexpr int COMEBACK_DAYS = 8, WELCOME_GIFT_DAYS = 1;

}  // namespace

LocalNotification* LocalNotification::getInstance() { return &engine::shared<LocalNotification>(); }

// Goes back to today's midnight, then adds the days and 11:30. At 10:00 with one day: 86400 -
// 36000 + 41400 = 91800 seconds, or 25.5 hours. Zero days gives a negative result after 11:30.
int LocalNotification::getSecondToDay(int days) {
  const std::tm now = engine::clock().localTime();
  return days * DAY - now.tm_hour * 3600 - now.tm_min * 60 - now.tm_sec + RING_AT;
}

void LocalNotification::start() {
  unTick(&LocalNotification::planComeback, this);
  tickOnce(&LocalNotification::planComeback, this, DELAY);
}

void LocalNotification::addWelComeGiftNotification(int giftId) {
  giftId_ = giftId;
  unTick(&LocalNotification::planWelcomeGift, this);
  tickOnce(&LocalNotification::planWelcomeGift, this, DELAY);
}

void LocalNotification::planComeback() {
  PlatformFunction::removeAllLocalNotification();
  // New users get no come-back reminder, but their older ones are already removed.
  if (models().getRemoteModel()->getNewUserInfo().newuser) return;
  const bool odd = models().getUserModel()->getMyUserId() % 2 == 1;
  const char* text = odd ? "主人，小柚子给你准备了回归礼，可以领取好多游戏豆豆，快来看看吧>>"
                         : "老玩家回归壕礼来袭，领取豆豆到手软！快来戳我>>";
  PlatformFunction::addLocalNotification(text, TITLE, getSecondToDay(COMEBACK_DAYS), COMEBACK_KEY);
}

void LocalNotification::planWelcomeGift() {
  const int beans = models().getMeetingGiftModel()->getWillGiftRewardMoney(giftId_);
  if (beans == 0) return;
  // Only gifts 1 and 2 lead to a reminder, each under its own key.
  const char* key = giftId_ == 1 ? "迎宾礼奖励推送第一次" : giftId_ == 2 ? "迎宾礼奖励推送第二次" : nullptr;
  if (!key) return;
  PlatformFunction::addLocalNotification(fmt::format("升级迎宾有礼，{}豆豆等你，前去领取", beans), TITLE,
                                         getSecondToDay(WELCOME_GIFT_DAYS), key);
}
