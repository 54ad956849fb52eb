#include "UI/Widgets/Tips.h"

#include "Platform/Engine/Views.h"

using namespace engine;

OrangeTip::OrangeTip(std::string text) {
  Label* words = place(styledLabel(std::move(text), "txt/txt_label_yellow.fnt")).scale(0.6).z(1).in(this);
  setSize(words->box().width + 30, words->box().height + 20);
  words->setPosition(size().center() + Point(0, 4));
  place(nineSlice("common/bg_arrow_orange.png", size(), {26, 16, 1, 1})).centeredIn(this);
  setCascadesOpacity(true);
}

TipSprite::TipSprite(Kind kind, std::string text)
    : Sprite(kind == Kind::Gold ? "bg/bg_tip_gold.png" : "bg/bg_tip_black.png") {
  setCascades(true);
  place(label(std::move(text), 30, kind == Kind::Gold ? Color::Red : Color(255, 252, 0))).centeredIn(this);
}
