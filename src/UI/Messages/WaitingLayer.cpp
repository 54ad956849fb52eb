/*
 * Builds the overlay once and reuses it: `show` sets the box, the text and the spinner to the
 * options, then adds the layer to the view.
 */
#include "UI/Messages/WaitingLayer.h"

#include "Core/AppView.h"
#include "Core/View/WindowUtil.h"
#include "Platform/Engine/Views.h"
#include "UI/Widgets/SharedNode.h"

using namespace engine;

WaitingLayer::WaitingLayer() {
  textBox_ = place(nineSlice("bg/bg_prompt.png", {484, 197})).scale(fitScale()).centeredIn(this, {0, -25 * fitScale()});
  text_ = place(label("", 26)).at(textBox_->width() / 2, 45).in(textBox_);
  spinner_ = place(sprite("bg/bg_loading.png")).scale(fitScale()).centeredIn(this);
  listenToTouches({});
  listenToBack([] { return true; });
}

WaitingLayer* WaitingLayer::sharedInstance() { return sharedNode<WaitingLayer>(); }

void WaitingLayer::show(Options options) {
  hide();
  // Must come before the text is moved out below, which would leave nothing to test.
  textBox_->setVisible(options.spinner && !options.text.empty());
  text_->setText(std::move(options.text));
  spinner_->setVisible(options.spinner);
  spinner_->run(act::forever(act::rotateBy(1, 360)));
  // Below one second, or without a callback, no timer runs and the overlay waits for `hide`.
  if (options.timeoutSeconds >= 1 && options.onTimeout)
    scheduleOnce("timeout", options.timeoutSeconds, std::move(options.onTimeout));
  AppView::getInstance()->addTo(LAYER_WAITING, this);
}

void WaitingLayer::hide() { remove(); }
