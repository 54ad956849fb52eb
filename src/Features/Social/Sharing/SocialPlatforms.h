// The social platforms that the game shares to, as the player sees them.
#pragma once

#include <iterator>
#include <string_view>

#include "Platform/Engine/Base/Object.h"

namespace engine {
class Node;
}

struct SocialPlatformLook {
  std::string_view label;
  /// In the picker of pages.
  std::string_view pickerIcon;
  /// Under the preview of a picture.
  std::string_view previewIcon;
};

/// Null for a number that names no platform: such a number gets no button.
inline const SocialPlatformLook* socialPlatformLook(int platform) {
  static constexpr SocialPlatformLook LOOKS[] = {
      {"微信朋友", "icon/share/wechatsession_new.png", "icon/share/wechatsession.png"},
      {"朋友圈", "icon/share/wechattimeline_new.png", "icon/share/wechattimeline.png"},
      {"QQ好友", "icon/share/qq_new.png", "icon/share/qq.png"},
      {"QQ空间", "icon/share/qzone_new.png", "icon/share/qzone.png"},
      {"微博", "icon/share/sina_new.png", "icon/share/sina.png"},
  };
  return platform >= 0 && platform < static_cast<int>(std::size(LOOKS)) ? &LOOKS[platform] : nullptr;
}

/// A platform's button face: the icon with its name `gap` below it, the whole of it to be tapped.
RefPtr<engine::Node> socialPlatformFace(std::string_view icon, std::string_view name, float fontSize, float gap);
