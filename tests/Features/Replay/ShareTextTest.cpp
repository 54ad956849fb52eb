/*
 * Checks the code that is shared with a replay and the search for a replay id in copied text.
 * `checkOf` works out the expected check by itself, so the tests do not lean on the code under
 * test.
 */
#include <gmock/gmock.h>
#include <zlib.h>

#include "Features/Replay/ShareText.h"
#include "LocalStorage/Base64.h"

namespace {

// The CRC-32 of the id is written out in decimal, and those digits, not the four raw bytes, are
// encoded.
std::string checkOf(const std::string& id) {
  return CBase64::UrlEncode(std::to_string(crc32(0, reinterpret_cast<const Bytef*>(id.data()), id.size())));
}

TEST(ShareText, TheCodeIsTheGameAndTheIdsCheck) {
  EXPECT_EQ(replayCode("12_345_6789"), "$3#" + checkOf("12_345_6789") + "#");
  EXPECT_EQ(replayCode("12_345_6789").find('='), std::string::npos) << "no padding";
}

TEST(ShareText, FindsACheckedIdAnywhereInTheText) {
  // `other` is a well-formed check for an id that differs in its last digit, so it must not vouch
  // for this one.
  const std::string id = "12_345_6789", token = checkOf(id), other = checkOf("12_345_6780");
  const struct {
    std::string text;
    std::optional<std::string> found;
  } cases[] = {
      {"星柚升级：1（0号）\n录像编号：" + id + "\n识别编码：$3#" + token + "#", id},
      {"录像编号：" + id + " 然后 $3#" + token + "#", id},
      {"$3#" + token + "# " + id, id},
      {"x" + id + "_ #" + token + "#", id},
      {id + " #" + token + "# without the game", id},
      {id + " $03#" + token + "#", id},
      {id + " $4#" + token + "#", std::nullopt},
      {id + " $3#" + other + "#", std::nullopt},
      {id + " $3##", std::nullopt},
      {"12_345 $3#" + token + "#", std::nullopt},
      {"$3#" + token + "#", std::nullopt},
      {"", std::nullopt},
      {"1__2_3 9_9 " + id + " #" + token + "#", id},
  };
  for (const auto& [text, found] : cases) EXPECT_EQ(copiedReplayId(text), found) << text;
}

TEST(ShareText, ReadsAHugeClipboardAtOnce) {
  // Every third character becomes `_` and `#` in turn, which gives millions of pieces like `11_11`
  // between hashes: beginnings of ids that never get their third number.
  std::string text(4'000'000, '1');
  for (std::size_t i = 1; i < text.size(); i += 3) text[i] = i % 2 ? '_' : '#';
  text += "$3#$3#$3##";
  EXPECT_EQ(copiedReplayId(text), std::nullopt);
  std::string dollars(2'000'000, '$');
  EXPECT_EQ(copiedReplayId(dollars + "1_2_3"), std::nullopt);
}

}  // namespace
