// What the rows of a board and the talent cards share: a tap that a drag cancels, and the nameplate.
#pragma once

#include <functional>
#include <span>
#include <string>

#include "Platform/Engine/Scene/Node.h"
#include "Records/Web/Users.h"

class VIPNameplateNode;

/// A finger that moves more than this from where it came down scrolls instead of tapping.
inline constexpr float TAP_SLOP = 10;

struct TapOrDrag {
  /// Whether the gesture may start on `target` here.
  std::function<bool(engine::Point world)> begins;
  /// Runs for a tap that ended on `target` and was never dragged.
  std::function<void(engine::Point world)> tapped;
  /// Runs when the finger lifts or is called away, tapped or not.
  std::function<void()> lifted;
};

/// Listens on `owner` for gestures on `target`, measured in the space of `target`'s parent.
void listenToTaps(engine::Node* owner, engine::Node* target, TapOrDrag handlers);

/// A member's nameplate with the name, as the boards show it: `fontSize`, `frameScale` and the id text as given.
RefPtr<VIPNameplateNode> rankNameplate(const std::string& nick, const MembershipBadge& badge,
                                       std::span<const int> privileges, int fontSize, float frameScale,
                                       std::string identity);
