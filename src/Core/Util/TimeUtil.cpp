#include "Core/Util/TimeUtil.h"

#include <fmt/format.h>

#include <chrono>

#include "Platform/Engine/Base/Clock.h"

namespace util::TimeUtil {
namespace {

constexpr int MINUTE = 60;
constexpr int HOUR = 60 * MINUTE;
constexpr int DAY = 24 * HOUR;
constexpr int MILLISECONDS_PER_SECOND = 1000;
/// Beijing's time zone, ahead of UTC.
constexpr int BEIJING_OFFSET = 8 * HOUR;
/// From so many hours on, a game's time leaves out the minutes.
constexpr int HOURS_WITHOUT_MINUTES = 1000;

std::string monthDayTime(const std::tm& time, char separator) {
  return fmt::format("{:02}{}{:02} {:02}:{:02}", time.tm_mon + 1, separator, time.tm_mday, time.tm_hour, time.tm_min);
}

std::string amountOf(std::int64_t amount, std::string_view unit) {
  return amount == 0 ? "" : fmt::format("{}{}", amount, unit);
}

std::chrono::sys_days toDays(DATE_TYPE date) { return std::chrono::year(date.year) / date.month / date.day; }

}  // namespace

std::int32_t MillisecondToNow() { return static_cast<std::int32_t>(engine::clock().milliseconds()); }

std::int32_t MillisecondsSince(std::int32_t reading) {
  return static_cast<std::int32_t>(engine::clock().milliseconds() - reading);
}

std::int64_t SecondToNow() { return engine::clock().seconds(); }

std::int64_t GetBeiJingTimeFromLocal() {
  const std::time_t now = engine::clock().seconds();
  std::tm local = engine::clock().localTime(now);
  const std::time_t zoneOffset = timegm(&local) - now;
  return now - zoneOffset + BEIJING_OFFSET;
}

std::string GetHHMMSSStrFromSecond(std::int64_t seconds, bool spaced) {
  const char* colon = spaced ? ": " : ":";
  return fmt::format("{:02}{}{:02}{}{:02}", seconds / HOUR, colon, seconds % HOUR / MINUTE, colon, seconds % MINUTE);
}

std::string GetHHMMSSStrFromMillisecond(std::int64_t milliseconds, bool spaced) {
  return GetHHMMSSStrFromSecond(milliseconds / MILLISECONDS_PER_SECOND, spaced);
}

std::string SecondsConvertoStrtimeGame(std::int64_t seconds) {
  const std::int64_t hours = seconds / HOUR;
  const std::int64_t minutes = seconds % HOUR / MINUTE;
  if (hours < 1) return fmt::format("{}分", minutes);
  return amountOf(hours, "小时") + amountOf(hours < HOURS_WITHOUT_MINUTES ? minutes : 0, "分");
}

std::string SecondsConvertoStrtime(std::int64_t seconds) { return "剩余：" + SecondsConvertoStrtimeGame(seconds); }

std::string SecondsConverttoDHMStr(std::int64_t seconds) {
  if (seconds < MINUTE) return "0分";
  return amountOf(seconds / DAY, "天") + amountOf(seconds % DAY / HOUR, "小时") +
         amountOf(seconds % HOUR / MINUTE, "分");
}

std::string GetYYYYMMDDStr() {
  const int today = GetYYYYMMDDInt();
  return fmt::format("{:04}-{:02}-{:02}", today / 10000, today / 100 % 100, today % 100);
}

int GetYYYYMMDDInt() {
  const std::tm now = engine::clock().localTime();
  return (now.tm_year + 1900) * 10000 + (now.tm_mon + 1) * 100 + now.tm_mday;
}

int GetYearDay() { return engine::clock().localTime().tm_yday; }

int GetDaysByYearAndMonth(int year, int month) {
  if (month == 2) return std::chrono::year(year).is_leap() ? 29 : 28;
  return month == 4 || month == 6 || month == 9 || month == 11 ? 30 : 31;
}

int Diffdate(DATE_TYPE from, DATE_TYPE to) { return static_cast<int>((toDays(to) - toDays(from)).count()); }

std::tm StrToTm(const std::string& text) {
  std::tm time{};
  strptime(text.c_str(), "%Y-%m-%d %H:%M:%S", &time);
  // Normalised without a zone, so that summer time cannot move the hour that the text names.
  timegm(&time);
  return time;
}

std::string getMMDDHHMM(const std::string& text) { return monthDayTime(StrToTm(text), '-'); }

std::string localFromBeijing(const std::string& text) {
  std::tm beijing{};
  bool toTheMinute = false;
  if (!strptime(text.c_str(), "%Y-%m-%d %H:%M:%S", &beijing)) {
    // Some tell the minute alone, and are answered in the same form.
    beijing = {};
    const char* end = strptime(text.c_str(), "%Y-%m-%d %H:%M", &beijing);
    toTheMinute = end && !*end;
    if (!toTheMinute) return text;
  }
  const std::tm local = engine::clock().localTime(timegm(&beijing) - BEIJING_OFFSET);
  const std::string minute = fmt::format("{:04}-{:02}-{:02} {:02}:{:02}", local.tm_year + 1900, local.tm_mon + 1,
                                         local.tm_mday, local.tm_hour, local.tm_min);
  return toTheMinute ? minute : fmt::format("{}:{:02}", minute, local.tm_sec);
}

std::string GetMMDDHHMM(std::time_t time) { return monthDayTime(engine::clock().localTime(time), '/'); }

}  // namespace util::TimeUtil
