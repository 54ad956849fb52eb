// Holds the seats, the own hand and the player's bar in their drawing order, and sounds a seat getting ready.
#pragma once

#include "Core/EventWrapper.h"
#include "Platform/Engine/Scene/Node.h"

class RoleLayer : public engine::Layer, public EventWrapper {
 public:
  RoleLayer();

  void addRole(engine::Node* role, bool isOwn) { (isOwn ? ownLayer_ : othersLayer_)->add(role); }
  void addDeck(engine::Node* deck) { deckLayer_->add(deck); }
  void addRoleBar(engine::Node* bar) { barLayer_->add(bar); }
  void removeRoles();

 protected:
  void onEnter() override;
  void onExit() override;

 private:
  engine::Node* addLayer();

  // From the lowest to the topmost.
  engine::Node* othersLayer_;
  engine::Node* deckLayer_;
  engine::Node* barLayer_;
  engine::Node* ownLayer_;
};
