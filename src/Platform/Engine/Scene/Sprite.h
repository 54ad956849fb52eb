// Nodes that show a picture: as it is, or stretched by nine slices.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "Platform/Engine/Graphics/Texture.h"
#include "Platform/Engine/Scene/Node.h"

namespace engine {

/// Anchored at its centre and as large as its picture. Setting another size does not stretch it.
class Sprite : public Node {
 public:
  /// Empty.
  explicit Sprite(Size size = {});
  /// A file's path or a sheet frame's name. A missing picture gives an empty sprite.
  explicit Sprite(std::string_view picture);
  explicit Sprite(Picture picture);

  const Picture& picture() const { return picture_; }
  /// Takes the new picture's size.
  void setPicture(Picture picture);
  void setPicture(std::string_view picture);
  /// Shows only a part of the picture's texture, given from its top left, and takes that size.
  void setRegion(Rect region);
  void setFlippedX(bool flipped) { changeTo(flippedX_, flipped); }
  void setFlippedY(bool flipped) { changeTo(flippedY_, flipped); }
  /// Adds its light to what lies below.
  void setAdditive(bool additive) { changeTo(additive_, additive); }

  std::string shownPicture() const override { return picture_.name; }

 protected:
  void paint(DrawList& list, const Pen& pen) override;
  /// The pen with this sprite's flips, inside a box of `size`, and its blending.
  Pen ownPen(Pen pen, Size size) const;

 private:
  Picture picture_;
  bool flippedX_ = false;
  bool flippedY_ = false;
  bool additive_ = false;
};

/// A sprite of a picture that is clear but round its centre, in rays or a glow: it draws a fan of triangles round the
/// centre that holds every pixel of it that may show, however it is sampled at full size, rather than its whole box, so
/// that turned it costs the pixels that it shows and not its box's. A picture that shows in most of its box is drawn
/// as any sprite's.
class FanSprite : public Sprite {
 public:
  explicit FanSprite(std::string_view picture);

  /// The corners of the fan's triangles, three by three, in fractions of the picture from its bottom left: none where
  /// it is drawn as any sprite.
  const std::vector<Point>& fan() const { return fan_; }

 protected:
  void paint(DrawList& list, const Pen& pen) override;

 private:
  std::vector<Point> fan_;
};

/// Fills its size with a picture whose corners keep theirs; they shrink only where they do not fit.
class NineSlice : public Sprite {
 public:
  NineSlice() = default;
  /// `insets` is the part that stretches, from the picture's top left. All zero is the middle third.
  explicit NineSlice(std::string_view picture, Rect insets = {});

  void setInsets(Rect insets) { changeTo(insets_, insets); }

 protected:
  void paint(DrawList& list, const Pen& pen) override;

 private:
  Rect insets_;
};

/// A text drawn from one picture that holds a row of characters of equal width.
class DigitStrip : public Node {
 public:
  DigitStrip(std::string text, std::string_view picture, Size cell, char firstCharacter = '0');

  void setText(std::string text);
  std::string shownText() const override { return text_; }

 protected:
  void paint(DrawList& list, const Pen& pen) override;

 private:
  std::string text_;
  Picture picture_;
  Size cell_;
  char firstCharacter_;
};

}  // namespace engine
