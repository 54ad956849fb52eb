// How the layouts, all written for 1280 × 720, fit the device's screen.
#pragma once

#include "Platform/Engine/Base/Geometry.h"

namespace util {

struct WindowUtil {
  static constexpr engine::Size sizeDesign{1280, 720};
  /// On screens wider than this the usable area is a centred band of this ratio.
  static constexpr float normalRatioAdp = 1.9512196f;

  /// For the director's surface.
  WindowUtil();
  explicit WindowUtil(engine::Size size);

  engine::Size sizeDevice;
  float width;
  float height;
  engine::Point center;

  float scaleX;
  float scaleY;
  /// The smaller of the two: the scale of most things.
  float scaleFit;
  /// The same for artwork drawn for a width of 1334.
  float scaleFitPrevious;
  float ratioY;

  /// The left and right edges of the usable area, and the horizontal scale inside it.
  float zeroXAdp;
  float deviceWAdp;
  float scaleXAdp;
};

}  // namespace util

/// The screen of this run: `device().scaleY`, `device().center`.
const util::WindowUtil& device();
inline float fitScale() { return device().scaleFit; }
