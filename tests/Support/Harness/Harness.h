// Runs the real application with a stepped clock and a seed, in a data folder of its own.
#pragma once

#include <memory>
#include <set>

#include "Support/Harness/Screen.h"
#include "Support/Paths.h"

namespace engine {
class Application;
}

namespace support {

struct LaunchOptions {
  engine::Size size{1280, 720};
  std::uint64_t seed = 1;
  /// By default a fresh one, kept across restarts.
  std::filesystem::path dataFolder;
  /// Runs before each launch: the place to change `settings()` or to prepare the local store.
  std::function<void()> prepare;
};

class Harness : public Screen {
 public:
  Harness();
  ~Harness();

  /// Returns on the start screen.
  void launch(LaunchOptions options = {});
  /// Launches and steps until the home scene is up.
  void launchToHome(LaunchOptions options = {});
  /// Closes the game and launches it again on the same data, as far as the home scene.
  void restart();
  void close();
  bool isRunning() const { return application_ != nullptr; }

  /// What the game has asked for and the package lacks, in all launches.
  std::set<std::string> missingFiles() const;

 private:
  TempFolder freshData_;
  LaunchOptions options_;
  std::unique_ptr<engine::Application> application_;
  std::set<std::string> missingEarlier_;
};

}  // namespace support
