// The fixture of the toolkit's tests: the view root with the system dialogs, the models, and an ear for sounds.
#pragma once

#include "Core/Registry.h"
#include "Models/AppModel.h"
#include "Platform/Engine/Audio/Audio.h"
#include "Platform/Engine/Views.h"
#include "Support/Harness/ScreenTest.h"
#include "UI/Install.h"

class ToolkitTest : public support::ScreenTest {
 protected:
  ToolkitTest() {
    models().initialize();
    scene->listenToTouches({.ended = [this](const engine::Touch&) { ++reachedBelow; }});
    scene->listenToBack([this] { return ++reachedBelow; });
    AppView::getInstance()->initialize(scene);
    engine::place(engine::sprite("game/bg_game_common.jpg"))
        .centeredIn(AppView::getInstance()->getLayer(LAYER_BACKGROUND));
    installUI(registry());
    for (const std::string& name : registry().globalMediators()) AppView::getInstance()->registerMediator(name);
    engine::audio().observeEffects([this](std::string_view path) { clicks += path == "music/sfx_click.mp3"; });
  }
  ~ToolkitTest() override { AppView::getInstance()->removeAllMediators(); }

  /// Notes the event's name in `heard` each time it is sent.
  template <class T>
  void hear(Event<T> event) {
    ear.addEventListener(event, [this, event] { heard.emplace_back(event.name); });
  }

  static constexpr engine::Point OUTSIDE{20, 20}, MIDDLE{640, 400};
  using Names = std::vector<std::string>;

  EventWrapper ear;
  Names heard;
  int clicks = 0;
  /// Touches and Back keys that nothing took.
  int reachedBelow = 0;
};
