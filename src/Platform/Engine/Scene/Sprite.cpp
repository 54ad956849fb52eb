#include "Platform/Engine/Scene/Sprite.h"

#include <array>
#include <cmath>
#include <map>
#include <numbers>

#include "Platform/Engine/Base/Files.h"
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

namespace {

/// Of a fan, the steps round the centre; each triangle spans a run of them of one reach, and at most so many.
constexpr int FAN_STEPS = 360;
constexpr int WIDEST_TRIANGLE = 15;
/// Pixels round those that show that a sampling between pixels may reach, round them and along the rim.
constexpr float FAN_MARGIN = 2;
/// Reaches are rounded up to so many pixels, so that steps of nearly the same reach share a triangle.
constexpr float REACH_ROUNDED = 4;
/// A fan is drawn only where it leaves out at least so much of the picture's box.
constexpr float FAN_PAYS_BELOW = 0.8f;

/// Of the polygon, the part within the box from (0, 0) to `size`.
std::vector<Point> clipped(std::vector<Point> polygon, Size size) {
  const std::array<std::pair<Point, float>, 4> edges = {
      {{{1, 0}, 0}, {{-1, 0}, -size.width}, {{0, 1}, 0}, {{0, -1}, -size.height}}};
  for (const auto& [normal, offset] : edges) {
    std::vector<Point> kept;
    auto inside = [&](Point p) { return normal.x * p.x + normal.y * p.y - offset; };
    for (std::size_t i = 0; i < polygon.size(); ++i) {
      const Point from = polygon[i], to = polygon[(i + 1) % polygon.size()];
      const float a = inside(from), b = inside(to);
      if (a >= 0) kept.push_back(from);
      if ((a >= 0) != (b >= 0)) kept.push_back(from + (to - from) * (a / (a - b)));
    }
    polygon = std::move(kept);
  }
  return polygon;
}

/// The fan of a picture's pixels that may show, in its pixels from the top left; none where it would not pay.
std::vector<Point> fanOf(const Image& image) {
  const float width = static_cast<float>(image.width), height = static_cast<float>(image.height);
  const Point centre(width / 2, height / 2);
  constexpr float STEP = 2 * std::numbers::pi_v<float> / FAN_STEPS;
  std::vector<float> reach(FAN_STEPS, 0);
  auto stepOf = [](float angle) { return static_cast<int>(std::floor(angle / STEP)); };
  // Every pixel that may show, as a disc round its centre as wide as its diagonal and the margin.
  constexpr float REACHED = std::numbers::sqrt2_v<float> / 2 + FAN_MARGIN;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (image.at(x, y).a == 0) continue;
      const Point off = Point(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f) - centre;
      const float distance = std::hypot(off.x, off.y), far = distance + REACHED;
      int first = 0, last = FAN_STEPS - 1;
      if (distance > 2 * REACHED) {
        const float angle = std::atan2(off.y, off.x), spread = std::asin(REACHED / distance);
        first = stepOf(angle - spread), last = stepOf(angle + spread);
      }
      for (int step = first; step <= last; ++step) {
        float& each = reach[static_cast<std::size_t>((step % FAN_STEPS + FAN_STEPS) % FAN_STEPS)];
        each = std::max(each, far);
      }
    }
  }
  std::vector<Point> fan;
  double area = 0;
  for (int step = 0; step < FAN_STEPS;) {
    const float rounded = std::ceil(reach[static_cast<std::size_t>(step)] / REACH_ROUNDED) * REACH_ROUNDED;
    int end = step + 1;
    while (end < FAN_STEPS && end - step < WIDEST_TRIANGLE &&
           std::ceil(reach[static_cast<std::size_t>(end)] / REACH_ROUNDED) * REACH_ROUNDED == rounded)
      ++end;
    if (rounded > 0) {
      // Its straight rim lies outside the arc that it spans.
      const float half = (end - step) * STEP / 2, rim = rounded / std::cos(half);
      const float from = step * STEP, to = end * STEP;
      const std::vector<Point> piece = clipped({centre, centre + Point(std::cos(from), std::sin(from)) * rim,
                                                centre + Point(std::cos(to), std::sin(to)) * rim},
                                               Size(width, height));
      for (std::size_t i = 2; i < piece.size(); ++i) {
        for (const Point corner : {piece[0], piece[i - 1], piece[i]}) fan.push_back(corner);
        const Point a = piece[i - 1] - piece[0], b = piece[i] - piece[0];
        area += std::abs(a.x * b.y - a.y * b.x) / 2;
      }
    }
    step = end;
  }
  if (area >= FAN_PAYS_BELOW * width * height) return {};
  for (Point& corner : fan) corner = {corner.x / width, 1 - corner.y / height};
  return fan;
}

}  // namespace

FanSprite::FanSprite(std::string_view picture) : Sprite(picture) {
  if (!this->picture()) return;
  // Worked out once a run for each picture, from its file.
  static std::map<std::string, std::vector<Point>, std::less<>> fans;
  auto known = fans.find(this->picture().name);
  if (known == fans.end()) {
    const std::optional<Image> image =
        Image::decode(files().read(this->picture().name).value_or(""), Image::LONGEST_SIDE);
    known =
        fans.emplace(this->picture().name, image && Size(image->width, image->height) == this->picture().region.size()
                                               ? fanOf(*image)
                                               : std::vector<Point>())
            .first;
  }
  fan_ = known->second;
}

void FanSprite::paint(DrawList& list, const Pen& pen) {
  if (fan_.empty()) return Sprite::paint(list, pen);
  const Rect& region = picture().region;
  const Size size = picture().size();
  std::vector<Corner> corners;
  corners.reserve(fan_.size());
  for (const Point share : fan_)
    corners.push_back({{share.x * size.width, share.y * size.height},
                       {region.x + share.x * region.width, region.top() - share.y * region.height}});
  list.addTriangles(ownPen(pen, size), picture().texture.get(), corners);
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
