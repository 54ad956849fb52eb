/*
 * Runs the whole game from launch and checks what happens on the way to the home screen and around
 * it. Tests hook in through the launch option prepare, which is where observers and settings are
 * put in place before the game needs them, and then listen for events while the harness moves time
 * on. The timing checks are measured from the launch or from the event that shows the start screen
 * again.
 */
#include <gmock/gmock.h>

#include "Core/Bridge/Analytics.h"
#include "Core/Registry.h"
#include "LocalStorage/ReaderWriter.h"
#include "Models/Config/HallCells.h"
#include "Platform/Engine/Base/Clock.h"
#include "Platform/Engine/Host/Director.h"
#include "Platform/Engine/Scene/ProgressTimer.h"
#include "Platform/Java/JavaSide.h"
#include "Platform/Settings/Settings.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/CoreEvents.h"
#include "Support/Harness/GameTest.h"
#include "Support/ScriptedWebServer.h"

namespace {

using StartUp = support::GameTest;

TEST_F(StartUp, WithNoServerLogoAndLoadingBarLeadHomeInFourSeconds) {
  for (engine::Size size : support::SCREEN_SIZES) {
    launch({.size = size});
    const double launched = engine::clock().steadySeconds();
    bool askedForHome = false;
    EventWrapper ears;
    ears.addEventListener(EVT_ENTER_HOME, [&] { askedForHome = true; });
    EXPECT_TRUE(shows("logo/logo_game_bg.png"));
    gallery("logo");

    // At 2.4 s the bar must be partly filled, at 3.8 s full, and the request for home must come 4
    // s after launch, within 0.1 s.
    wait(2.4);
    auto* bar = top<engine::ProgressTimer>();
    ASSERT_TRUE(bar);
    EXPECT_THAT(bar->percent(), testing::AllOf(testing::Gt(0), testing::Lt(100)));
    gallery("loading");
    wait(1.4);
    EXPECT_EQ(bar->percent(), 100);
    // Nothing may have opened over the start screen, with no server to answer.
    for (auto layer : {LAYER_DIALOG, LAYER_WINDOW, LAYER_TIP, LAYER_WAITING, LAYER_UPDATE, LAYER_ERROR}) {
      EXPECT_TRUE(AppView::getInstance()->getLayer(layer)->children().empty()) << layer;
    }

    until([&] { return askedForHome; });
    EXPECT_NEAR(engine::clock().steadySeconds() - launched, 4, 0.1);
  }
}

TEST_F(StartUp, AStartScreenShownAgainLoadsNothingAndLeadsHomeAtOnce) {
  launchToHome();
  int askedForHome = 0;
  EventWrapper ears;
  ears.addEventListener(EVT_ENTER_HOME, [&] { ++askedForHome; });
  // Any progress event counts as loading, so a single one fails the test.
  ears.addEventListener(NTF_PRELOAD_PROCESS, [] { ADD_FAILURE() << "a file was loaded again"; });
  dispatchEvent(EVT_ENTER_LOGO);
  wait(0.6);
  EXPECT_TRUE(shows("logo/logo_game_bg.png"));

  // The request falls between 2.4 s and 2.6 s after the event, and the last wait shows that it is
  // not repeated.
  wait(1.8);
  EXPECT_EQ(askedForHome, 0);
  wait(0.2);
  EXPECT_EQ(askedForHome, 1);
  wait(3);
  EXPECT_EQ(askedForHome, 1);
}

TEST_F(StartUp, TheDeviceIdIsFetchedOnceAndKept) {
  int fetched = 0;
  auto countFetches = [&] {
    java::observeCalls(
        [&](const java::Method& method, const ValueList&) { fetched += method.name == std::string("getMobileID"); });
  };
  launch({.prepare = countFetches});
  const std::string id = util::ReaderWriter::LoadStringFromXML("DeviceID");
  EXPECT_EQ(id.size(), 32);

  launch({.prepare = countFetches});
  EXPECT_EQ(util::ReaderWriter::LoadStringFromXML("DeviceID"), id);
  // The game is closed before the count is checked, so a fetch during shutdown would count too.
  close();
  EXPECT_EQ(fetched, 1);
}

TEST_F(StartUp, ObserversFollowTheLifeCycleAndComingBackChecksLinksAndLogin) {
  std::string trace;
  auto note = [&trace](const char* word) { return [&trace, word] { trace += word; }; };
  launch({.prepare = [&] { registry().observe({note("launch "), note("away "), note("back "), note("exit")}); }});
  EventWrapper ears;
  ears.addEventListener(EVT_CHECK_SCHEMES, note("links "));
  ears.addEventListener(EVT_CHECK_LOGIN, note("login "));
  // Listened for although the expected trace lacks it: a delivery check on coming back would add
  // its word and fail the comparison.
  ears.addEventListener(EVT_CHECK_DELIVER, note("delivery "));

  engine::director().enterBackground();
  engine::director().enterForeground();
  close();
  EXPECT_EQ(trace, "launch away links login back exit");
}

TEST_F(StartUp, EveryCompanionRowNamesARegisteredMediatorAndEveryCellOfTheHallHasItsEntry) {
  launch();
  std::vector<CompanionPlace> places{CompanionPlace::withNavigation(), CompanionPlace::afterHome()};
  // Goes through the enum values by number, from 0 to GreenHand and from 0 to Replay; a value
  // numbered beyond these would not be visited.
  for (int room = 0; room <= static_cast<int>(ROOMTYPE::GreenHand); ++room) {
    places.push_back(CompanionPlace::atTable(static_cast<ROOMTYPE>(room)));
    for (int scene = 0; scene <= static_cast<int>(SCENE_TYPE::Replay); ++scene) {
      places.push_back(CompanionPlace::inScene(static_cast<SCENE_TYPE>(scene), static_cast<ROOMTYPE>(room)));
    }
  }
  std::size_t rows = 0;
  for (const CompanionPlace& place : places) {
    for (std::string_view name : registry().companions(place)) {
      ++rows;
      EXPECT_TRUE(registry().has(name)) << name;
    }
  }
  // Keeps the test from passing on an empty registry, where the loop above would check nothing.
  EXPECT_GT(rows, 20u);
  // The cells of features not built yet have no entry; each comes with its feature.
  using enum NavigateCellType;
  const std::set<NavigateCellType> notBuilt{};
  // Works both ways: a cell outside notBuilt needs an entry, and a cell listed there must have
  // none.
  for (const NavigateCellInfo& cell : config::getInitialNavigateCellInfo()) {
    EXPECT_EQ(registry().hallCell(cell.type) != nullptr, !notBuilt.contains(cell.type)) << static_cast<int>(cell.type);
  }
}

TEST_F(StartUp, ActionsAreReportedUntilTheServerWantsNoMore) {
  support::ScriptedWebServer server;
  server.follow([](const support::SeenRequest& request) {
    // Looks in both target and body, so it does not matter where the request carries its type.
    // Action 1010 is answered "true" and 1011 "false", so 1012 is not sent and two requests
    // remain.
    const bool first = (request.target + request.body).find("type=1010") != std::string::npos;
    return support::ScriptedReply{fmt::format(R"({{"code":0,"need_report":"{}"}})", first)};
  });
  launch({.prepare = [&] { settings().webHost = server.host(); }});
  for (int action : {1010, 1011, 1012}) {
    reportAction(action);
    wait(0.1);
  }
  EXPECT_EQ(server.requests().size(), 2);
}

}  // namespace
