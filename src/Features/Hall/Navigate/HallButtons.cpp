/*
 * Builds the hall's picture buttons and the bar cells that wrap them. A tap first hides the badges
 * through NTF_TIP_HIDE, then runs the button's own action, then reports the click if asked to. In
 * a cell that action sends the cell's type to the navigation. The badge belongs to the button and
 * the red dot to the cell, and the two are switched separately.
 */
#include "Features/Hall/Navigate/HallButtons.h"

#include "Core/Preferences/MusicUtil.h"
#include "Models/AppModel.h"
#include "Models/Config/HallCells.h"
#include "Models/RemoteModel.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/HallEvents.h"
#include "Records/Events/WidgetEvents.h"
#include "UI/Buttons/ImageButton.h"

using namespace engine;

namespace {

constexpr char RED_DOT[] = "common/icon_red_dot_new.png";

}  // namespace

HallMenuFactory::HallMenuFactory(std::string_view image, std::function<void(MenuItem*)> onClick, bool reportsClicks,
                                 int badgeKind, std::string_view badgeImage)
    : badgeKind_(badgeKind), reportsClicks_(reportsClicks), onClick_(std::move(onClick)) {
  button_ = place(create<ImageButton>(image, [this](MenuItem* item) { this->onClick(item); })).get();
  button_->setSilent();
  setSize(button_->size());
  setAnchor(Anchor::Center);
  place(button_).at(size().center()).inMenuOf(this);
  // Without an image badge_ stays null, which is why later uses test it first.
  if (!badgeImage.empty()) {
    badge_ = place(sprite(badgeImage)).in(this);
    if (badgeKind_ == SHOP_BADGE) {
      badge_->setPosition({width() - 67, height() - 53});
      // Almost invisible at first; NTF_SHOWMENU_ACTION grows it to full size in half a second.
      badge_->setScale(0.01f);
      badge_->setVisible(models().getRemoteModel()->getHasNewShopInHall());
    } else {
      badge_->setVisible(false);
    }
  }
  // The touch is not swallowed, so the button still receives it. The model's flag is cleared along
  // with the picture, as a shop button built later reads that flag.
  listenToTouches({.ended =
                       [this](const Touch&) {
                         if (!badge_) return;
                         hideBadge();
                         models().getRemoteModel()->setHasNewShopInHall(false);
                       },
                   .swallows = false});
}

void HallMenuFactory::onEnter() {
  addEventListener(NTF_SHOWMENU_ACTION, [this] {
    if (badge_ && badgeKind_ == SHOP_BADGE) badge_->run(act::scaleTo(0.5, 1));
  });
  addEventListener(NTF_TIP_HIDE, &HallMenuFactory::hideBadge);
}

void HallMenuFactory::hideBadge() {
  if (badge_) badge_->setVisible(false);
}

void HallMenuFactory::onClick(MenuItem* item) {
  // Reaches every such button on screen, this one included, and hides the picture without touching
  // the model's flag.
  dispatchEvent(NTF_TIP_HIDE);
  if (onClick_) onClick_(item);
  if (reportsClicks_) dispatchEvent(VIEW_HALLFACTORY_CLICK);
}

NavigateModuleCell::NavigateModuleCell(const NavigateCellInfo& info) : info_(info) {
  auto* factory = place(create<HallMenuFactory>(
                            info.image,
                            [type = info.type](MenuItem*) {
                              playClick();
                              dispatchEvent(VIEW_CLICK_BUTTON, {NAME, static_cast<int>(type)});
                            },
                            true))
                      .get();
  setSize(factory->size());
  setAnchor(Anchor::Center);
  place(factory).at(size().center()).in(this);
  // The dot is a child of the cell, though its place comes from the button. That fits because the
  // cell has the button's size and the button sits at its centre.
  redDot_ = place(sprite(RED_DOT)).at(config::getModulePositionOnNode(factory)).visible(info.redDot).in(this);
}

void NavigateModuleCell::onUpdateRedDotInfo(bool visible) {
  info_.redDot = visible;
  redDot_->setVisible(visible);
}

bool NavigateModuleCell::showsRedDot() const { return redDot_->isVisible(); }
