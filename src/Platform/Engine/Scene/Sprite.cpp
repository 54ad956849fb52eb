#include "Platform/Engine/Scene/Sprite.h"

#include <array>

#include "Platform/Engine/Graphics/Assets.h"
#include "Platform/Engine/Graphics/DrawList.h"

namespace engine {
namespace {

struct Slice {
  float from;
  float length;
  float sourceFrom;
  float sourceLength;
};

/// Cuts one axis into its two caps and the part that stretches.
std::array<Slice, 3> slices(float length, float source, float insetFrom, float insetLength) {
  const float head = std::clamp(insetFrom, 0.f, source);
  const float middle = std::clamp(insetLength, 0.f, source - head);
  const float tail = source - head - middle;
  const float shrink = head + tail > length ? length / (head + tail) : 1;
  const float stretched = length - (head + tail) * shrink;
  // A stretched part is sampled between its pixels' centres, or it would blend with the caps.
  const float margin = stretched > middle && middle < source ? std::min(0.5f, middle / 2) : 0;
  return {{{0, head * shrink, 0, head},
           {head * shrink, stretched, head + margin, middle - 2 * margin},
           {length - tail * shrink, tail * shrink, source - tail, tail}}};
}

}  // namespace

Sprite::Sprite(Size size) : Node(size) { setAnchor(Anchor::Center); }

Sprite::Sprite(std::string_view picture) : Sprite(assets().picture(picture)) {}

Sprite::Sprite(Picture picture) : Sprite() { setPicture(std::move(picture)); }

void Sprite::setPicture(Picture picture) {
  picture_ = std::move(picture);
  changed();
  setSize(picture_.size());
}

void Sprite::setPicture(std::string_view picture) { setPicture(assets().picture(picture)); }

void Sprite::setRegion(Rect region) { setPicture({picture_.texture, region, picture_.name}); }

Pen Sprite::ownPen(Pen pen, Size size) const {
  if (flippedX_) pen.transform = pen.transform * Transform{{-1, 0}, {0, 1}, {size.width, 0}};
  if (flippedY_) pen.transform = pen.transform * Transform{{1, 0}, {0, -1}, {0, size.height}};
  pen.additive = additive_;
  return pen;
}

void Sprite::paint(DrawList& list, const Pen& pen) {
  if (!picture_) return;
  const Pen own = ownPen(pen, picture_.size());
  list.addHidingQuad(own, picture_.texture.get(), {{}, picture_.size()}, picture_.region);
}

NineSlice::NineSlice(std::string_view picture, Rect insets) : Sprite(picture), insets_(insets) {}

void NineSlice::paint(DrawList& list, const Pen& pen) {
  if (!picture() || width() <= 0 || height() <= 0) return;
  const Pen own = ownPen(pen, size());
  const Rect& source = picture().region;
  const Size third = source.size() * (1.f / 3);
  const Rect insets = insets_ == Rect() ? Rect({third.width, third.height}, third) : insets_;
  const auto columns = slices(width(), source.width, insets.x, insets.width);
  for (const Slice& row : slices(height(), source.height, insets.y, insets.height))
    for (const Slice& column : columns)
      list.addHidingQuad(
          own, picture().texture.get(), {column.from, height() - row.from - row.length, column.length, row.length},
          {source.x + column.sourceFrom, source.y + row.sourceFrom, column.sourceLength, row.sourceLength});
}

DigitStrip::DigitStrip(std::string text, std::string_view picture, Size cell, char firstCharacter)
    : picture_(assets().picture(picture)), cell_(cell), firstCharacter_(firstCharacter) {
  setText(std::move(text));
}

void DigitStrip::setText(std::string text) {
  text_ = std::move(text);
  changed();
  setSize(cell_.width * static_cast<float>(text_.size()), cell_.height);
}

void DigitStrip::paint(DrawList& list, const Pen& pen) {
  Point place;
  for (char character : text_) {
    Point offset{(character - firstCharacter_) * cell_.width, 0};
    if (picture_ && offset.x >= 0 && offset.x < picture_.region.width)
      list.addQuad(pen, picture_.texture, {place, cell_}, {picture_.region.origin() + offset, cell_});
    place.x += cell_.width;
  }
}

}  // namespace engine
