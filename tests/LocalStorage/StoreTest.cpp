/*
 * Checks how settings and secrets are turned into text for the disk and read back. Base64
 * underlies the settings: keys and values pass through Store::Encode on the way to the key-value
 * file and through Store::Decode on the way back. The fixture's restart() stands between saving
 * and reading where a test must show that a value came from the disk.
 */
#include <gmock/gmock.h>

#include "LocalStorage/Base64.h"
#include "LocalStorage/ReaderWriter.h"
#include "LocalStorage/Secrets.h"
#include "Platform/Engine/Storage/KeyValueFile.h"
#include "Support/FileReplacements.h"
#include "Support/RunTest.h"

namespace {

using Store = util::ReaderWriter;
namespace fs = std::filesystem;

TEST(Base64, WritesAndReadsEachVariant) {
  // The variants differ in their last two symbols and their padding. FB FF is "+/8=" in the
  // standard form, "+/8_" as stored, where "_" is the padding, and "-_8" in the URL form, where
  // "_" is a symbol and padding is dropped. The last row needs its explicit length, or the string
  // would end at the first NUL.
  const struct {
    std::string bytes, standard, stored, urlSafe;
  } cases[] = {{"", "", "", ""},
               {"a", "YQ==", "YQ__", "YQ"},
               {"ab", "YWI=", "YWI_", "YWI"},
               {"abc", "YWJj", "YWJj", "YWJj"},
               {"\xFB\xFF", "+/8=", "+/8_", "-_8"},
               {std::string("\0\0\0\x80", 4), "AAAAgA==", "AAAAgA__", "AAAAgA"}};
  for (const auto& each : cases) {
    EXPECT_EQ(base64::encode(each.bytes), each.standard);
    EXPECT_EQ(Store::Encode(each.bytes), each.stored);
    EXPECT_EQ(CBase64::UrlEncode(each.bytes), each.urlSafe);
    EXPECT_EQ(base64::decode(each.standard), each.bytes);
    EXPECT_EQ(Store::Decode(each.stored), each.bytes);
    EXPECT_EQ(CBase64::UrlDecode(each.urlSafe), each.bytes);
  }
}

TEST(Base64, KeepsWhatPrecedesDamage) {
  // "YW" carries 12 bits, enough for the byte "a"; the four left over are dropped at the "!".
  EXPECT_EQ(Store::Decode("YW!j"), "a");
  EXPECT_EQ(Store::Decode("YWJjY"), "abc");
  EXPECT_EQ(CBase64::UrlDecode("YQ==YQ"), "a");
}

using SettingsStore = support::RunTest;

TEST_F(SettingsStore, KeepsTypedValuesAsEncodedTextOverARestart) {
  Store::SaveStringToXML("DeviceID", "");
  Store::SaveBooleanToXML("on", true);
  Store::SaveIntegerToXML("two", 2);
  Store::SaveFloatFromXML("volume", 0.76f);
  restart();

  EXPECT_EQ(engine::keyValueFile().get("RGV2aWNlSUQ_"), "");
  // Keys are encoded like values: "on" becomes "b24_", and true is kept as "1", which is "MQ__".
  EXPECT_EQ(engine::keyValueFile().get("b24_"), "MQ__");
  EXPECT_EQ(Store::LoadStringFromXML("DeviceID", "default"), "");
  // The default serves a key that was never saved. DeviceID is there, so its text is read as a
  // number and gives 0, not 5.
  EXPECT_EQ(Store::LoadIntegerFromXML("DeviceID", 5), 0);
  // Keys are case-sensitive, so "TWO" does not find "two".
  EXPECT_EQ(Store::LoadIntegerFromXML("TWO", -1), -1);
  EXPECT_TRUE(Store::LoadBooleanFromXML("on"));
  EXPECT_FALSE(Store::LoadBooleanFromXML("two", true));
  // One decimal survives the round trip: 0.76 comes back as 0.8.
  EXPECT_FLOAT_EQ(Store::LoadFloatFromXML("volume"), 0.8f);
}

// Values set together are read back at once and reach the disk in one write, when the outermost group ends; a save
// of its own is on the disk when it returns.
TEST_F(SettingsStore, ValuesSetTogetherAreReadAtOnceAndWrittenInOneGo) {
  const fs::path file = engine::keyValueFile().path();
  // Opens the file anew for each look, so that values still held in the store's memory do not
  // show.
  const auto onTheDisk = [&](std::string_view key) {
    return Store::Decode(engine::KeyValueFile(file).get(Store::Encode(key)).value_or(""));
  };
  support::FileReplacements writes(file);
  {
    const Store::Together step;
    Store::SaveIntegerToXML("first", 1);
    {
      const Store::Together inner;
      Store::SaveBooleanToXML("second", true);
    }
    Store::SaveStringToXML("third", "3");
    EXPECT_EQ(Store::LoadIntegerFromXML("first"), 1);
    EXPECT_TRUE(Store::LoadBooleanFromXML("second"));
    // take() gives the replacements since it was last called. The inner group has ended by now,
    // but the outer one still holds the write back.
    EXPECT_EQ(writes.take(), 0);
    EXPECT_EQ(onTheDisk("first"), "");
  }
  EXPECT_EQ(writes.take(), 1);
  EXPECT_EQ(onTheDisk("first"), "1");
  EXPECT_EQ(onTheDisk("second"), "1");
  EXPECT_EQ(onTheDisk("third"), "3");

  Store::SaveIntegerToXML("alone", 4);
  EXPECT_EQ(writes.take(), 1);
  EXPECT_EQ(onTheDisk("alone"), "4");
  {
    const Store::Together unchanged;
    Store::SaveIntegerToXML("alone", 4);
  }
  EXPECT_EQ(writes.take(), 0) << "nothing changed, nothing written";
}

using Secrets = support::RunTest;

TEST_F(Secrets, AreReadOnlyWithThisInstallationsKey) {
  const std::string stored = secrets::protect("密码 secret");
  EXPECT_THAT(stored, testing::MatchesRegex("[!-~]+"));
  // Protecting the same text twice gives different results, so stored forms cannot be compared to
  // tell whether two secrets are equal.
  EXPECT_NE(stored, secrets::protect("密码 secret"));
  restart();
  EXPECT_EQ(secrets::reveal(stored), "密码 secret");

  const fs::path key = data.path() / "secret.key";
  EXPECT_EQ(fs::status(key).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  fs::remove(key);
  EXPECT_EQ(secrets::reveal(stored), "");
}

TEST_F(Secrets, DamagedOnesReadAsEmptyAndClearOnesAsThemselves) {
  std::string stored = secrets::protect("secret");
  EXPECT_EQ(secrets::reveal(stored.substr(0, 14)), "");
  // Picks a letter that differs from the one in place, so the text is changed whatever it held.
  stored[30] = stored[30] == 'A' ? 'B' : 'A';
  EXPECT_EQ(secrets::reveal(stored), "");
  // Text that is not in the protected form comes back as it is, which keeps values stored in clear
  // readable.
  EXPECT_EQ(secrets::reveal("old password"), "old password");
}

}  // namespace
