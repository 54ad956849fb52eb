/*
 * Builds the widgets that only a tournament table has: the notice bar, the strip of stage tiles,
 * the panel between hands and the rank button. Their figures are read from the match and room
 * models at each refresh. The panel and the button listen for NTF_MATCH_SYNC themselves, while the
 * bar is refreshed by the layer that owns it and the strip by the panel. Pieces that stand beside
 * a changing text are moved again after the text is set.
 */
#include "Features/Match/Table/MatchTableWidgets.h"

#include <fmt/format.h>

#include <algorithm>

#include "Core/Preferences/MusicUtil.h"
#include "Core/View/WindowUtil.h"
#include "Models/AppModel.h"
#include "Models/AppProtection.h"
#include "Models/Config/GameConfig.h"
#include "Models/Match/MatchModel.h"
#include "Models/RoomModel.h"
#include "Platform/Engine/Base/Log.h"
#include "Platform/Engine/Text/Label.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/MatchEvents.h"
#include "Table/Widgets/Tips/Row.h"
#include "UI/Buttons/LabelButton.h"

using namespace engine;

namespace {

constexpr Color WHITE{255, 255, 255}, NUMBER{255, 252, 0};

MatchModel& matchModel() { return *models().getMatchModel(); }
PKMATCHROOMINFO currentMatch() { return models().getRoomModel()->getCurrentRoomInfo().matchinfo; }

/// The click of a button that clicks by itself sounds once.
void clickThen(Event<> event) {
  playClick();
  dispatchEvent(event);
}

/// The ranking entry of the waiting dialog and panel, where the daily rankings are shown at all.
bool offersRanking() {
  return matchModel().getIsShow() == 1 && AppProtection::getInstance()->isShowRealMatch() && currentMatch().hasrankinfo;
}

// A stage tile

enum class Stage { Passed, Current, Coming };

constexpr float TILE_OVERLAP = 25, TILE_PITCH = 285, TILE_HEIGHT = 159;

// The first tile has pictures of its own when passed or current. It needs none for a coming stage,
// since index 0 never lies beyond the current one.
const char* tilePicture(Stage state, bool first) {
  switch (state) {
    case Stage::Coming:
      return "match/bg_process_gr.png";
    case Stage::Current:
      return first ? "match/bg_process_ye_five.png" : "match/bg_process_ye.png";
    case Stage::Passed:
      return first ? "match/bg_process_gr_five.png" : "match/bg_process_gr.png";
  }
  return "";
}

const char* stateText(Stage state) {
  return state == Stage::Coming ? "即将开始" : state == Stage::Current ? "等待晋级" : "已晋级";
}

RefPtr<Node> stageTile(const PKMATCHRPROCESSCONFIG& stage, Stage state, bool first) {
  auto tile = sprite(tilePicture(state, first));
  const float middle = tile->width() / 2;
  const Color nameInk = state == Stage::Coming    ? Color{6, 86, 0}
                        : state == Stage::Current ? Color{160, 72, 0}
                                                  : Color::Black;
  const Color stateInk = state == Stage::Coming    ? Color{0, 65, 12}
                         : state == Stage::Current ? Color{133, 60, 0}
                                                   : Color::Black;
  place(label(stage.processname, 24, nameInk)).at(middle, 125).in(tile);
  // A description from the configuration takes the middle line; without one the state's text
  // stands there as well as at the bottom.
  const std::string line = stage.processdesc.empty() ? stateText(state) : stage.processdesc;
  auto* desc = place(styledLabel(line, state == Stage::Coming ? "txt/txt_btn_green.fnt" : "txt/txt_btn_yellow.fnt"))
                   .scale(0.9f)
                   .at(middle, 80)
                   .in(tile);
  place(label(stateText(state), 20, stateInk)).at(middle, 25).in(tile);
  if (state == Stage::Passed) {
    // The grey look is set on the tile and on its description; the other two labels already have
    // black ink for a passed stage.
    tile->setLook(Look::Grey);
    desc->setLook(Look::Grey);
  }
  return tile;
}

}  // namespace

// The notice bar

namespace {

/// Half the width of a seat's card, and the room left beside it.
constexpr float PARTNER_HALF = 55, BAR_GAP = 10;

}  // namespace

MatchNotice::MatchNotice() {
  const float fit = fitScale();
  // The bar stops short of the partner's seat, which stands at the top on the right.
  const float centre = device().sizeDevice.width / 2 + 17 * fit;
  const float partnerLeft = game::GameConfig::get().posRoleGames[slotOf(ViewSeat::Partner)].x - PARTNER_HALF * fit;
  // The bar is centred, so it may reach no further on either side than the room between its centre
  // and the partner's card. With scales of 1, a screen 1280 wide and the partner at 1000, the
  // centre is 657 and the card's left edge 945, so the width is 2 * (945 - 657 - 10) = 556 instead
  // of 790.
  const float width = std::min(790 * device().scaleX, 2 * (partnerLeft - centre - BAR_GAP * fit));
  // The width is divided by the scale that is applied afterwards: at a fit of 0.8, a bar meant to
  // be 600 wide is made 750 wide and shown at 600.
  bar_ = place(nineSlice("bg/bg_privy_scrollnotice.png", {width / fit, 47}))
             .scale(fit)
             .at(centre, device().sizeDevice.height - 25 * device().scaleY)
             .in(this);
  updateInfo();
}

