#include "UI/Widgets/LabelBar.h"

#include "Platform/Engine/Views.h"

using namespace engine;

LabelBar::LabelBar(int minWidth, Align alignment, std::string_view background, std::string text, int fontSize,
                   int margin, bool outline)
    : background_(place(create<NineSlice>(background)).anchor(Anchor::BottomLeft).in(this)),
      label_(place(label("", fontSize)).in(this)),
      margin_(margin),
      minWidth_(std::max<float>(minWidth, background_->width())) {
  setCascadesOpacity(true);
  label_->setAnchor(alignment == Align::Left    ? Anchor::Left
                    : alignment == Align::Right ? Anchor::Right
                                                : Anchor::Center);
  label_->setBold(outline);
  updateText(std::move(text));
}

void LabelBar::updateText(std::string text) {
  label_->setText(std::move(text));
  setSize(std::max(minWidth_, label_->width() + 2 * margin_), background_->height());
  background_->setSize(size());
  label_->setPosition(margin_ + (width() - 2 * margin_) * label_->anchor().x, height() / 2);
}
