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

TEST_F(KeyValueFileTest, SetsEachUnreadableFileAside) {
  int number = 0;
  for (std::string damaged : {"", "garbage", "[values]\na=1\n", "[values]\nno sign\na=1\n[end]\n"}) {
    engine::writeFile(path, damaged);
    KeyValueFile file(path);
    EXPECT_TRUE(file.entries().empty());
    file.set("new", "1");
    EXPECT_TRUE(file.flush());
    EXPECT_EQ(engine::readFile(path.string() + ".damaged" + std::to_string(++number)), damaged);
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
