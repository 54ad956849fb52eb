// The stand-in servers on the real clock, for playing online by hand and for runs against servers that misbehave.
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <atomic>
#include <csignal>
#include <cstring>
#include <optional>
#include <random>

#include "Platform/Engine/Base/Files.h"
#include "Support/Paths.h"
#include "Support/Servers/Faults.h"

namespace {

using namespace support;
using namespace std::chrono_literals;
using Command = std::vector<std::string>;

/// Where a game without settings looks for the web server.
constexpr int USUAL_WEB_PORT = 8750;
/// A shell reports a program that a signal ended as this plus the signal.
constexpr int SIGNALLED = 128;

struct Options {
  int webPort = 0;
  std::filesystem::path settingsFile;
  std::int64_t beans = PLAYER.beans;
  /// Drawn for each run unless given.
  std::optional<std::uint64_t> seed;
  FaultOptions faults;
  Command program;
};

std::atomic<int> stopSignal = 0;

void describe(CLI::App& commandLine, Options& options) {
  commandLine.add_option("--web-port", options.webPort, "0 is any free one (8750; any with --run)")
      ->check(CLI::Range(0, 65535));
  commandLine.add_option("--write-settings", options.settingsFile, "Write the settings that lead to the servers")
      ->type_name("FILE");
  commandLine.add_option("--beans", options.beans, "The player's beans at the start");
  commandLine.add_option("--seed", options.seed, "The seed of all chance (drawn for each run)");
  describeFaults(commandLine, options.faults);
  commandLine.footer("--run PROGRAM ARGS... comes last: it runs the program with --settings added, and ends with it.");
}

void prepare(StandIns& servers, const Options& options) {
  servers.account.setBeans(options.beans);
  servers.welcomeNewcomer();
  // The game runs on the real clock.
  servers.webServer.useRealCalendar();
  // A run that is to be repeated is given the seed that it tells.
  const std::uint64_t seed = options.seed.value_or(std::random_device{}());
  if (!options.seed) fmt::print(stderr, "servers: seed {}\n", seed);
  servers.gameServer.options.seed = seed;
  misbehave(servers, options.faults, seed);
}

void writeSettings(const StandIns& servers, const std::filesystem::path& file) {
  if (!engine::writeFile(std::filesystem::absolute(file), servers.settingsFile()))
    throw std::runtime_error("cannot write " + file.string());
}

void serveUntil(StandIns& servers, const std::function<bool()>& done) {
  using Clock = std::chrono::steady_clock;
  for (auto before = Clock::now(); !done();) {
    std::this_thread::sleep_for(5ms);
    const auto now = Clock::now();
    servers.serve(std::chrono::duration<float>(now - before).count());
    before = now;
  }
  for (const std::string& complaint : servers.webServer.complaints()) fmt::print(stderr, "servers: {}\n", complaint);
  for (const std::string& foul : servers.gameServer.fouls()) fmt::print(stderr, "servers: {}\n", foul);
}

pid_t start(Command command) {
  std::vector<char*> words;
  for (std::string& word : command) words.push_back(word.data());
  words.push_back(nullptr);
  pid_t child = 0;
  if (const int error = posix_spawnp(&child, words.front(), nullptr, nullptr, words.data(), environ))
    throw std::runtime_error(fmt::format("cannot run {}: {}", command.front(), std::strerror(error)));
  return child;
}

/// Returns the program's exit status.
int serveProgram(StandIns& servers, Command command) {
  const TempFolder folder;
  const auto settingsFile = folder.path() / "settings.toml";
  writeSettings(servers, settingsFile);
  command.insert(command.end(), {"--settings", settingsFile.string()});
  const pid_t child = start(std::move(command));
  int status = 0;
  serveUntil(servers, [&] {
    if (const int signal = stopSignal.exchange(0)) kill(child, signal);
    return waitpid(child, &status, WNOHANG) != 0;
  });
  return WIFEXITED(status) ? WEXITSTATUS(status) : SIGNALLED + WTERMSIG(status);
}

/// Each of these stops the servers, unless the servers were started to ignore it, as `nohup` does with the hangup
/// of the terminal that started them: a game left running against them would be left without them.
void stopOnSignals() {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction before {};
    if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
    std::signal(signal, [](int number) { stopSignal = number; });
  }
}

int run(const Options& options) {
  stopOnSignals();
  StandIns servers(options.webPort);
  prepare(servers, options);
  if (!options.settingsFile.empty()) writeSettings(servers, options.settingsFile);
  if (!options.program.empty()) return serveProgram(servers, options.program);

  fmt::print("The web server is at {}, the game server at port {}. Ctrl-C stops the servers.\n",
             servers.webServer.host(), servers.gameServer.port());
  std::fflush(stdout);
  serveUntil(servers, [] { return stopSignal != 0; });
  return EXIT_SUCCESS;
}

}  // namespace

int main(int count, char** arguments) {
  char** const end = arguments + count;
  char** const runWord = std::find(arguments, end, std::string_view("--run"));
  Options options{.webPort = runWord == end ? USUAL_WEB_PORT : 0};
  CLI::App commandLine("Stands in for the game's servers, on 127.0.0.1.", "servers");
  describe(commandLine, options);
  CLI11_PARSE(commandLine, static_cast<int>(runWord - arguments), arguments);
  try {
    if (runWord != end) options.program.assign(runWord + 1, end);
    if (runWord != end && options.program.empty()) throw std::runtime_error("--run needs a program");
    return run(options);
  } catch (const std::runtime_error& error) {
    fmt::print(stderr, "servers: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
