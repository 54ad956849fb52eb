/*
 * The constructor builds the whole screen at default positions, turns the beans and props into
 * cells, and lets arrangeAwardList() fit the sheet, ribbons, title, button and light to their
 * number. The content then springs up while a timer unlocks closing by touch. The OK button does
 * not wait for that timer, and both ways out meet in onClose().
 */
#include "Features/Rewards/Awards/GetAwardAnimateLayer.h"

#include <fmt/format.h>

#include "Core/CommonWindowMediator.h"
#include "Core/Preferences/MusicUtil.h"
#include "Core/View/WindowUtil.h"
#include "Models/Config/Money.h"
#include "Models/Config/PropTable.h"
#include "Net/Web/Transfers/ImageLoader.h"
#include "Platform/Engine/Scene/Animation.h"
#include "Platform/Engine/Views.h"
#include "Records/PropIds.h"
#include "UI/Buttons/LabelButton.h"

using namespace engine;
using namespace engine::act;

namespace {

constexpr Size DESIGN{1280, 720}, CELL{110, 110}, CONTAINER{604, 363};
constexpr float BACKGROUND_WIDTH = 996;
constexpr int PER_ROW = 5;
/// Cells are named only while they fit in one row.
constexpr int NAMED_UP_TO = 5;
constexpr Color INK{255, 233, 142}, NAME_EDGE{150, 90, 30};

// These two kinds take their picture from the entry's address; the others use the prop table's
// icon.
bool pictureFromAddress(int type) { return type == 4 || type == 5; }

/// Where each part stands for a number of cells.
struct Layout {
  // The heights are in the 1280 × 720 design, except armatureRaise, which is an offset from the
  // screen's centre, still to be multiplied by the fit.
  float backgroundHeight, backgroundY, ribbonsY, titleY, okY, armatureRaise;
};

// One row, two rows, or the tallest sheet for anything above ten.
Layout layoutFor(std::size_t cells) {
  if (cells <= 5) return {348, 330.5f, 515, 545, 119, 22};
  if (cells <= 10) return {441, 330.5f, 556, 586, 119, 62};
  return {522, 324.5f, 592, 622, 85, 92};
}

}  // namespace

GetAwardAnimateLayer::GetAwardAnimateLayer(const KAWARDINFO& award) {
  util::MusicUtil::PlayEffectMusic("music/sfx_money.mp3");
  const float fit = fitScale();
  const Point centre = device().center;
  auto* root = place(group(device().sizeDevice)).in(this);

  // The light turns behind the sheet.
  auto* armature = place(create<Animation>("Ani_pm_gongxihuode")).at(centre.x, centre.y + 47 * fit).scale(fit).in(root);
  // The light hangs in root, not in content_, so it needs screen coordinates and its own fit, and
  // takes no part in the springing scale below.
  armature_ = armature;
  content_ = place(group(DESIGN)).anchor(Anchor::Center).at(centre).scale(fit).in(root);
  background_ = place(nineSlice("bg/bg_light_yellow.png", {BACKGROUND_WIDTH, 348}, {0, 251, 996, 1}))
                    .at(DESIGN.width / 2, 397)
                    .in(content_);
  ribbons_[0] = place(sprite("icon/icon_silk_left.png")).anchor(Anchor::Right).at(DESIGN.width / 2, 576).in(content_);
  ribbons_[1] =
      place(sprite("icon/icon_silk_left.png")).flippedX().anchor(Anchor::Left).at(DESIGN.width / 2, 576).in(content_);
  title_ = place(sprite("txt/txt_congradulate_get.png")).at(DESIGN.width / 2, 606).in(content_);
  okButton_ = place(create<LabelButton>(LabelButtonStyle::YellowMNew, "确 定", 200, [this] { onClose(); }))
                  .at(DESIGN.width / 2, 207)
                  .inMenuOf(content_);
  container_ = place(group(CONTAINER)).anchor(Anchor::Center).at(DESIGN.width / 2, DESIGN.height / 2).in(content_);

  std::vector<Cell> cells;
  // Beans below one get no cell. Their type 0 leads to the prop table's icon.
  if (award.money >= 1) cells.push_back({PropId::Beans, award.money, 0, ""});
  for (const ZAWARDPROPINFO& prop : award.awardList) cells.push_back({prop.id, prop.num, prop.type, prop.iconeurl});
  // All cells are gathered first because the total decides whether each one is named.
  for (const Cell& cell : cells) addCell(cell, cells.size() <= NAMED_UP_TO);
  // Without cells the parts keep the positions given above.
  if (!cells_.empty()) arrangeAwardList();

  // The title plays in, the cells spring up, and only then does a tap anywhere close it.
  armature->play("start", Animation::Looping::Once);
  // Each step is multiplied by the fit, so the spring ends at the proper screen size and not at 1.
  // It takes 4 × 0.32 = 1.28 seconds.
  content_->setScale(0.1f * fit);
  content_->run(sequence(scaleTo(0.32f, 1.1f * fit), scaleTo(0.32f, 0.97f * fit), scaleTo(0.32f, 1.03f * fit),
                         scaleTo(0.32f, fit)));
  // The two delays add up to 1 + 1.6 = 2.6 seconds, the value of CLOSABLE_AFTER; change them
  // together.
  run(sequence(delay(1), call([armature] { armature->play("loop", Animation::Looping::Forever); }), delay(1.6f),
               call([this] { closable_ = true; })));
}

