// The private-room hall: how many play with friends, and the buttons to make a room and to join one by number.
#pragma once

#include "Core/EventWrapper.h"
#include "Platform/Engine/Scene/Node.h"

/// What the page and its dialogs report with VIEW_PRIVY_BUTTON.
enum class PRIVY_OPTION_TYPE { BeanRoom = 0, Join = 3, Help = 8, History = 9, Create = 10, PracticeRoom = 11 };

class CreatePrivyLayer : public engine::Layer, public EventWrapper {
 public:
  CreatePrivyLayer();

  /// Slides the page out to the right.
  void exitSceneAnimation();

 private:
  void addCount();
  engine::Node* addButton(std::string_view picture, PRIVY_OPTION_TYPE option, engine::Point at);
  void decorate(engine::Node* button, std::string_view picture, std::string_view figure, std::string_view movement);

  Node* content_;
};
