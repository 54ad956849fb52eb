// The fixture for the table's widgets: a cloth, the models and the play hints, with hearts as trump at the level 2.
#pragma once

#include <gmock/gmock.h>

#include "Core/ControllerManager.h"
#include "Game/Cue/CueController.h"
#include "Models/AppModel.h"
#include "Models/Config/GameConfig.h"
#include "Models/GameModel.h"
#include "Models/TableModel.h"
#include "Platform/Engine/Graphics/Assets.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/HandEvents.h"
#include "Rules/Cards/RuleCardSet.h"
#include "Rules/Cards/RuleDeck.h"
#include "Support/CardNotation.h"
#include "Support/EventLog.h"
#include "Support/Harness/ScreenTest.h"
#include "Support/TableModes.h"

class ClothTest : public support::ScreenTest {
 protected:
  /// The player's real seat.
  static constexpr int ME = 1;

  ClothTest() {
    models().initialize();
    game::GameConfig::initialize();
    engine::assets().loadSheet("card/card.plist");
    controllers.add(create<CueController>());
    models().getTableModel()->setMyTableUserId(7);
    models().getTableModel()->updateUserSeated(7, ME);
    hand().setMainSuit(SUIT_HEART);
    hand().setMainFace(FACE_2);
    place(engine::sprite("game/bg_game_common.jpg")).centeredIn(scene);
  }

  static GameModel& hand() { return *models().getGameModel(); }

  /// A widget of the table comes in the mode of the room entered.
  template <class T, class... Args>
  T* show(Args&&... args) {
    if constexpr (std::is_constructible_v<T, const TableMode&, Args...>) {
      return place(create<T>(support::tableModeOf(models().getRoomType()), std::forward<Args>(args)...)).in(scene);
    } else {
      return place(create<T>(std::forward<Args>(args)...)).in(scene);
    }
  }

  /// Opens a trick in which it is the player's turn: to lead, or to follow what the previous seat has led.
  static void myTurn(const char* cards, const char* lead = nullptr) {
    hand().updateFirst();
    hand().initHandDeck(ME, RuleDeck::getHandDeck(SUIT_HEART, support::cardSeqs(cards)));
    hand().setSeatFst(lead ? 0 : ME);
    hand().setSeatCur(ME);
    if (!lead) return;
    const ZZCARDSET led = RuleCardSet::getCardSet(support::cardSeqs(lead), SUIT_HEART);
    hand().setSetMax(led);
    hand().setSeatMax(0);
    hand().updatePlaySeq(0, {.playType = PLAY_BIGGER, .pattern = led.pattern, .seqs = support::cardSeqs(lead)});
  }

  int countShown(std::string_view picture) const { return std::ranges::count(list(), picture, &support::Sight::name); }

  ControllerManager controllers;
  support::EventLog events;
};
