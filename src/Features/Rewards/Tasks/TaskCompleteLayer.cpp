#include "Features/Rewards/Tasks/TaskCompleteLayer.h"

#include <algorithm>
#include <optional>

#include "Core/Preferences/MusicUtil.h"
#include "Core/View/WindowUtil.h"
#include "Platform/Engine/Host/Director.h"
#include "Platform/Engine/Views.h"
#include "UI/Dialogs/BoxDialog.h"

using namespace engine;
using namespace engine::act;

namespace {

/// Where the line stands in the box, from its bottom, and its size.
constexpr float TEXT_Y = 30, TEXT_SIZE = 24;

/// The top of a label's first line of letters, without the room the line keeps above them.
float lettersTop(const Label& label) {
  const Rect box = label.worldBox();
  const float pitch = label.height() / std::max(label.lineCount(), 1);
  return box.top() - (pitch - label.fontSize()) / 2 * (box.height / label.height());
}

bool shown(const Node* node) {
  for (; node; node = node->parent())
    if (!node->isVisible()) return false;
  return true;
}

/// The highest top of a dialog's title that lies under the banner's width, if any.
std::optional<float> titleTopUnder(const Node* node, float left, float right) {
  std::optional<float> top;
  for (const auto& child : node->children()) {
    if (!child->isVisible()) continue;
    if (const auto* dialog = dynamic_cast<const BoxDialog*>(child.get());
        dialog && dialog->titleLabel() && shown(dialog->titleLabel())) {
      const Rect title = dialog->titleLabel()->worldBox();
      const float letters = lettersTop(*dialog->titleLabel());
      if (title.x <= right && left <= title.right()) top = std::max(top.value_or(letters), letters);
    }
    if (const std::optional<float> inner = titleTopUnder(child.get(), left, right))
      top = std::max(top.value_or(*inner), *inner);
  }
  return top;
}

}  // namespace

TaskCompleteLayer::TaskCompleteLayer() { place(sprite("icon/icon_girl.png")).at(device().center).in(this); }

void TaskCompleteLayer::tipTop(const std::string& message, float seconds, const std::string& music) {
  if (!music.empty()) util::MusicUtil::PlayEffectMusic(music);
  auto text = label(message, TEXT_SIZE, DialogInk::Blue);
  const float textWidth = text->width();
  const Size box{BOX_WIDTH + std::max(textWidth - TEXT_ROOM, 0.f), BOX_HEIGHT};
  removeChildren();
  const float fit = fitScale();
  banner_ = place(group(box)).anchor(Anchor::Bottom).at(device().width / 2, device().height).scale(fit).in(this);
  place(nineSlice("common/bg_top_tip.png", box, {140.5f, 36.5f, 1, 1})).anchor(Anchor::BottomLeft).in(banner_);
  place(text).anchor(Anchor::BottomLeft).at(box.width / 2 - textWidth / 2, TEXT_Y).in(banner_);
  // Measured once the frame's dialogs are in place: a title under the banner stays readable, the banner coming
  // down no further than the title's top while its line still shows whole.
  Node* banner = banner_;
  const float textTop = (TEXT_Y + (text->height() + TEXT_SIZE) / 2) * fit;
  banner_->run(call([banner, box, fit, seconds, textTop] {
    float drop = box.height * fit;
    const float half = box.width * fit / 2;
    if (const Node* scene = director().scene()) {
      if (const auto title = titleTopUnder(scene, device().width / 2 - half, device().width / 2 + half))
        drop = std::clamp(device().height - *title, std::min(textTop, drop), drop);
    }
    banner->run(sequence(moveBy(0.5f, {0, -drop}), delay(seconds), moveBy(0.5f, {0, drop}), removeSelf()));
  }));
}
