/*
 * Starts the application in a run of its own and steps it to the home scene. launch() closes a
 * running game first, then begins the run, applies the settings and the caller's preparation, and
 * only then builds the application. Missing files gather in one set across launches.
 */
#include "Support/Harness/Harness.h"

#include "App/AppDelegate.h"
#include "Models/AppModel.h"
#include "Platform/Settings/Settings.h"
#include "Support/RunTest.h"

namespace support {
namespace {

/// Nothing listens there, whatever else runs on this computer.
constexpr char NO_SERVER[] = "127.0.0.1:1";

}  // namespace

Harness::Harness() = default;

Harness::~Harness() { close(); }

void Harness::launch(LaunchOptions options) {
  close();
  options_ = std::move(options);
  beginRun(options_.dataFolder.empty() ? freshData_.path() : options_.dataFolder, options_.seed);
  settings().webHost = NO_SERVER;
  settings().onlineVarsAddress = std::string("http://") + NO_SERVER;
  if (options_.prepare) options_.prepare();
  application_ = std::make_unique<AppDelegate>();
  engine::director().launch(*application_, options_.size);
}

void Harness::launchToHome(LaunchOptions options) {
  launch(std::move(options));
  until([] { return models().getSceneType() == SCENE_TYPE::Home; }, "the home scene");
  wait(1);
}

// Passes a copy, which launch() can safely move back into the member.
void Harness::restart() { launchToHome(options_); }

void Harness::close() {
  if (!application_) return;
  engine::director().shutDown();
  // Must come before the reset: missingFiles() asks the engine only while there is an application.
  missingEarlier_ = missingFiles();
  application_.reset();
  engine::endRun();
}

std::set<std::string> Harness::missingFiles() const {
  std::set<std::string> missing = missingEarlier_;
  if (application_) missing.insert(engine::files().missing().begin(), engine::files().missing().end());
  return missing;
}

}  // namespace support
