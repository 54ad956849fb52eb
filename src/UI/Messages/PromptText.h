// Short-lived messages: the toast, and the banner for rewards.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Core/ScreenRequests.h"
#include "Platform/Engine/Scene/Node.h"

/// The standard toast: on the running scene, centred, `designY` above the bottom. An empty text shows nothing.
void toast(std::string_view text, int seconds = TOAST_SECONDS, float designY = TOAST_DESIGN_Y);

/// A parent has one toast, above its other children, which keeps the x of its first use. No text hides it.
void PromptText(engine::Node* parent, float y, std::optional<std::string_view> text, int seconds, float x);

enum class TIP_TYPE { Normal = 0, Vip = 1 };

/// The one banner, which drops in with the sound of money.
class PromptTextLayer : public engine::Layer {
 public:
  static PromptTextLayer* getInstance();

  void show(Node* parent, std::string text, int seconds, TIP_TYPE type = TIP_TYPE::Normal);
  void hide();
};
