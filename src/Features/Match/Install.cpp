// Tournaments: the rooms and their windows, the dialogs of a running match, its table and the rankings.
#include "Core/Registry.h"
#include "Features/Match/Play/MatchDialogMeDiator.h"
#include "Features/Match/Play/SmallMatchDialogs.h"
#include "Features/Match/Table/MatchTableWidgets.h"

namespace {

// The dialogs of a running match

void installPlay(Registry& registry) {
  registry.mediator<MatchDialogMeDiator>(MatchDialogMeDiator::NAME);
  registry.mediator<MatchGiveupMediator>(MatchGiveupMediator::NAME);
  for (const char* name : {MatchDialogMeDiator::NAME, MatchGiveupMediator::NAME})
    registry.companion(name, CompanionPlace::inScene(SCENE_TYPE::Game, ROOMTYPE::Match));
  registry.addOn<MatchRankNode>("MatchRankNode");
  registry.addOn("MatchKickDialog", [](const Value& reason) { return create<MatchKickDialog>(reason.asInt()); });
}

}  // namespace

void installMatch(Registry& registry) { installPlay(registry); }
