// Pixels in memory: RGBA with straight alpha, the top row first.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Base/Geometry.h"

namespace engine {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<Color> pixels;

  Image() = default;
  Image(int width, int height, Color fill = Color::Clear)
      : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

  /// Reads PNG or JPEG, recognised by content. Nothing for anything else, or over 4096 pixels a side.
  static std::optional<Image> decode(std::string_view bytes);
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
