/*
 * Shows the logo first and swaps it for the loading view two seconds after the layer enters. The
 * swap clears the layer, builds the scenery and then the bar, and only after that dispatches
 * EVT_PRELOAD. From then on the mediator answers each NTF_PRELOAD_PROCESS by reading the
 * percentage from the preload model and passing it to the layer.
 */
#include "App/Scenes/SplashLayer.h"

#include "Core/View/NodeFactories.h"
#include "Core/View/WindowUtil.h"
#include "Models/AppModel.h"
#include "Models/PreloadModel.h"
#include "Records/Events/CoreEvents.h"

using namespace engine;

namespace {

constexpr float LOGO_SECONDS = 2;

// Offsets are in design units and are scaled with the pictures, so the layout keeps its
// proportions: at a fit scale of 0.5, (10, -267) lies 5 and -133.5 from the centre.
Point fromCenter(float x, float y) { return device().center + Point(x, y) * fitScale(); }

}  // namespace

SplashLayer::SplashLayer() {
  place(sprite("logo/logo_game_bg.png")).scale(fitScale()).centeredIn(this);
  place(sprite("logo/logo_game_advice.png")).anchor(Anchor::Bottom).scale(fitScale()).at(width() / 2, 20).in(this);
}

void SplashLayer::onEnter() { scheduleOnce(&SplashLayer::replaceLogo, LOGO_SECONDS); }

void SplashLayer::replaceLogo() {
  removeChildren();
  addScenery();
  addProgressBar();
  // Stays last, so that a progress event raised while this one is handled already finds the bar.
  dispatchEvent(EVT_PRELOAD);
}

void SplashLayer::addScenery() {
  const float f = fitScale();
  add(util::fullScreenSprite("loading/bg_splash.jpg"));
  place(sprite("logo/logo_share.png"))
      .scale(0.39f * f)
      .at(fromCenter(-446, 50) + Point(0, 215 * device().scaleY))
      .in(this);
  place(sprite("loading/icon_tractor_boy.png")).scale(f).at(fromCenter(-15, -18)).in(this);
  place(sprite("loading/icon_pet_dog.png")).scale(0.97f * f).at(fromCenter(-330, -143)).in(this);
  place(sprite("loading/icon_beach_girl.png")).scale(f).at(fromCenter(300, -47)).in(this);
  place(sprite("loading/icon_loading_card.png")).scale(f).at(fromCenter(500, 19)).in(this);
  place(sprite("loading/bg_loading_crab.png")).anchor(Anchor::BottomLeft).scale(f).in(this);
  place(sprite("loading/icon_loading_plane.png")).anchor(Anchor::BottomRight).scale(f).at(width(), 19 * f).in(this);
}

void SplashLayer::addProgressBar() {
  const float f = fitScale();
  const Point middle = fromCenter(10, -267);
  auto* frame =
      place(nineSlice("loading/bg_loading_bar_gray.png", {590, 32}, {18, 0, 1, 32})).scale(f).at(middle).in(this);
  bar_ = place(create<ProgressTimer>("loading/bg_loading_bar.png")).scale(f).at(middle).in(this);
  light_ = place(sprite("loading/bg_loading_bar_light.png"))
               .anchor(Anchor::Right)
               .scale(1.15f * f)
               .at(frame->box().x + 15 * f, middle.y)
               .in(this);

  auto* tip = place(nineSlice("loading/bg_loading_tip.png", {675, 41})).scale(f).at(fromCenter(0, -307)).in(this);
  place(label("即将进入升级的世界，是时候展现你真正的技术了", 27)).centeredIn(tip);
}

void SplashLayer::updateProgress(float percent) {
  // Progress may arrive while the logo still stands. The light is created together with the bar,
  // so one check covers both.
  if (!bar_) return;
  const float f = fitScale();
  // The light stops at 99.3% when the bar is full. At scale 1, with a bar 550 wide, 50% puts it at
  // -275 + 562 * 0.5 = 6 from the bar's x.
  const float lightShare = (percent < 100 ? percent : 99.3f) / 100;
  bar_->setPercent(percent);
  light_->setX(bar_->x() - 275 * f + (bar_->box().width + 12 * f) * lightShare);
}

void SplashMediator::addObserver() {
  addEventListener(NTF_PRELOAD_PROCESS, [this] {
    if (splash_) splash_->updateProgress(models().getPreloadModel()->getLoadPercent());
  });
}
