// Clock readings, dates and the texts that show times. All in the device's time zone.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

struct DATE_TYPE {
  int year = 0;
  int month = 1;  ///< 1 to 12.
  int day = 1;
};

namespace util::TimeUtil {

inline constexpr int SECONDS_PER_MINUTE = 60;
inline constexpr int SECONDS_PER_HOUR = 60 * SECONDS_PER_MINUTE;
inline constexpr int SECONDS_PER_DAY = 24 * SECONDS_PER_HOUR;

/// Milliseconds since 1970, wrapped to 32 bits as the attached games' scripts expect them.
std::int32_t MillisecondToNow();
/// The time since such a reading, right also across the wrap.
std::int32_t MillisecondsSince(std::int32_t reading);
std::int64_t SecondToNow();
/// A time whose local breakdown shows the wall clock at UTC+8.
std::int64_t GetBeiJingTimeFromLocal();

/// "01:02:05", or spaced "01: 02: 05".
std::string GetHHMMSSStrFromSecond(std::int64_t seconds, bool spaced = false);
std::string GetHHMMSSStrFromMillisecond(std::int64_t milliseconds, bool spaced = false);
/// "1小时1分"
std::string SecondsConvertoStrtimeGame(std::int64_t seconds);
/// "剩余：1小时1分"
std::string SecondsConvertoStrtime(std::int64_t seconds);
/// "1天1小时1分", without the parts that are 0.
std::string SecondsConverttoDHMStr(std::int64_t seconds);

/// Today as "2024-03-01" and as 20240301.
std::string GetYYYYMMDDStr();
int GetYYYYMMDDInt();
/// 0 on 1 January.
int GetYearDay();
int GetDaysByYearAndMonth(int year, int month);
/// The days from one date to another; negative when `to` is earlier.
int Diffdate(DATE_TYPE from, DATE_TYPE to);

/// Reads "2024-03-01 18:30:00".
std::tm StrToTm(const std::string& text);
/// Such a text as "03-01 18:30".
std::string getMMDDHHMM(const std::string& text);
/// Such a text of the servers, which tell Beijing's time, as the same moment on the device's clock; a text to the
/// minute stays one.
std::string localFromBeijing(const std::string& text);
/// "03/01 18:30"
std::string GetMMDDHHMM(std::time_t time);

}  // namespace util::TimeUtil
