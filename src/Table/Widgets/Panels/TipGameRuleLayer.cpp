/*
 * Keeps one panel with two labels for the layer's whole life, and only changes their texts and the
 * panel's visibility.
 */
#include "Table/Widgets/Panels/TipGameRuleLayer.h"

#include "Core/View/WindowUtil.h"
#include "Platform/Engine/Views.h"

using namespace engine;

// The labels are placed in the panel, so it has to stay declared before them.
TipGameRuleLayer::TipGameRuleLayer()
    : panel_(place(group({550, 94})).anchor(Anchor::Bottom).scale(fitScale()).hidden().in(this)),
      textLabel_(place(styledLabel("", "txt/fnt_yellow_12.fnt")).centeredIn(panel_, {0, 17})),
      captionLabel_(place(styledLabel("", "txt/fnt_yellow_12.fnt")).scale(0.75).centeredIn(panel_, {0, -21})) {
  panel_->setPosition(device().center.x, device().scaleY * 345);
}

void TipGameRuleLayer::show(std::string text, std::string caption) {
  textLabel_->setText(std::move(text));
  captionLabel_->setText(std::move(caption));
  panel_->setVisible(true);
}
