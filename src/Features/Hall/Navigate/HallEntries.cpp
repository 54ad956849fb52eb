/*
 * Fills the registry with the hall's buttons, keyed by id, and the bar's cells, keyed by type. A
 * row joins an action to its usage report, its analytics name and whether it works without login;
 * a button may add a check for a red dot. Most actions open a window or send an event that a
 * controller answers.
 */
#include "Features/Hall/Navigate/HallEntries.h"

#include "Core/AppView.h"
#include "Core/Bridge/AppUpdate.h"
#include "Core/Bridge/PlatformFunction.h"
#include "Core/Registry.h"
#include "Core/ScreenRequests.h"
#include "Features/Hall/Help/FAQLayer.h"
#include "Features/Hall/Help/HelpLayer.h"
#include "Features/Hall/Navigate/NavigateMediator.h"
#include "Features/Hall/Navigate/NavigateModule.h"
#include "Features/Hall/Settings/SettingLayer.h"
#include "Models/AppModel.h"
#include "Models/RemoteModel.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/HallEvents.h"

namespace {

using enum NavigateCellType;

namespace Id {
// These names need a namespace of their own, since the using enum above already brings in
// MoreGames as a cell type.
constexpr int Settings = 0, Help = 1, Feedback = 3, Back = 4, QuickEnter = 17, MoreGames = 23;
}

/// The usage reports of the hall's buttons and cells.
namespace Report {
constexpr int Settings = 2008, QuickEnter = 2211, Service = 2205, MoreGames = 2207, Back = 2213;
}

void quickEnter() {
  RemoteModel* remote = models().getRemoteModel();
  // The first quick start ends the new player's guide: the flag is cleared, and the hint is taken
  // off the bar if the navigation is registered and has a view. The game is entered either way.
  if (remote->getHallQuickEnterNewUserGuide()) {
    remote->setHallQuickEnterNewUserGuide(false);
    auto* navigation = dynamic_cast<NavigateMediator*>(AppView::getInstance()->getMediator(NavigateMediator::NAME));
    if (navigation && navigation->view()) navigation->view()->module()->updateNewUserGuideQuickEnter(false);
  }
  dispatchEvent(EVT_QUICK_ENTER);
}

void back() {
  // At home it asks about leaving the app, from either kind of room it returns home, and in other
  // scenes it does nothing.
  switch (models().getSceneType()) {
    case SCENE_TYPE::Home:
      return openWindow("ExitAppMediator");
    case SCENE_TYPE::Room:
    case SCENE_TYPE::AttachedRoom:
      return changeScene(SCENE_TYPE::Home, ROOMTYPE::Offline, -1);
    default:
      return;
  }
}

}  // namespace

void installHallEntries(Registry& registry) {
  const auto button = [&registry](int id, int report, const char* analytics, bool withoutLogin,
                                  std::function<void()> action, std::function<bool()> redDot = {}) {
    registry.hallEntry({.button = id,
                        .report = report,
                        .analytics = analytics,
                        .withoutLogin = withoutLogin,
                        .action = std::move(action),
                        .redDot = std::move(redDot)});
  };
  // The red dot is a function, not a value, so a caller gets the current update state each time it
  // asks.
  button(
      Id::Settings, Report::Settings, "hall_setting", true, [] { openWindow(SettingLayer::MEDIATOR); },
      [] { return AppUpdate::getInstance()->hasUpdate(); });
  button(Id::Help, 0, "hall_help", true, [] { openWindow(HelpLayer::MEDIATOR); });
  button(Id::Feedback, 0, nullptr, false, &PlatformFunction::showFeedback);
  button(Id::Back, Report::Back, nullptr, true, &back);
  button(Id::QuickEnter, Report::QuickEnter, "hall_quick_enter", false, &quickEnter);
  // Sends an event instead of opening the window, because the controller must fetch the games
  // first.
  button(Id::MoreGames, 0, nullptr, true, [] { dispatchEvent(EVT_GET_MORE_GAME); });

  const auto cell = [&registry](NavigateCellType type, int report, const char* analytics,
                                std::function<void()> action) {
    // True for MoreGames and Service, so JoinGroup is the one cell here that needs a login.
    registry.hallEntry({.cell = type,
                        .report = report,
                        .analytics = analytics,
                        .withoutLogin = type == MoreGames || type == Service,
                        .action = std::move(action)});
  };
  cell(MoreGames, Report::MoreGames, "hall_more_game", [] { dispatchEvent(EVT_GET_MORE_GAME); });
  cell(Service, Report::Service, "hall_people_serve", &PlatformFunction::showFeedback);
  cell(JoinGroup, 0, nullptr, [] { dispatchEvent(EVT_JOIN_QQGROUP); });
}
