/*
 * Maps a button style to its picture and its text settings, and a font colour to a bitmap font
 * file. Both lookups use the enumerator's number as an index into a constant table, so the tables
 * and the enums in the header must keep the same order. A caller takes the picture and the text by
 * style, and passes the colour found in the text on to getBMFontPath.
 */
#include "Models/Config/ButtonStyles.h"

#include "Records/Names.h"

namespace config {
namespace {

using enum LabelButtonBMFontColor;

// One row of the table, filled by position: file, size, cap insets, label offset and minimum
// width, then font size, font colour and scale. The first row reads as a picture of 186 by 98
// whose stretching part is one pixel wide at 93, so both ends keep their shape when the button
// grows wider. The rows leave out font name and text colour, which take the defaults of the
// header.
struct Style {
  LabelButtonScale9Definition picture;
  LabelButtonTextDefinition text;
};

// In the order of LabelButtonStyle.
constexpr std::array<Style, 27> styles{{
    {{"common/btn_yellow_m.png", {186, 98}, {93, 0, 1, 98}, 1, 186}, {44, Yellow, 1}},
    {{"button/btn_yellow_deep.png", {41, 80}, {17, 0, 1, 80}, -3, 41}, {36, Yellow, 0.85f}},
    {{"common/btn_yellow_xs.png", {145, 80}, {72, 0, 1, 80}, -1, 145}, {36, Yellow, 1}},
    {{"common/btn_green_s.png", {147, 77}, {73, 0, 1, 77}, 0, 147}, {36, Green, 0.8f}},
    {{"common/btn_green_ls.png", {164, 88}, {76, 0, 1, 88}, 1, 164}, {40, Green, 0.85f}},
    {{"common/btn_green_m.png", {186, 98}, {93, 0, 1, 98}, 1, 186}, {44, Green, 1}},
    {{"common/btn_green_xs.png", {145, 80}, {72, 0, 1, 80}, -1, 145}, {36, Green, 1}},
    {{"button/btn_green_deep.png", {41, 80}, {17, 0, 7, 80}, -3, 41}, {36, Green, 0.85f}},
    {{"common/btn_blue_s.png", {147, 77}, {73, 0, 1, 77}, 0, 147}, {36, Blue, 0.8f}},
    {{"common/btn_blue_m.png", {186, 98}, {93, 0, 1, 98}, 1, 98}, {44, Blue, 1}},
    {{"button/btn_user_green.png", {37, 62}, {16, 19, 1, 1}, 0, 62}, {32, Green, 0.8f}},
    {{"match/btn_match_green_middle.png", {295, 85}, {140, 20, 1, 1}, 0, 240}, {44, Green, 1}},
    {{"match/btn_match_yellow_middle.png", {295, 85}, {140, 20, 1, 1}, 0, 240}, {44, Yellow, 1}},
    {{"match/btn_match_red_big.png", {453, 99}, {140, 20, 1, 1}, 0, 340}, {44, Yellow, 1}},
    {{"common/btn_yellow_l.png", {253, 97}, {120, 0, 1, 97}, 3, 253}, {40, Yellow, 1}},
    {{"common/btn_yellow_m_new.png", {176, 92}, {90, 0, 1, 92}, 0, 92}, {44, Yellow5, 1}},
    {{"common/btn_green_m_new.png", {176, 92}, {90, 0, 1, 92}, 0, 92}, {44, Green6, 1}},
    {{"common/btn_yellow_l_new.png", {151, 77}, {75, 0, 1, 77}, -1, 77}, {44, Yellow5, 0.85f}},
    {{"common/btn_blue_l_new.png", {151, 77}, {75, 0, 1, 77}, -1, 151}, {44, Blue26, 0.85f}},
    {{"common/btn_green_l_new.png", {151, 77}, {75, 0, 1, 77}, -1, 77}, {44, Green6, 0.85f}},
    {{"common/btn_blue_m_new.png", {176, 94}, {88, 0, 1, 94}, -1, 176}, {44, Blue26, 1}},
    {{"button/btn_yellow_l_2.png", {47, 78}, {23, 39, 1, 1}, -1, 47}, {34, Yellow30, 1}},
    {{"button/btn_green_l_2.png", {47, 78}, {23, 39, 1, 1}, -1, 47}, {34, Green29, 1}},
    {{"common/btn_yellow_xl.png", {245, 93}, {110, 0, 1, 93}, 0, 245}, {34, Yellow5, 0.85f}},
    {{"common/btn_purple_xl.png", {245, 93}, {110, 0, 1, 93}, 0, 245}, {34, Purple23, 0.85f}},
    {{"button/btn_yellow_m_2.png", {39, 68}, {20, 34, 1, 1}, 0, 39}, {34, Yellow30, 0.7f}},
    {{"common/btn_green_39_68.png", {39, 68}, {17, 30, 1, 1}, 0, 39}, {34, Green6, 0.85f}},
}};

// Indexed by LabelButtonBMFontColor, counting from Yellow as 0. The numbers in the file names are
// not the index: Blue26 has the value 5 and finds the sixth entry, fnt_blue_26.
constexpr std::array LabelButtonFont{"txt/txt_btn_yellow.fnt", "txt/txt_btn_green.fnt", "txt/txt_btn_blue.fnt",
                                     "txt/fnt_yellow_5.fnt",   "txt/fnt_green_6.fnt",   "txt/fnt_blue_26.fnt",
                                     "txt/fnt_green_29.fnt",   "txt/fnt_yellow_30.fnt", "txt/fnt_purple_23.fnt"};

}  // namespace

// GreenDeep is 7 and so takes the eighth row, btn_green_deep. A style without a row makes `at`
// throw std::out_of_range instead of reading past the table.
LabelButtonScale9Definition getLabelButtonScale9(LabelButtonStyle style) {
  return styles.at(static_cast<int>(style)).picture;
}

// Reads the same row as getLabelButtonScale9, so picture and text of a style belong together.
LabelButtonTextDefinition getLabelButtonText(LabelButtonStyle style) { return styles.at(static_cast<int>(style)).text; }

// None is passed on as -1, so what it yields is up to game::nameAt.
std::string getBMFontPath(LabelButtonBMFontColor color) {
  return game::nameAt(LabelButtonFont, static_cast<int>(color));
}

}  // namespace config
