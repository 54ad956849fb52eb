// The ring over an attached game's button while the game is checked or fetched.
#pragma once

#include <string>

#include "Platform/Engine/Scene/ProgressTimer.h"
#include "Platform/Engine/Text/Label.h"

/// Anchored at its centre.
class DownloadProgress : public engine::Node {
 public:
  DownloadProgress();

  void setPercent(int percent, const std::string& prefix);
  void setWaiting(std::string text);
  void hideProcessTimer() { ring_->setOpacity(10); }

 private:
  engine::ProgressTimer* ring_;
  engine::Label* text_;
};
