#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Platform/Engine/Base/Files.h"
#include "Platform/Engine/Storage/KeyValueFile.h"
#include "Support/Paths.h"

namespace {

using engine::KeyValueFile;
namespace fs = std::filesystem;

struct KeyValueFileTest : testing::Test {
  support::TempFolder folder;
  fs::path path = folder.path() / "store.txt";
};

TEST_F(KeyValueFileTest, KeepsAnyBytesForItsOwnerOnly) {
  std::string allBytes;
  for (int byte = 0; byte < 256; ++byte) allBytes += static_cast<char>(byte);
  KeyValueFile file(path);
  file.set(allBytes, allBytes);
  file.set("", "%41\n[end]\n");
  file.set("empty", "");
  ASSERT_TRUE(file.flush());

  EXPECT_EQ(KeyValueFile(path).entries(), file.entries());
  EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(KeyValueFileTest, ADamagedLineCostsThatLineAndTheFileIsKeptAside) {
  const KeyValueFile::Entries none, one{{"a", "1"}}, both{{"a", "1"}, {"b", "2"}};
  const struct {
    std::string text;
    KeyValueFile::Entries read;
  } cases[] = {
      {"", none},
      {"garbage", none},
      {"[values]\na=1\n", one},                      // the end line lost
      {"[values]\nno sign\na=1\n[end]\n", one},      // a line without its sign
      {"[values]\na=1\nb=2\nb=", both},              // cut short in the last line
      {"a=1\n[values]\n\n%zz\nb=2\n[end]\n", both},  // no first line, an empty line and a stray one
      {"[values]\na=1\n[end]\nb=2\n", both},         // more after the end
  };
  int number = 0;
  for (const auto& [damaged, read] : cases) {
    SCOPED_TRACE(testing::PrintToString(damaged));
    engine::writeFile(path, damaged);
    KeyValueFile file(path);
    EXPECT_EQ(file.entries(), read);
    EXPECT_EQ(engine::readFile(path.string() + ".damaged" + std::to_string(++number)), damaged);
    file.set("new", "1");
    EXPECT_TRUE(file.flush());
    // Written whole again, the file is read as it was saved, and nothing more is set aside.
    const KeyValueFile again(path);
    EXPECT_EQ(again.entries(), file.entries());
    EXPECT_FALSE(fs::exists(path.string() + ".damaged" + std::to_string(number + 1)));
  }
}

TEST_F(KeyValueFileTest, SurvivesAKillInTheMiddleOfASave) {
  const auto save = [this](char filler) {
    KeyValueFile file(path);
    for (const char* key : {"first", "second"}) file.set(key, std::string(100'000, filler));
    file.flush();
  };
  save('a');
  for (int round = 0; round < 15; ++round) {
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
      for (int i = 0; i < 5000; ++i) save(static_cast<char>('a' + i % 26));
      _exit(0);
    }
    usleep(2000 + 1300 * round);
    kill(saver, SIGKILL);
    waitpid(saver, nullptr, 0);

    const KeyValueFile file(path);
    ASSERT_EQ(file.get("first").value_or("").size(), 100'000u);
    ASSERT_TRUE(file.get("first") == file.get("second"));
  }
}

}  // namespace
