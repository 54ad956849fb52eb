/*
 * Lays out a dialog's box, builds its frame from separate pieces and turns touches and the Back
 * key into closing. The constructor makes the box, subclasses add the pieces they want, and
 * onCreate plays the entrance. By default a tap outside and the Back key go through their own
 * virtual hooks to clickAndClose, while the close button calls onClose directly.
 */
#include "UI/Dialogs/BoxDialog.h"

#include "Core/View/EffectUtil.h"
#include "Core/View/WindowUtil.h"
#include "Platform/Engine/Host/Director.h"
#include "Platform/Engine/Views.h"
#include "UI/Buttons/LabelButton.h"

using namespace engine;

namespace {

/// The background and the sheet lie below whatever a dialog puts into its box.
constexpr int FRAME_Z = -2, TITLE_Z = 1, CLOSE_BUTTON_Z = 4;
constexpr float ENTRANCE_SECONDS = 0.3f;
constexpr int DIM_AFTER_ENTRANCE = 147;

}  // namespace

BoxDialog::BoxDialog(Size boxSize, Color dim)
    : ModalLayer(dim),
      container_(place(group(boxSize)).anchor(Anchor::Center).scale(fitScale()).cascading().centeredIn(this)) {
  // The hook is looked up when the key is pressed, so a subclass's override runs although the
  // listener is set in this constructor.
  listenToBack([this] {
    onPressKeyBack();
    return true;
  });
}

void BoxDialog::onCreate() {
  // Nothing moves while the game is paused, so the box would stay unseen.
  if (entrance_ && !director().isPaused()) enterSceneAnimation();
}

void BoxDialog::enterSceneAnimation() {
  entrance_ = false;
  const float scale = container_->scaleX();
  // Read before the opacity is zeroed, as it is the target of the fade. An opacity of 160 ends at
  // 147, one of 100 stays 100.
  const int dim = std::min(opacity(), DIM_AFTER_ENTRANCE);
  setOpacity(0);
  run(act::fadeTo(ENTRANCE_SECONDS, dim));
  EffectUtil::setEnableRecursiveCascading(container_, true);
  EffectUtil::doFadeInAndScaleTo(container_, ENTRANCE_SECONDS, 255, 1.05f * scale, scale);
}

void BoxDialog::addFrame(Skin skin, std::string title) {
  addBackground(skin);
  addSheet(skin);
  addTitle(skin, std::move(title));
}

void BoxDialog::addBackground(Skin skin) {
  const Size size = container_->size();
  place(skin == Skin::Big ? nineSlice("bg/bg_pop_deep_blue_big.png", size, {72, 313, 1, 1})
                          : nineSlice("bg/bg_pop_deep_blue_small.png", size, {53.5, 202.5, 1, 1}))
      .z(FRAME_Z)
      .centeredIn(container_);
}

void BoxDialog::addSheet(Skin skin) { skin == Skin::Big ? addSheet({26, 94}, 18) : addSheet({26, 88}, 16); }

// For a box of 600 by 400, the inset {26, 94} with bottom 18 gives a sheet of 574 by 306, with 13
// free at each side and 76 above.
void BoxDialog::addSheet(Size inset, float bottom) {
  const Size size{boxWidth() - inset.width, boxHeight() - inset.height};
  place(nineSlice("bg/bg_pop_content_blue.png", size, {113.5, 113, 1, 1}))
      .anchor(Anchor::Bottom)
      .at(boxWidth() / 2, bottom)
      .z(FRAME_Z)
      .in(container_);
}

void BoxDialog::addTitle(Skin skin, std::string text) {
  titleNode_ = place(group()).at(boxWidth() / 2, boxHeight() - 37).z(TITLE_Z).cascading().in(container_);
  if (skin == Skin::Big) {
    titleNode_->add(sprite("bg/bg_common_title.png"));
  } else {
    // setTitle relies on this order: the unflipped leaf comes first and goes to the left.
    for (bool right : {false, true})
      ornaments_.push_back(place(sprite("common/icon_title_leaf.png")).flippedX(right).in(titleNode_));
  }
  title_ = place(styledLabel("", skin == Skin::Big ? "txt/fnt_blue_31.fnt" : "txt/fnt_blue_33.fnt")).in(titleNode_);
  setTitle(std::move(text));
}

void BoxDialog::setTitle(std::string text) {
  if (!title_) return;
  title_->setText(std::move(text));
  // In a box 600 wide, a title 100 wide puts the leaves at -145 and 145; one 300 wide pushes them
  // out to 200. The exchange below flips the sign for the second leaf.
  float x = -std::max(title_->width() / 2 + 50, std::min(145.f, boxWidth() / 4));
  // The leaves frame a title; around nothing they would look like a title gone missing.
  for (Node* ornament : ornaments_) {
    ornament->setX(std::exchange(x, -x));
    ornament->setVisible(!title_->text().empty());
  }
}

void BoxDialog::setTitleVisible(bool visible) {
  if (titleNode_) titleNode_->setVisible(visible);
}

TintButton* BoxDialog::addCloseButton(std::string_view image) {
  auto button = LabelButton::createClickedGrayButton(image, [this] { onClose(); });
  container_->add(menu({place(button).at(boxWidth() - 15, boxHeight() - 15)}), CLOSE_BUTTON_Z);
  return button;
}

bool BoxDialog::onTouchBegan(const Touch& touch) {
  touchedOutside_ = !container_->covers(touch.location);
  return true;
}

// Both ends must be outside, so a drag that starts in the box and slips off it is no tap outside.
void BoxDialog::onTouchEnded(const Touch& touch) {
  if (touchedOutside_ && !container_->covers(touch.location)) onTouchBlank();
}

// onClose comes last because it may remove this dialog.
void BoxDialog::clickAndClose() {
  playClick();
  onClose();
}
