/*
 * Keeps a tappable horn and its badge in step with the number of horns held. Entering the scene
 * subscribes to count changes and reads the count at once, as it may have changed meanwhile;
 * leaving ends both the subscription and the shake. A tap offers one horn when the count is below
 * 1, and otherwise asks for the private notice dialog.
 */
#include "Features/Social/Horns/HornButton.h"

#include <fmt/format.h>

#include "Features/Social/Horns/HornInput.h"
#include "Platform/Engine/Graphics/Assets.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/HornEvents.h"
#include "Records/Events/StoreEvents.h"
#include "Records/Events/TablePopUpEvents.h"
#include "Records/PropIds.h"
#include "UI/Buttons/TintButton.h"

using namespace engine;

namespace {

constexpr float BADGE_PADDING = 10;

}  // namespace

Horn::Horn(bool shake) : shake_(shake) {
  auto button = create<TintButton>(sprite("game/icon_privy_prop_horn.png").get(), [this](MenuItem*) { onClick(); });
  button->setPressedTint({166, 166, 166});
  place(button).inMenuOf(this);
  naturalBadge_ = sprite("notice/notice_num.png")->size();
  badge_ = place(nineSlice("notice/notice_num.png", naturalBadge_)).anchor(Anchor::Left).at(15, 36).in(this);
  count_ = place(label("0", 26)).centeredIn(badge_);
}

void Horn::onEnter() {
  Node::onEnter();
  addEventListener(NTF_UPDATE_HORN_COUNT, [this] { updateData(); });
  updateData();
  // Taken before the shake starts, because onExit puts the node back here.
  rest_ = position();
  // A table whose strip is hidden keeps it so, and must be able to rest.
  if (shake_ && isShown()) run(horns::wiggle());
}

void Horn::onExit() {
  stopActions();
  // A shake cut short can leave the node up to 15 to the right, and the next onEnter would take
  // that for its resting place.
  setPosition(rest_);
  removeAllEventListeners();
  Node::onExit();
}

void Horn::updateData() {
  count_->setText(fmt::format("{}", horns::held()));
  const float wanted = count_->width() + BADGE_PADDING;
  badge_->setSize(wanted > naturalBadge_.width ? Size(wanted, naturalBadge_.height) : naturalBadge_);
  // Centred after the resize, since the centre comes from the badge's new size.
  count_->setPosition(badge_->size().center());
}

void Horn::onClick() {
  if (horns::held() < 1) return dispatchEvent(NTF_SHOW_PROP_SHOW_DIALOG, PropOffer{.propId = PropId::Horn, .num = 1});
  dispatchEvent(NTF_SHOW_PRIVY_NOTICE_DIALOG);
}
