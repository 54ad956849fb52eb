/*
 * Builds four stacked layers, empties the two that hold seats, and plays a sound on the ready
 * event.
 */
#include "Table/Widgets/Seat/RoleLayer.h"

#include "Core/Preferences/MusicUtil.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/ConnectionEvents.h"

using namespace engine;

RoleLayer::RoleLayer()
    : othersLayer_(addLayer()), deckLayer_(addLayer()), barLayer_(addLayer()), ownLayer_(addLayer()) {}

Node* RoleLayer::addLayer() { return place(create<Layer>()).in(this); }

// The own hand in `deckLayer_` and the bar in `barLayer_` stay.
void RoleLayer::removeRoles() {
  ownLayer_->removeChildren();
  othersLayer_->removeChildren();
}

void RoleLayer::onEnter() {
  addEventListener(NTF_USER_READY, [] { util::MusicUtil::PlayEffectMusic("music/sfx_ready.mp3"); });
}

void RoleLayer::onExit() { removeAllEventListeners(); }
