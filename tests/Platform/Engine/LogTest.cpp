#include <gmock/gmock.h>

#include "Platform/Engine/Base/Files.h"
#include "Platform/Engine/Base/Log.h"
#include "Support/Paths.h"

namespace {

namespace fs = std::filesystem;

TEST(Log, KeepsTheNewestLinesInTwoFilesOfBoundedSizeForItsOwnerOnly) {
  support::TempFolder folder;
  const fs::path path = folder.path() / "game.log";
  constexpr std::size_t BOUND = 2000;
  ASSERT_TRUE(engine::logToFile(path, BOUND));
  for (int line = 0; line < 500; ++line) engine::log("line {:04} of a long run", line);

  const fs::path old = path.string() + ".old";
  for (const fs::path& file : {path, old}) {
    EXPECT_LT(fs::file_size(file), BOUND + 100) << file;
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write) << file;
  }
  EXPECT_THAT(*engine::readFile(path), testing::EndsWith("line 0499 of a long run\n"));
  EXPECT_THAT(*engine::readFile(old), testing::Not(testing::HasSubstr("line 0000")));

  // Later tests of this program write nowhere.
  engine::logToFile("/nonexistent/game.log");
}

}  // namespace
