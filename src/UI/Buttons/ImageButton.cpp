/*
 * Makes a sprite the face of a tinted button. The face is therefore known to be a sprite, and the
 * casts below rely on that.
 */
#include "UI/Buttons/ImageButton.h"

#include "Platform/Engine/Views.h"

using namespace engine;

ImageButton::ImageButton(std::string_view image, TapHandler onTap, int extraWidth, int extraHeight)
    : TintButton(sprite(image), std::move(onTap), {extraWidth, extraHeight}) {}

RefPtr<ImageButton> ImageButton::createWithFlip(std::string_view image, TapHandler onTap, int extraWidth,
                                                int extraHeight, bool flipX, bool flipY) {
  auto button = create<ImageButton>(image, std::move(onTap), extraWidth, extraHeight);
  // Only the picture is mirrored; the button round it keeps its place and touch area.
  place(static_cast<Sprite*>(button->face())).flippedX(flipX).flippedY(flipY);
  return button;
}

void ImageButton::setImage(std::string_view image) { static_cast<Sprite*>(face())->setPicture(image); }
