// The reminders that the phone shows while the game is closed: a "come back" one after each login, and one for the
// next welcome gift after a gift is taken. Every reminder rings at 11:30 local time.
#pragma once

#include "Core/TimeTick.h"

class LocalNotification : public TimeTick {
 public:
  static constexpr char TITLE[] = "星柚升级";
  static constexpr char COMEBACK_KEY[] = "回归用户奖励正在呼唤你";
  /// After the login or the gift, the reminders are planned this much later.
  static constexpr float DELAY = 5;

  static LocalNotification* getInstance();

  /// After every login: all reminders give way to the come-back one.
  void start();
  void addWelComeGiftNotification(int giftId);
  /// Seconds from now to 11:30 local time, `days` days from today.
  static int getSecondToDay(int days);

 private:
  void planComeback();
  void planWelcomeGift();

  int giftId_ = 0;
};
