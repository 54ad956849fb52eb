/*
 * Builds the whole panel in its constructor: a caption, the shortened address and, given
 * `onClose`, a button and a Back key handler that both call it.
 */
#include "Platform/Java/Desktop/WebPanel.h"

#include "Platform/Engine/Views.h"

using namespace engine;

java::WebPanel::WebPanel(const std::string& address, Size size, std::function<void()> onClose)
    : ColorLayer(Color::hex(0xf4f6fa), size) {
  constexpr Color INK = Color::hex(0x33415c);
  place(label("网页地址", 34, INK)).anchor(Anchor::Bottom).centeredIn(this, {0, 12});
  // Without a '?' `find` gives `npos`, and the address stays whole.
  place(label(address.substr(0, address.find('?')), 24, INK))
      .wrapped(width() * 0.9f, Align::Center)
      .anchor(Anchor::Top)
      .centeredIn(this);
  // A hidden panel must not claim touches meant for the scene below.
  listenToTouches({.began = [this](const Touch& touch) { return isShown() && covers(touch.location); }});
  if (!onClose) return;

  auto* close =
      place(create<MenuItem>(Size(140, 80), onClose)).anchor(Anchor::TopRight).at(width(), height()).inMenuOf(this);
  place(label("关闭", 32, INK)).centeredIn(close);
  // False while hidden leaves the key to others.
  listenToBack([this, onClose] {
    const bool shown = isShown();
    if (shown) onClose();
    return shown;
  });
}
