#include <gmock/gmock.h>
#include <unistd.h>

#include "Platform/Engine/Base/Files.h"
#include "Platform/Settings/Settings.h"

namespace {

class SettingsTest : public testing::Test {
 protected:
  ~SettingsTest() override { std::filesystem::remove(file_); }

  std::string load(std::string_view toml) {
    engine::writeFile(file_, toml);
    return settings_.load(file_).value_or("");
  }

  std::filesystem::path file_ = testing::TempDir() + "settings-" + std::to_string(getpid()) + ".toml";
  Settings settings_;
};

TEST_F(SettingsTest, AFileChangesOnlyWhatItNames) {
  EXPECT_EQ(load("[web]\nhost = 'example.test'\n[kits]\nanswer = true\n[attached_games]\nlargest_download = 1024\n"),
            "");
  EXPECT_EQ(settings_.attachedGameLargestDownload, 1024);
  EXPECT_EQ(settings_.attachedGameLargestFile, Settings().attachedGameLargestFile);
  EXPECT_EQ(settings_.webHost, "example.test");
  EXPECT_TRUE(settings_.kitsAnswer);
  EXPECT_EQ(settings_.contractLink, Settings().contractLink);
}

TEST_F(SettingsTest, ABadFileIsNamedWithItsLineAndChangesNothing) {
  const std::pair<const char*, const char*> cases[] = {
      {"[keys]\nscript_key = 'k'\nsina_app_key = secret\n", ":3: not valid TOML"},
      {"[keys]\nscript_key = 'k'\n[web]\nhots = 'x'\n", ":4: unknown setting web.hots"},
      {"[kits]\nanswer = 'yes'\n", ":2: kits.answer must be true or false"},
      {"[attached_games]\nlargest_file = '1 MB'\n", ":2: attached_games.largest_file must be a whole number above 0"},
      {"[attached_games]\nlargest_ratio = 0\n", ":2: attached_games.largest_ratio must be a whole number above 0"},
  };
  for (auto [toml, message] : cases) EXPECT_EQ(load(toml), file_.string() + message);
  EXPECT_EQ(settings_.scriptKey, "");
  EXPECT_EQ(settings_.load("/nowhere/settings.toml"), "/nowhere/settings.toml: cannot be read");
}

}  // namespace
