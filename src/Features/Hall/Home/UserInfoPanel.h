// The player's strip in the hall's banner: picture, nameplate, name and beans.
#pragma once

#include "Core/EventWrapper.h"
#include "Platform/Engine/Widgets/Menu.h"

class CurrencyPanel;
class Head;
class Nickname;
class VIPNameplateNode;

/// Anchored at its bottom left, where the picture is. It follows the models while it is on screen.
class UserInfoPanel : public engine::Node, public EventWrapper {
 public:
  static constexpr engine::Size HEAD_SIZE{84, 84};

  UserInfoPanel();

  /// A hidden picture takes no taps.
  void setFaceVisible(bool visible) { face_->setVisible(visible); }

 private:
  void onEnter() override;
  void onExit() override { removeAllEventListeners(); }

  void addFace();
  void addBeans();
  void onUpdateUserInfo();
  void updateNameplate();
  void updateName();

  Node* face_;
  Head* head_;
  VIPNameplateNode* nameplate_;
  Node* nameGround_;
  Nickname* name_;
  CurrencyPanel* beans_;
};
