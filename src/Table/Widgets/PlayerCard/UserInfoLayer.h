// The card that opens beside a seat when its head is tapped: the player's profile, and for another player the kick
// button, the props to throw and the suits that the seat is out of.
#pragma once

#include "Core/EventWrapper.h"
#include "Platform/Engine/Text/Label.h"
#include "Records/Profiles.h"
#include "Records/TableMode.h"

struct Interaction;

class Head;

/// It takes every touch, and asks to be closed (VIEW_USERINFO_CLOSE) after one that none of its buttons wanted.
class UserInfoLayer : public engine::Layer, public EventWrapper {
 public:
  UserInfoLayer(const TableMode& mode, const ZZDETAILINFO& player);

  std::uint64_t getUserId() const { return info_.userid; }

 private:
  void onEnter() override;
  void onExit() override { removeAllEventListeners(); }

  // These fill the profile, the upper part of the panel.
  void addHead(Node* profile);
  void addName(Node* profile);
  void addFigures(Node* profile);
  void addKickButton(Node* profile);

  void addLackSuitColumn();
  void setLayerPosition(bool waiting);

  void removeLayer();
  void keepColumnInSight();
  void onCopyUserId();
  void onSendInteraction(const Interaction& prop);
  void onUpdataCharmInfo();
  void onEnlargeRoleAvatar();

  const TableMode mode_;
  ZZDISPLAYEDINFO info_;
  int seat_;
  Node* panel_;
  /// The column of suits that the seat is out of, where the card has one.
  Node* column_ = nullptr;
  Head* head_;
  engine::Label* charm_;
};
