// Binds the offline table to its hand, and runs its extras: the invitation to play online and the view-cards prop.
#pragma once

#include "Game/TableMediator.h"

struct ButtonClick;

class GameLayer;

class OfflineGameMediator : public TableMediator {
 private:
  void addObserver() override;
  void onRegister() override;
  void onRemove() override;
  void onOption(OPTION_TYPE option) override;
  void onMenuClick(BUTTON_TYPE button) override;

  void onButtonClick(const ButtonClick& click);
  void goOnline();
  void onViewCards();
  /// The other hands on view for a while.
  void startViewCards();
  /// The day's first view is had for a share, when no prop is left.
  void onShareCompleted(bool shared);
  /// Ends the view.
  void showViewCards();
  void onIsViewCardGuidShow();
  void showDueGuide();

  GameLayer* layer_ = nullptr;
  bool guideDue_ = false;
  WindowSlot<> invitation_{this, LAYER_SCENE};
  WindowSlot<> propDialog_{this, LAYER_TIP};
  WindowSlot<> viewCardGuide_{this, LAYER_TIP};
};
