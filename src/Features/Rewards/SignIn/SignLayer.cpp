#include "Features/Rewards/SignIn/SignLayer.h"

#include <fmt/format.h>

#include "Core/CommonWindowMediator.h"
#include "Core/Preferences/MusicUtil.h"
#include "Core/View/EffectUtil.h"
#include "Core/View/NodeFactories.h"
#include "Core/View/WindowUtil.h"
#include "Models/AppModel.h"
#include "Models/Config/Money.h"
#include "Models/Exchange/PropsModel.h"
#include "Models/Rewards/SignModel.h"
#include "Models/Store/VIPModel.h"
#include "Platform/Engine/Host/Director.h"
#include "Platform/Engine/Scene/Animation.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/PopUpEvents.h"
#include "Records/Events/RewardEvents.h"
#include "Records/Events/TablePopUpEvents.h"
#include "Records/PropIds.h"
#include "Table/Widgets/Tips/Row.h"
#include "UI/Buttons/LabelButton.h"
#include "UI/Messages/PromptText.h"
#include "UI/Widgets/PropIcon.h"

using namespace engine;

namespace {

constexpr int RESIGN_CARD = 1006, BONUS_PRIVILEGE = 3;
/// The day numbers that the package draws.
constexpr int LAST_DAY_PICTURE = 31;
constexpr Color INFO_INK{126, 66, 30}, GREY{166, 166, 166};
/// How far a step's day keeps from the edges of its tab.
constexpr float DAY_MARGIN = 14;

namespace Report {
constexpr int Shown = 1060, Closed = 1061, Sign = 1062, Resign = 1063, ResignWithoutCard = 1065;
}

std::int64_t bonusOfLevel(int level) { return models().getVIPModel()->getPrivilegeInfo(level, BONUS_PRIVILEGE).money; }

/// What a member gets on top today; nothing without a valid membership.
std::int64_t myBonus() {
  const VIPModel* vip = models().getVIPModel();
  return vip->getMyVIPValid() ? bonusOfLevel(vip->getMyVIPLevel()) : 0;
}

int resignCards() { return models().getPropsModel()->getPropNum(RESIGN_CARD); }

}  // namespace

SignStepReward::SignStepReward(const ZZSIGNSTEPAWARDDATA& data) {
  auto* picture = place(sprite("sign/bg_sign_prop_blue.png")).in(this);
  setSize(picture->size());
  picture->setPosition(size().center());
  background_ = picture;
  content_ = place(group(size())).in(this);
  dayLabel_ = place(label(fmt::format("连续{}天", data.step), 24)).at(106, 198).in(content_);
  // Centred at 106, it keeps as far from the tab's right edge.
  util::squeezeInto(dayLabel_, 2 * std::min(106.f, size().width - 106 - DAY_MARGIN));
  iconHolder_ = place(group()).at(97, 135).in(content_);
  statusLabel_ = place(label("", 26)).at(88, 34).in(content_);
  setCascades(true);
  updateView(data);
}

void SignStepReward::updateView(const ZZSIGNSTEPAWARDDATA& data) {
  const bool claimable = data.status == SignStep::Claimable;
  const Color day = claimable ? Color{187, 85, 1} : Color::White;
  const Color count = claimable ? Color{237, 133, 47} : Color{79, 134, 231};
  const Color status = claimable ? Color{187, 85, 1} : Color{87, 128, 201};
  background_->setVisible(!claimable);
  if (claimable && !glow_) {
    auto glow = create<Animation>("Ani_fulibaoxiang");
    glow->setSpeed(0.3f);
    glow_ = place(glow).at(size().width / 2 + 13.3f, size().height / 2 + 59.5f).z(-1).in(this);
    glow->play("Animation2");
  }
  dayLabel_->setColor(day);
  if (!data.prop.empty()) {
    const ZZPROPINFO& first = data.prop.front();
    const bool beans = first.id == PropId::Beans;
    iconHolder_->removeChildren();
    place(create<PropIcon>(first.id)).anchor(Anchor::Center).scale(beans ? 0.9f : 1.f).cascading().in(iconHolder_);
    place(label(beans ? fmt::format("x{}豆", first.num) : fmt::format("x{}", first.num), 22, count))
        .at(95, 77)
        .in(content_);
  }
  statusLabel_->setText(data.status == SignStep::NotAchieved ? "未达成" : claimable ? "点击领取" : "已领取");
  statusLabel_->setColor(status);
}

