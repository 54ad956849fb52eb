/*
 * Builds a privilege's card from a look and its texts, and sorts touches into taps, drags and
 * touches elsewhere. The explaining panel is created hidden with the card; a tap on the picture
 * only calls the owner's callback, which decides whether to call showUpPanel(). A touch that ends
 * off the picture closes the panel again.
 */
#include "Features/Store/Membership/PrivilegeCard.h"

#include <cmath>

#include "Core/View/EffectUtil.h"
#include "Platform/Engine/Views.h"

using namespace engine;

namespace {

constexpr Color PANEL_INK{204, 183, 50};
/// A touch that moves further is a drag.
constexpr float DRAG = 10;

}  // namespace

PrivilegeCardInfo PrivilegeCardInfo::make(std::string image, std::string name, std::string first, std::string second,
                                          int id) {
  std::string gray = image;
  // The suffix goes in before the last four characters, so "vip/a.png" becomes "vip/a_gray.png".
  // The name has to end in an extension as long as ".png".
  gray.insert(gray.size() - std::string_view(".png").size(), "_gray");
  return {std::move(image), std::move(gray), std::move(name), std::move(first), std::move(second), id};
}

PrivilegeCard::PrivilegeCard(const Look& look, const PrivilegeCardInfo& info, std::string image, OnTap onTap)
    : id_(info.id), onTap_(std::move(onTap)) {
  setSize(look.size);
  const Point iconAt = look.size.center() + Point{0, look.iconRise};
  if (!look.background.empty()) place(sprite(look.background)).at(iconAt).in(this);
  icon_ = place(sprite(image)).scale(look.iconScale).at(iconAt).in(this);
  if (look.checkMark) {
    check_ = place(sprite("icon/icon_privilege_check.png")).scale(0.79f).at(look.size.width - 48, 57).hidden().in(this);
  }
  RefPtr<Label> name = look.nameFont.empty() ? label(info.name, look.nameSize) : styledLabel(info.name, look.nameFont);
  name_ = place(name)
              .anchor(Anchor::Bottom)
              .scale(look.nameScale)
              .at(iconAt.x, look.nameFont.empty() ? iconAt.y - look.nameDrop : 10)
              .in(this);

  // The panel hangs on the picture's final box, so the icon must be scaled and placed before this.
  const Rect iconBox = icon_->box();
  panel_ = place(nineSlice("sign/bg_sign_gift_info.png", look.panel, {16, 16, 1, 1}))
               .anchor(Anchor::BottomRight)
               .at(iconBox.right() - 10, iconBox.top() - 25)
               .z(1)
               .cascading()
               .hidden()
               .in(this);
  describe_ = place(label(info.firstLine, 24, PANEL_INK)).centeredIn(panel_, {0, 20});
  prize_ = place(label(info.secondLine, 24, PANEL_INK)).centeredIn(panel_, {0, -10});

  // Each touch is accepted, wherever it starts, so that one elsewhere can close the panel. Touches
  // are not swallowed, which leaves them to other listeners such as a scrolling page around the
  // card.
  listenToTouches({.began =
                       [this](const Touch& touch) {
                         touchStart_ = touch.location;
                         dragged_ = false;
                         return true;
                       },
                   .moved =
                       [this](const Touch& touch) {
                         const Point moved = touch.location - touchStart_;
                         // Once set, the flag stays until the next touch begins, so a finger that
                         // moves 11 away and returns to its start is still a drag.
                         dragged_ = dragged_ || std::abs(moved.x) > DRAG || std::abs(moved.y) > DRAG;
                       },
                   .ended =
                       [this](const Touch& touch) {
                         if (!isVisible() || !icon_->covers(touch.location)) return hidePanel();
                         if (!dragged_ && onTap_) onTap_(*this);
                       },
                   .swallows = false});
}

void PrivilegeCard::setIconContent(std::string image) { icon_->setPicture(image); }

void PrivilegeCard::setTitleContent(std::string text) { name_->setText(std::move(text)); }

void PrivilegeCard::setDescribeContent(std::string text) { describe_->setText(std::move(text)); }

void PrivilegeCard::setPrizeContent(std::string text) { prize_->setText(std::move(text)); }

void PrivilegeCard::showUpPanel() {
  // A second tap on an open card must not start the fade and move again.
  if (isPanelShown()) return;
  panel_->setVisible(true);
  EffectUtil::doFadeInAndMoveAction(panel_, 0.3f, 255, 10);
}

void PrivilegeCard::hidePanel() { panel_->setVisible(false); }

void PrivilegeCard::setItemCheck(bool checked) {
  // The state is kept even when the look has no check mark to show it.
  checked_ = checked;
  if (check_) check_->setVisible(checked);
}
