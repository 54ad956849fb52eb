/*
 * Writes short TOML texts to a temporary file, loads them through Settings and checks the returned
 * message, the changed fields and the values that reach the engine. The fixture gives each test
 * its own Settings, and successive loads in one test build on each other, because a load changes
 * only the keys it names. The bounds and redirect hosts are read back through engine functions
 * rather than the fixture, so the test that sets them ends with engine::endRun().
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <regex>

#include "Platform/Engine/Base/Files.h"
#include "Platform/Engine/Base/Shared.h"
#include "Platform/Settings/Settings.h"
#include "Support/Paths.h"
#include "Support/ReadFile.h"

namespace {

class SettingsTest : public testing::Test {
 protected:
  ~SettingsTest() override { std::filesystem::remove(file_); }

  std::string load(std::string_view toml) {
    engine::writeFile(file_, toml);
    // A load without complaint returns no value, which becomes "" here, so success and failure can
    // both be compared as plain text.
    return settings_.load(file_).value_or("");
  }

  // The process id keeps test processes that run side by side from overwriting each other's file.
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

TEST_F(SettingsTest, TheBoundsReachTheirDoorsAndTheReadmeNamesEachWithItsDefault) {
  EXPECT_EQ(load("[bounds]\nreply_unpacked = 1000\npicture = 2000\npicture_scans = 12\n"), "");
  EXPECT_EQ(engine::http().bounds().reply.unpacked, 1000u);
  // The key without a suffix sets the raw size and the one with _unpacked the unpacked size. Only
  // the latter was given for the reply, so its raw bound keeps the default.
  EXPECT_EQ(engine::http().bounds().reply.raw, engine::HttpBounds().reply.raw);
  EXPECT_EQ(engine::http().bounds().picture.raw, 2000u);
  EXPECT_EQ(engine::pictureBounds().mostScans, 12);
  EXPECT_EQ(load("[redirects]\npicture = 'pictures.example.org'\n"), "");
  EXPECT_EQ(engine::http().redirectHosts().picture, "pictures.example.org");
  EXPECT_EQ(engine::http().redirectHosts().reply, "") << "only to a request's own host";
  EXPECT_EQ(load("[bounds]\nupdate_answer = 0\n"),
            file_.string() + ":2: bounds.update_answer must be a whole number above 0");
  engine::endRun();

  // The settings table of the README: every key in it is known, and each bound stands there with its default.
  const std::string readme = support::readFile(support::sourceRoot() / "README.md").value_or("");
  std::smatch block;
  // The block runs to the next backtick, so the TOML in the README may not contain one. An
  // unreadable README gives an empty text and stops the test here.
  ASSERT_TRUE(std::regex_search(readme, block, std::regex("```toml\n([^`]*)```")));
  ASSERT_EQ(load(block[1].str()), "");
  const Settings defaults;
  const std::pair<const char*, std::int64_t Settings::*> bounds[] = {
      {"most_entries", &Settings::attachedGameMostEntries},
      {"reply", &Settings::largestReply},
      {"reply_unpacked", &Settings::largestReplyUnpacked},
      {"picture", &Settings::largestPicture},
      {"picture_unpacked", &Settings::largestPictureUnpacked},
      {"update_answer", &Settings::largestUpdateAnswer},
      {"update_answer_unpacked", &Settings::largestUpdateAnswerUnpacked},
      {"recording", &Settings::largestRecording},
      {"recording_unpacked", &Settings::largestRecordingUnpacked},
      {"picture_scans", &Settings::pictureMostScans},
      {"script_decode_text", &Settings::attachedGameScriptDecodeText},
      {"script_decode_values", &Settings::attachedGameScriptDecodeValues},
  };
  for (const auto& [name, field] : bounds) {
    // The leading newline ties the name to the start of a line, and the equals sign after it keeps
    // "reply" from being satisfied by "reply_unpacked".
    EXPECT_TRUE(std::regex_search(block[1].str(), std::regex(std::string("\n") + name + " *= *[0-9]"))) << name;
    // The loads above left reply_unpacked at 1000 and picture at 2000, so these match the defaults
    // again only if the README itself states them.
    EXPECT_EQ(settings_.*field, defaults.*field) << name;
  }
  EXPECT_TRUE(std::regex_search(block[1].str(), std::regex("\n\\[redirects\\][^\\[]*\nrecording = \"\"")));
  for (const auto& field : {&Settings::redirectReply, &Settings::redirectPicture, &Settings::redirectUpdateAnswer,
                            &Settings::redirectRecording})
    EXPECT_EQ(settings_.*field, defaults.*field);
  engine::endRun();
}

}  // namespace