void MatchNotice::updateInfo() {
  // The line is rebuilt from nothing each time, so changed numbers need no moving of their
  // neighbours.
  bar_->removeChildren();
  const PKMATCHGAMEINFO standings = matchModel().getMatchGameInfo();
  std::vector<RefPtr<Node>> pieces;
  const auto text = [&](std::string piece) { pieces.push_back(label(std::move(piece), 26, WHITE)); };
  const auto number = [&](int value) { pieces.push_back(label(fmt::format("{}", value), 26, NUMBER)); };
  text(standings.match_progress);
  // Fixed rounds show round, game and base score: round 2, game 3 and base 100 read "第2轮  第3局
  // 底分100" after the progress text. Other rules show the score for elimination in place of the
  // round. The commas run the calls from left to right, which gives the pieces their order.
  if (matchModel().getCurrMatchRules() == KMATCHRULES::FixedRounds) {
    text("第"), number(standings.cur_round), text("轮  "), text("第"), number(standings.cur_games), text("局  ");
    text("底分"), number(standings.base_score);
  } else {
    text("第"), number(standings.cur_games), text("局"), text("  淘汰分为"), number(standings.out_score);
    text("  底分"), number(standings.base_score);
  }
  place(inRow(pieces)).anchor(Anchor::Center).centeredIn(bar_);
}

// The stages

ProcessLayer::ProcessLayer() { updateProcess(matchModel().getProcess()); }

void ProcessLayer::updateProcess(int stage) {
  log("ProcessLayer::updateProcess  nProcess = {}", stage);
  // An empty list is treated apart below, because size() - 1 would wrap round to a huge number. No
  // tile is made then.
  const std::vector<PKMATCHRPROCESSCONFIG> stages = currentMatch().processcfg;
  // An index past the end, or a negative one, stands for the last stage.
  const std::size_t current =
      stages.empty() ? 0 : std::min(static_cast<std::size_t>(static_cast<unsigned>(stage)), stages.size() - 1);
  removeChildren();
  float x = 0;
  for (std::size_t i = 0; i < stages.size(); ++i) {
    // With four stages and index 2, tiles 0 and 1 are passed, 2 is current and 3 is coming. An
    // index of -1 becomes a huge unsigned number and is cut to 3, so the last tile is current.
    const Stage state = i < current ? Stage::Passed : i == current ? Stage::Current : Stage::Coming;
    auto tile = stageTile(stages[i], state, i == 0);
    place(tile).anchor(Anchor::BottomLeft).at(x, 0).in(this);
    x += tile->width() - TILE_OVERLAP;
  }
  // The pitch is a tile's width less the overlap, so this size fits tiles 310 wide: four of them
  // take 4 * 285 + 25 = 1165. Pictures of another width need a new TILE_PITCH.
  setSize({static_cast<float>(stages.size()) * TILE_PITCH + TILE_OVERLAP, TILE_HEIGHT});
}

// The panel between hands

