/*
 * Builds the window that lists the rewards of the current ranking, section by section, with one
 * line for each place. The heights are added up first, because they decide how far a short list is
 * raised and how far a long one scrolls. Closing only sends an event, on which the ranking
 * mediator removes the window.
 */
#include "Features/Match/Rankings/MatchRewardDetail.h"

#include <fmt/format.h>

#include "Features/Match/Common/MatchViews.h"
#include "Models/AppModel.h"
#include "Models/Match/MatchModel.h"
#include "Platform/Engine/Views.h"
#include "Platform/Engine/Widgets/ScrollView.h"
#include "Records/Events/MatchEvents.h"

using namespace engine;

namespace {

constexpr Size PANEL{703, 585}, LIST{633, 401};
constexpr float SECTION_GAP = 15, TEXT_LINE = 36;

}  // namespace

RefPtr<Node> rewardCell(const std::string& title, const std::vector<std::string>& texts) {
  // Each line takes 36 and the title with its margins 58, so three lines make 166. CalRewardHeight
  // repeats this sum, and both must change together.
  const float height = TEXT_LINE * static_cast<float>(texts.size()) + 58;
  auto cell = group({LIST.width, height});
  place(nineSlice("match/bg_reward_title_bg.png", {608, 44})).anchor(Anchor::Top).at(316.5f, height - 9).in(cell);
  place(label(title, 26, {161, 86, 56})).at(316.5f, height - 33).in(cell);
  for (std::size_t j = 0; j < texts.size(); ++j) {
    const float top = height - 68 - TEXT_LINE * static_cast<float>(j);
    // The place comes from the index, so the texts must be in order of rank.
    place(label(fmt::format("第{}名", j + 1), 26, {159, 84, 57})).anchor(Anchor::TopLeft).at(33, top).in(cell);
    place(label(texts[j], 26, {210, 0, 0})).anchor(Anchor::TopLeft).at(149, top).in(cell);
  }
  return cell;
}

float MatchRewardDetail::CalRewardHeight(const std::vector<ZZMATCHREWARDDETAIL>& sections) {
  // Starts one gap below zero, as the loop adds a gap for every section: sections of three and one
  // lines give 166 + 94 + 15 = 275.
  float height = -SECTION_GAP;
  for (const ZZMATCHREWARDDETAIL& section : sections)
    height += TEXT_LINE * static_cast<float>(section.desclist.size()) + 58 + SECTION_GAP;
  return height;
}

MatchRewardDetail::MatchRewardDetail() : BoxDialog(PANEL) {
  Node* root = container();
  match::addYellowFrame(root, {.band = {683, 72},
                               .bandBelowTop = PANEL.height - 540,
                               .title = "奖励详情",
                               .titleFont = "txt/txt_label_yellow.fnt",
                               .titleScale = 1.13f});
  place(nineSlice("match/bg_yellow_bottomborder.png", LIST)).anchor(Anchor::BottomLeft).at(36, 91).in(root);
  addCloseButton("common/btn_close.png");

  // Whoever opened the ranking has put it into the model; the window takes no arguments.
  const ZZMATCHRANKNEWRESULT ranking = models().getMatchModel()->getCurrMatchRankResult();
  place(label(ranking.infodesc, 22, {193, 100, 52})).wrapped(636).anchor(Anchor::TopLeft).at(36, 77).in(root);

  auto* view = place(create<ScrollView>(LIST)).anchor(Anchor::BottomLeft).at(39, 91).in(root);
  const float total = CalRewardHeight(ranking.rewddesc);
  // Lifts a short list towards the top: a total of 275 is raised by 105, so its upper edge lies at
  // 10 + 275 + 105 = 390 of 401.
  const float raise = total < 400 ? 380 - total : 0;
  float below = 10;
  // Sections are stacked upwards from the bottom, so the last one in the list stands at the top.
  for (std::size_t i = 0; i < ranking.rewddesc.size(); ++i) {
    const ZZMATCHREWARDDETAIL& section = ranking.rewddesc[i];
    auto cell = rewardCell(section.title, section.desclist);
    place(cell)
        .anchor(Anchor::BottomLeft)
        .at(0, below + SECTION_GAP * static_cast<float>(i) + raise)
        .in(view->content());
    below += cell->height();
  }
  // The gaps between the sections are inside too, so that the first title can be scrolled to; a short list
  // keeps the view's height, so that the raised sections stay where they were put.
  view->setInnerSize({LIST.width, std::max(10 + total + 10, LIST.height)});
  // Shows the topmost section first, once the inner size is known.
  view->jumpToTop();
}

void MatchRewardDetail::onClose() { dispatchEvent(NTF_CLOSE_MATCH_REWARD_DETAIL); }
