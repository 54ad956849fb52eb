/*
 * Calls the handler on a tap and no more; the marked tab changes when setCurNum is called. The
 * horizontal bar marks it by sliding a highlight to the tab's place, with a title of its own, and
 * hides the tab beneath; its menu is disabled during the slide. The vertical bars swap the tab's
 * picture and font and disable it, and the two classes at the end supply their styles.
 */
#include "UI/Lists/TitleBtns.h"

#include "UI/Buttons/TintButton.h"

using namespace engine;

namespace {

constexpr float TAB_WIDTH = 208;
constexpr float BAR_HEIGHT = 55;
constexpr char CURRENT_FONT[] = "txt/fnt_yellow_2.fnt";

// Both steps are less than TAB_WIDTH, so neighbours overlap, by 6 for two tabs and by 38
// otherwise.
float tabStep(std::size_t count) { return count == 2 ? 202 : 170; }

}  // namespace

TitleBtns::TitleBtns(std::vector<std::string> titles, TabHandler onClick) : titles_(std::move(titles)) {
  // tabX(0) is negative from two tabs on, so subtracting it widens the ground: three tabs give 208
  // + 340 = 548.
  place(nineSlice("common/bg_blue_title1.png", {TAB_WIDTH - 2 * tabX(0), BAR_HEIGHT}, {38, 0, 1, 55})).in(this);
  menu_ = place(menu()).in(this);
  for (int index = 0; index < std::ssize(titles_); ++index) {
    auto face = group({TAB_WIDTH, BAR_HEIGHT});
    place(styledLabel(titles_[index], "txt/fnt_white_3.fnt")).opacity(153).centeredIn(face, {0, 3});
    auto tab = create<TintButton>(face, [onClick, index] {
      if (onClick) onClick(index);
    });
    tabs_.push_back(place(tab).at(tabX(index), 0).in(menu_));
    redDots_.push_back(
        place(sprite("common/icon_red_dot_new.png")).at(TAB_WIDTH - 25, BAR_HEIGHT - 6).hidden().in(tab));
  }
  highlight_ = place(nineSlice("common/btn_yellow_title1.png", {TAB_WIDTH, 75}, {132, 0, 1, 75})).in(this);
  // Neighbouring tabs reach under the highlight.
  highlight_->listenToTouches(
      {.began = [this](const Touch& touch) { return highlight_->isShown() && highlight_->covers(touch.location); }});
  currentTitle_ = place(styledLabel("", CURRENT_FONT)).in(this);
}

// Centres the tabs on 0: three stand at -170, 0 and 170, two at -101 and 101.
float TitleBtns::tabX(int index) const { return tabStep(titles_.size()) * (index - (std::ssize(titles_) - 1) / 2.f); }

void TitleBtns::setCurNum(int index) {
  // A call during the slide is ignored, as the menu is disabled then; so is one for a bar with a
  // single tab.
  if (tabs_.size() < 2 || index < 0 || index >= std::ssize(tabs_) || !menu_->isEnabled()) return;
  for (MenuItem* tab : tabs_) tab->setVisible(tab != tabs_[index]);
  currentTitle_->setText(titles_[index]);
  currentTitle_->setPosition(tabX(index), 3);
  const Point target{tabX(index), -10};
  if (std::exchange(firstShow_, false)) return highlight_->setPosition(target);
  menu_->setEnabled(false);
  highlight_->run(act::sequence(act::moveTo(0.3, target), [this] { menu_->setEnabled(true); }));
}

void TitleBtns::setRedPointVisible(int index, bool visible) {
  if (index >= 0 && index < std::ssize(redDots_)) redDots_[index]->setVisible(visible);
}

VerticalTabs::VerticalTabs(const Style& style, const std::vector<std::string>& titles, TabHandler onClick,
                           const std::vector<int>& ids)
    : style_(style) {
  // Ids are either left out or one for each title; otherwise the bar stays empty.
  if (titles.empty() || (!ids.empty() && ids.size() != titles.size())) return;
  const float pitch = style.cell.height + style.gap;
  // The last tab has no gap after it: three of 79 with a gap of 20 are 3 * 99 - 20 = 277 high.
  setSize(style.cell.width, pitch * titles.size() - style.gap);
  Menu* items = place(menu()).in(this);
  for (int index = 0; index < std::ssize(titles); ++index) {
    const int id = ids.empty() ? index : ids[index];
    auto face = group(style.cell);
    Sprite* ground = place(sprite(style.normalImage)).centeredIn(face);
    Label* title = place(styledLabel(titles[index], style.normalFont)).centeredIn(face);
    auto item = create<TintButton>(face, [this, onClick, id] {
      if (onClick && id != current_) onClick(id);
    });
    // setCurNum disables the current tab, which keeps its normal look all the same.
    item->setDisabledLook(Look::Normal);
    place(item).tag(id).at(width() / 2, height() - index * pitch - style.cell.height / 2).in(items);
    tabs_.push_back({item, ground, title});
  }
}

void VerticalTabs::setCurNum(int id) {
  current_ = id;
  for (auto [item, ground, title] : tabs_) {
    // Matches ids, not positions; an id that no tab carries leaves them all enabled and in the
    // normal look.
    const bool isCurrent = item->tag() == id;
    ground->setPicture(isCurrent ? style_.currentImage : style_.normalImage);
    title->setStyle(isCurrent ? CURRENT_FONT : style_.normalFont);
    item->setEnabled(!isCurrent);
  }
}

TitleBtnsVertical::TitleBtnsVertical(const std::vector<std::string>& titles, TabHandler onClick,
                                     const std::vector<int>& ids)
    : VerticalTabs(
          {{179, 114}, 0, "button/btn_room_menu_normal.png", "txt/fnt_white_3.fnt", "button/btn_room_menu_select.png"},
          titles, std::move(onClick), ids) {}

TitleBtnsVerticalYellow::TitleBtnsVerticalYellow(const std::vector<std::string>& titles, TabHandler onClick)
    : VerticalTabs({{223, 79},
                    20,
                    "common/btn_navigation_normal.png",
                    "txt/fnt_yellow_32.fnt",
                    "common/btn_navigation_select.png"},
                   titles, std::move(onClick), {}) {}
