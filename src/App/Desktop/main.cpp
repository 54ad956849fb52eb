// The desktop program: reads the command line and the settings, then runs the game in a window.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>

#include "App/AppDelegate.h"
#include "Core/Bridge/PlatformFunction.h"
#include "Platform/Engine/Base/Files.h"
#include "Platform/Engine/Base/Log.h"
#include "Platform/Engine/Base/Shared.h"
#include "Platform/Engine/Host/Desktop.h"
#include "Platform/Settings/Settings.h"
#include "Records/Edition.h"

namespace {

namespace fs = std::filesystem;
using Failure = std::optional<std::string>;

// Sets a bad command line apart from EXIT_FAILURE, which tells that the game could not start or
// run.
constexpr int USAGE_ERROR = 2;

// An empty settingsFile or dataFolder stands for the usual place. An empty linkPath means that no
// link was given, since a parsed path has at least its leading slash.
struct Options {
  engine::WindowOptions window{.title = "星柚升级"};
  fs::path settingsFile;
  fs::path dataFolder;
  bool verbose = false;
  /// The path and the query of the link that opened the game, as a phone hands them over.
  std::string linkPath;
  std::string linkQuery;
};

/// The game's folder below the one that an XDG variable names.
fs::path userFolder(const char* variable, const char* belowHome) {
  const char* named = std::getenv(variable);
  const char* home = std::getenv("HOME");
  // An unset or empty variable falls back to the folder below HOME, and a missing HOME to the
  // working directory. With XDG_CONFIG_HOME unset and HOME=/home/player, the settings folder is
  // /home/player/.config/pelmar.
  return (named && *named ? fs::path(named) : fs::path(home ? home : ".") / belowHome) / "pelmar";
}

engine::Size parseSize(const std::string& text) {
  constexpr int SHORTEST_SIDE = 240, LONGEST_SIDE = 8192;
  int width = 0, height = 0;
  char more = 0;
  // The trailing %c catches leftover text: 1280x720 fills two fields and passes, 1280x720p fills
  // three and is refused. At most five characters are read for each number, so neither can
  // overflow an int.
  const bool read = std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &more) == 2;
  if (!read || std::min(width, height) < SHORTEST_SIDE || std::max(width, height) > LONGEST_SIDE) {
    throw CLI::ValidationError(
        "--size", fmt::format("expected WxH, each from {} to {}, such as 1280x720", SHORTEST_SIDE, LONGEST_SIDE));
  }
  return {width, height};
}

/// SCHEME://HOST/PATH?QUERY, as a phone opens the game with it.
void parseLink(const std::string& text, Options& options) {
  const std::string scheme = fmt::format("{}://", IOS_URL_SCHEMES);
  const std::size_t path = text.find('/', scheme.size());
  if (!text.starts_with(scheme) || path == std::string::npos)
    throw CLI::ValidationError("--link", fmt::format("expected {}HOST/PATH?QUERY", scheme));
  const std::size_t query = text.find('?', path);
  // Without a question mark the count is npos, and the path runs to the end of the text.
  options.linkPath = text.substr(path, query == std::string::npos ? query : query - path);
  options.linkQuery = query == std::string::npos ? "" : text.substr(query + 1);
}

// The options and callbacks write straight into the caller's Options, which must therefore outlive
// the parse. An error thrown by a callback reaches main as a ParseError.
void describe(CLI::App& commandLine, Options& options) {
  commandLine.set_version_flag("--version", fmt::format("pelmar {}", CLIENT_VERSION));
  auto setSize = [&options](const std::string& text) { options.window.size = parseSize(text); };
  commandLine.add_option_function<std::string>("--size", setSize, "The window's size (1280x720)")->type_name("WxH");
  commandLine.add_flag("--fullscreen", options.window.fullscreen, "Fill the screen");
  commandLine.add_option("--settings", options.settingsFile, "Settings ($XDG_CONFIG_HOME/pelmar/settings.toml)")
      ->type_name("FILE");
  commandLine.add_option("--data", options.dataFolder, "Saved data and the log ($XDG_DATA_HOME/pelmar)")
      ->type_name("DIR");
  commandLine.add_flag("--verbose", options.verbose, "Write the log to the terminal as well");
  auto setLink = [&options](const std::string& text) { parseLink(text, options); };
  commandLine.add_option_function<std::string>("--link", setLink, "Open the game with a link, as a phone would")
      ->type_name("LINK");
}

Failure loadSettings(const fs::path& named) {
  // A file named by the player is loaded without a look whether it exists. The usual one may be
  // missing, which is no failure.
  if (!named.empty()) return settings().load(named);
  const fs::path usual = userFolder("XDG_CONFIG_HOME", ".config") / "settings.toml";
  return access(usual.c_str(), F_OK) == 0 ? settings().load(usual) : std::nullopt;
}

Failure openDataFolder(const fs::path& named) {
  const fs::path folder = fs::absolute(named.empty() ? userFolder("XDG_DATA_HOME", ".local/share") : named);
  // The steps build on each other and stop at the first that fails: the folder must exist, be
  // writable and take the log file. Only then do the engine's files use it.
  if (!engine::makeFolder(folder) || access(folder.c_str(), W_OK) != 0 || !engine::logToFile(folder / "pelmar.log")) {
    return fmt::format("cannot write to the data folder {}", folder.string());
  }
  engine::files().setDataFolder(folder);
  return std::nullopt;
}

Failure findPackage() {
  std::error_code error;
  // The package is found from the program's own place, not from the working directory:
  // /opt/pelmar/bin/pelmar leads to /opt/pelmar/package. If the link cannot be read, a relative
  // "package" remains.
  const fs::path package = fs::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "package";
  engine::files().addSearchPath(package);
  // One file stands for the whole package; the others are not checked here.
  if (engine::files().exists("card/card.plist")) return std::nullopt;
  return fmt::format("the game's pictures and sounds are missing from {} (./play builds them)", package.string());
}

// The first failure ends the run before the application is built. The settings are loaded before
// AppDelegate reads its keys from them at launch.
Failure run(const Options& options) {
  engine::logToTerminal(options.verbose);
  if (Failure failure = loadSettings(options.settingsFile)) return failure;
  if (Failure failure = findPackage()) return failure;
  if (Failure failure = openDataFolder(options.dataFolder)) return failure;
  if (!options.linkPath.empty()) PlatformFunction::onSaveSchemesData(options.linkPath, options.linkQuery);
  AppDelegate application;
  return engine::runOnDesktop(application, options.window);
}

}  // namespace

int main(int count, char** arguments) {
  Options options;
  CLI::App commandLine("星柚升级, a trick-taking card game for four. The mouse is the finger and Esc is Back.",
                       "pelmar");
  describe(commandLine, options);
  try {
    commandLine.parse(count, arguments);
  } catch (const CLI::Success& helpOrVersion) {
    // CLI11 reports --help and --version as exceptions too. Success is itself a ParseError, so it
    // has to be caught first, or asking for help would count as a usage error.
    return commandLine.exit(helpOrVersion);
  } catch (const CLI::ParseError& error) {
    engine::tellTerminal(fmt::format("pelmar: {} (see --help)\n", error.what()));
    return USAGE_ERROR;
  }

  const Failure failure = run(options);
  // The AppDelegate lived inside run, so its destructor is done by now, as endRun requires. This
  // also runs after a failure that came before the application was built.
  engine::endRun();
  if (failure) engine::tellTerminal(fmt::format("pelmar: {}\n", *failure));
  return failure ? EXIT_FAILURE : EXIT_SUCCESS;
}