SignLayer::SignLayer(ZZSIGNDATA data) : signData_(std::move(data)) {
  // The Back key does nothing here: the dialog closes by its button.
  listenToBack([] { return true; });
  background_ = place(sprite("sign/bg_sign.png")).at(device().center).scale(fitScale()).in(this);
  const Size size = background_->size();
  infoLabel_ = place(label("", 24, INFO_INK)).at(523, 417).in(background_);
  if (signData_.tovipday != 0) {
    // The days go before the words, on their line, the two together centred where the words alone would stand.
    // Only the digits that the package has.
    std::vector<RefPtr<Node>> caption;
    if (signData_.tovipday > 0 && signData_.tovipday <= LAST_DAY_PICTURE)
      caption.push_back(sprite(fmt::format("num/num_sign_yellow_{}.png", signData_.tovipday)));
    caption.push_back(sprite("sign/txt_tovipday.png"));
    place(inRow(caption, 4)).anchor(Anchor::Center).at(158, size.height - 434).in(background_);
  } else {
    place(sprite("sign/txt_today_vip.png")).at(158, size.height - 434).in(background_);
  }
  vipTitleLabel_ =
      place(label("", 20, INFO_INK)).anchor(Anchor::Top).outline(Color::White, 1).at(480, 123).in(background_);
  vipValueLabel_ =
      place(label("", 20, INFO_INK)).anchor(Anchor::Top).outline(Color::White, 1).at(480, 98).in(background_);
  place(LabelButton::createClickedGrayButton("common/btn_blue_close.png", [this] { onClose(); }))
      .at(size.width - 55, size.height - 16)
      .inMenuOf(background_);
  const auto gift = [] {
    auto node = group({220, 205});
    auto box = create<Animation>("Ani_fulibaoxiang");
    box->setSpeed(0.3f);
    place(box).at(110 + 7, 102.5f + 30).in(node);
    box->play("Animation1");
    return node;
  };
  place(LabelButton::createClickedGrayButtonByNode(gift(),
                                                   [] {
                                                     playClick();
                                                     dispatchEvent(NTF_SHOW_VIP_PACKET_DIALOG);
                                                   }))
      .at(168, 298)
      .inMenuOf(background_);
  actionMenu_ = place(menu()).in(background_);
  rewardsMenu_ = place(menu()).in(background_);
  resetSign(signData_);
  dispatchEvent(EVT_REPORT_ACTION, Report::Shown);
  dispatchEvent(EVT_SET_SIGN_STARTED);
}

void SignLayer::onEnter() {
  ModalLayer::onEnter();
  setOpacity(0);
  EffectUtil::doFadeInAndMoveAction(this, 0.3f, 147, 0);
  EffectUtil::setEnableRecursiveCascading(background_, true);
  EffectUtil::doFadeInAndScaleTo(background_, 0.3f, 255, 1.05f * fitScale(), fitScale());
}

void SignLayer::resetSign(ZZSIGNDATA data) {
  signData_ = std::move(data);
  const bool signedToday = models().getSignModel()->getSigned();
  if (signData_.runningdays < 1) {
    infoLabel_->setText("连续签到每天额外得5豆");
  } else if (signedToday) {
    infoLabel_->setText(fmt::format("连签{}天，明日{}豆", signData_.runningdays, signData_.tmoney + myBonus()));
  } else {
    infoLabel_->setText(fmt::format("连签{}天，今日{}豆", signData_.runningdays, signData_.money + myBonus()));
  }
  if (signedToday) {
    vipTitleLabel_->setText("补签卡:");
    vipValueLabel_->setText(fmt::format("{}张", config::getOnePointCalculateMoney(std::max(resignCards(), 0))));
  } else {
    const VIPModel* vip = models().getVIPModel();
    vipTitleLabel_->setText("会员多领");
    vipValueLabel_->setText(fmt::format("{}豆", bonusOfLevel(vip->getIsMyVIP() ? vip->getMyVIPLevel() : 1)));
  }
  updateSignButton();
  updateContinueRewards();
}

void SignLayer::updateSignButton() {
  actionMenu_->removeChildren();
  const SignModel* sign = models().getSignModel();
  RefPtr<LabelButton> button;
  if (!sign->getSigned()) {
    button = LabelButton::createDisabledButton(LabelButtonStyle::YellowXL,
                                               fmt::format("签到{}豆", signData_.money + myBonus()), 245, [] {
                                                 playClick();
                                                 dispatchEvent(EVT_REPORT_ACTION, Report::Sign);
                                                 dispatchEvent(EVT_SIGN);
                                               });
  } else {
    const bool missed = sign->getDropSignNum() >= 1;
    button = LabelButton::createDisabledButton(LabelButtonStyle::PurpleXL, missed ? "补 签" : "无漏签", 245,
                                               [this] { onResign(); });
    button->setEnabled(missed);
  }
  actionButton_ = place(button).at(671, 88).in(actionMenu_);
}

void SignLayer::updateContinueRewards() {
  rewardsMenu_->removeChildren();
  steps_.clear();
  for (std::size_t i = 0; i < signData_.stepsign_award.size(); ++i) {
    const ZZSIGNSTEPAWARDDATA& reward = signData_.stepsign_award[i];
    auto face = create<SignStepReward>(reward);
    auto pressed = create<SignStepReward>(reward);
    pressed->setColor(GREY);
    auto item = create<MenuItem>(face->size(), [step = reward.step, status = reward.status] {
      playClick();
      if (status == SignStep::Claimable) dispatchEvent(EVT_SIGN_STEP_AWARD, step);
    });
    place(face).in(item);
    item->setCascades(true);
    if (reward.status == SignStep::Claimed) {
      item->setColor(GREY);
      item->setEnabled(false);
    }
    steps_.push_back(place(item).at(427 + 173 * static_cast<float>(i), 265).in(rewardsMenu_));
  }
}

void SignLayer::onResign() {
  playClick();
  dispatchEvent(EVT_REPORT_ACTION, Report::Resign);
  if (signData_.current_resign_max <= 0) {
    return PromptText(director().scene(), device().height / 2,
                      fmt::format("已达可补签上限，每周最多补签{}次", signData_.resigncard_week), 3,
                      device().width / 2);
  }
  if (resignCards() < 1) {
    dispatchEvent(EVT_REPORT_ACTION, Report::ResignWithoutCard);
    dispatchEvent(NTF_SHOW_PROP_SHOW_DIALOG, {RESIGN_CARD, 1});
  } else {
    dispatchEvent(EVT_RESIGN);
  }
}

void SignLayer::onClose() {
  dispatchEvent(EVT_REPORT_ACTION, Report::Closed);
  dispatchEvent(EVT_AUTO_START_VIEWS);
  playClick();
  closeWindow(MEDIATOR);
}
