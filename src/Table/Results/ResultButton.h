// The buttons of a result sound like those of the table, not like those of the hall.
#pragma once

#include "Platform/Engine/Views.h"
#include "UI/Buttons/TintButton.h"

template <class Button>
engine::Placing<Button> placeButton(const RefPtr<Button>& button) {
  button->setClickSound("music/sfx_game_click.mp3");
  return engine::place(button);
}
