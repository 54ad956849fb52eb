/*
 * Builds ready-made nodes and fits texts to a width. The text helpers measure with Label::measure
 * and split by UTF-8 character, so that no character is cut in half. The two line helpers change a
 * list of lines that is already wrapped.
 */
#include "Core/View/NodeFactories.h"

#include <fmt/format.h>

#include <numbers>

#include "Core/Util/CharsetUtil.h"
#include "Core/Util/QREncode.h"
#include "Core/View/WindowUtil.h"

using namespace engine;

namespace util {
namespace {

constexpr int QR_MODULE = 5;

/// The symbol on a white ground, with a quiet zone of one module.
RefPtr<DrawNode> drawSymbol(const CQR_Encode& symbol) {
  // The two extra modules are the quiet zone on both sides: 21 modules give 5 * 23 = 115.
  const int side = QR_MODULE * (symbol.size() + 2);
  auto drawing = create<DrawNode>();
  drawing->setSize(side, side);
  drawing->fillRect({0, 0, side, side}, Color::White);
  for (int y = 0; y < symbol.size(); ++y) {
    for (int x = 0; x < symbol.size(); ++x) {
      // Rows count downwards but y grows upwards, so the row is flipped: of 21 rows, row 0 lies at
      // y 105 and row 20 at y 5.
      const Rect module(QR_MODULE * (x + 1), QR_MODULE * (symbol.size() - y), QR_MODULE, QR_MODULE);
      if (symbol.isDark(x, y)) drawing->fillRect(module, Color::Black);
    }
  }
  return drawing;
}

}  // namespace

RefPtr<Label> GetLabel(float fontSize, std::string text) {
  auto made = label(std::move(text), fontSize);
  made->setAlignment(Align::Center);
  return made;
}

RefPtr<DrawNode> GetRoundRect(float width, float height, float radius, Color color) {
  constexpr int STEPS_PER_CORNER = 20;
  const Point middle(width / 2, height / 2);
  // Limits the radius to half the shorter side, so that the corners cannot overlap: 100 by 40 with
  // radius 30 gets 20. The middle is negative for a negative size, hence the absolute values.
  radius = std::min({radius, std::abs(middle.x), std::abs(middle.y)});
  const Point reach(std::abs(middle.x) - radius, std::abs(middle.y) - radius);
  // The centres of the corner arcs relative to the middle, in the order in which the angle below
  // passes through the quadrants.
  const Point corners[] = {reach, {-reach.x, reach.y}, -reach, {reach.x, -reach.y}};

  std::vector<Point> outline;
  for (int corner = 0; corner < 4; ++corner) {
    // Both ends of each quarter circle are included; the straight edges arise between the last
    // point of one corner and the first of the next.
    for (int step = 0; step <= STEPS_PER_CORNER; ++step) {
      // The 1.0 keeps the division from being done in integers. Corner 1 at step 10 gives 1.5
      // quarter turns, or 135 degrees.
      const double angle = (corner + 1.0 * step / STEPS_PER_CORNER) * std::numbers::pi / 2;
      outline.push_back(middle + corners[corner] + Point(std::cos(angle), std::sin(angle)) * radius);
    }
  }
  auto drawing = create<DrawNode>();
  drawing->fillPolygon(outline, color);
  return drawing;
}

Action GetAnimationFromFile(std::string_view prefix, int count, float delay, int first) {
  std::vector<std::string> pictures;
  for (int i = first; i < first + count; ++i) pictures.push_back(fmt::format("{}{}.png", prefix, i));
  return act::frames(std::move(pictures), delay);
}

RefPtr<Sprite> fullScreenSprite(std::string_view picture) {
  return place(sprite(picture)).anchor(Anchor::BottomLeft).scale(device().scaleX, device().scaleY).get();
}

std::vector<std::string> getCertainWidthTexts(const std::string& text, int width, float fontSize) {
  if (fontSize <= 0) return {text};
  // Starting with one empty line keeps back() valid and gives an empty text one empty line.
  std::vector<std::string> lines(1);
  for (const std::string& character : CharsetUtil::getUTF8CharVector(text)) {
    // Measures before the character is added, which is why a line can end up one character past
    // the width.
    if (Label::measure(lines.back(), fontSize) > width) lines.emplace_back();
    lines.back() += character;
  }
  return lines;
}

std::string getMaxLengthString(const std::string& text, float maxWidth, float currentWidth, float fontSize) {
  if (currentWidth <= maxWidth) return text;
  const std::string line = getCertainWidthTexts(text, static_cast<int>(maxWidth), fontSize).front();
  // If the whole text landed in the first line, nothing was cut and no mark is due.
  return line == text ? text : line + CUT_MARK;
}

std::string fitWidth(const std::string& text, float width, float fontSize) {
  return Label::measure(text, fontSize) <= width ? text : endWithCutMark(text, width, fontSize);
}

void squeezeInto(engine::Node* node, float width) {
  // Sets the scale afresh, so a node squeezed earlier returns to 1 once it fits. A width of 0 or
  // less also gives 1.
  node->setScaleX(node->width() > width && width > 0 ? width / node->width() : 1);
}

std::string endWithCutMark(const std::string& text, float width, float fontSize) {
  const std::vector<std::string> characters = CharsetUtil::getUTF8CharVector(text);
  std::string cut = text;
  for (auto last = characters.rbegin(); last != characters.rend(); ++last) {
    if (Label::measure(cut + CUT_MARK, fontSize) <= width) break;
    // Removes all the bytes of the last character at once. If not even the mark fits, the loop
    // uses up the text and the mark alone is returned.
    cut.resize(cut.size() - last->size());
  }
  return cut + CUT_MARK;
}

void keepClosingMarksBehind(std::vector<std::string>& lines) {
  static const std::vector<std::string> CLOSING = {"，", "。", "、", "！", "？", "：", "；", "）", "》", "」", "”"};
  for (std::size_t i = 1; i < lines.size(); ++i) {
    for (const std::string& mark : CLOSING) {
      if (!lines[i].starts_with(mark)) continue;
      lines[i - 1] += mark;
      lines[i].erase(0, mark.size());
      break;
    }
  }
  // A line that held nothing but the mark is now empty and goes, as does any line that was empty
  // before.
  std::erase(lines, "");
}

void keepLastLineCompany(std::vector<std::string>& lines) {
  static const std::vector<std::string> CLOSING = {"，", "。", "、", "！", "？", "：", "；", "）", "》", "」", "”"};
  static const std::vector<std::string> PAUSES = {"，", "。", "！", "？", "；"};
  constexpr std::size_t FEWEST = 3;
  if (lines.size() < 2) return;
  std::vector<std::string> last = CharsetUtil::getUTF8CharVector(lines.back());
  std::vector<std::string> before = CharsetUtil::getUTF8CharVector(lines[lines.size() - 2]);
  // The line before needs at least six characters, so that it can give some away and still keep a
  // fair length.
  if (last.size() >= FEWEST || before.size() < 2 * FEWEST) return;
  const auto isOneOf = [](const std::vector<std::string>& marks, const std::string& character) {
    return std::ranges::find(marks, character) != marks.end();
  };
  // Where the line before breaks: after its last pause in its second half, or so as to leave the last line three.
  std::size_t cut = before.size() - (FEWEST - last.size());
  // Searches backwards from the last character but one, since a pause at the very end would move
  // nothing. Of 10 characters it looks at indexes 8 to 5; a comma at 6 sets cut to 7 and moves
  // three characters.
  for (std::size_t i = before.size() - 1; i-- > before.size() / 2;) {
    if (isOneOf(PAUSES, before[i])) {
      cut = i + 1;
      break;
    }
  }
  // A closing mark stays with the character before it.
  while (cut > 1 && isOneOf(CLOSING, before[cut])) --cut;
  std::string moved, kept;
  for (std::size_t i = 0; i < before.size(); ++i) (i < cut ? kept : moved) += before[i];
  lines[lines.size() - 2] = kept;
  lines.back() = moved + lines.back();
}

RefPtr<Node> GetQRNodeWithIcon(std::string_view text) {
  // Only the highest level of error correction survives the plate.
  CQR_Encode symbol;
  // Encoding can fail, so callers must be ready for null.
  if (!symbol.EncodeData(CQR_Encode::Level::H, CQR_Encode::SMALLEST_VERSION, true, CQR_Encode::BEST_MASK, text)) {
    return nullptr;
  }
  auto code = drawSymbol(symbol);
  const float plate = 0.28f * code->width();
  // The rectangle is drawn from its origin, so it is shifted back by half its size. On a code 115
  // wide the plate measures 32.2, and the radius of 20 is cut to 16.1, which makes it a circle.
  place(GetRoundRect(plate, plate, 20, Color::White)).centeredIn(code, {-plate / 2, -plate / 2});
  auto icon = sprite("help/icon_pelmar.png");
  // The max avoids a division by zero for a picture without width. At 23% of the code the icon
  // leaves a white rim on the 28% plate.
  place(icon).scale(0.23f * code->width() / std::max(icon->width(), 1.0f)).centeredIn(code);
  return code;
}

}  // namespace util
