/*
 * Checks small helpers for digests, time texts, character sets, input rules and masking against
 * worked examples. Most are plain functions from input to result, but some time texts depend on
 * the engine's clock and zone, which their test sets by hand before it asks.
 */
#include <gmock/gmock.h>

#include "Core/Util/CharsetUtil.h"
#include "Core/Util/MD5.h"
#include "Core/Util/TimeUtil.h"
#include "Core/Util/Validation.h"
#include "Platform/Engine/Base/Clock.h"
#include "Platform/Engine/Base/Shared.h"

namespace {

using namespace util::TimeUtil;

void expectVerdicts(bool (*check)(std::string_view), std::vector<std::string> good, std::vector<std::string> bad) {
  for (const auto& text : good) EXPECT_TRUE(check(text)) << text;
  for (const auto& text : bad) EXPECT_FALSE(check(text)) << text;
}

TEST(Md5, MatchesTheVectorsOfItsStandard) {
  EXPECT_EQ(MD5("").toString(), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(MD5("abc").toString(), "900150983cd24fb0d6963f7d28e17f72");
  // These 62 bytes leave no room for the padding and the length in the first 64-byte block, so a
  // second block is needed.
  EXPECT_EQ(MD5("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789").toString(),
            "d174ab98d277d9f5a5611c2c9f419d9f");
  std::string digits;
  // Makes 80 bytes, more than one block, so the state has to carry over from the first.
  for (int i = 0; i < 8; ++i) digits += "1234567890";
  EXPECT_EQ(MD5(digits).toString(), "57edf4a22be3c955ac49da2e2107b67a");
}

TEST(TimeTexts, DaysBetweenDatesAreSignedAcrossYears) {
  // The span runs over 29 February 2024, hence 366 and not 365.
  EXPECT_EQ(Diffdate({2023, 3, 1}, {2024, 3, 1}), 366);
  EXPECT_EQ(Diffdate({2024, 3, 1}, {2024, 2, 1}), -29);
  EXPECT_EQ(Diffdate({2024, 1, 1}, {2023, 12, 31}), -1);
}

TEST(TimeTexts, DurationsLeaveOutWhatIsZero) {
  // 90061 is 86400 + 3600 + 60 + 1; the odd second is not shown.
  EXPECT_EQ(SecondsConverttoDHMStr(90061), "1天1小时1分");
  // A day and a minute: the empty hours are skipped, not written as zero.
  EXPECT_EQ(SecondsConverttoDHMStr(86460), "1天1分");
  // Less than a minute still gives a text, so the result is not empty.
  EXPECT_EQ(SecondsConverttoDHMStr(59), "0分");
  EXPECT_EQ(SecondsConvertoStrtime(3660), "剩余：1小时1分");
  EXPECT_EQ(SecondsConvertoStrtime(1000 * 3600 + 60), "剩余：1000小时");
  EXPECT_EQ(GetHHMMSSStrFromSecond(3725, true), "01: 02: 05");
  // The hours run past 24 and may take three digits.
  EXPECT_EQ(GetHHMMSSStrFromMillisecond(360'000'000), "100:00:00");
}

TEST(TimeTexts, FollowTheClockAndItsZone) {
  constexpr std::time_t LEAP_DAY_EVENING = 1709247600;  // 2024-02-29 23:00 UTC
  engine::clock().set(LEAP_DAY_EVENING);
  // Two hours ahead of UTC it is already 01:00 on 1 March, while in Beijing, eight hours ahead, it
  // is 07:00.
  engine::clock().setZone(2 * 3600);
  EXPECT_EQ(GetYYYYMMDDStr(), "2024-03-01");
  EXPECT_EQ(GetMMDDHHMM(GetBeiJingTimeFromLocal()), "03/01 07:00");
  EXPECT_EQ(getMMDDHHMM("2024-07-09 18:30:00"), "07-09 18:30");
  // The servers' times are Beijing's, six hours ahead of this zone.
  EXPECT_EQ(localFromBeijing("2024-03-01 04:30:00"), "2024-02-29 22:30:00");
  EXPECT_EQ(localFromBeijing("2024-03-01 04:30"), "2024-02-29 22:30") << "to the minute";
  EXPECT_EQ(localFromBeijing("昨天"), "昨天") << "what is no time stays as it is";
  // Text after the time makes the whole no time, so it stays unchanged.
  EXPECT_EQ(localFromBeijing("2024-03-01 04:30 后"), "2024-03-01 04:30 后");

  // In milliseconds this is 2147483000, just under the 2147483647 that a signed 32-bit number
  // holds. Two seconds later the count has wrapped to a negative one, yet the difference must
  // still come out as 2000.
  engine::clock().set(2147483);
  const auto beforeWrap = MillisecondToNow();
  engine::clock().set(2147485);
  EXPECT_LT(MillisecondToNow(), 0);
  EXPECT_EQ(MillisecondsSince(beforeWrap), 2000);
  engine::endRun();
}

TEST(Charset, EmojiAndCutCharactersAreScreenedOut) {
  // The last bad text is split in two because "ab" are hex digits and would otherwise be read as
  // part of the escape. It has a lead byte whose following bytes are missing.
  expectVerdicts(CharsetUtil::isValidUTF8String, {"", "升级a", "\x80"},
                 {"\xE4\xB8", "😀",
                  "\xE4"
                  "ab"});
  // The emoji is dropped before counting, so the limit of 4 applies to what remains.
  EXPECT_EQ(CharsetUtil::getBlockedUniversalUTF8Text("一二😀三四五", 4), "一二三四");
  // A Chinese character counts as two and a letter as one: 2 + 2 + 1.
  EXPECT_EQ(GetStringLength("张三a"), 5);
}

TEST(Validation, AcceptsAndRefuses) {
  expectVerdicts(IsValidEmail, {"ab@c.de", "a.b-c_d@mail.x1.com"},
                 {"a@b.com", "ab.@c.com", "ab@com", "ab@c..com", "ab@c.c1", "ab@c-d.com", "ab@c@d.com", ""});
  expectVerdicts(IsValidMobile, {"13800138000", "12345678901"}, {"23800138000", "1380013800", "1380013800a"});
  expectVerdicts(IsInChinese, {"张三", "一龥"}, {"", "张a", "é", "あ", "😀"});
  expectVerdicts(IsComplexPassword, {"a{\\`~\"1"}, {"abc12", "abc 123", "密码密码密码", std::string(17, 'a')});
  // The last place is a check digit in which X stands for ten, in either case. The refused numbers
  // have a wrong check digit, a 29 February in 1949, which was no leap year, an unknown region,
  // and one place too few.
  expectVerdicts(IsValidId, {"11010519491231002X", "11010519491231002x"},
                 {"110105194912310021", "11010519490229002X", "99010519491231002X", "11010519491231002"});
  EXPECT_EQ(checkUserName("ab12"), "用户名长度必须介于6~18个字符之间");
  EXPECT_EQ(checkUserName("1abcdef"), "用户名必须以字母开头");
  EXPECT_EQ(checkPassword("abc_123"), "密码只能包含数字和字母");
  EXPECT_EQ(checkPassword("abc123"), STRING_CHECK_SUCCESS);
}

TEST(Validation, MasksPersonalData) {
  EXPECT_EQ(getRestrictedData("13800138000", MaskMode::Middle), "138****8000");
  // With two characters there is no middle to hide, so the first one is masked.
  EXPECT_EQ(getRestrictedData("张三", MaskMode::Middle), "*三");
  EXPECT_EQ(getRestrictedData("a b c", MaskMode::Middle), "a b c");
  // Three stars stand for two hidden letters, so they do not tell the length of the name.
  EXPECT_EQ(getRestrictedData("player@mail.com", MaskMode::Email), "play***@mail.com");
  EXPECT_EQ(getRestrictedData("ab@mail.com", MaskMode::Email), "ab@mail.com");
}

}  // namespace
