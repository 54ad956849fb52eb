// Another player's card, opened from a nickname: the head, the nameplate, the beans, the degree, the figures.
#pragma once

#include "Core/CommonWindowMediator.h"
#include "Core/EventWrapper.h"
#include "Platform/Engine/Scene/Node.h"
#include "Records/Events/AccountEvents.h"
#include "Records/Profiles.h"

class Head;

/// Takes every touch, and any tap or the Back key closes it.
class PersonalInfoLayer : public engine::ColorLayer, public EventWrapper {
 public:
  static constexpr char MEDIATOR[] = "PersonalInfoMediator";

  explicit PersonalInfoLayer(const PERSONALINFO& info);

  std::uint64_t getUserId() const { return info_.userid; }

 private:
  void onEnter() override;
  void onExit() override { removeAllEventListeners(); }

  void initDetailView(engine::Node* content);
  void onEnlargeRoleAvatar();

  PERSONALINFO info_;
  Head* head_ = nullptr;
};

/// Opens the card when the profile that was asked for has come.
class PersonalInfoMediator : public CommonWindowMediator {
 public:
  PersonalInfoLayer* card() const { return card_.get(); }

 private:
  void addObserver() override { addEventListener(NTF_GET_PERSONAL_INFO_FINISH, &PersonalInfoMediator::onOpen); }
  void onOpen() override;

  WindowSlot<PersonalInfoLayer> card_{this, LAYER_WINDOW};
};
