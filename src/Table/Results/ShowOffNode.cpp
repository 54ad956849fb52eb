/*
 * Offers a share button with the beans that sharing earns above it. Once the offer has been taken,
 * the amount goes and the button moves to the middle of the height. This happens in the
 * constructor if the status is already set, or later through the event.
 */
#include "Table/Results/ShowOffNode.h"

#include <fmt/format.h>

#include "Models/AppModel.h"
#include "Models/Rewards/FreeMoneyModel.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/ResultEvents.h"
#include "Table/Results/ResultButton.h"
#include "UI/Buttons/LabelButton.h"

using namespace engine;

ShowOffNode::ShowOffNode(TapHandler onTap) : Sprite("bg/bg_result_show_off.png") {
  const ZZGETMONETITENINFO offer = models().getFreeMoneyModel()->getFreeMoneyDataById(ZZGETMONETITENINFO::Share);
  reward_ = place(label(fmt::format("分享得{}豆", offer.money), 24)).at(width() / 2, 84).in(this);
  button_ = placeButton(LabelButton::createClickedGrayButton("game/btn_show_off.png", std::move(onTap), true))
                .at(width() / 2, 37)
                .inMenuOf(this);
  const bool taken = offer.status != 0;
  if (taken) hideReward();
  // Listened for whatever the status was: `hideReward` sets fixed values, so running it twice
  // changes nothing.
  addEventListener(NTF_UPDATE_SHARE_RED_DOT, &ShowOffNode::hideReward);
}

void ShowOffNode::hideReward() {
  reward_->setVisible(false);
  button_->setY(height() / 2);
}
