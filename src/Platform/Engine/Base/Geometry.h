// Points, sizes, boxes and colours. The origin is at the bottom left and y goes up.
#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>

namespace engine {

/// Layout code mixes integers, floats and doubles; the types below take any of them.
template <class T>
concept Number = std::integral<T> || std::floating_point<T>;

struct Point {
  float x = 0;
  float y = 0;

  constexpr Point() = default;
  constexpr Point(Number auto x, Number auto y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

  constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
  constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
  constexpr Point operator-() const { return {-x, -y}; }
  constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Point operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Point& operator+=(Point other) { return *this = *this + other; }
  constexpr Point& operator-=(Point other) { return *this = *this - other; }
  constexpr bool operator==(const Point&) const = default;
  float length() const { return std::hypot(x, y); }
};

struct Size {
  float width = 0;
  float height = 0;

  constexpr Size() = default;
  constexpr Size(Number auto width, Number auto height)
      : width(static_cast<float>(width)), height(static_cast<float>(height)) {}

  constexpr Point center() const { return {width / 2, height / 2}; }
  constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
  constexpr bool operator==(const Size&) const = default;
};

struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  constexpr Rect() = default;
  constexpr Rect(Point origin, Size size) : x(origin.x), y(origin.y), width(size.width), height(size.height) {}
  constexpr Rect(Number auto x, Number auto y, Number auto width, Number auto height)
      : Rect(Point(x, y), Size(width, height)) {}

  constexpr Point origin() const { return {x, y}; }
  constexpr Size size() const { return {width, height}; }
  constexpr float right() const { return x + width; }
  constexpr float top() const { return y + height; }
  constexpr Point center() const { return {x + width / 2, y + height / 2}; }
  constexpr bool contains(Point point) const {
    return point.x >= x && point.x <= right() && point.y >= y && point.y <= top();
  }
  constexpr bool intersects(const Rect& other) const {
    return x <= other.right() && other.x <= right() && y <= other.top() && other.y <= top();
  }
  /// The part that lies in both; it may be empty.
  constexpr Rect overlap(const Rect& other) const {
    Point from{std::max(x, other.x), std::max(y, other.y)};
    return {from,
            {std::max(0.f, std::min(right(), other.right()) - from.x),
             std::max(0.f, std::min(top(), other.top()) - from.y)}};
  }
  constexpr bool operator==(const Rect&) const = default;
};

/// Of `box`, what lies around `hole`, a part of it: the bands below and above the hole, as wide as the box, and the
/// pieces to its sides, each given to `add` unless it is empty.
template <class Add>
constexpr void forEachAround(const Rect& box, const Rect& hole, const Add& add) {
  for (const Rect& piece :
       {Rect(box.x, box.y, box.width, hole.y - box.y), Rect(box.x, hole.top(), box.width, box.top() - hole.top()),
        Rect(box.x, hole.y, hole.x - box.x, hole.height),
        Rect(hole.right(), hole.y, box.right() - hole.right(), hole.height)})
    if (piece.width > 0 && piece.height > 0) add(piece);
}

/// The point of a node's box that stands at its position, in fractions of its size.
namespace Anchor {
inline constexpr Point BottomLeft{0, 0}, Bottom{0.5, 0}, BottomRight{1, 0};
inline constexpr Point Left{0, 0.5}, Center{0.5, 0.5}, Right{1, 0.5};
inline constexpr Point TopLeft{0, 1}, Top{0.5, 1}, TopRight{1, 1};
}  // namespace Anchor

struct Color {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;

  constexpr Color() = default;
  constexpr Color(int r, int g, int b, int a = 255) : r(r), g(g), b(b), a(a) {}
  /// From 0xRRGGBB.
  static constexpr Color hex(std::uint32_t rgb) { return Color(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255); }
  constexpr Color withAlpha(int alpha) const { return {r, g, b, alpha}; }
  constexpr bool operator==(const Color&) const = default;

  static const Color White, Black, Clear, Red, Green, Blue, Yellow, Grey;
};

inline constexpr Color Color::White{255, 255, 255}, Color::Black{0, 0, 0}, Color::Clear{0, 0, 0, 0};
inline constexpr Color Color::Red{255, 0, 0}, Color::Green{0, 255, 0}, Color::Blue{0, 0, 255};
inline constexpr Color Color::Yellow{255, 255, 0}, Color::Grey{166, 166, 166};

}  // namespace engine
