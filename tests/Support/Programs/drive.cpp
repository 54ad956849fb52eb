// The harness by hand: runs the game without a window, a command a line on standard input.
#include <fmt/format.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <atomic>
#include <csignal>
#include <iostream>
#include <sstream>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

#include "Platform/Engine/Audio/Audio.h"
#include "Platform/Engine/Base/EventDispatcher.h"
#include "Platform/Engine/Base/Log.h"
#include "Platform/Engine/Http/HttpClient.h"
#include "Platform/Settings/Settings.h"
#include "Support/Harness/Harness.h"
#include "Support/Harness/Monkey.h"
#include "Support/Harness/Referee.h"
#include "Support/Servers/Faults.h"

namespace {

using support::Failure;

constexpr char COMMANDS[] = R"(Commands (TARGET is a text on screen, a picture's path or a sheet frame's name):
  wait SECONDS         until TARGET         tap TARGET | X Y     drag X1 Y1 X2 Y2
  back                 type TEXT            send EVENT [JSON]    list
  shot FILE            monkey STEPS (seeded chance taps, drags, Back, waits and trips to the background, each
                       step judged by the referee: the purse in every bar, against the stand-ins' books too))";

std::pair<std::string, std::string> splitFirstWord(const std::string& line) {
  std::istringstream words(line);
  std::string first, rest;
  std::getline(words >> first >> std::ws, rest);
  return {first, rest};
}

/// Nothing unless the text is just `count` numbers.
std::optional<std::vector<float>> numbers(const std::string& text, std::size_t count) {
  std::istringstream words(text);
  std::vector<float> found;
  for (float number; words >> number;) found.push_back(number);
  return words.eof() && found.size() == count ? std::optional(found) : std::nullopt;
}

std::vector<float> requireNumbers(const std::string& text, std::size_t count) {
  if (auto found = numbers(text, count)) return *found;
  throw Failure(fmt::format("expected {} number(s)", count));
}

void send(const std::string& arguments) {
  auto [name, json] = splitFirstWord(arguments);
  if (json.empty()) return engine::events().dispatch(name);
  auto value = engine::Value::parse(json);
  if (!value) throw Failure("that is not JSON");
  // A listener that refuses the data says why in the log.
  std::string refusal;
  engine::observeLog([&](std::string_view line) {
    if (refusal.empty() && line.starts_with(name + ": refused")) refusal = line;
  });
  engine::events().dispatchLoosely(name, *value);
  engine::observeLog(nullptr);
  if (!refusal.empty()) throw Failure(refusal);
}

void list(const support::Screen& screen) {
  for (const auto& [node, name, isText, box] : screen.list())
    fmt::print("{} {:.0f} {:.0f} {:.0f} {:.0f} {}\n", isText ? "text   " : "picture", box.x, box.y, box.width,
               box.height, name);
}

/// Steps between lines of progress.
constexpr int PROGRESS_STEPS = 1000;

/// The monkey's seed and step, for a report of a crash: written before each step, read by a signal handler.
char monkeyStep[96];
std::atomic<std::size_t> monkeyStepLength = 0;

void tellMonkeyStep() {
  const std::size_t length = monkeyStepLength;
  // Nothing is left to do if even that fails.
  if (length > 0 && ::write(STDERR_FILENO, monkeyStep, length) < 0) return;
}

#ifdef __SANITIZE_ADDRESS__
// The sanitizers catch the signals themselves, and report first.
void reportCrashesOfTheMonkey() { __sanitizer_set_death_callback(tellMonkeyStep); }
#else
void onFatalSignal(int signal) {
  tellMonkeyStep();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

void reportCrashesOfTheMonkey() {
  for (const int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) std::signal(signal, onFatalSignal);
}
#endif

/// Tells the step after which the stand-ins first heard something wrong, as it happens: the report at the end
/// names only the table.
class StandInWatch {
 public:
  explicit StandInWatch(const support::StandIns* servers) : servers_(servers) {}

  void tell(std::uint64_t seed, int step) {
    if (!servers_) return;
    const auto& complaints = servers_->webServer.complaints();
    const auto& fouls = servers_->gameServer.fouls();
    for (; complaintsTold_ < complaints.size(); ++complaintsTold_)
      fmt::print(stderr, "monkey: seed {}, step {}: the web server complains: {}\n", seed, step,
                 complaints[complaintsTold_]);
    for (; foulsTold_ < fouls.size(); ++foulsTold_)
      fmt::print(stderr, "monkey: seed {}, step {}: the game server refused: {}\n", seed, step, fouls[foulsTold_]);
  }

 private:
  const support::StandIns* servers_;
  std::size_t complaintsTold_ = 0;
  std::size_t foulsTold_ = 0;
};

void runMonkey(support::Harness& game, std::optional<support::Monkey>& monkey, support::Referee& referee,
               StandInWatch& watch, std::uint64_t seed, const std::string& steps) {
  if (!monkey) {
    monkey.emplace(game, seed);
    referee.watchFromNow();
    monkey->judgeBy(&referee);
    reportCrashesOfTheMonkey();
  }
  monkey->run(static_cast<int>(requireNumbers(steps, 1)[0]), [seed, &watch](int step) {
    watch.tell(seed, step - 1);
    monkeyStepLength = 0;
    const auto end = fmt::format_to_n(monkeyStep, sizeof monkeyStep - 1, "monkey: seed {}, step {}\n", seed, step);
    monkeyStepLength = end.size;
    // Not every fatal report ends in a callback: the last of these lines then tells roughly where.
    if (step % PROGRESS_STEPS == 0) tellMonkeyStep();
  });
  monkeyStepLength = 0;
  watch.tell(seed, monkey->tally().steps);
  const auto& tally = monkey->tally();
  std::string actions;
  for (const auto& [name, count] : tally.actions) actions += fmt::format(", {} {}", name, count);
  std::string scenes;
  for (const auto& [name, count] : tally.scenes)
    scenes += fmt::format(", {} {} ({:.1f} %)", name, count, 100.0 * count / std::max(tally.steps, 1));
  fmt::print("monkey: seed {}: {} steps, home {} times, went home on purpose {} times, reopened {} times\n", seed,
             tally.steps, tally.homecomings, tally.homings, tally.relaunches);
  std::string seated;
  for (const auto& [way, count] : tally.seated) seated += fmt::format(", {} {}", way, count);
  std::string results;
  for (const auto& [kind, count] : tally.results) results += fmt::format(", {} {}", kind, count);
  fmt::print("monkey: actions{}\nmonkey: steps ended in the scene{}\n", actions, scenes);
  fmt::print("monkey: sat down on purpose{}\nmonkey: results shown at the table{}\n", seated, results);
}

void perform(support::Harness& game, std::optional<support::Monkey>& monkey, support::Referee& referee,
             StandInWatch& watch, std::uint64_t seed, const std::string& line) {
  auto [command, rest] = splitFirstWord(line);
  if (command.empty() || command.starts_with('#')) return;
  if (command == "wait") return game.wait(requireNumbers(rest, 1)[0]);
  if (command == "until") return game.until(rest);
  if (command == "back") return game.back();
  if (command == "type") return game.type(rest);
  if (command == "send") return send(rest);
  if (command == "list") return list(game);
  if (command == "shot") return game.shot(rest);
  if (command == "monkey") return runMonkey(game, monkey, referee, watch, seed, rest);
  if (command == "tap") {
    auto at = numbers(rest, 2);
    return at ? game.tap(engine::Point((*at)[0], (*at)[1])) : game.tap(rest);
  }
  if (command != "drag") throw Failure("no such command");
  auto at = requireNumbers(rest, 4);
  game.drag({at[0], at[1]}, {at[2], at[3]});
}

/// Of real time, the longest wait for a web reply against the stand-ins, whose silence would otherwise last
/// long in a game time that runs many times faster.
constexpr std::chrono::milliseconds STALLED_REQUEST_PATIENCE{2000};

struct StandInOptions {
  bool wanted = false;
  support::FaultOptions faults;
};

/// The stand-ins live on the game's own clock, however fast it runs.
std::unique_ptr<support::StandIns> startStandIns(const StandInOptions& wanted, support::LaunchOptions& options) {
  if (!wanted.wanted) return nullptr;
  auto servers = std::make_unique<support::StandIns>();
  servers->gameServer.options.seed = options.seed;
  servers->welcomeNewcomer();
  misbehave(*servers, wanted.faults, options.seed);
  options.prepare = [&servers = *servers, prepare = std::move(options.prepare)] {
    servers.applySettings();
    // A request that the server ignores gives up in the same game time as it would at a player's pace.
    engine::http().limitTimeouts(STALLED_REQUEST_PATIENCE);
    if (prepare) prepare();
  };
  return servers;
}

/// What the stand-ins did not understand or refused; each is a fault of the game, but for a refused play when the
/// game server misled the client.
bool reportStandIns(const support::StandIns& servers, bool misled) {
  const auto complaints = servers.webServer.complaints();
  const auto fouls = servers.gameServer.fouls();
  for (const std::string& complaint : complaints)
    fmt::print(stderr, "drive: the web server complains: {}\n", complaint);
  for (const std::string& foul : fouls) fmt::print(stderr, "drive: the game server refused: {}\n", foul);
  return complaints.empty() && (fouls.empty() || misled);
}

int drive(support::LaunchOptions options, const StandInOptions& standIns, const std::string& failureShot) {
  const std::unique_ptr<support::StandIns> servers = startStandIns(standIns, options);
  support::Harness game;
  if (servers) game.everyFrame([&servers](float seconds) { servers->serve(seconds); });
  std::optional<support::Monkey> monkey;
  support::Referee referee(game, servers.get());
  StandInWatch watch(servers.get());
  const std::uint64_t seed = options.seed;
  std::string line = "launch";
  try {
    game.launch(std::move(options));
    while (std::getline(std::cin, line)) perform(game, monkey, referee, watch, seed, line);
  } catch (const Failure& failure) {
    fmt::print(stderr, "drive: {}: {}\n", line, failure.what());
    try {
      if (!failureShot.empty()) game.shot(failureShot);
    } catch (const Failure& also) {
      fmt::print(stderr, "drive: {}\n", also.what());
    }
    return 1;
  }
  game.close();
  for (const std::string& file : game.missingFiles()) fmt::print(stderr, "drive: the package lacks {}\n", file);
  // A server that misleads the client makes it look for files of props, faces and cards that no package has.
  const bool misled = standIns.faults.misleading();
  const bool serversContent = !servers || reportStandIns(*servers, misled);
  return (game.missingFiles().empty() || misled) && serversContent ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  support::LaunchOptions options;
  std::vector<int> size{1280, 720};
  std::string settingsFile;
  bool verbose = false;
  bool sound = false;
  StandInOptions standIns;
  std::string failureShot;
  CLI::App arguments("Drives the game without a window.");
  arguments.footer(COMMANDS);
  arguments.add_option("--data", options.dataFolder, "The data folder (a fresh one by default)");
  arguments.add_option("--seed", options.seed, "The seed of all chance");
  arguments.add_option("--size", size, "WxH")->delimiter('x')->expected(2)->check(CLI::Range(100, 4096));
  arguments.add_option("--settings", settingsFile, "A settings file")->check(CLI::ExistingFile);
  arguments.add_flag("--verbose", verbose, "Print the game's log");
  arguments.add_flag("--sound", sound, "Open the sound device, as the game does (SDL_AUDIODRIVER picks it)");
  arguments.add_option("--failure-shot", failureShot, "A picture file for the screen on which a command failed");
  arguments.add_flag("--stand-ins", standIns.wanted, "Play against stand-in servers that keep the game's time");
  describeFaults(arguments, standIns.faults);
  CLI11_PARSE(arguments, argc, argv);

  engine::logToTerminal(verbose);
  options.size = {size[0], size[1]};
  if (!options.dataFolder.empty()) {
    std::error_code failure;
    std::filesystem::create_directories(options.dataFolder, failure);
    if (failure) {
      fmt::print(stderr, "drive: cannot make the data folder {}: {}\n", options.dataFolder.string(), failure.message());
      return 1;
    }
    options.dataFolder = std::filesystem::absolute(options.dataFolder);
  }
  options.prepare = [&] {
    if (sound) engine::audio().useSoundDevice();
    if (auto fault = settingsFile.empty() ? std::nullopt : settings().load(settingsFile)) throw Failure(*fault);
  };
  return drive(std::move(options), standIns, failureShot);
}
