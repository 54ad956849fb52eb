#include "Features/Rewards/Chests/RewardWindow.h"

#include "Core/CommonWindowMediator.h"
#include "Core/Preferences/MusicUtil.h"
#include "Core/View/EffectUtil.h"
#include "Features/Rewards/Chests/ChestBuyButton.h"
#include "Features/Rewards/Chests/ChestNames.h"
#include "Features/Rewards/Chests/ChestScreen.h"
#include "Models/AppModel.h"
#include "Models/Exchange/ExchangeModel.h"
#include "Models/Rewards/ChestModel.h"
#include "Platform/Engine/Base/Log.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/RewardEvents.h"
#include "UI/Buttons/TintButton.h"

using namespace engine;

namespace {

constexpr Size CONTAINER{1334, 750};
constexpr Color HINT_INK{222, 252, 255};
constexpr std::size_t PER_ROW = 5, MOST = 10;
constexpr float STEP = 200;

}  // namespace

std::vector<Point> RewardWindow::chestRewardPositions(std::size_t count) {
  // In the award area of 940 × 345 about (667, 348).
  const Point origin{667 - 940 / 2.f, 348 - 345 / 2.f};
  std::vector<Point> at;
  for (std::size_t i = 0; i < count; ++i) {
    const bool upper = i < PER_ROW;
    const float y = count > PER_ROW ? (upper ? 295.f : 102.f) : 172.5f;
    const float x = 68 + STEP * static_cast<float>(upper ? i : i - PER_ROW);
    at.push_back(origin + Point{x, y});
  }
  return at;
}

Point RewardWindow::getItemPosition(std::size_t k, std::size_t n) {
  if (n >= 1 && n <= PER_ROW) {
    const float x =
        667 - STEP * static_cast<float>(n / 2) + (n % 2 == 0 ? 100.f : 0.f) + STEP * static_cast<float>(k - 1);
    return {x, 375};
  }
  if (n > PER_ROW && n <= MOST) {
    if (k <= PER_ROW) return {267 + STEP * static_cast<float>(k - 1), 471};
    return {267 + STEP * static_cast<float>(k - 6), 279};
  }
  engine::log("GiftExchangeShowLayer>>奖品兑换配置有误");
  return {};
}

RewardWindow::RewardWindow(Setup setup) : setup_(std::move(setup)) {
  const float f = chests::fit();
  container_ = place(group(CONTAINER)).anchor(Anchor::Center).at(device().center).scale(f).in(this);
  awardNode_ = place(group(CONTAINER)).in(container_);
  if (setup_.chest) place(sprite("chest/icon_open_box_light.png")).at(667, 643).scale(0.69f).in(container_);
  if (setup_.buyAgain) {
    const std::string id = setup_.buyAgain->id;
    buyButton_ = place(chestBuyButton(*setup_.buyAgain, {.alwaysYellow = true, .costGap = 6, .nameGap = 10},
                                      [id] { dispatchEvent(EVT_BUY_CHEST, id); }))
                     .at(667, 120)
                     .inMenuOf(container_);
  }
  place(label("点击屏幕任意地方可返回", 25, HINT_INK))
      .at(device().width / 2, setup_.hintY * chests::vertical())
      .scale(f)
      .in(this);
  listenToBack([this] {
    onClose();
    return true;
  });
}

void RewardWindow::onEnter() {
  ModalLayer::onEnter();
  setOpacity(0);
  EffectUtil::doFadeInAndMoveAction(this, 0.3f, 147, 0);
  EffectUtil::setEnableRecursiveCascading(container_, true);
  EffectUtil::doFadeInAndScaleTo(container_, 0.3f, 255, 1.05f * chests::fit(), chests::fit());
}

void RewardWindow::updateAward(const std::vector<RewardCell::Content>& cells, const std::vector<Point>& at) {
  awardNode_->removeChildren();
  cells_.clear();
  util::MusicUtil::PlayEffectMusic("music/sfx_ten_open.mp3");
  for (std::size_t i = 0; i < cells.size() && i < at.size(); ++i) {
    auto cell = create<RewardCell>(cells[i], "common/bg_reward_yellow.png", 16);
    cells_.push_back(place(cell).anchor(Anchor::Center).at(at[i]).scale(0.01f).in(awardNode_));
    cell->run(act::sequence(act::delay(0.2f * static_cast<float>(i)),
                            act::eased(ease::elasticOut(0.3f), act::scaleTo(0.5f, 1))));
  }
}

void RewardWindow::onTouchEnded(const Touch&) { onClose(); }

void RewardWindow::onClose() {
  playClick();
  closeWindow(setup_.mediator);
}

void ChestRewardMediator::addObserver() {
  addEventListener(NTF_CHANGE_SCENE, [this] { window_.close(); });
}

void ChestRewardMediator::onOpen() {
  const ChestModel* chests = models().getChestModel();
  if (!window_) {
    const std::vector<ZZCHESTCONFIG> configs = chests->getChestBtnConfigList();
    const int chosen = chests->getSelectType();
    RewardWindow::Setup setup{.mediator = chests::REWARD_WINDOW, .chest = true, .hintY = 32};
    // The purchase to repeat is offered only while the shop still sells it.
    if (chosen >= 0 && static_cast<std::size_t>(chosen) < configs.size()) setup.buyAgain = configs[chosen];
    window_.open(std::move(setup));
  }
  const std::vector<CHESTREWARDINFO> rewards = chests->getChestRewardList();
  std::vector<RewardCell::Content> cells;
  for (const CHESTREWARDINFO& reward : rewards) cells.push_back(RewardCell::of(reward));
  window_->updateAward(cells, RewardWindow::chestRewardPositions(cells.size()));
}

void GiftExchangeShowMediator::addObserver() {
  addEventListener(NTF_CHANGE_SCENE, [this] { window_.close(); });
}

void GiftExchangeShowMediator::onOpen() {
  window_.open(RewardWindow::Setup{.mediator = chests::GIFT_CODE_RESULT});
  const std::vector<GIFTEXCHANGEREWARDINFO> rewards = models().getExchangeModel()->getGiftExchangeInfo();
  std::vector<RewardCell::Content> cells;
  std::vector<Point> at;
  for (std::size_t k = 1; k <= rewards.size(); ++k) {
    cells.push_back(RewardCell::of(rewards[k - 1]));
    at.push_back(RewardWindow::getItemPosition(k, rewards.size()));
  }
  window_->updateAward(cells, at);
}
