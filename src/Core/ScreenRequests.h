// What any code may ask of the screen without knowing the views that do it.
#pragma once

#include <string>

#include "Records/Places.h"

void changeScene(SCENE_TYPE scene, ROOMTYPE room = ROOMTYPE::Offline, int roomId = NO_ROOM);

/// The standard toast: centred, a little below the middle of the screen, so many design units above the bottom.
inline constexpr float TOAST_DESIGN_Y = 300;
inline constexpr int TOAST_SECONDS = 3;
void showToast(const std::string& text, int seconds = TOAST_SECONDS);

/// The waiting overlay, with its spinner and without a time-out.
void showWaiting();
void hideWaiting();
