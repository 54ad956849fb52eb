/*
 * Lays a band of text across a result and takes it away when a touch ends. The base class builds
 * the band, listens for that touch and knows how to unfold; the two derived classes fill the band
 * in their constructors. The movement starts from `onEnter`, so a band is complete before it
 * moves. A round band made without animation shows its final state from the start.
 */
#include "Table/Results/ResultTips.h"

#include <fmt/format.h>

#include "Core/Preferences/MusicUtil.h"
#include "Core/View/WindowUtil.h"
#include "Platform/Engine/Views.h"
#include "UI/Numbers/Num.h"

using namespace engine;

namespace {

constexpr float UNFOLD_SECONDS = 0.5;

// An escape is looked for before a bust, so a result that holds both tells of the escape. With
// neither, the plain ending is told.
const char* whyRunEnded(const ZZGAMERESULT& result) {
  if (std::ranges::any_of(result.items, [](const auto& seat) { return seat.second.escapeChange > 0; })) {
    return "有玩家逃跑连打结束，您可以安全换桌或继续开始";
  }
  if (std::ranges::any_of(result.items, [](const auto& seat) { return seat.second.isBust; })) {
    return "有玩家破产连打结束，您可以安全换桌或继续开始";
  }
  return "连打已结束，您可以安全换桌或继续开始";
}

}  // namespace

// The band is scaled by the fit scale, so its picture is made wider or narrower by the inverse: at
// a fit scale of 0.5 it is twice the layer's width, and after scaling it spans the layer exactly.
ResultTip::ResultTip(std::string_view picture, float bandHeight, float y)
    : band_(place(group({1334, bandHeight})).anchor(Anchor::Center).at(width() / 2, y).scale(fitScale()).in(this)) {
  place(nineSlice(picture, {width() / fitScale(), bandHeight})).centeredIn(band_);
  listenToTouches({.ended = [this](const Touch&) { remove(); }});
}

void ResultTip::unfold() {
  // Only the height grows, from a hundredth of its final scale; the width already has the scale
  // that the action ends at.
  band_->setScaleY(0.01f * fitScale());
  band_->run(act::scaleTo(UNFOLD_SECONDS, fitScale()));
}

GameRoundLayer::GameRoundLayer(const ZZROUNDRECORD& round, bool animate)
    : ResultTip("game/bg_red_scale9.png", 170, 355 * device().scaleY), animate_(animate) {
  // The pieces are laid from right to left, each ending 10 units before the left edge of the last,
  // so the sentence's end is added first. The right edge stays at 870 however long the number is.
  Point edge{870, 116};
  const auto prepend = [&](Node* piece) {
    edge.x = place(piece).anchor(Anchor::Right).at(edge).in(band_)->box().x - 10;
  };
  prepend(label("次打完一轮", 40));
  prepend(place(create<Num>(std::to_string(round.roundComplete), "num/num_score_yellow_%c.png")).scale(1.5));
  prepend(label("恭喜你第", 40));

  const int games = round.roundWin + round.roundLose;
  place(label(fmt::format("这次共玩了{}局（{}胜{}负）", games, round.roundWin, round.roundLose), 40))
      .at(677, 54)
      .in(band_);
  // Hidden while the band is to be animated, as `onEnter` brings it in after the unfolding.
  if (round.isNewBest) fastest_ = place(sprite("game/icon_fastest.png")).at(1030, 83).visible(!animate).in(band_);
}

void GameRoundLayer::onEnter() {
  if (!animate_) return;
  util::MusicUtil::PlayEffectMusic("music/sfx_game_round.mp3");
  unfold();
  if (fastest_)
    place(fastest_).scale(3).run(act::sequence(act::delay(UNFOLD_SECONDS), act::show(), act::scaleTo(0.5, 1)));
}

OneByOneStatus::OneByOneStatus(const ZZGAMERESULT& result, float y) : ResultTip("common/bg_tip_purple.png", 115, y) {
  place(styledLabel(whyRunEnded(result), "txt/txt_money_yellow.fnt")).kerning(1).centeredIn(band_);
}
