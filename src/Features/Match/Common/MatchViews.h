// What the tournament's windows share: the yellow frame with its orange title band, and signing up again.
#pragma once

#include <string>
#include <string_view>

#include "Platform/Engine/Scene/Node.h"

namespace match {

/// The frame's band and title, placed in `panel`'s space.
struct YellowFrame {
  engine::Size band;
  /// From the panel's top to the band's middle.
  float bandBelowTop;
  std::string title;
  std::string_view titleFont = "txt/txt_btn_yellow.fnt";
  float titleScale = 1;
};

/// Fills `panel` with the yellow sheet and lays the band with its title across its top.
void addYellowFrame(engine::Node* panel, const YellowFrame& frame);

/// The red ribbon spread both ways from `knot` and the crest over its middle, above a window's band.
void addRibbons(engine::Node* panel, engine::Point knot, engine::Point crest);

/// Closes the waiting panel and signs up for the current match once more.
void signUpAgain();

}  // namespace match
