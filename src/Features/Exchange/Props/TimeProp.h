// The timed props in the left margin of a table: for each an icon and a strip that counts its time down, reads
// "暂停中" while paused and goes when the time is used up; a tap then offers the prop for sale.
#pragma once

#include "Core/EventWrapper.h"
#include "Core/Mediator.h"
#include "Platform/Engine/Scene/Node.h"
#include "Platform/Engine/Scene/Sprite.h"
#include "Platform/Engine/Text/Label.h"

class TimeProp : public engine::Node, public EventWrapper {
 public:
  TimeProp();

 private:
  struct Strip {
    int propId;
    engine::Sprite* icon;
    engine::Node* strip;
    engine::Label* label;
    bool pressed = false;
  };

  void onEnter() override;
  void onExit() override;
  void onUpdateTime();
  /// A prop that has no time left is offered for sale.
  static void onClickCall(int propId);
  bool hits(const Strip& strip, engine::Point world, bool withIcon) const;
  void tint(Strip& strip, bool pressed);

  engine::Node* container_;
  Strip double_, amulet_;
};

/// Puts the strip on the table's scene layer for as long as the table stands.
class TimePropMediator : public Mediator {
 public:
  static constexpr char NAME[] = "TimePropMediator";

 private:
  void onRegister() override;

  WindowSlot<TimeProp> strip_{this, LAYER_SCENE};
};
