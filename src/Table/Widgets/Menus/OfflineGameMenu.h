// The menu layer of the offline table and of the guide. It also takes the Back key there.
#pragma once

#include "Core/EventWrapper.h"
#include "Platform/Engine/Scene/Node.h"
#include "Records/TableMode.h"

class GroupMenu;

class OfflineGameMenu : public engine::Layer, public EventWrapper {
 public:
  explicit OfflineGameMenu(const TableMode& mode);

 protected:
  void onEnter() override;
  void onExit() override { removeAllEventListeners(); }

 private:
  void initGoOnlineMenu();

  GroupMenu* groupMenu_;
  Node* goOnline_ = nullptr;
};
