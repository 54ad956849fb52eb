// The side games: the betting wheel, with its entry buttons in the hall and at the table, and the link to it; and
// the card guessing at the tables that offer it; the list of attached games.
#include "Features/SideGames/Install.h"

#include "Core/AppView.h"
#include "Core/Registry.h"
#include "Features/SideGames/Attached/AttachedGameController.h"
#include "Features/SideGames/Attached/AttachedGameList.h"
#include "Features/SideGames/Guessing/GuessCardAward.h"
#include "Features/SideGames/Guessing/GuessCardsController.h"
#include "Features/SideGames/Guessing/GuessCardsLayer.h"
#include "Features/SideGames/Scripts/LuaHelper.h"
#include "Features/SideGames/Wheel/BetButton.h"
#include "Features/SideGames/Wheel/BetController.h"
#include "Features/SideGames/Wheel/BetLayer.h"
#include "Models/AppModel.h"
#include "Models/SideGames/AttachedGameModel.h"
#include "Models/SideGames/BetModel.h"
#include "Net/Socket/OnlineModel.h"
#include "Records/Events/HornEvents.h"

namespace {

void installGuessing(Registry& registry) {
  registry.controller<GuessCardsController>();
  // The window is one for the run: each table shows the same.
  registry.addOn(GuessCardsLayer::ADD_ON,
                 [](const Value&) { return RefPtr<engine::Node>(GuessCardsLayer::getInstance()); });
  registry.mediator<GuessMediator>(GuessMediator::NAME);
  // Its great prizes at every table that offers the guessing.
  registry.companion(GuessMediator::NAME,
                     CompanionPlace::atEveryTable([](const TableMode& mode) { return mode.guessing; }));
}

/// The home's pet below the hostess while the attached games are on: a tap opens their tab.
constexpr int ATTACHED_GAMES_BUTTON = 32;

void installAttached(Registry& registry) {
  registry.controller<AttachedGameController>();
  registry.hallEntry({.button = ATTACHED_GAMES_BUTTON, .action = [] { dispatchEvent(EVT_ATTACHED_GAME_CONFIG, 1); }});
  // The list brings the mediator that shows its downloads; the page removes it with the list.
  registry.addOn(AttachedGameList::ADD_ON, [](const Value&) {
    const AttachedGameModel* games = models().getAttachedGameModel();
    auto list = create<AttachedGameList>(games->getAttachedGameList(), games->getAttachedH5List());
    AppView::getInstance()->registerMediator(AttachedMediator::NAME, create<AttachedMediator>(list.get()));
    return RefPtr<engine::Node>(list);
  });
  // The script host: its state for the run, the game server's messages and the application's turns.
  using luahelper::LuaHelper;
  registry.observe({.onLaunch =
                        [] {
                          LuaHelper::getInstance()->initialize();
                          models().getOnlineModel()->setAttachedReceiver(
                              [](const std::vector<std::string>& types, const std::vector<std::string>& values) {
                                LuaHelper::getInstance()->receiveTcpMsg(types, values);
                              });
                        },
                    .onBackground = [] { LuaHelper::getInstance()->receiveOnEnterBackGround(); },
                    .onForeground = [] { LuaHelper::getInstance()->receiveOnEnterForeGround(); },
                    .onExit = [] { LuaHelper::getInstance()->shutdown(); }});
}

}  // namespace

void installSideGames(Registry& registry) {
  installGuessing(registry);
  installAttached(registry);
  registry.controller<BetController>();
  registry.globalMediator<BetMediator>(BetMediator::NAME);
  registry.addOn(BetButton::ADD_ON,
                 [](const Value& animated) { return RefPtr<engine::Node>(create<BetButton>(animated.asBool())); });
  registry.addOn(BetPop::ADD_ON, [](const Value& argument) {
    return RefPtr<engine::Node>(create<BetPop>(argument["text"].asString(), argument["direction"].asInt()));
  });
  // The link names one of the wheel's four kinds.
  registry.innerLink(INNER_TYPE::ToBet, [](const ZZINNERLINK& link) {
    if (link.param < 1 || link.param > 4) return false;
    models().getBetModel()->setBetType(link.param);
    dispatchEvent(EVT_GET_BET_CONFIG);
    return true;
  });
}
