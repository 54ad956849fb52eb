// A button that is one picture.
#pragma once

#include <string_view>

#include "UI/Buttons/TintButton.h"

class ImageButton : public TintButton {
 public:
  /// The extra width and height enlarge the touch area round the picture.
  ImageButton(std::string_view image, engine::TapHandler onTap, int extraWidth = 0, int extraHeight = 0);

  static RefPtr<ImageButton> createWithFlip(std::string_view image, engine::TapHandler onTap, int extraWidth,
                                            int extraHeight, bool flipX, bool flipY);

  /// Keeps the touch area.
  void setImage(std::string_view image);
};
