// The looks of the labelled buttons.
#pragma once

#include <string>

#include "Platform/Engine/Base/Geometry.h"

// The values are row numbers of the table in the source file. A new style goes at the end,
// together with a row there and a larger array size.
enum class LabelButtonStyle {
  YellowM = 0,
  YellowDeep = 1,
  YellowXS = 2,
  GreenS = 3,
  GreenLS = 4,
  GreenM = 5,
  GreenXS = 6,
  GreenDeep = 7,
  BlueS = 8,
  BlueM = 9,
  UserGreen = 10,
  MatchGreen = 11,
  MatchYellow = 12,
  MatchRed = 13,
  YellowL = 14,
  YellowMNew = 15,
  GreenMNew = 16,
  YellowLNew = 17,
  BlueLNew = 18,
  GreenLNew = 19,
  BlueMNew = 20,
  YellowL2 = 21,
  GreenL2 = 22,
  YellowXL = 23,
  PurpleXL = 24,
  YellowM2 = 25,
  GreenSlim = 26,
};

// None is -1 so that Yellow, the first real colour, is 0 and matches the first font.
enum class LabelButtonBMFontColor {
  None = -1,
  Yellow,
  Green,
  Blue,
  Yellow5,
  Green6,
  Blue26,
  Green29,
  Yellow30,
  Purple23
};

// The table fills the fields by position, so their order must not change.
struct LabelButtonScale9Definition {
  const char* file = "";
  engine::Size size;
  engine::Rect capInsets;
  float labelOffsetY = 0;
  // Can be smaller than the picture: MatchRed has 340 for a width of 453.
  float minWidth = 0;
};

// Filled by position as well; trailing fields may be left out.
struct LabelButtonTextDefinition {
  float fontSize = 0;
  LabelButtonBMFontColor bmFontColor = LabelButtonBMFontColor::None;
  float scale = 1;
  const char* fontName = "黑体";
  engine::Color color;
};

namespace config {

LabelButtonScale9Definition getLabelButtonScale9(LabelButtonStyle style);
LabelButtonTextDefinition getLabelButtonText(LabelButtonStyle style);
std::string getBMFontPath(LabelButtonBMFontColor color);

}  // namespace config
