// Tells the player what went wrong with the game server, one dialog at a time. The answers become presses of the
// table's own menu, so that the table's mediator decides what follows.
#pragma once

#include "Core/Mediator.h"
#include "UI/Dialogs/BaseDialog.h"

class GameServerMediator : public Mediator {
 private:
  void addObserver() override;
  /// The handler runs with the former dialog gone.
  template <class Handler>
  void onTrouble(Event<> event, Handler handler);
  void show(DialogMessage message, BaseDialog::Handler onAnswer);

  void onServerClose();
  void onMultipleLogin();
  void onTimeout();
  void onNoMatchInfo();
  void onMoneyTooMuch();
  void onJoinFailed();
  /// Every answer leaves the table.
  void showRefusal(const char* reason);

  WindowSlot<BaseDialog> dialog_{this};
};
