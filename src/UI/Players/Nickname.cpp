#include "UI/Players/Nickname.h"

#include "Core/View/NodeFactories.h"
#include "Models/Config/Decorations.h"
#include "Platform/Engine/Graphics/Assets.h"
#include "Platform/Engine/Views.h"

using namespace engine;

namespace {

constexpr float GAP = 3;

std::string onOneLine(std::string name) {
  std::ranges::replace(name, '\n', ' ');
  return name;
}

}  // namespace

Nickname::Nickname(std::string nickname, Type type, int fontSize, Color color, bool outline)
    : Label("", fontSize), type_(type), outline_(outline) {
  updateAll(std::move(nickname), type, color);
}

void Nickname::updateNick(std::string nickname) { setText(onOneLine(std::move(nickname))); }

void Nickname::updateAll(std::string nickname, Type type, Color color) {
  type_ = type;
  updateNick(std::move(nickname));
  if (outline_) setOutline(color, 1);
  setColor(type == Type::White ? Color::White : color);
}

void Nickname::setNameLength(int width) {
  setText(util::getMaxLengthString(text(), width, Label::width(), static_cast<int>(fontSize())));
}

VIPNameplateNode::VIPNameplateNode()
    : nick_(place(label("", 24)).anchor(Anchor::BottomLeft).in(this)),
      frame_(place(create<Sprite>()).anchor(Anchor::Left).in(this)),
      identity_(place(label("", 24)).anchor(Anchor::Left).in(this)) {
  setCascadesOpacity(true);
}

void VIPNameplateNode::updateNameplateFrame(int type, int level, int yearStatus, bool privileged) {
  const std::string path = config::getVIPNameplate(type, level, yearStatus, privileged);
  const Picture picture = path.empty() ? Picture() : assets().findPicture(path);
  hasFrame_ = static_cast<bool>(picture);
  if (!hasFrame_) return;
  frame_->setPicture(picture);
  setSize(frame_->size());
}

void VIPNameplateNode::setNameplateView(std::string nickname, int fontSize, int type, bool redName, float frameScale,
                                        std::string identity) {
  nick_->setText(onOneLine(std::move(nickname)));
  identity_->setText(std::move(identity));
  for (Label* text : {nick_, identity_}) {
    text->setFontSize(fontSize);
    text->setColor(config::getVIPNickColor(type, redName));
  }
  place(frame_).visible(hasFrame_).scale(frameScale);
  lineUp();
  setSize(getNodeLength(), std::max(nick_->height(), hasFrame_ ? frame_->box().height : 0));
}

void VIPNameplateNode::lineUp() {
  const float middle = std::max(nick_->height(), nick_->fontSize()) / 2;
  frame_->setPosition(nick_->width() + GAP, middle);
  identity_->setPosition(nick_->width() + frameWidth(), middle);
}

float VIPNameplateNode::getNodeLength() const { return nick_->width() + GAP + frameWidth() + identity_->width(); }

void VIPNameplateNode::setMaxLength(float width) {
  const float available = width - GAP - frameWidth();
  if (nick_->width() <= available) return;
  const int fontSize = static_cast<int>(nick_->fontSize());
  const int limit = static_cast<int>(available - Label::measure(util::CUT_MARK, fontSize) - 10);
  nick_->setText(util::getCertainWidthTexts(nick_->text(), std::max(0, limit), fontSize).front() + util::CUT_MARK);
  lineUp();
}
