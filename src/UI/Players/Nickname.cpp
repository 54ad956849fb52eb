#include "UI/Players/Nickname.h"

#include <algorithm>

#include "Core/Util/CharsetUtil.h"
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

/// The code point of one piece of `CharsetUtil::getUTF8CharVector`; 0 for bytes that are no UTF-8.
char32_t codePoint(std::string_view piece) {
  const auto lead = static_cast<unsigned char>(piece.front());
  if (lead < 0x80) return lead;
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  if (length == 0 || piece.size() != length) return 0;
  char32_t point = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) point = point << 6 | (static_cast<unsigned char>(piece[i]) & 0x3F);
  return point;
}

/// What leans on the character before it and is never cut from it.
bool leansBack(char32_t point) {
  return point == 0x200D                             // the joiner of an emoji sequence
         || (point >= 0x0300 && point <= 0x036F)     // combining marks
         || (point >= 0x20D0 && point <= 0x20FF)     // marks over symbols, the keycap's among them
         || (point >= 0xFE00 && point <= 0xFE0F)     // variation selectors
         || (point >= 0x1F3FB && point <= 0x1F3FF)   // skin tones
         || (point >= 0xE0020 && point <= 0xE007F);  // the tags of a flag
}

/// What leans on one character, at most: the longest emoji sequences, a family with its skin tones, join ten to the
/// first, and no language stacks as many marks on a letter. What leans on past this is cut as characters of its own,
/// or a letter under thousands of marks would be one character as wide as the thousands are drawn, which no cut could
/// shorten.
constexpr int MOST_LEANING = 12;

/// The text in the characters that a cut keeps whole.
std::vector<std::string> wholeCharacters(std::string_view text) {
  std::vector<std::string> characters;
  bool joined = false;
  int leaning = 0;
  for (std::string& piece : CharsetUtil::getUTF8CharVector(text)) {
    const char32_t point = codePoint(piece);
    if (!characters.empty() && (joined || leansBack(point)) && leaning < MOST_LEANING) {
      characters.back() += piece;
      ++leaning;
    } else {
      characters.push_back(std::move(piece));
      leaning = 0;
    }
    joined = point == 0x200D;
  }
  return characters;
}

/// The line's first characters up to the one that reaches past the width; the whole line where none does.
std::string firstPiece(const std::string& line, float width, float fontSize) {
  // Characters are taken while what is taken still fits, so the cut reaches one character past the width.
  std::string kept;
  for (const std::string& character : wholeCharacters(line)) {
    if (!kept.empty() && Label::measure(kept, fontSize) > width) break;
    kept += character;
  }
  return kept;
}

}  // namespace

namespace util {

std::string fitName(std::string_view name, float width, float fontSize) {
  std::string line = onOneLine(std::string(name));
  if (Label::measure(line, fontSize) <= width) return line;
  const std::string kept = firstPiece(line, width, fontSize);
  if (kept == line) return line;
  // A cut that would be no narrower than the name shows the name.
  std::string cut = kept + CUT_MARK;
  return Label::measure(cut, fontSize) < Label::measure(line, fontSize) ? cut : line;
}

}  // namespace util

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

void Nickname::setNameLength(int width) { setText(util::fitName(text(), static_cast<float>(width), fontSize())); }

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
  // The cut, which reaches a character past where it is made, is made short of the mark and a margin; a name that
  // does not fit beside its nameplate always ends with the mark, also where only its last character was past.
  constexpr float MARGIN = 10;
  const float fontSize = nick_->fontSize();
  const int limit = static_cast<int>(available - Label::measure(util::CUT_MARK, fontSize) - MARGIN);
  nick_->setText(firstPiece(onOneLine(nick_->text()), static_cast<float>(std::max(0, limit)), fontSize) +
                 util::CUT_MARK);
  lineUp();
}
