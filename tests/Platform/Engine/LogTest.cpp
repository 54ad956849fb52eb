/*
 * Drives the process-wide log against real files: many short lines, one line of megabytes, and a
 * standard error that refuses writes. The tests point the log at a file in a temporary folder,
 * write through engine::log and read the file back. The destination outlives a test, so each one
 * ends by naming a path under a folder that does not exist. The last test also swaps descriptor 2,
 * and must put it back before the next round.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <csignal>

#include "Platform/Engine/Base/Files.h"
#include "Platform/Engine/Base/Log.h"
#include "Support/Paths.h"
#include "Support/ReadFile.h"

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
  EXPECT_THAT(*support::readFile(path), testing::EndsWith("line 0499 of a long run\n"));
  EXPECT_THAT(*support::readFile(old), testing::Not(testing::HasSubstr("line 0000")));

  // Later tests of this program write nowhere.
  engine::logToFile("/nonexistent/game.log");
}

TEST(Log, ALineOfMegabytesKeepsItsBeginningAndLeavesTheLinesBeforeIt) {
  support::TempFolder folder;
  const fs::path path = folder.path() / "game.log";
  ASSERT_TRUE(engine::logToFile(path));
  engine::log("the line before");
  // A reply of wide characters, so that the cut falls inside one of them.
  std::string reply = "{\"nick\":\"" + std::string(1, 'a');
  while (reply.size() < 8 * 1024 * 1024) reply += "星柚";
  engine::log("Data={}", reply);

  const std::string logged = *support::readFile(path);
  EXPECT_FALSE(fs::exists(path.string() + ".old")) << "the long line pushed the log over";
  EXPECT_THAT(logged, testing::HasSubstr("the line before"));
  EXPECT_THAT(logged, testing::HasSubstr("Data={\"nick\":\"a星柚"));
  EXPECT_THAT(logged, testing::HasSubstr(" bytes more)"));
  EXPECT_LT(logged.size(), 20'000u);
  // Cut where a character begins: what is kept ends with a whole one.
  const std::size_t cut = logged.find(" ... (");
  ASSERT_NE(cut, std::string::npos);
  // Both characters take three bytes in UTF-8, so the three bytes before the mark equal one of
  // them only if the cut fell between characters.
  EXPECT_THAT(logged.substr(cut - 3, 3), testing::AnyOf("星", "柚"));

  engine::logToFile("/nonexistent/game.log");
}

/// What a terminal can become while the game runs: a file on a full disk, or a pipe that its reader left.
int brokenTerminal(const std::string& kind) {
  if (kind == "full disk") return open("/dev/full", O_WRONLY | O_CLOEXEC);
  int ends[2] = {-1, -1};
  if (pipe2(ends, O_CLOEXEC) != 0) return -1;
  // With no reader left, a write to the other end fails with EPIPE, and raises SIGPIPE unless that
  // is ignored.
  close(ends[0]);
  return ends[1];
}

TEST(Log, ATerminalThatCannotBeWrittenToLeavesTheGameAndItsFileAsTheyWere) {
  support::TempFolder folder;
  const fs::path path = folder.path() / "game.log";
  ASSERT_TRUE(engine::logToFile(path));
  engine::logToTerminal(true);
  const auto pipeSignal = std::signal(SIGPIPE, SIG_IGN);  // as the game has it
  std::fflush(stderr);
  const int terminal = dup(STDERR_FILENO);
  for (const std::string kind : {"full disk", "left pipe", "closed"}) {
    if (kind == "closed") {
      close(STDERR_FILENO);
    } else {
      const int broken = brokenTerminal(kind);
      ASSERT_GE(broken, 0) << kind;
      dup2(broken, STDERR_FILENO);
      close(broken);
    }
    EXPECT_NO_THROW(engine::log("a line while the terminal is a {}", kind)) << kind;
    dup2(terminal, STDERR_FILENO);
    // A failed write leaves the stream's error flag set, which would carry over into the next
    // round.
    std::clearerr(stderr);
  }
  close(terminal);
  std::signal(SIGPIPE, pipeSignal);
  engine::logToTerminal(false);

  const std::string logged = *support::readFile(path);
  for (const char* kind : {"full disk", "left pipe", "closed"}) EXPECT_THAT(logged, testing::HasSubstr(kind));
  engine::logToFile("/nonexistent/game.log");
}

}  // namespace
