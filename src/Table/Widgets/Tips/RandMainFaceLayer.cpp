/*
 * Plays a one-second flourish for a level when its event arrives. The face grows and shrinks in
 * the middle of the screen, then flies to a fixed spot near the top left and hides. One node is
 * reused for every showing, and it listens only while in the scene.
 */
#include "Table/Widgets/Tips/RandMainFaceLayer.h"

#include "Core/View/WindowUtil.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/HandEvents.h"
#include "UI/Numbers/Num.h"

using namespace engine;

RandMainFaceLayer::RandMainFaceLayer()
    : face_(place(create<Num>(FACE_2, "num/num_rand_main_value_%c.png"))
                .color({255, 222, 0})
                .anchor(Anchor::Center)
                .hidden()
                .in(this)) {}

void RandMainFaceLayer::onEnter() {
  addEventListener(NTF_UPDATE_RAND_MAIN_ANI, &RandMainFaceLayer::showMoveToStartGame);
}

void RandMainFaceLayer::showMoveToStartGame(CARD_FACE face) {
  const float fit = fitScale(), large = 1.5f * fit, small = 0.8f * fit;
  const Point levelPanel{200 * device().scaleX, 663 * device().scaleY};
  // Ends an earlier flight, which would otherwise keep moving and finally hide the new face.
  face_->stopActions();
  face_->setString(face);
  place(face_)
      .at(device().center + Point(0, 35 * fit))
      .scale(fit)
      .visible(true)
      .run(act::sequence(act::scaleTo(0.2, large), act::scaleTo(0.2, small), act::scaleTo(0.2, large),
                         act::spawn(act::moveTo(0.4, levelPanel), act::scaleTo(0.4, small)), act::hide()));
}
