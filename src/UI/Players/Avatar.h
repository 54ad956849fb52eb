// A player's picture: a stock face, or one that is downloaded.
#pragma once

#include <string>

#include "Platform/Engine/Scene/Sprite.h"

/// 300 by 300, anchored at its centre. It shows the loading face until it has another.
class Avatar : public engine::Sprite {
 public:
  explicit Avatar(const std::string& faceName = "", const std::string& address = "");

  /// A stock face's name wins over the address.
  void update(const std::string& faceName, const std::string& address);
  void updateName(const std::string& faceName);
  /// An empty address changes nothing.
  void updateImgUrl(const std::string& address);

 private:
  Node* replaceFace();
};
