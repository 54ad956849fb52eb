// The harness by hand: runs the game without a window, a command a line on standard input.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <iostream>
#include <sstream>

#include "Platform/Engine/Base/EventDispatcher.h"
#include "Platform/Engine/Base/Log.h"
#include "Platform/Settings/Settings.h"
#include "Support/Harness/Harness.h"

namespace {

using support::Failure;

constexpr char COMMANDS[] = R"(Commands (TARGET is a text on screen, a picture's path or a sheet frame's name):
  wait SECONDS         until TARGET         tap TARGET | X Y     drag X1 Y1 X2 Y2
  back                 type TEXT            send EVENT [JSON]    list
  shot FILE)";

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
  engine::events().dispatchLoosely(name, *value);
}

void list(const support::Screen& screen) {
  for (const auto& [node, name, isText, box] : screen.list())
    fmt::print("{} {:.0f} {:.0f} {:.0f} {:.0f} {}\n", isText ? "text   " : "picture", box.x, box.y, box.width,
               box.height, name);
}

void perform(support::Harness& game, const std::string& line) {
  auto [command, rest] = splitFirstWord(line);
  if (command.empty() || command.starts_with('#')) return;
  if (command == "wait") return game.wait(requireNumbers(rest, 1)[0]);
  if (command == "until") return game.until(rest);
  if (command == "back") return game.back();
  if (command == "type") return game.type(rest);
  if (command == "send") return send(rest);
  if (command == "list") return list(game);
  if (command == "shot") return game.shot(rest);
  if (command == "tap") {
    auto at = numbers(rest, 2);
    return at ? game.tap(engine::Point((*at)[0], (*at)[1])) : game.tap(rest);
  }
  if (command != "drag") throw Failure("no such command");
  auto at = requireNumbers(rest, 4);
  game.drag({at[0], at[1]}, {at[2], at[3]});
}

int drive(support::LaunchOptions options) {
  support::Harness game;
  std::string line = "launch";
  try {
    game.launch(std::move(options));
    while (std::getline(std::cin, line)) perform(game, line);
  } catch (const Failure& failure) {
    fmt::print(stderr, "drive: {}: {}\n", line, failure.what());
    return 1;
  }
  for (const std::string& file : game.missingFiles()) fmt::print(stderr, "drive: the package lacks {}\n", file);
  return game.missingFiles().empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  support::LaunchOptions options;
  std::vector<int> size{1280, 720};
  std::string settingsFile;
  bool verbose = false;
  CLI::App arguments("Drives the game without a window.");
  arguments.footer(COMMANDS);
  arguments.add_option("--data", options.dataFolder, "The data folder (a fresh one by default)");
  arguments.add_option("--seed", options.seed, "The seed of all chance");
  arguments.add_option("--size", size, "WxH")->delimiter('x')->expected(2)->check(CLI::Range(100, 4096));
  arguments.add_option("--settings", settingsFile, "A settings file")->check(CLI::ExistingFile);
  arguments.add_flag("--verbose", verbose, "Print the game's log");
  CLI11_PARSE(arguments, argc, argv);

  engine::logToTerminal(verbose);
  options.size = {size[0], size[1]};
  if (!options.dataFolder.empty()) {
    std::filesystem::create_directories(options.dataFolder);
    options.dataFolder = std::filesystem::absolute(options.dataFolder);
  }
  options.prepare = [&] {
    if (auto fault = settingsFile.empty() ? std::nullopt : settings().load(settingsFile)) throw Failure(*fault);
  };
  return drive(std::move(options));
}
