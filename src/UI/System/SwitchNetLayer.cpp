#include "UI/System/SwitchNetLayer.h"

#include "Platform/Engine/Views.h"
#include "Platform/Engine/Widgets/EditBox.h"
#include "Records/Events/WidgetEvents.h"
#include "UI/Buttons/LabelButton.h"

using namespace engine;

SwitchNetLayer::SwitchNetLayer() : BoxDialog({850, 610}) {
  setEntrance(false);
  place(nineSlice("common/bg_scale9.png", container()->size())).centeredIn(container());
  place(sprite("common/icon_title_bg.png")).at(425, 610 - 65).in(container());
  place(styledLabel("网络切换", "txt/txt_title.fnt")).at(425, 610 - 56).in(container());
  addField();
  addButton("还  原", BUTTON_TYPE::Restore, -180);
  addButton("确  认", BUTTON_TYPE::Confirm, 180);
  addCloseButton("common/btn_close.png");
}

void SwitchNetLayer::addField() {
  Node* field = place(nineSlice("login/bg_edit.png", {520, 63})).at(425, 320).in(container());
  host_ = place(create<EditBox>(Size(490, 57), nullptr, 35)).centeredIn(field);
  host_->setTextColor(Color::White);
  host_->setMaxLength(30);
  host_->setPlaceholder("请输入新网络", {150, 180, 220});
}

void SwitchNetLayer::addButton(std::string text, BUTTON_TYPE type, float offsetX) {
  place(LabelButton::createDisabledButton(LabelButtonStyle::GreenM, std::move(text), 254,
                                          [this, type] { onButtonClick(type); }))
      .anchor(Anchor::Bottom)
      .at(425 + offsetX, 42)
      .inMenuOf(container());
}

void SwitchNetLayer::onButtonClick(BUTTON_TYPE type) {
  dispatchEvent(VIEW_CLICK_BUTTON, {NAME, static_cast<int>(type), host_->text()});
}
