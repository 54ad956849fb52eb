// Tournaments: the rooms and their windows, the dialogs of a running match, its table and the rankings.
#include "Features/Match/Install.h"

#include "Core/Registry.h"
#include "Core/ScreenRequests.h"
#include "Features/Match/Contact/PersonalInfoDialogs.h"
#include "Features/Match/Play/MatchDialogMeDiator.h"
#include "Features/Match/Play/SmallMatchDialogs.h"
#include "Features/Match/Rankings/MatchRankController.h"
#include "Features/Match/Rankings/MatchRankEnterDialog.h"
#include "Features/Match/Rankings/MatchRankLayer.h"
#include "Features/Match/Room/MatchDetailInfo.h"
#include "Features/Match/Room/MatchRoomLevelMediator.h"
#include "Features/Match/SignUp/MatchController.h"
#include "Features/Match/Table/MatchGameMediator.h"
#include "Features/Match/Table/MatchTableWidgets.h"
#include "Game/TableModes.h"
#include "Models/AppModel.h"
#include "Models/GameModel.h"
#include "Models/Match/MatchModel.h"
#include "Models/RemoteModel.h"
#include "Records/Cards.h"
#include "Records/Events/RoomEvents.h"
#include "Records/Web/Rooms.h"

namespace {

constexpr int REPORT_TOURNAMENTS = 2106;

/// The hall's way in: the tournament rooms, fetched afresh.
void openTournamentRooms() {
  // The flag is set before the request goes out, so whatever handles the event already finds it
  // on.
  models().getRemoteModel()->setInMatchRoom(true);
  dispatchEvent(EVT_GET_ROOMINFO);
}

// The tournament rooms

void installMatchRoom(Registry& registry) {
  // Registers the controllers and mediators, then the two ways in: the hall's entry and the inner
  // link. Both ways run openTournamentRooms, so a change there affects both.
  registry.controller<MatchController>();
  registry.controller<MatchRankController>();
  registry.mediator<MatchRoomLevelMediator>(MatchRoomLevelMediator::NAME);
  registry.mediator<MatchRankEnterMediator>(MatchRankEnterMediator::NAME);
  registry.mediator<MatchDetailInfoMediator>(MatchDetailInfoMediator::NAME);
  // These two are registered as global and are left out of the companion loop below, so they are
  // not tied to the room scene.
  registry.globalMediator<MatchRankMediator>(MatchRankMediator::NAME);
  registry.globalMediator<MatchPersonalInfoMediator>(MatchPersonalInfoMediator::NAME);
  // The names must match those registered above, as a companion is given by name alone.
  for (const char* name : {MatchRoomLevelMediator::NAME, MatchRankEnterMediator::NAME, MatchDetailInfoMediator::NAME}) {
    registry.companion(name, CompanionPlace::inScene(SCENE_TYPE::Room, ROOMTYPE::Match));
  }
  registry.hallEntry({.play = PLAYERTYPE::Match,
                      .report = REPORT_TOURNAMENTS,
                      .analytics = "hall_match_game",
                      .action = &openTournamentRooms});
  // The link's own contents are ignored, and true is returned in every case.
  registry.innerLink(INNER_TYPE::ToMatch, [](const ZZINNERLINK&) {
    openTournamentRooms();
    return true;
  });
}

// The dialogs of a running match

void installPlay(Registry& registry) {
  // Both dialogs' mediators accompany the game scene, and only for the match room type.
  registry.mediator<MatchDialogMeDiator>(MatchDialogMeDiator::NAME);
  registry.mediator<MatchGiveupMediator>(MatchGiveupMediator::NAME);
  for (const char* name : {MatchDialogMeDiator::NAME, MatchGiveupMediator::NAME})
    registry.companion(name, CompanionPlace::inScene(SCENE_TYPE::Game, ROOMTYPE::Match));
  registry.addOn<MatchRankNode>("MatchRankNode");
  // This add-on needs an argument, so it comes with a factory: the value passed in is read as an
  // integer and given to the dialog as its reason.
  registry.addOn("MatchKickDialog", [](const Value& reason) { return create<MatchKickDialog>(reason.asInt()); });
}

// The table

/// A tournament's table: the server starts each hand and seats the players, the ranking stands in for the table's
/// offers, and a result shows the hand's banner and the match points in place of the winnings.
TableMode tournamentTable() {
  // Starts from the defaults of TableMode and sets only what a tournament decides for itself. A
  // field not named here keeps its default, so a changed default reaches this table too.
  TableMode mode;
  // A tournament's rules: points in place of beans, the server seats the players and nobody is kicked.
  mode.countsPoints = true;
  // Tells the player that the penalty is elimination and the loss of the match prizes.
  mode.trusteeshipPenalty = "被淘汰并取消比赛奖励";
  mode.memberTools = mode.kick = mode.memberEntrance = false;
  mode.menu = TableMenu::Ranking;
  mode.handMenuFromStart = mode.serverSeats = mode.serverFillsSeats = true;
  mode.attachedGames = mode.guessing = mode.playersComeAndGo = false;
  mode.moreMenu = mode.scoreCards = mode.startButton = mode.rewardPurchase = false;
  mode.result = ResultView::Banner;
  mode.resultPoints = true;
  // The room is ignored, so tournament tables share one title picture.
  mode.title = [](const PKROOM&) { return std::string("scenename/match.png"); };
  // A pointer to the member, not a value: it has to be applied to a room to give that room's
  // stake.
  mode.floatingStake = &PKROOM::floatingStake;
  return mode;
}

void installTable(Registry& registry) {
  // Describes the room type in one record of settings and callbacks. The callbacks capture nothing
  // and ask models() afresh when they run, so no model has to be ready at the time of
  // registration.
  registry.room({.room = ROOMTYPE::Match,
                 .enter =
                     [] {
                       // Clears the multiples left in the game model before the scene changes, so
                       // the room scene does not start with old ones.
                       models().getGameModel()->setMultipleInfo({});
                       changeScene(SCENE_TYPE::Room, ROOMTYPE::Match);
                     },
                 .links = {{INNER_TYPE::ToRoomList, 4,
                            [] {
                              // The link does more than the hall's way in: it also sets two decks
                              // and selects the match room type. Both models are set before the
                              // events go out, so handlers see the new state.
                              models().getGameModel()->setPokerSet(card::kTwoDecks);
                              models().getRemoteModel()->setInMatchRoom(true);
                              dispatchEvent(EVT_GET_ROOMINFO);
                              dispatchEvent(EVT_SELECT_ROOMTYPE, ROOMTYPE::Match);
                            }}},
                 .table = tournamentTable,
                 // A tournament offers no members' aids at its tables.
                 .tableGoesWithout = {"OpenVipMediator"},
                 .roomClearsView = true,
                 .hallScenery = true,
                 .titleBoard = RoomRow::TitleBoard{"比赛场", PLAYERTYPE::Match},
                 .inRoomScene = [](bool in) { models().getMatchModel()->setInMatchRoom(in); },
                 .tableFoundLater = &PKROOM::floatingStake,
                 .holdsRewardOffers = true,
                 .replayOutcomeOnly = true,
                 .seatedByMatchChannel = true,
                 .backFromTable =
                     [] {
                       // This flag is the remote model's. The match model has one of its own, set
                       // by the inRoomScene callback above.
                       models().getRemoteModel()->setInMatchRoom(true);
                       // The room list is requested only when the match model holds none;
                       // otherwise the rooms already there are kept.
                       if (models().getMatchModel()->getMatchRoomInfo().empty()) dispatchEvent(EVT_GET_ROOMINFO);
                       return true;
                     },
                 .tournamentDetails = true});
  registry.mediator<MatchGameMediator>(MatchGameMediator::NAME);
  // Ties the table's mediator to the same scene and room type as the dialogs in installPlay.
  registry.companion(MatchGameMediator::NAME, CompanionPlace::inScene(SCENE_TYPE::Game, ROOMTYPE::Match));
}

}  // namespace

// Joins the three parts, each of which only fills the registry; the work starts when the
// registered callbacks are run.
void installMatch(Registry& registry) {
  installMatchRoom(registry);
  installPlay(registry);
  installTable(registry);
}
