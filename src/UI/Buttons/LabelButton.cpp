/*
 * Puts a skin and a caption into one face and hands that face to a button, which tints and greys
 * it as a whole. Faces come about in two ways: the full styled one takes skin, insets, minimum
 * width and caption offset from the config, while the other stretches a picture from its middle
 * and never goes below the picture's own width. Text links and coin prices do without a
 * ButtonFace: they assemble plain nodes and end in createClickedGrayButtonByNode, so they look the
 * same while disabled.
 */
#include "UI/Buttons/LabelButton.h"

#include "Models/Config/Money.h"
#include "Platform/Engine/Views.h"

using namespace engine;

namespace {

constexpr Color HALF_DARK{127, 127, 127};
constexpr std::uint64_t LARGEST_PLAIN_PRICE = 1'000'000;

// The label starts empty because ButtonFace sets the text afterwards and fits it in the same step.
// The font size matters only to the plain font, the bitmap scale only to a bitmap font.
RefPtr<Label> captionLabel(const ButtonCaption& caption) {
  if (caption.font != LabelButtonBMFontColor::None)
    return place(styledLabel("", config::getBMFontPath(caption.font))).kerning(1).scale(caption.bitmapScale).get();
  auto plain = label("", caption.fontSize);
  plain->setBold(true);
  plain->setOutline(Color::Black.withAlpha(110), 2);
  return plain;
}

// With the system font the style has no say here: the result is the default caption, plain and of
// size 36. Only styledFace then puts in the style's own font size.
ButtonCaption captionOf(LabelButtonStyle style, LabelButtonFontType fontType) {
  if (fontType == LabelButtonFontType::System) return {};
  const LabelButtonTextDefinition text = config::getLabelButtonText(style);
  return {.font = text.bmFontColor, .bitmapScale = text.scale};
}

// The width asked for is a wish: a style with a minimum of 150 turns 120 into 150 and leaves 200
// alone.
RefPtr<Node> createSkin(LabelButtonStyle style, float width) {
  const LabelButtonScale9Definition skin = config::getLabelButtonScale9(style);
  return nineSlice(skin.file, {std::max(skin.minWidth, width), skin.size.height}, skin.capInsets);
}

RefPtr<ButtonFace> styledFace(Node* skin, LabelButtonStyle style, std::string text, LabelButtonFontType fontType,
                              float bitmapScale = 1) {
  ButtonCaption caption = captionOf(style, fontType);
  // The caller's scale multiplies the style's, so 0.8 in the style and 0.5 from the caller give
  // 0.4.
  caption.bitmapScale *= bitmapScale;
  caption.offset.y = config::getLabelButtonScale9(style).labelOffsetY;
  caption.fontSize = config::getLabelButtonText(style).fontSize;
  return create<ButtonFace>(skin, std::move(text), caption);
}

// The face is 4 higher than the text to make room for the underline. A text 30 high gets a face of
// 34 and is centred at 19, so it spans 4 to 34, and the line lies from 3 to 5, just touching its
// lower edge.
RefPtr<TintButton> linkButton(Label* text, Color color, TapHandler onTap) {
  const Size size = text->box().size();
  auto face = group({size.width, size.height + 4});
  place(text).anchor(Anchor::Left).at(0, face->height() / 2 + 2).in(face);
  place(nineSlice("bg/bg_fefeff.png", {size.width, 2})).anchor(Anchor::BottomLeft).at(0, 3).color(color).in(face);
  return LabelButton::createClickedGrayButtonByNode(face, std::move(onTap));
}

}  // namespace

ButtonFace::ButtonFace(Node* skin, std::string text, const ButtonCaption& caption) : Node(skin->size()) {
  setAnchor(Anchor::Center);
  setCascades(true);
  place(skin).anchor(Anchor::Center).centeredIn(this);
  // The skins have a lip along their lower edge, so the middle of their top is a little higher.
  const Point lift{0, height() * 0.03f};
  caption_ = place(captionLabel(caption)).centeredIn(this, caption.offset + lift);
  // Must be read before the first setText, which changes the label's scale. It is the upper limit
  // for all later texts.
  captionScale_ = caption_->scaleX();
  setText(std::move(text));
}

// Leaves a margin of a fifth of the width, but at most 28: a face 212 wide has room for 184, one
// 100 wide for 80. A text 230 wide in the first is scaled to 0.8 or less. The limit is the stored
// scale, not the current one, so a shorter text grows back. The lower bound of 1 keeps an empty
// text from dividing by zero.
void ButtonFace::setText(std::string text) {
  caption_->setText(std::move(text));
  const float room = width() - std::min(28.f, width() / 5);
  caption_->setScale(std::min(captionScale_, room / std::max(1.f, caption_->width())));
}

LabelButton::LabelButton(ButtonFace* face, TapHandler onTap) : TintButton(face, std::move(onTap)), face_(face) {}

LabelButton::LabelButton(LabelButtonStyle style, std::string text, float width, TapHandler onTap,
                         LabelButtonFontType fontType, float bitmapScale)
    : LabelButton(styledFace(createSkin(style, width), style, std::move(text), fontType, bitmapScale),
                  std::move(onTap)) {
  setPressedTint(HALF_DARK);
}

