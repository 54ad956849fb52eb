// Nodes that many views make, beyond the engine's own `sprite`, `label` and `nineSlice`, and the wrapping and
// shortening of the texts that they show.
#pragma once

#include "Platform/Engine/Scene/DrawNode.h"
#include "Platform/Engine/Views.h"

namespace util {

/// White, with its lines centred.
RefPtr<engine::Label> GetLabel(float fontSize, std::string text);
/// Filled, from the node's origin; a negative width or height goes the other way.
RefPtr<engine::DrawNode> GetRoundRect(float width, float height, float radius, engine::Color color);
/// Plays "<prefix><first>.png" and the following pictures once, and stays on the last.
engine::Action GetAnimationFromFile(std::string_view prefix, int count, float delay, int first = 0);
/// A picture stretched over the whole screen.
RefPtr<engine::Sprite> fullScreenSprite(std::string_view picture);

/// A line is closed only once it is wider than `width`, so it may be one character too wide.
std::vector<std::string> getCertainWidthTexts(const std::string& text, int width, float fontSize);
/// When the text, now `currentWidth` wide, exceeds `maxWidth`: its first line and "..".
std::string getMaxLengthString(const std::string& text, float maxWidth, float currentWidth, float fontSize);
/// The mark that ends a text cut short.
inline constexpr char CUT_MARK[] = "..";
/// The text whole when it fits `width`, else as much of it as fits there together with the mark.
std::string fitWidth(const std::string& text, float width, float fontSize);
/// As much of the text as fits `width` together with the mark, and the mark: for a text that goes on elsewhere.
std::string endWithCutMark(const std::string& text, float width, float fontSize);
/// Squeezes a node across so that it is at most `width` wide, keeping its height: for a figure that must be told whole
/// in a place of its own. One that fits is drawn as it is.
void squeezeInto(engine::Node* node, float width);
/// Closing punctuation never starts a line: it stays at the end of the line before, a little past the width.
void keepClosingMarksBehind(std::vector<std::string>& lines);
/// A last line of one or two characters takes more with it: the text from a pause in the second half of the line
/// before (after a comma or a full stop), or else the characters that make it three. No line grows wider.
void keepLastLineCompany(std::vector<std::string>& lines);

/// The QR code of `text` with the game's icon in its middle; null when the text is empty or too long.
RefPtr<engine::Node> GetQRNodeWithIcon(std::string_view text);

}  // namespace util
