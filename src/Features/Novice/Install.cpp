// The novice course: its rooms and their hands, the guided first hand with its table, overlays and dialogs, and the
// new player's panels.
#include "Features/Novice/Install.h"

#include "Core/Registry.h"
#include "Features/Novice/Guide/NewUserGuideController.h"
#include "Features/Novice/Guide/NewUserGuideMediator.h"
#include "Features/Novice/Guide/NewUserResultDialog.h"
#include "Features/Novice/Hall/NewUserAwardLayer.h"
#include "Features/Novice/Hall/NewUserStartDialog.h"
#include "Features/Novice/Rooms/GreenHandGameController.h"
#include "Features/Novice/Rooms/QuickStart.h"
#include "Features/Novice/Table/EscapeDialog.h"
#include "Features/Novice/Table/GreenHandGameMediator.h"
#include "Features/Novice/Table/NewUserBoxMediator.h"
#include "Game/TableModes.h"
#include "Models/AppModel.h"
#include "Models/Novice/GreenHandModel.h"
#include "Models/RemoteModel.h"
#include "Records/Events/HallEvents.h"
#include "Records/Events/NoviceEvents.h"
#include "Table/Widgets/Dialogs/TableDialogs.h"

namespace {

// The novice rooms

/// The hall's quick start, which the course takes over while it lasts.
constexpr int QUICK_ENTER_BUTTON = 17;
constexpr int QUICK_ENTER_REPORT = 2211;

/// Three computer players on the server's deal: no stakes, chat or members' doings, and no other table to go to.
TableMode noviceRoom() {
  TableMode mode;
  mode.attachedGames = mode.guessing = mode.playersComeAndGo = false;
  mode.changesTable = mode.chat = mode.rankingButton = mode.memberTools = mode.kick = false;
  mode.serverSeats = true;
  mode.showsOwnHead = false;
  mode.seating = Seating::Novice;
  // Getting ready asks the web server for the deal, and the hand begins.
  mode.readyCaption = "开始游戏";
  return mode;
}

const GreenHandModel* course() { return models().getGreenHandModel(); }

/// The new player's chest at the course's tables is the course's, counted by its hands.
void claimCoursesChest() {
  dispatchEvent(EVT_GET_GREEN_HAND_REWARD, {GreenHandRewardRequest::Chest, course()->getGreenHandConfig().games});
}

void installRooms(Registry& registry) {
  registry.controller<GreenHandGameController>();
  registry.hallEntry({.button = QUICK_ENTER_BUTTON,
                      .report = QUICK_ENTER_REPORT,
                      .analytics = "hall_quick_enter",
                      .action = &novice::quickStart});
  registry.observe({.onLogin = [] { dispatchEvent(EVT_GET_GREEN_HAND_CONFIG); }});

  // The novice table
  registry.room(
      {.room = ROOMTYPE::GreenHand,
       .table = noviceRoom,
       .tableGoesWithout = {ESCAPE_FIRST_WINDOW, ESCAPE_SECOND_WINDOW},
       .tableHorn = true,
       .quickStartByLastRoom = false,
       .newUserChest = RoomRow::NewUserChest{.claim = &claimCoursesChest,
                                             .picked = [] { return course()->getGreenHandMyChestInfo(); },
                                             .others = [] { return course()->getGreenHandChestOtherShowInfo(); }},
       .playsLocally = true});
  registry.mediator<GreenHandGameMediator>(GreenHandGameMediator::NAME);
  registry.companion(GreenHandGameMediator::NAME, CompanionPlace::inScene(SCENE_TYPE::Game, ROOMTYPE::GreenHand));
  registry.window<GreenHandEscape>(GREEN_HAND_ESCAPE_WINDOW, LAYER_DIALOG);
  // Leaving a hand of the course asks its own question.
  registry.companion(GREEN_HAND_ESCAPE_WINDOW, CompanionPlace::atTable(ROOMTYPE::GreenHand));
  // The chest's bubble answers the menus of every table.
  registry.globalMediator<NewUserBoxMediator>(NewUserBoxMediator::NAME);
}

// The guide

/// The guide's table, where the guide alone says what the player may press.
TableMode guideTable() {
  TableMode mode = localTableMode("确认离开吗？");
  mode.guided = true;
  mode.showsExperience = mode.viewCards = mode.dealAgain = mode.kick = false;
  mode.exit = TableExit::EndGuide;
  mode.title = [](const PKROOM&) { return playTitle(PLAYTYPE::Classic); };
  return mode;
}

void installGuide(Registry& registry) {
  // The link's choice of the guide.
  registry.room({.room = ROOMTYPE::NewUserGuide,
                 .links = {{INNER_TYPE::Game, 4,
                            [] {
                              models().getRemoteModel()->setNewUserButtonClick(true);
                              models().setRoomType(ROOMTYPE::NewUserGuide);
                              dispatchEvent(EVT_CREARE_NEWUSERGUIDEGAME);
                            }}},
                 .table = guideTable,
                 .playsLocally = true});
  registry.controller<NewUserGuideController>();
  registry.mediator<NewUserGuideMediator>(NewUserGuideMediator::NAME);
  registry.companion(NewUserGuideMediator::NAME, CompanionPlace::inScene(SCENE_TYPE::Game, ROOMTYPE::NewUserGuide));
  registry.companion(NewUserGuideGame::RESULT_WINDOW, CompanionPlace::atTable(ROOMTYPE::NewUserGuide));
  registry.mediator<NewUserResultMediator>(NewUserGuideGame::RESULT_WINDOW);
  registry.mediator<NewUserStartMediator>(NewUserStartDialog::MEDIATOR);
  registry.companion(NewUserStartDialog::MEDIATOR, CompanionPlace::withNavigation());
}

// The new player's panel

constexpr char NEW_USER_AWARD[] = "newUserAward";

/// Once after a login that marks the player as new, before any other window of the queue.
bool startNewUserAward(PopUpPass& pass) {
  RemoteModel* remote = models().getRemoteModel();
  if (pass.isDone(NEW_USER_AWARD) || models().getSceneType() != SCENE_TYPE::Home) return false;
  if (!remote->isOnline() || remote->getNewUserInfo().isnew == 0) return false;
  pass.markDone(NEW_USER_AWARD);
  remote->setIsShowNewUserAward(0);
  dispatchEvent(NTF_SHOW_NEWUSER_AWARD);
  return true;
}

void installNewUserPanels(Registry& registry) {
  registry.addOn<NewUserAwardLayer>(NewUserAwardLayer::NAME);
  registry.popUpStep({.name = NEW_USER_AWARD, .order = 0, .start = startNewUserAward});
}

}  // namespace

void installNovice(Registry& registry) {
  installRooms(registry);
  installGuide(registry);
  installNewUserPanels(registry);
}
