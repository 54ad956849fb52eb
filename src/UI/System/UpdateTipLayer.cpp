#include "UI/System/UpdateTipLayer.h"

#include <fmt/format.h>

#include "Core/Bridge/AppUpdate.h"
#include "Core/CommonWindowMediator.h"
#include "Platform/Engine/Views.h"
#include "Platform/Engine/Widgets/ScrollView.h"
#include "Records/Edition.h"
#include "Records/Events/WidgetEvents.h"
#include "UI/Buttons/LabelButton.h"
#include "UI/Lists/ScrollCue.h"

using namespace engine;

UpdateTipLayer::UpdateTipLayer() : CommonPopDialog(POPTYPE::Small, {793, 528}, "版本更新") {
  setEntrance(false);
  place(sprite("icon/icon_separation_line_update.png")).at(473, 240).in(container());
  addVersions();
  place(LabelButton::createDisabledButton(LabelButtonStyle::BlueMNew, "更 新", 211, [] { dispatchEvent(VIEW_UPDATE); }))
      .at(628, 211)
      .inMenuOf(container());
  addReward();
  createUpDateContent();
}

void UpdateTipLayer::addVersions() {
  const std::string& newest = AppUpdate::getInstance()->getVersionName();
  place(label(fmt::format("当前版本: {}", CLIENT_VERSION), 29, DialogInk::Blue))
      .anchor(Anchor::BottomLeft)
      .at(520, 350)
      .in(container());
  place(label("最新版本: " + newest, 29, DialogInk::Orange)).anchor(Anchor::BottomLeft).at(520, 298).in(container());
  place(label(fmt::format("亲爱的玩家，{}版本上线", newest), 28, DialogInk::Orange))
      .wrapped(430)
      .anchor(Anchor::TopLeft)
      .at(41, 426)
      .in(container());
}

void UpdateTipLayer::addReward() {
  // The two wide blanks leave room for the bean.
  const std::string text = fmt::format("更新奖励:　　{}", AppUpdate::getInstance()->getRewardMoney());
  place(label(text, 29, DialogInk::Orange)).anchor(Anchor::Left).at(500, 110).in(container());
  place(sprite("common/icon_money_new.png")).at(500 + Label::measure("更新奖励:　", 29), 110).in(container());
}

void UpdateTipLayer::createUpDateContent() {
  ScrollView* view = place(create<ScrollView>(Size(430, 330))).at(38, 46).in(container());
  Label* notes = place(label(AppUpdate::getInstance()->getUpdateContent(), 26, DialogInk::Blue))
                     .wrapped(420)
                     .anchor(Anchor::BottomLeft)
                     .at(3, 0)
                     .in(view->content());
  notes->setLineHeight(38);
  view->setInnerSize({view->width(), notes->height()});
  view->jumpToTop();
  // The game is paused under this dialog, so the notes could neither glide nor spring back.
  view->setBounces(false);
  view->setInertia(false);
  ScrollCue::addTo(view);
}

void UpdateTipLayer::menuCloseCallBack() { closeWindow("UpdateMediator"); }
