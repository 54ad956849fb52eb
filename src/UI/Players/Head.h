// A player's picture in its frame, and the enlarged view of it.
#pragma once

#include <string>

#include "Platform/Engine/Scene/Node.h"

namespace engine {
class MenuItem;
}
class RoleLevelNode;

enum class HEAD_STYLE { Framed = 0, Round = 1, HallRound = 2, WhiteRound = 3, WithoutFrame = 4 };

/// Anchored at its centre. The hall's style has no badge and cannot be enlarged.
class Head : public engine::Node {
 public:
  static constexpr engine::Size DEFAULT_SIZE{93, 93};

  /// `size` is the picture's; some frames make the head larger.
  Head(engine::Size size, HEAD_STYLE style);
  explicit Head(HEAD_STYLE style = HEAD_STYLE::Framed) : Head(DEFAULT_SIZE, style) {}

  /// A stock face's name wins over the address.
  void updateAvatar(const std::string& faceName, const std::string& address = "");
  /// Scales the node to cover the head. One without a size is left out.
  void addFace(Node* face);
  /// Removes the face and hides the badge.
  void clear();
  void hideFrame();
  /// A tap then sends NTF_ENLARGE_ROLE_AVATAR.
  void setEnlargeEnable(bool enable);

  void setRoleLevelVisible(bool visible);
  void updateRoleLevel(int level);
  /// Moves the badge from the bottom right corner to the bottom left.
  void oppsiteRoleLevelBg();

 private:
  void addFrame(HEAD_STYLE style);
  void addExtras(Node* window, HEAD_STYLE style);

  engine::Size headSize_;
  Node* faces_;
  Node* frame_ = nullptr;
  engine::MenuItem* enlarge_ = nullptr;
  RoleLevelNode* badge_ = nullptr;
};

/// Takes every touch and goes with the next tap. The holder centres it.
class LargeAvatar : public Head {
 public:
  LargeAvatar(const std::string& faceName, const std::string& address);

  /// 1 makes it 300 wide.
  void setAvatarScale(float scale) { setScale(scale * 3.226f); }
};
