/*
 * Lays out a tappable button once in the constructor, where a text and an icon share the centre of
 * the given size. Later changes swap the icon inside its holder or place the text anew, and a
 * release over the button calls the callback.
 */
#include "Features/SideGames/Guessing/ListMenu.h"

#include "Platform/Engine/Views.h"

using namespace engine;

namespace {

constexpr Color PRESSED{166, 166, 166};

}  // namespace

ListMenu::ListMenu(std::string text, std::string_view background, float fontSize, Size size, float gap,
                   RefPtr<Node> icon, Tapped tapped)
    : Node(size), tapped_(std::move(tapped)) {
  setCascades(true);
  place(sprite(background)).anchor({0, 0}).in(this);
  label_ = place(label(std::move(text), fontSize)).anchor(Anchor::Right).in(this);
  const float textWidth = label_->width(), iconWidth = icon ? icon->width() : 0;
  // Text, gap and icon are centred as one block, and the label hangs by its right edge. With a
  // width of 200, text 80, gap 10 and icon 30, the block is 120 wide: the text ends at 120 and the
  // icon's centre is 145.
  label_->setPosition({size.width / 2 + textWidth - (textWidth + gap + iconWidth) / 2, size.height / 2 + 3});
  iconHolder_ = place(group()).at(label_->x() + gap + iconWidth / 2, label_->y()).in(this);
  update(std::move(icon));
  listenToTouches({.began =
                       [this](const Touch& touch) {
                         if (!covers(touch.location)) return false;
                         setColor(PRESSED);
                         return true;
                       },
                   .ended =
                       [this](const Touch& touch) {
                         setColor(Color::White);
                         if (covers(touch.location) && tapped_) tapped_(this);
                       }});
}

void ListMenu::update(RefPtr<Node> icon) {
  iconHolder_->removeChildren();
  iconHolder_->setCascades(true);
  if (icon) place(icon).in(iconHolder_);
}

// Nothing is centred again here, so the caller gives positions that suit the new text.
void ListMenu::setText(std::string text, Point anchor, float textX, float iconX) {
  label_->setAnchor(anchor);
  label_->setText(std::move(text));
  label_->setX(textX);
  iconHolder_->setX(iconX);
}

std::string ListMenu::text() const { return label_->text(); }
