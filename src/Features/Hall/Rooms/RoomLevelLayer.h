// The page of the online rooms and the further ways to play: tabs at the left, and a strip of cards.
#pragma once

#include <functional>

#include "Platform/Engine/Scene/Node.h"
#include "Records/Places.h"

class TitleBtnsVertical;

/// It opens at the room model's tab, which its own tabs leave as it is.
class RoomLevelLayer : public engine::Layer {
 public:
  /// The name under which it reports its play entries.
  static constexpr char NAME[] = "RoomLevelMediator";

  RoomLevelLayer();

 private:
  void onExit() override;

  void addTabs();
  void onShowMenu(ROME_SELECT_TYPE tab);
  void updateRooms(PLAYTYPE playType);
  void updateAttached();
  void updateMoreGame();
  /// A strip of `count` cards, of which only those in sight are made (by `card`, from their index), as they come into
  /// it: a list may be long, and each card runs lights and animations of its own.
  void addStrip(engine::Point corner, float width, int count, std::function<RefPtr<Node>(int index)> card);
  void addQuickEnter();

  Node* root_;
  TitleBtnsVertical* tabs_;
  PLAYTYPE quickPlayType_ = PLAYTYPE::None;
};
