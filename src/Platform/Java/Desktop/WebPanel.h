// The desktop's web view: a panel that shows the page's address.
#pragma once

#include "Platform/Engine/Scene/Node.h"

namespace java {

class WebPanel : public engine::ColorLayer {
 public:
  /// With `onClose` it has a close button and takes the Back key. The address is shown without its
  /// query, which may hold the player's session.
  WebPanel(const std::string& address, engine::Size size, std::function<void()> onClose = {});
};

}  // namespace java
