#include "UI/Widgets/DownloadProgress.h"

#include <fmt/format.h>

#include "Platform/Engine/Views.h"

using namespace engine;

DownloadProgress::DownloadProgress() {
  auto background = sprite("bg/bg_progress_black.png");
  place(this).size(background->size()).anchor(Anchor::Center);
  place(background).centeredIn(this);
  ring_ = place(create<ProgressTimer>("bg/bg_progress_green.png")).centeredIn(this);
  ring_->setRadial();
  text_ = place(label("检查更新", 28, {163, 255, 233})).centeredIn(this);
}

void DownloadProgress::setPercent(int percent, const std::string& prefix) {
  ring_->setPercent(static_cast<float>(percent));
  text_->setText(fmt::format("{}{}%", prefix, percent));
}

void DownloadProgress::setWaiting(std::string text) {
  ring_->setPercent(0);
  text_->setText(std::move(text));
}
