#include "Features/Rewards/Relief/FreeChargeDialog.h"

#include <fmt/format.h>

#include "Core/View/EffectUtil.h"
#include "Core/View/WindowUtil.h"
#include "Models/AppModel.h"
#include "Models/AppProtection.h"
#include "Models/Config/Money.h"
#include "Models/RemoteModel.h"
#include "Models/Store/VIPModel.h"
#include "Platform/Engine/Text/RichText.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/RewardEvents.h"
#include "Records/Events/SeatEvents.h"
#include "Records/PropIds.h"
#include "UI/Buttons/LabelButton.h"

using namespace engine;

namespace {

constexpr Color YELLOW{255, 241, 82}, PALE{255, 186, 145};
/// The privilege that adds beans to a relief, and the level whose amount a non-member is shown.
constexpr int RELIEF_BONUS = 1, FIRST_LEVEL = 1;
constexpr float BUTTON_WIDTH = 220;

bool validMember() { return models().getVIPModel()->getMyVIPValid(); }

std::int64_t firstLevelBonus() { return models().getVIPModel()->getPrivilegeInfo(FIRST_LEVEL, RELIEF_BONUS).money; }

void close() { dispatchEvent(NTF_CLOSE_CHARGE_WINDOW); }

}  // namespace

FreeChargeDialog::FreeChargeDialog(ZZCHARGEINFO info) : info_(std::move(info)) {
  listenToBack([] {
    close();
    return true;
  });
  background_ = place(sprite("bg/bg_free_charge_bottom.png")).at(device().center).scale(fitScale()).in(this);
  addLines();
  addButtons();
}

void FreeChargeDialog::addLines() {
  const float w = background_->width();
  auto* offer = place(create<RichText>()).at(w / 2 + 5, 206).in(background_);
  offer->addText("主人，", 24);
  offer->addText(config::getCalculateMoney(info_.freemoney), 24, YELLOW);
  offer->addText("游戏豆已备好~", 24);

  if (AppProtection::getInstance()->isShowVIP()) {
    const bool member = validMember();
    auto* bonus = place(create<RichText>()).at(w / 2 - 7, 167).in(background_);
    bonus->addText(member ? fmt::format("您是{}级会员每次多领", models().getVIPModel()->getMyVIPLevel())
                          : std::string("成为会员每次多领"),
                   24);
    bonus->addText(config::getCalculateMoney(member ? info_.vipprsent : firstLevelBonus()), 24, YELLOW);
    bonus->addText("豆", 24);
  }

  auto* takes = place(create<RichText>()).at(w / 2 + 5, 31).scale(0.833f).in(background_);
  if (info_.status) {
    takes->addText(fmt::format("无限次 已多领{}次", info_.total_times), 24, PALE);
    takes->addText(config::getCalculateMoney(info_.total_money > 0 ? info_.total_money : 0), 24, YELLOW);
    takes->addText("豆", 24, PALE);
  } else {
    takes->addText("可领", 24, PALE);
    takes->addText(std::to_string(info_.times), 24, YELLOW);
    takes->addText(fmt::format("/{}次", info_.maxtime), 24, PALE);
  }
  place(styledLabel(fmt::format("{}豆", info_.freemoney), "txt/fnt_yellow_14.fnt")).at(w / 2 - 7, 252).in(background_);
}

void FreeChargeDialog::addButtons() {
  const Size size = background_->size();
  auto* buttons = place(menu()).in(background_);
  place(LabelButton::createClickedGrayButton("button/btn_free_charge_close.png", [] { close(); }))
      .at(size.width + 3, size.height - 86)
      .in(buttons);
  const auto claim = [] { dispatchEvent(EVT_GET_FREECHARGE); };
  if (AppProtection::getInstance()->isShowVIP() && !validMember()) {
    claimButton_ =
        place(LabelButton::createDisabledButton(LabelButtonStyle::YellowLNew,
                                                fmt::format("普通领取{}豆", info_.freemoney), BUTTON_WIDTH, claim))
            .at(size.width / 2 - 128, 97)
            .in(buttons);
    const std::uint64_t withBonus =
        info_.freemoney + static_cast<std::uint64_t>(std::max<std::int64_t>(firstLevelBonus(), 0));
    memberButton_ = place(LabelButton::createDisabledButton(LabelButtonStyle::GreenLNew,
                                                            fmt::format("会员领取{}豆", withBonus), BUTTON_WIDTH,
                                                            [] {
                                                              dispatchEvent(NTF_SHOW_BUY_VIP, {PropId::MonthVip, 1});
                                                              close();
                                                            }))
                        .at(size.width / 2 + 123, 97)
                        .in(buttons);
  } else {
    claimButton_ =
        place(LabelButton::createDisabledButton(LabelButtonStyle::YellowLNew, "会员多领", BUTTON_WIDTH, claim))
            .at(size.width / 2, 97)
            .in(buttons);
  }
}

void FreeChargeDialog::onEnter() {
  ModalLayer::onEnter();
  // A share made while relief is offered counts as the relief's share.
  models().getRemoteModel()->setbOpenSaveDialog(true);
  addEventListener(NTF_GET_FREECHARGE_SUCCESS, [] { close(); });
  setOpacity(0);
  EffectUtil::doFadeInAndMoveAction(this, 0.3f, 147, 0);
  EffectUtil::setEnableRecursiveCascading(background_, true);
  EffectUtil::doFadeInAndScaleTo(background_, 0.3f, 255, 1.05f * fitScale(), fitScale());
}

void FreeChargeDialog::onExit() {
  removeAllEventListeners();
  models().getRemoteModel()->setbOpenSaveDialog(false);
  ModalLayer::onExit();
}
