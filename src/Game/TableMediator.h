// What the mediators of all tables do alike: hold the table, and turn the player's presses into requests.
#pragma once

#include "Core/Mediator.h"
#include "Core/Registry.h"
#include "Models/AppModel.h"
#include "Records/HandSteps.h"
#include "Records/TableMenu.h"
#include "Table/Layers/TableLayer.h"

class RoomTableLayer;

/// A mode opens its table in `onRegister`. Its overrides deal with their own cases and pass the others on.
class TableMediator : public Mediator {
 protected:
  /// Opens the table in the mode of the room that was entered, with the companions of such a table. The pointer is
  /// good for as long as the mediator is live.
  template <class Table>
  Table* openTable() {
    const ROOMTYPE room = models().getRoomType();
    models().setTableMode(registry().createTableMode(room));
    Table* table = table_.open<Table>(models().getTableMode());
    registerCompanions(registry().tableCompanions(room, models().getTableMode()));
    return table;
  }
  TableLayer* table() const { return table_.get(); }

  /// Burying, playing, hints, passing on frying, and looking at the bottom, the last trick, the points or the result.
  virtual void onOption(OPTION_TYPE option);
  /// The settings.
  virtual void onMenuClick(BUTTON_TYPE button);
  virtual void onGrabMain(const ZZMAINSTATUS& declaration);
  /// Marks the own seat, then `declineMain`.
  virtual void onNotShowMain();
  void declineMain();
  /// Then waits for the others, as a table of the game server does.
  void declineMainAndWait();

  // The steps that the tables of the game server share. Each is true when the press was one of its own.

  /// Trusteeship, the way home, the chat, the new player's box and a change of table only pass a request on.
  bool passOnMenuRequest(BUTTON_TYPE button);
  /// The river's choices and its hint.
  bool passOnRiverOption(OPTION_TYPE option);
  /// The player is ready for the next hand: the game server is told, or asked for a table while there is none.
  static void readyForNextHand(RoomTableLayer& table);
  /// Other games, in a page or attached to the room, may be offered to a player who leaves.
  static bool offersOtherGames();
  /// Leaving once the game server is gone: the leave tip where a result shows or other games are offered, else out.
  static void leaveWithoutGameServer();

 private:
  void addCommonObservers() final;

  WindowSlot<TableLayer> table_{this, LAYER_SCENE};
};
