// The desktop's window and main loop: the mouse is the finger, Esc is Back, minimising is the background.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Platform/Engine/Host/Director.h"

namespace engine {

struct WindowOptions {
  std::string title;
  /// Of the window, and for the whole run of the surface. In full screen the screen's size is taken.
  Size size{1280, 720};
  bool fullscreen = false;
};

/// Opens the window and the sound device, launches the application and runs it until the window is
/// closed or the director is told to quit. Returns the reason when no window can be opened.
std::optional<std::string> runOnDesktop(Application& application, const WindowOptions& options);
/// The loop alone, in the renderer's open window and with the director launched, until the director is told to
/// quit. Returns the number of frames drawn.
int runMainLoop();

/// Of one step of the loop, the main thread's processor time: the game's own work (input, the step, the frame's
/// list and the renderer's preparing of it) and what went to the graphics driver to draw and show it.
struct LoopStep {
  double workSeconds = 0;
  double drawingSeconds = 0;
  bool drew = false;
};
/// Told of every step of the loops run from now on; empty to stop.
void watchLoopSteps(std::function<void(const LoopStep&)> watcher);

}  // namespace engine
