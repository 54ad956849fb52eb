// Buttons with a caption. The usual one is
//
//   place(LabelButton::createDisabledButton(LabelButtonStyle::YellowMNew, "确 定", 212, [this] { confirm(); }))
//       .at(386, 127).inMenuOf(container());
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Models/Config/ButtonStyles.h"
#include "Platform/Engine/Text/Label.h"
#include "UI/Buttons/MenuItemSpriteHold.h"

enum class LabelButtonFontType { System = 0, Bitmap = 1 };

/// How a caption is drawn on a picture that no style names.
struct ButtonCaption {
  /// `None` is the plain font.
  LabelButtonBMFontColor font = LabelButtonBMFontColor::None;
  float bitmapScale = 1;
  engine::Point offset;
  /// Of the plain font.
  float fontSize = 36;
};

/// A skin with its caption, which shrinks where it would not fit.
class ButtonFace : public engine::Node {
 public:
  ButtonFace(engine::Node* skin, std::string text, const ButtonCaption& caption);

  engine::Label* caption() const { return caption_; }
  void setText(std::string text);

 private:
  engine::Label* caption_;
  float captionScale_;
};

class LabelButton : public TintButton {
 public:
  using TapHandler = engine::TapHandler;
  using enum LabelButtonFontType;

  /// A style with all its settings: at least its minimum width, and darker than the others when pressed.
  LabelButton(LabelButtonStyle style, std::string text, float width, TapHandler onTap,
              LabelButtonFontType fontType = Bitmap, float bitmapScale = 1);
  LabelButton(ButtonFace* face, TapHandler onTap);

  void setLabelString(std::string text) { face_->setText(std::move(text)); }
  engine::Label* getButtonLabel() const { return face_->caption(); }

  /// The usual button, which starts enabled and is never narrower than its picture.
  static RefPtr<LabelButton> createDisabledButton(LabelButtonStyle style, std::string text, float width,
                                                  TapHandler onTap, LabelButtonFontType fontType = Bitmap);
  static RefPtr<LabelButton> createDisabledButton(std::string_view image, std::string text, float width,
                                                  TapHandler onTap, const ButtonCaption& caption = {});
  static RefPtr<MenuItemSpriteHold> createDisabledButtonWithHoldTouch(std::string_view image, std::string text,
                                                                      float width, TapHandler onPress,
                                                                      TapHandler onRelease,
                                                                      const ButtonCaption& caption = {},
                                                                      bool darkDisabled = false);
  /// A style's skin in a frame, with a picture beside the caption.
  static RefPtr<LabelButton> createNestImgBtn(LabelButtonStyle style, std::string text, float width, TapHandler onTap,
                                              LabelButtonFontType fontType, std::string_view nestImage,
                                              engine::Point nestPosition, float nestScale = 1);

  // These look the same while disabled. `enlarge` widens the touch area by 15 all round.
  static RefPtr<TintButton> createClickedGrayButton(std::string_view image, TapHandler onTap, bool enlarge = false);
  static RefPtr<TintButton> createClickedGrayButtonByNode(Node* face, TapHandler onTap, bool enlarge = false);
  /// An underlined text, like a link.
  static RefPtr<TintButton> createLabelButton(std::string text, TapHandler onTap, engine::Color color, float fontSize,
                                              bool italic = false, bool bold = false);
  static RefPtr<TintButton> createBMLabelButton(std::string text, TapHandler onTap, std::string_view fontFile,
                                                float scale = 1);
  static RefPtr<TintButton> createCoinPriceButton(std::string_view image, engine::Rect capInsets, float width,
                                                  std::uint64_t price, std::string_view fontFile, TapHandler onTap,
                                                  float labelScale = 1);

  // The usual button's face alone.
  static RefPtr<ButtonFace> createButtonSprite(LabelButtonStyle style, std::string text, float width,
                                               LabelButtonFontType fontType = Bitmap);
  static RefPtr<ButtonFace> createButtonSprite(std::string_view image, std::string text, float width,
                                               const ButtonCaption& caption = {});

 private:
  ButtonFace* face_;
};
