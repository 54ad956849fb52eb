// The buttons round the edge of an online, tournament, novice or replayed table. It also takes the Back key there.
#pragma once

#include "Core/EventWrapper.h"
#include "Platform/Engine/Scene/Node.h"
#include "Records/TableMenu.h"
#include "Records/TableMode.h"

class GameMoreMenu;
class GroupMenu;

/// Presses are reported as VIEW_GAME_MENU.
class OnlineGameMenu : public engine::Layer, public EventWrapper {
 public:
  explicit OnlineGameMenu(const TableMode& mode);

  void setMoreMenuVisible(bool visible) { moreHolder_->setVisible(visible); }
  /// For the entries of the more menu.
  void setMenuVisible(BUTTON_TYPE type, bool visible);
  void setRewardPurchaseBtnVisible(bool visible);

 private:
  void onEnter() override;
  void onExit() override { removeAllEventListeners(); }

  void initMoreMenu();
  void initRankButton();
  void initChatMenu();
  void initChestMenu();
  void initRewardPurchaseMenu();
  void addNewUserBox();

  void onUpdateRewardPurchaseVisible(int unfolded);
  void onRankInfoVisible(int unfolded);
  void updateGuessLight();
  void showGuess(bool offered, bool lit);
  void updateTaskRedDot();
  void updateBetRedDot();

  const TableMode mode_;
  /// What has to go while the group menu is unfolded over it.
  Node* underGroupMenu_;
  Node* moreHolder_;
  GameMoreMenu* moreMenu_;
  GroupMenu* groupMenu_;
  Node* rankButton_ = nullptr;
  Node* rewardPurchase_ = nullptr;
  Node* newUserBox_ = nullptr;
};
