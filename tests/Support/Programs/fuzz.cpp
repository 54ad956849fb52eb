// Feeds hostile bytes straight into each reader of what comes from outside, and keeps every input that broke one:
// a crash, a sanitizer's report, a reader that said it was wronged, one that took longer than its patience or more
// memory than its bound.
#include <fcntl.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <thread>

#include "Platform/Engine/Base/Files.h"
#include "Support/Fuzz/Doors.h"
#include "Support/Hostile.h"
#include "Support/ReadFile.h"
#include "Support/RunTest.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// What runs now, for the handlers of a crash: plain memory, written with write(2) only.
std::atomic<const std::string*> running{nullptr};
// The handlers can't build a path safely, so main writes it here before a door's first input. A
// path that doesn't fit is cut.
char lastInputPath[4096];
// Steady clock ticks at which the running input began; 0 means that no reader is at work.
std::atomic<Clock::rep> startedAt{0};
// The patience of the door now running, set by main and read by the watching thread.
std::atomic<long> patienceMilliseconds{1000};

// Runs inside signal handlers, so it keeps to open, write and close and allocates nothing. Between
// inputs running is null and no file is written.
void keepRunningInput() {
  const std::string* input = running.load();
  if (!input) return;
  const int file = ::open(lastInputPath, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (file < 0) return;
  // One write may take only part of the bytes, so the loop goes on from where it stopped. An error
  // ends it and leaves what was written so far.
  for (std::size_t at = 0; at < input->size();) {
    const ssize_t written = ::write(file, input->data() + at, input->size() - at);
    if (written <= 0) break;
    at += static_cast<std::size_t>(written);
  }
  ::close(file);
  constexpr char said[] = "\nfuzz: the input that broke the reader is in ";
  [[maybe_unused]] auto ignored = ::write(2, said, sizeof said - 1);
  ignored = ::write(2, lastInputPath, std::strlen(lastInputPath));
  ignored = ::write(2, "\n", 1);
}

// The default action is put back before the signal is raised again; otherwise the raise would lead
// back here. The process thus still dies of the original signal, and its parent sees that.
void onCrash(int signal) {
  keepRunningInput();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

/// An input that holds the reader twice as long as a door's judge allows is a hang: it is kept and the run ends.
void watchForHangs() {
  while (true) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const Clock::rep started = startedAt.load();
    if (!started) continue;
    const auto held = Clock::now() - Clock::time_point(Clock::duration(started));
    // If STALLED times SANITIZED_TIME came to 3, a patience of 1000 ms would let an input run for
    // 6000 ms.
    if (held >
        2 * support::fuzz::STALLED * support::SANITIZED_TIME * std::chrono::milliseconds(patienceMilliseconds.load())) {
      constexpr char said[] = "fuzz: a reader hangs";
      [[maybe_unused]] auto ignored = ::write(2, said, sizeof said - 1);
      // The abort below raises SIGABRT, so onCrash then writes the same input to the same file
      // once more.
      keepRunningInput();
      std::abort();
    }
  }
}

// Limits the files and the printed lines of one door, not its count: 25 faults leave 10 files and
// a tally of 25.
constexpr long MOST_KEPT = 10;

struct Tally {
  long runs = 0, faults = 0;
  Clock::duration slowest{};
  std::uint64_t mostMemory = 0;
};

// The input is stored by address and must outlive the call. It is published before the start time
// and withdrawn after it, so a nonzero time tells the watcher that there is an input to keep. An
// empty fault means that the reader stood.
void tryInput(support::fuzz::Door& door, const std::string& input, Tally& tally, std::string& fault) {
  running = &input;
  startedAt = Clock::now().time_since_epoch().count();
  const support::fuzz::Outcome outcome = support::fuzz::tryInput(door, input);
  startedAt = 0;
  running = nullptr;
  ++tally.runs;
  tally.slowest = std::max(tally.slowest, outcome.took);
  tally.mostMemory = std::max(tally.mostMemory, outcome.memory);
  fault = outcome.fault;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> wanted, replays;
  double seconds = 10;
  long runs = 0;
  std::uint64_t seed = 1;
  std::string found = "fuzz-found";
  CLI::App options("Feeds hostile bytes into the readers of what comes from outside.");
  options.add_option("--door", wanted,
                     "zip, manifest, picture, cipher, pb, chunk, reply, http, store, replay or frames (all but the "
                     "frames by default)");
  options.add_option("--seconds", seconds, "How long each door runs")->check(CLI::NonNegativeNumber);
  options.add_option("--runs", runs, "At most so many inputs a door (0: no limit)")->check(CLI::NonNegativeNumber);
  options.add_option("--seed", seed, "Decides every input");
  options.add_option("--found", found, "Where the inputs that broke a reader are kept");
  options.add_option("--replay", replays, "Feeds these files to the door instead")->check(CLI::ExistingFile);
  CLI11_PARSE(options, argc, argv);

  // The folder must exist before the first crash, because the handler's open creates a file but no
  // folders.
  fs::create_directories(found);
  for (int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) std::signal(signal, onCrash);
#if defined(__SANITIZE_ADDRESS__)
  // A sanitizer can end the process after its report without raising any of the signals above;
  // this keeps the input then too.
  __sanitizer_set_death_callback(keepRunningInput);
#endif
  std::thread(watchForHangs).detach();

  int status = 0;
  {
    // The folders are declared before the doors, so they outlast them.
    support::TempFolder scratch, data;
    support::beginRun(data.path(), seed);
    auto doors = support::fuzz::makeDoors(scratch.path(), wanted);
    for (support::fuzz::Door& door : doors) {
      patienceMilliseconds = door.patience.count();
      std::snprintf(lastInputPath, sizeof lastInputPath, "%s/%s-last.bin", found.c_str(), door.name.c_str());
      Tally tally;
      if (!replays.empty()) {
        for (const std::string& file : replays) {
          Tally one;
          std::string fault;
          // A file that can't be read is fed as an empty input.
          tryInput(door, support::readFile(file).value_or(""), one, fault);
          fmt::print("{} {}: {} in {} ms, {} MiB\n", door.name, file, fault.empty() ? "stood" : fault,
                     std::chrono::duration_cast<std::chrono::milliseconds>(one.slowest).count(), one.mostMemory >> 20);
          if (!fault.empty()) status = 1;
        }
        continue;
      }
      // Mixing in the name gives each door its own start, whichever other doors were chosen.
      // std::hash may differ between standard libraries, so a seed is sure to repeat only with the
      // same one.
      support::fuzz::Mutator mutator(seed ^ std::hash<std::string>()(door.name));
      const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
      // The time is checked only between inputs, so a slow one may overrun it. With 0 seconds no
      // input runs, even if runs is set.
      while (Clock::now() < deadline && (runs == 0 || tally.runs < runs)) {
        const std::string input = support::fuzz::nextInput(door, mutator);
        std::string fault;
        tryInput(door, input, tally, fault);
        if (fault.empty()) continue;
        // The first few of a door are kept: they are mostly one fault.
        if (++tally.faults <= MOST_KEPT) {
          // tryInput has already counted this input, so zip-1-57.bin is the 57th input of the zip
          // door with seed 1.
          const fs::path kept = fs::path(found) / fmt::format("{}-{}-{}.bin", door.name, seed, tally.runs);
          engine::writeFile(kept, input);
          fmt::print("{}: {} ({})\n", door.name, fault, kept.string());
        }
        status = 1;
      }
      fmt::print("{}: {} samples, {} inputs in {:.0f} s, {} faults, the slowest {} ms, at most {} MiB\n", door.name,
                 door.samples.size(), tally.runs, seconds, tally.faults,
                 std::chrono::duration_cast<std::chrono::milliseconds>(tally.slowest).count(), tally.mostMemory >> 20);
      if (door.tell) fmt::print("{}: {}\n", door.name, door.tell());
      // A crash in a later door would lose whatever is still in the buffer.
      std::fflush(stdout);
    }
    doors.clear();
    engine::endRun();
  }
  return status;
}