// Leaves the cell unplaced: arrangeAwardList() sets its anchor and position once the number of
// cells is known.
void GetAwardAnimateLayer::addCell(const Cell& cell, bool withName) {
  auto* node = place(nineSlice("bg/bg_7f7f7f.png", CELL)).anchor(Anchor::BottomLeft).in(container_);
  if (pictureFromAddress(cell.type)) {
    // With no address the cell shows just its count and, where named, its name.
    if (!cell.picture.empty()) {
      auto* holder = place(group()).at(55, 72).scale(0.65f).in(node);
      ImageLoader::getInstance()->loadImage(holder, cell.picture, Anchor::Center, config::getPropIconFile(cell.propId));
    }
  } else {
    place(sprite(config::getPropIconFile(cell.propId))).at(55, 72).scale(0.65f).in(node);
  }
  // A negative count is shown as zero.
  place(label(fmt::format("x{}", config::getOnePointCalculateMoney(std::max(cell.count, 0))), 22, INK))
      .at(55, 20)
      .in(node);
  // Outlined, for the light sheet below the cells.
  if (withName) place(label(config::getPropName(cell.propId), 24, INK)).outline(NAME_EDGE, 2).at(55, -20).in(node);
  cells_.push_back(node);
}

void GetAwardAnimateLayer::arrangeAwardList() {
  const std::size_t n = cells_.size();
  const Layout layout = layoutFor(n);
  const float width = CONTAINER.width, height = CONTAINER.height;
  for (std::size_t i = 0; i < n; ++i) {
    Point at;
    if (n <= 5) {
      const float half = static_cast<float>(n / 2);
      // Centres the row at a step of 125. Five cells start at 302 - 250 = 52 and end at 552; four
      // start at 302 + 62 - 250 = 114 and end at 489. The extra 62 is half a step, for an even
      // number.
      const float first = n % 2 ? width / 2 - half * 125 : width / 2 + 62 - half * 125;
      at = {first + static_cast<float>(i) * 125, height / 2 + 30};
    } else {
      const float top = height / 2 + (n <= 10 ? 76.f : 126.f);
      // Rows fill from the left and are not centred. Of seven cells, the last has index 6, so
      // column 1 and row 1: x = 52 + 125 = 177, y = 257.5 - 127 = 130.5.
      at = {width / 2 - 250 + static_cast<float>(i % PER_ROW) * 125, top - static_cast<float>(i / PER_ROW) * 127};
    }
    cells_[i]->setAnchor(Anchor::Center);
    cells_[i]->setPosition(at);
  }
  background_->setSize({BACKGROUND_WIDTH, layout.backgroundHeight});
  background_->setPosition({DESIGN.width / 2, layout.backgroundY});
  for (Node* ribbon : ribbons_) ribbon->setPosition({DESIGN.width / 2, layout.ribbonsY});
  title_->setPosition({DESIGN.width / 2, layout.titleY});
  okButton_->setPosition({DESIGN.width / 2, layout.okY});
  armature_->setPosition({device().center.x, device().center.y + layout.armatureRaise * fitScale()});
}

void GetAwardAnimateLayer::onTouchEnded(const Touch&) {
  if (closable_) onClose();
}

void GetAwardAnimateLayer::onClose() {
  playClick();
  // Closing goes by the mediator's name, since its slot holds this layer; the layer does not
  // remove itself.
  closeWindow(MEDIATOR);
}