RefPtr<ButtonFace> LabelButton::createButtonSprite(std::string_view image, std::string text, float width,
                                                   const ButtonCaption& caption) {
  auto skin = create<NineSlice>(image);
  // Only one column in the middle is stretched, so both ends keep their shape. A picture 80 wide
  // gives 39.5, floored to 39 so that the column starts on a whole pixel.
  skin->setInsets({std::floor((skin->width() - 1) / 2), 0, 1, skin->height()});
  skin->setSize(std::max(width, skin->width()), skin->height());
  return create<ButtonFace>(skin, std::move(text), caption);
}

// Takes just the picture and the caption's font and scale from the style. Its insets, minimum
// width and caption offset play no part here, so the result can differ from styledFace for the
// same style.
RefPtr<ButtonFace> LabelButton::createButtonSprite(LabelButtonStyle style, std::string text, float width,
                                                   LabelButtonFontType fontType) {
  return createButtonSprite(config::getLabelButtonScale9(style).file, std::move(text), width,
                            captionOf(style, fontType));
}

RefPtr<LabelButton> LabelButton::createDisabledButton(LabelButtonStyle style, std::string text, float width,
                                                      TapHandler onTap, LabelButtonFontType fontType) {
  return create<LabelButton>(createButtonSprite(style, std::move(text), width, fontType), std::move(onTap));
}

RefPtr<LabelButton> LabelButton::createDisabledButton(std::string_view image, std::string text, float width,
                                                      TapHandler onTap, const ButtonCaption& caption) {
  return create<LabelButton>(createButtonSprite(image, std::move(text), width, caption), std::move(onTap));
}

RefPtr<MenuItemSpriteHold> LabelButton::createDisabledButtonWithHoldTouch(std::string_view image, std::string text,
                                                                          float width, TapHandler onPress,
                                                                          TapHandler onRelease,
                                                                          const ButtonCaption& caption,
                                                                          bool darkDisabled) {
  auto button = create<MenuItemSpriteHold>(createButtonSprite(image, std::move(text), width, caption),
                                           std::move(onPress), std::move(onRelease));
  if (darkDisabled) button->setDisabledLook(Look::Dark);
  return button;
}

RefPtr<LabelButton> LabelButton::createNestImgBtn(LabelButtonStyle style, std::string text, float width,
                                                  TapHandler onTap, LabelButtonFontType fontType,
                                                  std::string_view nestImage, Point nestPosition, float nestScale) {
  auto skin = createSkin(style, width);
  // The frame is 19 wider than the skin, which leaves 10 free at the left and 9 at the right.
  // Since the frame is passed on as the skin, the caption is centred on the frame and fitted to
  // its width, and the nested picture's position counts from the frame's corner.
  auto frame = nineSlice("bg/bg_editarea.png", {skin->width() + 19, skin->height()});
  place(skin).anchor(Anchor::BottomLeft).at(10, 0).in(frame);
  place(sprite(nestImage)).at(nestPosition).scale(nestScale).in(frame);
  auto button = create<LabelButton>(styledFace(frame, style, std::move(text), fontType), std::move(onTap));
  button->setPressedTint(HALF_DARK);
  return button;
}

RefPtr<TintButton> LabelButton::createClickedGrayButton(std::string_view image, TapHandler onTap, bool enlarge) {
  return createClickedGrayButtonByNode(sprite(image), std::move(onTap), enlarge);
}

RefPtr<TintButton> LabelButton::createClickedGrayButtonByNode(Node* face, TapHandler onTap, bool enlarge) {
  auto button = create<TintButton>(face, std::move(onTap), enlarge ? Size(30, 30) : Size());
  button->setDisabledLook(Look::Normal);
  return button;
}

RefPtr<TintButton> LabelButton::createLabelButton(std::string text, TapHandler onTap, Color color, float fontSize,
                                                  bool italic, bool bold) {
  auto words = label(std::move(text), fontSize, color);
  words->setSkew(italic ? 8 : 0);
  words->setBold(bold);
  return linkButton(words, color, std::move(onTap));
}

RefPtr<TintButton> LabelButton::createBMLabelButton(std::string text, TapHandler onTap, std::string_view fontFile,
                                                    float scale) {
  return linkButton(place(styledLabel(std::move(text), fontFile)).scale(scale), Color::White, std::move(onTap));
}

RefPtr<TintButton> LabelButton::createCoinPriceButton(std::string_view image, Rect capInsets, float width,
                                                      std::uint64_t price, std::string_view fontFile, TapHandler onTap,
                                                      float labelScale) {
  auto skin = create<NineSlice>(image, capInsets);
  skin->setSize(width, skin->height());
  const float middle = skin->height() * 0.53f;
  Sprite* coin = place(sprite("icon/icon_coin_new.png")).anchor(Anchor::Left).at(16, middle).in(skin);
  auto amount =
      styledLabel(price > LARGEST_PLAIN_PRICE ? config::getCalculateMoney(price) : std::to_string(price), fontFile);
  amount->setKerning(1);
  // The amount is centred in what the coin leaves free and shrinks to fit, with labelScale as its
  // upper limit. If the coin ends at 56 in a skin 200 wide, the room is 122 and the centre 119, so
  // the amount ends at 180 at the latest. One 244 wide is scaled to 0.5.
  const float left = coin->box().right(), room = width - left - 22;
  place(amount).scale(std::min(labelScale, room / amount->width())).at(left + 2 + room / 2, middle).in(skin);
  return createClickedGrayButtonByNode(skin, std::move(onTap));
}
