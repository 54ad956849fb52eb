// Pixels in memory: RGBA with straight alpha, the top row first.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Base/Geometry.h"

namespace engine {

/// How much work a picture may ask of its decoder. This is the default; the settings may lay another over it.
struct PictureBounds {
  /// The scans of a progressive JPEG: each is a pass over the whole picture, and the encoders' own progressions take
  /// a dozen or two.
  int mostScans = 32;
  /// The longest side that a picture from elsewhere is decoded to: a larger one is scaled down to it as it is decoded.
  int outsideSide = 2048;
  /// The pixels that the pictures from elsewhere hold together once decoded, while they are shown.
  std::int64_t outsideHeld = 32 << 20;
  /// The pixels that the program's own pictures hold decoded together: past them, those drawn longest ago let go of
  /// theirs until they are drawn again.
  std::int64_t ownDecoded = 24 << 20;
};

/// The bounds of this run's pictures, the program's own and those that come from elsewhere.
PictureBounds& pictureBounds();

struct Image {
  int width = 0;
  int height = 0;
  std::vector<Color> pixels;

  Image() = default;
  Image(int width, int height, Color fill = Color::Clear)
      : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

  /// The longest side of a picture that is read at all.
  static constexpr int LONGEST_SIDE = 4096;

  /// Reads PNG or JPEG, recognised by content and read by that format's own decoder. Nothing for anything else,
  /// over `LONGEST_SIDE` pixels a side, a PNG whose chunks are not whole up to its last, or a JPEG of more scans than
  /// `pictureBounds()` allow. A picture longer than `longestSide` is scaled down to it as it is decoded, its shape
  /// kept: no more than that is held of it once decoded.
  static std::optional<Image> decode(std::string_view bytes, int longestSide);
  /// The size that a picture of `size` is decoded to within `longestSide`.
  static Size fitted(Size size, int longestSide);
  /// The size that the header gives, without decoding.
  static std::optional<Size> measure(std::string_view bytes);

  std::string toPng() const;
  std::string toJpeg(int quality = 90) const;
  /// Writes JPEG for the ending ".jpg", else PNG.
  bool save(const std::filesystem::path& file) const;

  /// Row 0 is the top one.
  Color& at(int x, int row) { return pixels[static_cast<std::size_t>(row) * width + x]; }
  Color at(int x, int row) const { return pixels[static_cast<std::size_t>(row) * width + x]; }
};

}  // namespace engine
