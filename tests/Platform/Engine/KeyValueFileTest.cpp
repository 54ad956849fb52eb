#include <dlfcn.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <vector>

#include "Platform/Engine/Base/Files.h"
#include "Platform/Engine/Storage/KeyValueFile.h"
#include "Support/Hostile.h"
#include "Support/Paths.h"
#include "Support/ProcessorTime.h"
#include "Support/ReadFile.h"

namespace {

using engine::KeyValueFile;
namespace fs = std::filesystem;

/// What reached the disk and what was renamed, in order, while it is watched: the file or folder flushed, or the
/// names of a rename.
struct DiskWatch {
  struct Step {
    std::string flushed, from, to;
    bool operator==(const Step&) const = default;
  };
  std::atomic<bool> watching = false;
  std::mutex mutex;
  std::vector<Step> steps;

  void note(Step step) {
    if (!watching) return;
    const std::lock_guard lock(mutex);
    steps.push_back(std::move(step));
  }
};
DiskWatch diskWatch;
/// While set, a file cannot be given a second name, as on a file system without them.
std::atomic<bool> refuseLinks = false;

template <class Function>
Function* next(const char* name) {
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

// The game's own calls of these come here first.
extern "C" int fsync(int descriptor) {
  std::error_code ignored;
  diskWatch.note({.flushed = fs::read_symlink(fmt::format("/proc/self/fd/{}", descriptor), ignored).string()});
  static auto* const real = next<int(int)>("fsync");
  return real(descriptor);
}

extern "C" int rename(const char* from, const char* to) {
  diskWatch.note({.from = fs::absolute(from).string(), .to = fs::absolute(to).string()});
  static auto* const real = next<int(const char*, const char*)>("rename");
  return real(from, to);
}

extern "C" int link(const char* from, const char* to) {
  if (refuseLinks) {
    errno = EPERM;
    return -1;
  }
  static auto* const real = next<int(const char*, const char*)>("link");
  return real(from, to);
}

namespace {

/// While it lives no file of this process grows past the given size, as if the disk had no more room.
class RoomOnTheDisk {
 public:
  explicit RoomOnTheDisk(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &before_);
    signal(SIGXFSZ, SIG_IGN);
    const rlimit room{bytes, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &room);
  }
  ~RoomOnTheDisk() {
    setrlimit(RLIMIT_FSIZE, &before_);
    signal(SIGXFSZ, SIG_DFL);
  }

 private:
  rlimit before_{};
};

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
    EXPECT_EQ(support::readFile(path.string() + ".damaged" + std::to_string(++number)), damaged);
    file.set("new", "1");
    EXPECT_TRUE(file.flush());
    // Written whole again, the file is read as it was saved, and nothing more is set aside.
    const KeyValueFile again(path);
    EXPECT_EQ(again.entries(), file.entries());
    EXPECT_FALSE(fs::exists(path.string() + ".damaged" + std::to_string(number + 1)));
  }
}

// A store of gigabytes, as a damaged disk or a hostile hand may leave, is not read: it is moved aside whole, at once
// and without taking room, and the game starts on an empty store that saves as ever.
TEST_F(KeyValueFileTest, AStoreOfGigabytesIsMovedAsideUnread) {
  constexpr std::uint64_t GIGABYTES = 3ull << 30;
  ASSERT_TRUE(support::makeSparseFile(path, GIGABYTES, "[values]\na=1\n"));
  const support::MemoryPeak peak;
  const auto started = support::processorTime();
  KeyValueFile file(path);
  const std::chrono::duration<double, std::milli> took = support::processorTime() - started;
  EXPECT_TRUE(file.entries().empty());
  EXPECT_EQ(fs::file_size(path.string() + ".damaged1"), GIGABYTES) << "kept aside as it was";
  EXPECT_FALSE(fs::exists(path));
  file.set("new", "1");
  EXPECT_TRUE(file.flush());
  EXPECT_EQ(KeyValueFile(path).entries(), file.entries());
  EXPECT_FALSE(fs::exists(path.string() + ".damaged2"));
  EXPECT_LT(took.count(), 100 * support::SANITIZED_TIME) << "it took " << took.count() << " ms";
  EXPECT_LT(peak.grownBytes(), (16u << 20) * support::SANITIZED_MEMORY) << "it grew by " << peak.grownBytes();
}

// A disk too full to copy the damaged file turns no saving off: the file is kept aside by a second name, or once more
// before a save replaces it, and where it cannot be kept at all the saves still go on.
TEST_F(KeyValueFileTest, ADamagedFileOnAFullDiskStillLetsTheSavesThrough) {
  const std::string damaged = "[values]\na=1\n" + std::string(64 * 1024, '#') + "\n";
  const std::string aside = path.string() + ".damaged1";
  const struct {
    const char* disk;
    bool links;
    rlim_t firstRoom;
    bool firstSaveWritten, keptAside;
  } cases[] = {
      {"no room for a copy", true, 16 * 1024, true, true},
      {"no room for a copy nor a second name", false, 16 * 1024, true, false},
      {"no room at first even for the save, then room again", false, 1, false, true},
  };
  for (const auto& [disk, links, firstRoom, firstSaveWritten, keptAside] : cases) {
    SCOPED_TRACE(disk);
    fs::remove(aside);
    engine::writeFile(path, damaged);
    refuseLinks = !links;
    std::optional<RoomOnTheDisk> room(std::in_place, firstRoom);
    KeyValueFile file(path);
    EXPECT_EQ(file.get("a"), "1");
    file.set("new", "1");
    EXPECT_EQ(file.flush(), firstSaveWritten);
    if (!firstSaveWritten) {
      EXPECT_TRUE(support::readFile(path) == damaged) << "a save that failed leaves the file as it was";
      room.reset();
      EXPECT_TRUE(file.flush());
    }
    room.reset();
    refuseLinks = false;
    EXPECT_EQ(KeyValueFile(path).entries(), file.entries());
    EXPECT_TRUE(support::readFile(aside) == (keptAside ? std::optional(damaged) : std::nullopt));
    EXPECT_FALSE(fs::exists(path.string() + ".damaged2"));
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

// A save is on the disk when it returns: the new file is flushed before it takes the old one's name, and the folder
// after, so that a power cut leaves the old file or the new one, and never an empty one.
TEST_F(KeyValueFileTest, ASaveIsOnTheDiskWhenItReturns) {
  const fs::path store = fs::canonical(folder.path()) / "store.txt";
  KeyValueFile file(store);
  for (int save = 0; save < 2; ++save) {
    SCOPED_TRACE(save == 0 ? "the first save" : "one over the old file");
    file.set("key", std::to_string(save));
    diskWatch.steps.clear();
    diskWatch.watching = true;
    ASSERT_TRUE(file.flush());
    diskWatch.watching = false;
    ASSERT_EQ(diskWatch.steps.size(), 3u);
    const std::string written = diskWatch.steps[0].flushed;
    EXPECT_TRUE(written.starts_with(store.string() + ".")) << written;
    EXPECT_EQ(diskWatch.steps[1], DiskWatch::Step({.from = written, .to = store.string()}));
    EXPECT_EQ(diskWatch.steps[2], DiskWatch::Step({.flushed = store.parent_path().string()}));
    EXPECT_EQ(KeyValueFile(store).get("key"), std::to_string(save));
  }
  diskWatch.steps.clear();
  diskWatch.watching = true;
  EXPECT_TRUE(file.flush());
  diskWatch.watching = false;
  EXPECT_TRUE(diskWatch.steps.empty()) << "nothing changed, nothing written";
}

}  // namespace
