/*
 * Builds the panel that lays the current ranking's point rules out as a table, places on the left
 * and points on the right, in the order the model gives them, with the rule's text at the foot.
 */
#include "Features/Match/Rankings/MatchScoreRule.h"

#include <fmt/format.h>

#include "Features/Match/Common/MatchViews.h"
#include "Models/AppModel.h"
#include "Models/Match/MatchModel.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/MatchEvents.h"

using namespace engine;

namespace {

constexpr Size PANEL{703, 585};
constexpr float RANK_X = 187, POINT_X = 512, FIRST_ROW_Y = 402, ROW_PITCH = 50;

}  // namespace

// A maximum at or below the minimum means a single place, so minrank 5 with maxrank 0 reads "5",
// not "5 - 0".
std::string MatchScoreRule::rankRange(const ZZMATCHSCORERULE& rule) {
  if (rule.minrank >= rule.maxrank) return fmt::format("{}", rule.minrank);
  return fmt::format("{} - {}", rule.minrank, rule.maxrank);
}

MatchScoreRule::MatchScoreRule() : BoxDialog(PANEL) {
  Node* root = container();
  match::addYellowFrame(root, {.band = {683, 72},
                               .bandBelowTop = PANEL.height - 540,
                               .title = "积分规则",
                               .titleFont = "txt/txt_label_yellow.fnt",
                               .titleScale = 1.13f});
  place(nineSlice("match/bg_match_military.png", {650, 404}, {30, 70, 1, 1}))
      .anchor(Anchor::BottomLeft)
      .at(26, 91)
      .in(root);
  addCloseButton("common/btn_close.png");

  constexpr Color HEADING{255, 244, 223}, INK{145, 60, 38};
  place(label("名次", 28, HEADING)).at(RANK_X, 465).in(root);
  place(label("分数", 28, HEADING)).at(POINT_X, 465).in(root);
  const ZZMATCHRANKNEWRESULT ranking = models().getMatchModel()->getCurrMatchRankResult();
  place(label(ranking.ruledesc, 22, {193, 100, 52})).wrapped(654).anchor(Anchor::TopLeft).at(26, 85).in(root);
  // Rows go down from here 50 apart: 402, 352, 302. Seven fit, the seventh at 102, just over the
  // ground's foot at 91.
  float y = FIRST_ROW_Y;
  for (const ZZMATCHSCORERULE& rule : ranking.pointrule) {
    place(label(rankRange(rule), 28, INK)).anchor(Anchor::Bottom).at(RANK_X, y).in(root);
    place(label(fmt::format("{}", rule.point), 28, INK)).anchor(Anchor::Bottom).at(POINT_X, y).in(root);
    y -= ROW_PITCH;
  }
}

// Only announces the closing; nothing in this method takes the panel off the screen.
void MatchScoreRule::onClose() { dispatchEvent(NTF_CLOSE_MATCH_SCORE_RULE); }
