/*
 * Stacks a player's head: a mask cuts the faces to shape, a frame surrounds them, and most styles
 * add a default face, a level badge and a tap area. Faces live in a group of their own inside the
 * mask, so changing them leaves the rest alone.
 */
#include "UI/Players/Head.h"

#include "Core/EventWrapper.h"
#include "Platform/Engine/Scene/Clipping.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/WidgetEvents.h"
#include "UI/Buttons/TintButton.h"
#include "UI/Players/Avatar.h"
#include "UI/Players/RoleLevelNode.h"

using namespace engine;

namespace {

Size grown(Size size, float by) { return {size.width + by, size.height + by}; }

// The larger ratio fills the whole area, and the mask cuts what spills over: a 300 by 300 face in
// 100 by 80 takes 1/3, becomes 100 by 100 and loses 20 of its height.
float getFitScale(Size face, Size area) { return std::max(area.width / face.width, area.height / face.height); }

float frameRoom(HEAD_STYLE style) {
  return style == HEAD_STYLE::Framed ? 14 : style == HEAD_STYLE::WhiteRound ? 18 : 0;
}

RefPtr<Node> maskOf(HEAD_STYLE style, Size size) {
  if (style == HEAD_STYLE::Round) return nineSlice("common/bg_head_gray_round.png", size, {11, 11, 1, 1});
  if (style == HEAD_STYLE::HallRound) return nineSlice("bg/bg_hall_head_black.png", size);
  return nineSlice("common/bg_round_rect_black.png", size, {6, 6, 1, 1});
}

}  // namespace

// The node includes the room for the frame, while `headSize_` is the masked part: for 100 by 100,
// WhiteRound makes a node of 118 and a face of 96.
Head::Head(Size size, HEAD_STYLE style)
    : Node(grown(size, frameRoom(style))), headSize_(style == HEAD_STYLE::WhiteRound ? grown(size, -4) : size) {
  place(this).anchor(Anchor::Center).cascading();
  ClipStencil* window = place(create<ClipStencil>(maskOf(style, headSize_))).cascading().centeredIn(this);
  window->setAlphaThreshold(0.1f);
  faces_ = place(group()).cascading().in(window);
  addFrame(style);
  // HallRound goes without these extras, hence the pointer tests in the methods below.
  if (style != HEAD_STYLE::HallRound) addExtras(window, style);
}

void Head::addFrame(HEAD_STYLE style) {
  switch (style) {
    case HEAD_STYLE::Round:
      frame_ = place(nineSlice("bg/bg_head_box_default.png", grown(headSize_, 4), {10, 10, 1, 1})).centeredIn(this);
      break;
    case HEAD_STYLE::HallRound:
      // Not kept in `frame_`, so `hideFrame` does not affect it.
      place(nineSlice("bg/bg_hall_head_round.png", grown(headSize_, 4))).centeredIn(this);
      break;
    case HEAD_STYLE::WhiteRound:
      frame_ = place(nineSlice("bg/bg_head_white_round.png", size(), {26.5, 26.5, 1, 1})).centeredIn(this, {0, -3});
      break;
    case HEAD_STYLE::WithoutFrame:
      break;
    default:
      frame_ = place(nineSlice("common/bg_trans_frame.png", size())).z(-1).centeredIn(this);
  }
}

void Head::addExtras(Node* window, HEAD_STYLE style) {
  auto defaultFace = sprite("common/icon_head_default.png");
  // Behind the group of faces, so it is seen whenever that group is empty.
  place(defaultFace).scale(getFitScale(defaultFace->size(), size())).z(-1).in(window);
  badge_ = place(create<RoleLevelNode>(1))
               .anchor(Anchor::BottomRight)
               .at(headSize_.width / 2, -headSize_.height / 2)
               .scale(style == HEAD_STYLE::Round ? 0.95f : 1)
               .hidden()
               .in(window);
  // An empty group serves as the button's picture, so it adds a tap area and nothing to see.
  enlarge_ = place(create<TintButton>(group(size()), [] { dispatchEvent(NTF_ENLARGE_ROLE_AVATAR); }))
                 .at(size().center())
                 .inMenuOf(this);
  setEnlargeEnable(false);
}

void Head::updateAvatar(const std::string& faceName, const std::string& address) {
  faces_->removeChildren();
  addFace(create<Avatar>(faceName, address));
}

void Head::addFace(Node* face) {
  // A face without width or height is left out, as the scale divides by both.
  if (face && face->width() > 0 && face->height() > 0)
    place(face).scale(getFitScale(face->size(), headSize_)).in(faces_);
}

// Brings the default face back into view, where the style has one.
void Head::clear() {
  faces_->removeChildren();
  setRoleLevelVisible(false);
}

void Head::hideFrame() {
  if (frame_) frame_->setVisible(false);
}

void Head::setEnlargeEnable(bool enable) {
  if (enlarge_) enlarge_->setVisible(enable);
}

void Head::setRoleLevelVisible(bool visible) {
  if (badge_) badge_->setVisible(visible);
}

void Head::updateRoleLevel(int level) {
  if (badge_) badge_->update(level);
}

void Head::oppsiteRoleLevelBg() {
  if (!badge_) return;
  badge_->oppositeBg();
  // The window's origin is its centre, so for 100 by 100 the negated centre (-50, -50) is the
  // bottom left corner, across from the badge's first place.
  place(badge_).anchor(Anchor::BottomLeft).at(-headSize_.center());
}

LargeAvatar::LargeAvatar(const std::string& faceName, const std::string& address) : Head(HEAD_STYLE::WithoutFrame) {
  updateAvatar(faceName, address);
  // The view closes itself when a touch on it ends.
  listenToTouches({.ended = [this](const Touch&) { remove(); }});
}
