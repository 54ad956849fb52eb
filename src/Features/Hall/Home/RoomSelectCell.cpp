/*
 * Draws one large entry as a face inside a button. The constructor composes the face from the cell
 * info, and updateView later replaces it with a single picture or animation. Both end in
 * setButton, which rebuilds the button and fits the cell to it.
 */
#include "Features/Hall/Home/RoomSelectCell.h"

#include "Features/Hall/Entry/EntryFace.h"
#include "Platform/Engine/Scene/Particles.h"
#include "Platform/Engine/Views.h"
#include "UI/Buttons/TintButton.h"

using namespace engine;

RoomSelectCell::RoomSelectCell(const RoomSelectCellInfo& info, TapHandler onTap) {
  setAnchor(Anchor::Center);
  auto face = create<EntryFace>(info.background, info.particle);
  // An overlay picture takes the place of the animation, at the same position.
  if (info.overlay.empty()) {
    place(playing(info.armature, info.animation)).at(info.armaturePosition).in(face);
  } else {
    place(sprite(info.overlay)).at(info.armaturePosition).in(face);
  }
  if (info.playerType == PLAYERTYPE::BottomUp) {
    place(create<Particles>("action/pm_yanquan.plist")).at(120, 318).scale(2).in(face);
  }
  if (!info.underLabel.empty()) place(sprite(info.underLabel)).at(info.underLabelPosition).in(face);
  place(label(info.label, 22)).at(info.labelPosition).in(face);
  setButton(face, std::move(onTap));
}

void RoomSelectCell::updateView(const std::string& image, TapHandler onTap, const std::string& animation,
                                const std::string& movement) {
  if (animation.empty() || movement.empty()) return setButton(sprite(image), std::move(onTap));
  auto face = group({262, 257});
  place(playing(animation, movement)).centeredIn(face, {-3, 1});
  setButton(face, std::move(onTap));
}

void RoomSelectCell::setButton(Node* face, TapHandler onTap) {
  // This removes the former button, so a pointer from getBtn does not hold beyond an updateView.
  removeChildren();
  auto button = create<TintButton>(face, std::move(onTap));
  button->setDisabledLook(Look::Normal);
  // Comes before the placing, which centres the button by the cell's new size.
  setSize(button->size());
  button_ = place(button).at(size().center()).inMenuOf(this);
}
