/*
 * Lays out a message box from its description: an optional icon, a text fitted to the space, and a
 * row of up to three buttons. The order in the constructor counts, since the icon's width shifts
 * the text and the row must exist before setWidth fills it. Buttons, taps outside and the Back key
 * all end in onButtonClick, which passes the answer to the handler. MessageDialog also removes
 * itself at that point.
 */
#include "UI/Dialogs/BaseDialog.h"

#include <ranges>

#include "Core/Preferences/MusicUtil.h"
#include "Core/View/NodeFactories.h"
#include "Platform/Engine/Views.h"
#include "UI/Buttons/LabelButton.h"

using namespace engine;

namespace {

constexpr Size BOX_SIZE{772, 487};
constexpr int MOST_BUTTONS = 3;
constexpr int BUTTON_WIDTH = 212;
constexpr float ROW_Y = 127;
/// The text is wrapped to this, or to the narrower width when an icon stands beside it.
constexpr float WRAP_WIDTH = 670, WRAP_WIDTH_BESIDE_ICON = 420;
/// How high the text may grow before it is set tighter and smaller.
constexpr float TEXT_ROOM = 208;
/// Above the buttons, the text is centred on this line below the box's top.
constexpr float TEXT_MIDDLE_BELOW_TOP = 189;
constexpr int SMALLEST_FONT = 18;
/// A single line wider than this moves right, away from the icon.
constexpr float WIDEST_LINE_BESIDE_ICON = 320;
constexpr Color TEXT_INK{10, 119, 198};

struct TextBlock {
  std::vector<std::string> lines;
  int fontSize;
  int gap;

  // Gaps count only between lines: three lines of 30 with a gap of 10 make 110.
  int height() const { return static_cast<int>(lines.size()) * (fontSize + gap) - gap; }
};

std::vector<std::string> wrap(const std::string& text, int width, int fontSize) {
  std::vector<std::string> lines;
  for (auto paragraph : std::views::split(text, '\n')) {
    auto paragraphLines = util::getCertainWidthTexts({paragraph.begin(), paragraph.end()}, width, fontSize);
    util::keepClosingMarksBehind(paragraphLines);
    util::keepLastLineCompany(paragraphLines);
    std::ranges::move(paragraphLines, std::back_inserter(lines));
  }
  return lines;
}

/// A server's text may be of any length: it is set tighter, then smaller, and at last cut.
TextBlock fitText(const DialogMessage& message, Size room) {
  const int width = static_cast<int>(room.width);
  TextBlock block{wrap(message.content, width, message.fontSize), message.fontSize, message.lineGap};
  // Tightening comes first because it keeps the line breaks. Five lines of 30 with a gap of 16
  // need 214; with a gap of 10 they need 190 and fit into 208.
  if (block.height() > room.height) block.gap = std::min(block.gap, 10);
  // Each smaller size is wrapped afresh, as more letters then fit on a line. At size 18 with a gap
  // of 10, seven lines fit into 208 and the rest is cut.
  while (block.height() > room.height && block.fontSize > SMALLEST_FONT)
    block.lines = wrap(message.content, width, --block.fontSize);
  if (block.height() <= room.height) return block;
  while (block.height() > room.height) block.lines.pop_back();
  if (!block.lines.empty()) block.lines.back() = util::endWithCutMark(block.lines.back(), room.width, block.fontSize);
  return block;
}

}  // namespace

BaseDialog::BaseDialog(DialogMessage message, Handler onAnswer)
    : BoxDialog(BOX_SIZE), message_(std::move(message)), onAnswer_(std::move(onAnswer)) {
  setEntrance(false);
  addBackground(Skin::Small);
  addSheet({38, 88}, 23);
  addTitle(Skin::Small, message_.title);
  addLabels(addIcon());
  row_ = place(menu()).in(container());
  setWidth(BUTTON_WIDTH);
  if (message_.closeButton) addCloseButton();
}

void BaseDialog::onCreate() {
  BoxDialog::onCreate();
  if (!message_.sound.empty()) util::MusicUtil::PlayEffectMusic(message_.sound);
}

float BaseDialog::addIcon() {
  if (message_.icon.empty()) return 0;
  Sprite* icon = place(sprite(message_.icon)).anchor(Anchor::Left).at(66, boxHeight() / 2 + 40).in(container());
  // How far the text moves right: 81 for an icon 120 wide.
  return icon->width() / 2 + 21;
}

void BaseDialog::addLabels(float iconOffset) {
  const TextBlock block = fitText(message_, {message_.icon.empty() ? WRAP_WIDTH : WRAP_WIDTH_BESIDE_ICON, TEXT_ROOM});
  const float middle = message_.buttons.empty() ? boxHeight() / 2 - 10 : boxHeight() - TEXT_MIDDLE_BELOW_TOP;
  float widest = 0;
  for (const std::string& line : block.lines) widest = std::max(widest, Label::measure(line, block.fontSize));
  // Several lines move by the full offset, a single wide line by three quarters of it, and a short
  // one stays centred.
  const float shift = block.lines.size() > 1 ? iconOffset : widest > WIDEST_LINE_BESIDE_ICON ? iconOffset * 0.75f : 0;
  // The lines share a left edge, placed so that the widest is centred before the shift. Three
  // lines of 30 with a gap of 10 are centred at 40 above the middle, on it and 40 below.
  Point start{(boxWidth() - widest) / 2 + shift, middle + (block.height() - block.fontSize) / 2.f};
  for (const std::string& line : block.lines) {
    place(label(line, block.fontSize, TEXT_INK)).anchor(Anchor::Left).at(start).in(container());
    start.y -= block.fontSize + block.gap;
  }
}

// Builds the row anew, so a button fetched earlier through getButton is no longer the one shown.
// Entries after the third are left out.
void BaseDialog::setWidth(int buttonWidth) {
  row_->removeChildren();
  const int count = std::min<int>(message_.buttons.size(), MOST_BUTTONS);
  // Equal gaps between the buttons and at both ends: two of 212 in a box of 772 leave gaps of 116,
  // with centres at 222 and 550.
  const float spacing = (boxWidth() - count * buttonWidth) / (count + 1);
  for (int i = 0; i < count; ++i) {
    const auto& [text, style] = message_.buttons[i];
    place(LabelButton::createDisabledButton(style, text, buttonWidth, [this, i] { onButtonClick(BTN_TYPE(i)); }))
        .at(spacing * (i + 1) + buttonWidth * (i + 0.5f), ROW_Y)
        .tag(i)
        .in(row_);
  }
}

TintButton* BaseDialog::getButton(BTN_TYPE type) const {
  return row_->childWithTag<TintButton>(static_cast<int>(type));
}

void BaseDialog::onButtonClick(BTN_TYPE type) {
  if (onAnswer_) onAnswer_(type);
}

void BaseDialog::onTouchBlank() {
  if (!message_.answersOutside) return;
  playClick();
  onButtonClick(BTN_TYPE::Outside);
}

// Unlike a tap outside, the Back key answers whatever the message's settings are.
void BaseDialog::onPressKeyBack() {
  playClick();
  onButtonClick(BTN_TYPE::Back);
}

void MessageDialog::onButtonClick(BTN_TYPE type) {
  // Removal comes first, so the handler can open another dialog in this one's place.
  remove();
  BaseDialog::onButtonClick(type);
}