MatchWaitingLayer::MatchWaitingLayer() {
  // The children are placed in the panel's own units of 1333 by 354, and the scale on the root
  // fits them to the screen together.
  root_ = place(group({1333, 354})).anchor(Anchor::Center).scale(fitScale()).at(device().center).in(this);
  const float height = root_->height();
  place(nineSlice("match/bg_match_waiting.png", root_->size(), {666, 10, 1, 1})).centeredIn(root_);
  // This is asked only when the panel is built, so a later change shows up with the next panel.
  if (offersRanking()) {
    // A little larger than its picture, so that a finger beside it still opens the ranking.
    place(LabelButton::createClickedGrayButton(
              "match/bg_match_rank_enter.png", [] { clickThen(EVT_GET_MATCH_RANK_INFO); }, true))
        .at(80, 0)
        .inMenuOf(root_);
  }
  auto* title =
      place(styledLabel("当前排名：", "txt/txt_btn_yellow.fnt")).scale(0.85f).at(650, 0.85f * height).in(root_);
  // Anchored at its left on the title's right edge, the rank grows away from the title as its
  // digits increase.
  rank_ = place(styledLabel("", "txt/txt_btn_yellow.fnt"))
              .scale(0.85f)
              .anchor(Anchor::Left)
              .at(title->box().right(), 0.85f * height)
              .in(root_);
  // The tip runs on one line between the rank and the stages, which would cover a second one.
  auto tip =
      inRow({sprite("common/icon_bulb.png"), label("在比赛对局中和队友紧密配合是实现成功晋级的制胜法宝哦！", 26)}, 6);
  place(tip).anchor(Anchor::Center).at(root_->width() / 2, 0.75f * height).in(root_);
  status_ = place(label("请稍候，正在等待重新撮合", 28)).at(root_->width() / 2, 55).in(root_);
  // The dots are a label apart, so the timer changes them without touching the status text.
  dots_ = place(label("", 28)).anchor(Anchor::Left).in(root_);

  auto tables = group();
  auto left = place(styledLabel("剩余", "txt/txt_prop_blue.fnt")).scale(1.2f).anchor(Anchor::Left).at(0, 0).in(tables);
  tableCount_ = place(styledLabel("0", "txt/txt_game_tip.fnt"))
                    .scale(1.2f)
                    .anchor(Anchor::Left)
                    .at(left->box().right() + 28, 0)
                    .in(tables);
  // This must stay the last child of the group, because refreshLayer finds it with
  // children().back() and moves it behind the count. The position given here is only provisional.
  place(styledLabel("桌", "txt/txt_prop_blue.fnt")).scale(1.2f).anchor(Anchor::Left).at(0, 0).in(tables);
  tables_ = place(tables).at(0.45f * root_->width() - left->box().width / 2, -30).in(root_);
  process_ = place(create<ProcessLayer>()).anchor(Anchor::Center).centeredIn(root_, {0, -10});
  // Comes last because it uses the labels, the table group and the stage strip created above.
  refreshLayer();
}

void MatchWaitingLayer::onEnter() {
  Layer::onEnter();
  addEventListener(NTF_MATCH_SYNC, [this] { refreshLayer(); });
  tick(&MatchWaitingLayer::advanceDots, this, 0.5f);
}

void MatchWaitingLayer::onExit() {
  // Ends the timer that onEnter started, so the dots advance only while the panel is on stage.
  unTick(&MatchWaitingLayer::advanceDots, this);
  Layer::onExit();
}

void MatchWaitingLayer::advanceDots() {
  constexpr const char* DOTS[] = {"...", "", ".", ".."};
  // Four texts at half a second each make a cycle of two seconds; the remainder keeps the index
  // within the array.
  dots_->setText(DOTS[++dotCount_ % 4]);
}

// Has to follow each change of the status text, whose right edge moves with its length.
void MatchWaitingLayer::placeDots() { dots_->setPosition({status_->box().right(), 55}); }

void MatchWaitingLayer::refreshLayer() {
  rank_->setText(fmt::format("{}", matchModel().getCurrRank()));
  // Above zero, tables are still being waited for and their count is shown. Otherwise the status
  // says that play is about to begin and the count is hidden.
  const int left = matchModel().getLeftTable();
  status_->setText(left > 0 ? "请稍候，正在等待重新撮合" : "完成配桌，紧张比赛即将开始");
  placeDots();
  tables_->setVisible(left > 0);
  if (left > 0) {
    tableCount_->setText(fmt::format("{}", left));
    // "桌" follows the count, which may have grown wider.
    tables_->children().back()->setPosition({tableCount_->box().right() + 28, 0});
  }
  process_->updateProcess(matchModel().getProcess());
}

// The rank button

MatchRankNode::MatchRankNode() {
  auto face = sprite("match/btn_match_sign.png");
  setSize(face->size());
  button_ = place(create<TintButton>(face, [] { clickThen(EVT_SWITCH_USERS_RANK_DIALOG); }))
                .at(size().center())
                .inMenuOf(this);
  // The button's own sound is off because clickThen already plays the click.
  button_->setSilent();
  button_->setPressedTint({166, 166, 166});
  const float middle = height() / 2;
  // Both labels belong to the button's face, so hiding the button hides them too.
  place(label("排行", 26, {155, 74, 44})).at(92, middle).in(button_->face());
  rank_ = place(label("", 24, {155, 74, 44})).at(174, middle).in(button_->face());
  refresh();
}

void MatchRankNode::onEnter() {
  Node::onEnter();
  addEventListener(NTF_MATCH_SYNC, [this] { refresh(); });
  // While the match fills up, the count of those signed up comes without standings.
  addEventListener(EVT_CREATE_MATCH_ESCAPE_LAYER, [this] { refresh(); });
  addEventListener(NTF_SET_RANKBUTTON_VISIBLE, [this](int visible) {
    // Only 0 and 1 have a meaning here; another value leaves the button as it is.
    if (visible == 0 || visible == 1) button_->setVisible(visible == 1);
  });
}

void MatchRankNode::refresh() {
  // Rank 3 among 16 players reads "3/16".
  rank_->setText(fmt::format("{}/{}", matchModel().getCurrRank(), matchModel().getCurrTotalPlayers()));
}
