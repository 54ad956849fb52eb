/*
 * Breaks text into plain-font labels and sets them, with other nodes, in lines. addText and
 * addNode feed append, which grows the last line's size, then layOut places every piece again. At
 * least one line exists from the start, so the last can be read at any time.
 */
#include "Platform/Engine/Text/RichText.h"

#include "Platform/Engine/Base/Utf8.h"
#include "Platform/Engine/Text/Label.h"

namespace engine {

RichText::RichText(float wrapWidth, float lineGap) : wrapWidth_(wrapWidth), lineGap_(lineGap) {
  setAnchor(Anchor::Center);
  setCascades(true);
}

bool RichText::fits(float width) const { return wrapWidth_ <= 0 || lines_.back().size.width + width <= wrapWidth_; }

void RichText::addText(std::string_view text, float fontSize, Color color) {
  text_ += text;
  std::string run;
  auto closeRun = [&] {
    if (run.empty()) return;
    auto label = create<Label>(std::exchange(run, {}), fontSize);
    label->setColor(color);
    append(label);
  };
  for (char32_t character : decodeUtf8(text)) {
    const std::string next = encodeUtf8({&character, 1});
    const bool lineIsEmpty = run.empty() && lines_.back().pieces.empty();
    // The first character of a line is taken even if too wide, so no blank line comes before it.
    // With a wrap of 100 and 60 used, a run growing to 45 closes and the character starts the next
    // line.
    if (character == '\n' || (wrapWidth_ > 0 && !lineIsEmpty && !fits(Label::measure(run + next, fontSize)))) {
      closeRun();
      addLineBreak();
    }
    if (character != '\n') run += next;
  }
  closeRun();
  layOut();
}

void RichText::addNode(Node* node) {
  if (!node) return;
  if (!lines_.back().pieces.empty() && !fits(node->box().width)) addLineBreak();
  append(node);
  layOut();
}

void RichText::addLineBreak() { lines_.emplace_back(); }

void RichText::append(Node* piece) {
  Line& line = lines_.back();
  line.pieces.emplace_back(piece);
  line.size = {line.size.width + piece->box().width, std::max(line.size.height, piece->box().height)};
  add(piece);
}

void RichText::layOut() {
  float widest = wrapWidth_, y = 0;
  for (auto line = lines_.rbegin(); line != lines_.rend(); ++line) {
    float x = 0;
    for (Node* piece : line->pieces) {
      // Subtracting the box's origin makes the placing independent of the piece's anchor and
      // earlier position.
      piece->setPosition(piece->position() - piece->box().origin() + Point(x, y));
      x += piece->box().width;
    }
    widest = std::max(widest, x);
    y += line->size.height + lineGap_;
  }
  setSize(widest, y - lineGap_);
}

}  // namespace engine
