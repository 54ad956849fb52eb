#include "Platform/Engine/Widgets/EditBox.h"

#include "Platform/Engine/Actions/Action.h"
#include "Platform/Engine/Base/Utf8.h"
#include "Platform/Engine/Host/Input.h"
#include "Platform/Engine/Scene/Clipping.h"
#include "Platform/Engine/Text/Label.h"

namespace engine {
namespace {

constexpr float PADDING = 8;
constexpr float CARET_WIDTH = 2;
constexpr float BLINK_SECONDS = 0.5f;
/// What a box without a length of its own holds at most: a paste can bring a whole file.
constexpr int MOST_WITHOUT_LIMIT = 1'000;
/// The most bytes of UTF-8 that a character takes.
constexpr std::size_t CHARACTER_BYTES = 4;

}  // namespace

EditBox::EditBox(Size size, Node* background, float fontSize)
    : Node(size),
      background_(background),
      window_(create<ClipRect>()),
      label_(create<Label>("", fontSize)),
      placeholder_(create<Label>("", fontSize)),
      caret_(create<ColorLayer>(Color::White)) {
  setAnchor(Anchor::Center);
  setCascadesOpacity(true);
  window_->setCascadesOpacity(true);
  add(background);
  add(window_);
  for (Node* part : std::initializer_list<Node*>{placeholder_, label_, caret_}) {
    part->setAnchor(Anchor::Left);
    part->setPlacedByAnchor(true);
    window_->add(part);
  }
  listenToTouches({.began = [this](const Touch& touch) { return enabled_ && isShown() && covers(touch.location); },
                   .ended =
                       [this](const Touch& touch) {
                         if (covers(touch.location)) beginEditing();
                       }});
  EditBox::onResize();
}

std::string EditBox::text() const { return encodeUtf8(characters_); }

void EditBox::setText(std::string_view text) {
  characters_ = decodeUtf8(text);
  cursor_ = characters_.size();
  refresh();
}

void EditBox::setFontSize(float size) {
  label_->setFontSize(size);
  placeholder_->setFontSize(size);
  refresh();
}

void EditBox::setTextColor(Color color) {
  label_->setColor(color);
  caret_->setColor(color);
}

void EditBox::setPlaceholder(std::string text, Color color) {
  placeholder_->setText(std::move(text));
  placeholder_->setColor(color);
}

void EditBox::setMasked(bool masked) {
  masked_ = masked;
  refresh();
}

void EditBox::setEnabled(bool enabled) {
  enabled_ = enabled;
  if (!enabled) endEditing();
}

void EditBox::beginEditing() {
  if (editing_ || !enabled_ || !isRunning()) return;
  input().setFocus(this);
  editing_ = true;
  cursor_ = characters_.size();
  refresh();
  if (onBegin) onBegin();
}

void EditBox::endEditing() {
  if (!editing_) return;
  EditBox::onExit();
  if (onEnd) onEnd();
}

void EditBox::onExit() {
  if (!std::exchange(editing_, false)) return;
  input().setFocus(nullptr);
  setComposition("");
}

void EditBox::onResize() {
  if (background_) {
    background_->setAnchor(Anchor::BottomLeft);
    background_->setSize(size());
  }
  window_->setPosition(PADDING, 0);
  window_->setSize(width() - 2 * PADDING, height());
  refresh();
}

void EditBox::insert(std::string_view text) {
  const std::size_t before = characters_.size();
  const std::ptrdiff_t most = maxLength_ > 0 ? maxLength_ : MOST_WITHOUT_LIMIT;
  // No more is read than the room left could take, cut where a character begins.
  const std::ptrdiff_t room = std::max<std::ptrdiff_t>(0, most - std::ssize(characters_));
  std::size_t end = std::min(text.size(), static_cast<std::size_t>(room) * CHARACTER_BYTES);
  while (end > 0 && end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  for (char32_t character : decodeUtf8(text.substr(0, end))) {
    bool allowed = numeric_ ? character >= '0' && character <= '9' : character >= ' ';
    if (allowed && std::ssize(characters_) < most) characters_.insert(cursor_++, 1, character);
  }
  setComposition("");
  if (characters_.size() != before) changed();
}

void EditBox::setComposition(std::string_view text) {
  composition_ = decodeUtf8(text);
  refresh();
}

void EditBox::pressKey(Key key) {
  const std::size_t length = characters_.size();
  switch (key) {
    case Key::Backspace:
      if (cursor_ > 0) characters_.erase(--cursor_, 1);
      break;
    case Key::Delete:
      characters_.erase(cursor_, 1);
      break;
    case Key::Left:
      cursor_ -= cursor_ > 0;
      break;
    case Key::Right:
      cursor_ += cursor_ < length;
      break;
    case Key::Home:
      cursor_ = 0;
      break;
    case Key::End:
      cursor_ = length;
      break;
    case Key::Enter:
      endEditing();
      if (onReturn) onReturn();
      return;
  }
  refresh();
  if (characters_.size() != length) changed();
}

void EditBox::changed() {
  if (onChange) onChange(text());
}

void EditBox::refresh() {
  std::u32string shown = std::u32string(characters_).insert(cursor_, composition_);
  if (masked_) shown.assign(shown.size(), U'●');
  label_->setText(encodeUtf8(shown));
  placeholder_->setVisible(shown.empty());

  // A long text slides left as far as it must to keep the caret in sight.
  const float caretX = Label::measure(encodeUtf8(shown.substr(0, cursor_ + composition_.size())), label_->fontSize());
  const float slide = editing_ ? std::max(0.f, caretX + CARET_WIDTH - window_->width()) : 0;
  label_->setPosition(-slide, height() / 2);
  placeholder_->setPosition(0, height() / 2);
  caret_->setPosition(caretX - slide, height() / 2);
  caret_->setSize(CARET_WIDTH, label_->fontSize());
  caret_->setVisible(editing_);
  caret_->stopActions();
  if (editing_)
    caret_->run(
        act::forever(act::sequence(act::after(BLINK_SECONDS, act::hide()), act::after(BLINK_SECONDS, act::show()))));
}

}  // namespace engine
