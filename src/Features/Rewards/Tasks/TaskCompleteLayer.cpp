#include "Features/Rewards/Tasks/TaskCompleteLayer.h"

#include "Core/Preferences/MusicUtil.h"
#include "Core/View/WindowUtil.h"
#include "Platform/Engine/Views.h"
#include "UI/Dialogs/BoxDialog.h"

using namespace engine;
using namespace engine::act;

TaskCompleteLayer::TaskCompleteLayer() { place(sprite("icon/icon_girl.png")).at(device().center).in(this); }

void TaskCompleteLayer::tipTop(const std::string& message, float seconds, const std::string& music) {
  if (!music.empty()) util::MusicUtil::PlayEffectMusic(music);
  auto text = label(message, 24, DialogInk::Blue);
  const float textWidth = text->width();
  const Size box{BOX_WIDTH + std::max(textWidth - TEXT_ROOM, 0.f), BOX_HEIGHT};
  removeChildren();
  const float fit = fitScale();
  banner_ = place(group(box)).anchor(Anchor::Bottom).at(device().width / 2, device().height).scale(fit).in(this);
  place(nineSlice("common/bg_top_tip.png", box, {140.5f, 36.5f, 1, 1})).anchor(Anchor::BottomLeft).in(banner_);
  place(text).anchor(Anchor::BottomLeft).at(box.width / 2 - textWidth / 2, 30).in(banner_);
  banner_->run(sequence(moveBy(0.5f, {0, -box.height * fit}), delay(seconds), moveBy(0.5f, {0, box.height * fit}),
                        removeSelf()));
}
