// The one overlay that blocks touches and the Back key while the game waits for an answer.
// `showWaiting()` and `hideWaiting()` serve the usual case.
#pragma once

#include <functional>
#include <string>

#include "Core/ScreenRequests.h"
#include "Platform/Engine/Scene/Node.h"

namespace engine {
class Label;
}

class WaitingLayer : public engine::Layer {
 public:
  struct Options {
    std::string text;
    /// Without it nothing is seen, not even the text, but input is still blocked.
    bool spinner = true;
    int timeoutSeconds = 0;
    /// The overlay stays unless this hides it. Wrap it in `whileAlive` if its owner may go first.
    std::function<void()> onTimeout;
  };

  WaitingLayer();
  static WaitingLayer* sharedInstance();

  /// Starts anew when it is already showing.
  void show(Options options);
  void hide();
  bool isShowing() const { return parent(); }

 protected:
  void onExit() override { hide(); }

 private:
  Node* textBox_;
  engine::Label* text_;
  Node* spinner_;
};
