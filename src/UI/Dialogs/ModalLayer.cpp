/*
 * Routes the layer's touches into two virtual methods, so subclasses decide which touches to take
 * and what their end does.
 */
#include "UI/Dialogs/ModalLayer.h"

using namespace engine;

util::ModalLayer::ModalLayer(Color color) : ColorLayer(color) {
  listenToTouches({.began = [this](const Touch& touch) { return onTouchBegan(touch); },
                   .ended = [this](const Touch& touch) { onTouchEnded(touch); }});
}

util::ModalLayer::ModalLayer(Color color, Size size) : ModalLayer(color) { setSize(size); }
