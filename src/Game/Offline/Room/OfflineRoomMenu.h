// The offline room's page: the logo and a start button for each way of playing.
#pragma once

#include <string>
#include <string_view>

#include "Platform/Engine/Scene/Node.h"
#include "Records/Events/OfflineRoomEvents.h"

class OfflineRoomMenu : public engine::Layer {
 public:
  OfflineRoomMenu();

  void exitSceneAnimation();

 private:
  Node* addPanel(std::string title, float panelWidth, float shareOfWidth);
  void addStartButton(Node* panel, std::string_view picture, float offsetX, RoomMenuId id);
  void enterSceneAnimation();
  void start(RoomMenuId id);

  Node* logo_;
  Node* twoDecks_;
  Node* oneDeck_;
  bool started_ = false;
};
