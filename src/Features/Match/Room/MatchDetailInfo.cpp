/*
 * Shows one match in a window whose left side stays while the right side changes among three
 * views. The constructor copies the room, builds the frame, the left side and the buttons, and
 * then calls show(). Clicks go through onButtonClick(), which switches the view, opens the
 * conditions or passes the request on. show() sets what is visible, drops the old right side and
 * lets one of the add methods build the new one into shown_. Those methods read the current room
 * from the model again, while the title and the left side use the copy.
 */
#include "Features/Match/Room/MatchDetailInfo.h"

#include <fmt/format.h>

#include "Core/Preferences/MusicUtil.h"
#include "Core/View/NodeFactories.h"
#include "Features/Match/Common/MatchViews.h"
#include "Features/Match/Common/PrizeRows.h"
#include "Features/Match/Room/MatchCondition.h"
#include "Models/AppModel.h"
#include "Models/Config/PropTable.h"
#include "Models/Match/MatchModel.h"
#include "Models/RoomModel.h"
#include "Net/Web/Transfers/ImageLoader.h"
#include "Platform/Engine/Views.h"
#include "Platform/Engine/Widgets/ScrollView.h"
#include "Records/Events/HornEvents.h"
#include "UI/Buttons/LabelButton.h"

using namespace engine;

namespace {

constexpr Size WINDOW{909, 551}, SIDE{520, 434};
constexpr Color INK{145, 60, 38};
constexpr float SWITCH_WIDTH = 240;
/// The rows of the prizes of every place: lines of 28 points, 20 between cup, caption and lines, 28 between places;
/// places past the twentieth go without a caption.
constexpr match::PrizeListLook PLACES{
    .row = {.lineSize = 28, .gap = 20, .lastCaptioned = 20}, .rowSpacing = 28, .top = 220};
constexpr Size PLACES_AREA{500, 230};
constexpr float PLACES_HIGHEST_STILL = 198;
constexpr float CHAMPION_PITCH = 155;
constexpr float DESCRIPTION_WIDTH = 450, DESCRIPTION_GAP = 10, DESCRIPTION_HIGHEST_STILL = 340;

/// The x of the first champion's prize: the few stand centred, the many start at the left.
float championStart(std::size_t count) {
  // Prizes stand 155 apart around 252: two at 174.5 and 329.5, three at 97, 252 and 407. Four need
  // 620, more than the view's 500, so from there on the row starts at 60 and scrolls.
  switch (count) {
    case 1:
      return 252;
    case 2:
      return 174.5f;
    case 3:
      return 97;
    default:
      return 60;
  }
}

struct ChampionPrize {
  std::string url;
  int propId = 0;
  int count = 0;
};

/// Physical items, then tickets, then props; like the prize lines, each kind ends at its first count below one.
std::vector<ChampionPrize> championPrizes(const PKMATCHRCONFIG& prize) {
  // Counts of 2, 0 and 5 within one kind give just the first prize, and the next kind is still
  // read. Items and tickets go in with prop id 0, which sends ChampionRewardImage to the url.
  std::vector<ChampionPrize> prizes;
  for (const ZREALAWARDPROPINFO& item : prize.realprops) {
    if (item.num < 1) break;
    prizes.push_back({item.iconeurl, 0, item.num});
  }
  for (const PKMATCHTICKET& ticket : prize.tickets) {
    if (ticket.num < 1) break;
    prizes.push_back({ticket.iconeurl, 0, ticket.num});
  }
  for (const ZAWARDPROPINFO& prop : prize.props) {
    if (prop.num < 1) break;
    prizes.push_back({"", prop.id, prop.num});
  }
  return prizes;
}

}  // namespace

ChampionRewardImage::ChampionRewardImage(std::string imageUrl, int propId, int count) {
  setSize({191, 184});
  place(sprite("match/bg_reward_bottom.png")).scale(0.95f).anchor(Anchor::Bottom).at(95.5f, 0).in(this);
  RefPtr<Node> icon;
  // A prop id wins over the url. Otherwise the icon is an empty group, because the loader needs a
  // node to put the picture from the web into.
  if (propId != 0) {
    icon = sprite(config::getPropIconFile(propId));
  } else {
    icon = group();
    if (imageUrl.empty()) {
      place(sprite("common/bg_small_load.png")).in(icon);
    } else {
      ImageLoader::getInstance()->loadImage(icon, imageUrl, Anchor::Center, "common/bg_small_load.png");
    }
  }
  place(icon).scale(0.8075f).at(95.5f, 100).in(this);
  place(styledLabel(fmt::format("X{}", count), "txt/txt_shop_red.fnt")).at(95.5f, 30).in(this);
}

std::vector<std::string> MatchDetailInfo::getStringVector(const std::string& content) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Each pass takes the text up to the next line feed, so "a\n\nb\n" gives "a", "" and "b": the
  // blank line stays, and the feed at the end adds nothing.
  for (std::size_t end; (end = content.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(content.substr(start, end - start));
  if (start < content.size()) lines.push_back(content.substr(start));
  return lines;
}

MatchDetailInfo::MatchDetailInfo() : BoxDialog(WINDOW), room_(models().getRoomModel()->getCurrentRoomInfo()) {
  Node* root = container();
  match::addYellowFrame(root, {.band = {885, 90}, .bandBelowTop = WINDOW.height - 496});
  match::addRibbons(root, {WINDOW.width / 2, 571}, {WINDOW.width / 2, 541});
  place(label(room_.matchinfo.title, 40, {240, 240, 240})).at(454.5f, 536).in(root);

  statusBox_ = place(nineSlice("match/bg_white_bottom.png", {498, 90})).at(626, 396).in(root);
  const bool satisfied = models().getMatchModel()->judgeSignSatisfy();
  status_ = place(label(satisfied ? "报名条件充足" : "不满足报名条件", 32, {255, 0, 0}))
                .anchor(Anchor::Left)
                .at(402, 396)
                .in(root);
  // Both init methods come before show(), which sets the visibility of the nodes they make and
  // would otherwise go through pointers not yet set.
  initLeftView();
  initButtons();
  show(View::Main);
}

void MatchDetailInfo::initLeftView() {
  Node* root = container();
  place(styledLabel("开赛条件", "txt/txt_wihte_red_null.fnt")).anchor(Anchor::BottomLeft).at(102, 395).in(root);
  place(sprite("match/bg_ear.png")).at(60, 397).in(root);
  place(sprite("match/bg_ear.png")).flippedX().at(268, 397).in(root);
  const PKMATCHROOMINFO& match = room_.matchinfo;
  auto start = label(match.desc, 28, INK);
  start->setText(util::getMaxLengthString(match.desc, 240, start->width(), 26));
  place(start).at(175, 350).in(root);
  place(label(match.begintime, 28, INK)).at(180, 300).in(root);
  place(sprite("match/bg_seperate_line.png")).anchor(Anchor::Top).scale(1, 436).at(353, 454).in(root);

  // Pictures of the two switch buttons in another style, hidden at first. They share the buttons'
  // places, 0.4 and 0.2 of the window's height, and show() swaps each with its button; move one
  // and the other has to follow.
  const auto picture = [root](const char* text, float y) {
    return place(LabelButton::createButtonSprite(LabelButtonStyle::MatchYellow, text, SWITCH_WIDTH))
        .at(0.2f * WINDOW.width, y * WINDOW.height)
        .hidden()
        .in(root);
  };
  prizesPicture_ = picture("奖励方案>>", 0.4f);
  detailPicture_ = picture("比赛详情>>", 0.2f);
}

void MatchDetailInfo::initButtons() {
  Node* root = container();
  Menu* buttons = place(menu()).in(root);
  // The handlers keep `this` and the kind by value, for they run after this method and its
  // parameters are gone.
  const auto button = [this, buttons](LabelButtonStyle style, const char* text, float width, MATCH_BUTTON_TYPE kind,
                                      Point at) {
    return place(LabelButton::createDisabledButton(style, text, width, [this, kind] { onButtonClick(kind); }))
        .at(at)
        .in(buttons);
  };
  prizesButton_ = button(LabelButtonStyle::MatchGreen, "奖励方案>>", SWITCH_WIDTH, Prizes,
                         {0.2f * WINDOW.width, 0.4f * WINDOW.height});
  detailButton_ = button(LabelButtonStyle::MatchGreen, "比赛详情>>", SWITCH_WIDTH, Description,
                         {0.2f * WINDOW.width, 0.2f * WINDOW.height});
  signUp_ = button(LabelButtonStyle::MatchRed, "报    名", 453, SignUp, {0.7f * WINDOW.width, 0.2f * WINDOW.height});
  const auto image = [this, buttons](const char* picture, MATCH_BUTTON_TYPE kind) {
    return place(LabelButton::createClickedGrayButton(picture, [this, kind] { onButtonClick(kind); })).in(buttons);
  };
  place(image("common/btn_close.png", Close)).at(899, 541);
  conditions_ = place(image("match/bg_match_help.png", Conditions)).at(830, 396);
  return_ = place(image("match/btn_return.png", Return)).anchor(Anchor::Bottom).at(846, 22).hidden();
}

void MatchDetailInfo::onButtonClick(MATCH_BUTTON_TYPE kind) {
  switch (kind) {
    case Prizes:
      return show(View::Prizes);
    case Description:
      return show(View::Description);
    case SignUp:
      // The window only announces the wish to join, with the current room's id.
      return dispatchEvent(EVT_JOIN_MATCH, models().getRoomModel()->getCurrentRoomId());
    case Close:
      return closeWindow(MatchDetailInfoMediator::NAME);
    case Conditions:
      // The box hangs from its top edge at 374, below the middle of the help button, and spans
      // 178.8 to 888.8 across, since 0.92 of its 710 lies left of 832. No pointer is kept, as the
      // box removes itself.
      place(create<MatchCondition>()).anchor({0.92f, 1}).at(832, 374).in(container());
      return;
    case Return:
      return show(View::Main);
  }
}

void MatchDetailInfo::show(View view) {
  view_ = view;
  const bool main = view == View::Main;
  // The chosen view's button gives way to its picture, so it can't be pressed again while that
  // view is open; Main shows both buttons.
  prizesButton_->setVisible(view != View::Prizes);
  prizesPicture_->setVisible(view == View::Prizes);
  detailButton_->setVisible(view != View::Description);
  detailPicture_->setVisible(view == View::Description);
  for (Node* node : {signUp_, statusBox_, status_, conditions_}) node->setVisible(main);
  return_->setVisible(!main);
  // The old content goes before the new is built. The pointer is cleared as well, because
  // addFirstContainer() may add nothing, and the next call would then remove a node already taken
  // away.
  if (shown_) shown_->remove();
  shown_ = nullptr;
  switch (view) {
    case View::Main:
      return addFirstContainer();
    case View::Prizes:
      return addRewardContainer();
    case View::Description:
      return addDetailContainer();
  }
}

void MatchDetailInfo::addFirstContainer() {
  const auto rewards = models().getRoomModel()->getCurrentRoomInfo().matchinfo.reward;
  // Without a reward the right side stays empty and shown_ null, which also keeps front() below
  // off an empty list.
  if (rewards.empty()) return;
  shown_ = place(group(SIDE)).at(372, 0).in(container());
  place(styledLabel("冠军奖励", "txt/txt_shop_red.fnt"))
      .opacity(216)
      .scale(0.75f)
      .anchor(Anchor::BottomLeft)
      .at(5, 312)
      .in(shown_);
  const std::vector<ChampionPrize> prizes = championPrizes(rewards.front());
  auto* view = place(create<ScrollView>(Size{500, 140}, Direction::Horizontal)).at(10, 160).in(shown_);
  view->setBounces(true);
  view->setInnerSize({CHAMPION_PITCH * static_cast<float>(prizes.size()), 140});
  const float start = championStart(prizes.size());
  for (std::size_t k = 0; k < prizes.size(); ++k) {
    place(create<ChampionRewardImage>(prizes[k].url, prizes[k].propId, prizes[k].count))
        .anchor(Anchor::Bottom)
        .at(start + CHAMPION_PITCH * static_cast<float>(k), 0)
        .in(view->content());
  }
}

void MatchDetailInfo::addRewardContainer() {
  shown_ = place(group(SIDE)).at(372, 0).in(container());
  place(nineSlice("match/bg_yellow_bottomborder.png", {500, 260})).anchor(Anchor::BottomLeft).at(0, 195).in(shown_);
  place(label("说明：[1]比赛内长时间托管、逃跑、豆不够会被淘汰，不会获得对应名次奖励；[2]"
              "门票在每天比赛中获得，用于参加周锦标赛；",
              22, {187, 85, 36}))
      .wrapped(500)
      .anchor(Anchor::TopLeft)
      .at(0, 180)
      .in(shown_);

  const auto prizes = models().getRoomModel()->getCurrentRoomInfo().matchinfo.reward;
  // A float, so that places - 1 gives -1 for an empty list; an unsigned count would wrap to a huge
  // number there and choose the scrolling branch.
  const auto places = static_cast<float>(prizes.size());
  const float lines = static_cast<float>(models().getMatchModel()->getTotalNumOfMatchReward());
  const float left = match::prizeRowsLeft(prizes, PLACES.row, PLACES_AREA.width);
  // Three places bring two gaps, 56, which leaves 142 for their lines before the list scrolls. The
  // match model counts the lines and the room model gives the places, so both have to speak of the
  // same match.
  if (match::PRIZE_LINE * lines + PLACES.rowSpacing * (places - 1) > PLACES_HIGHEST_STILL) {
    auto* view = place(create<ScrollView>(PLACES_AREA)).at(0, 205).in(shown_);
    view->setBounces(true);
    match::layPrizes(view, prizes, PLACES, left, 560);
    view->jumpToTop();
    return;
  }
  Node* area = place(group(PLACES_AREA)).at(0, 205).in(shown_);
  if (prizes.empty()) {
    place(label("本场次比赛无奖励", 28, {152, 73, 49})).at(250, 325).in(shown_);
    return;
  }
  match::layPrizes(area, prizes, PLACES, left);
}

void MatchDetailInfo::addDetailContainer() {
  shown_ = place(group({533, 366})).anchor(Anchor::Center).at(600, 235).in(container());
  std::vector<RefPtr<Label>> labels;
  float height = 0;
  for (std::string& line : getStringVector(models().getRoomModel()->getCurrentRoomInfo().matchinfo.content)) {
    auto text = label(std::move(line), 26, INK);
    text->setDimensions(DESCRIPTION_WIDTH);
    height += text->height() + (labels.empty() ? 0 : DESCRIPTION_GAP);
    labels.push_back(text);
  }
  Node* holder;
  // The text scrolls once it is higher than 340. Up to that its holder is placed at 380 less its
  // height, so a text of 110 goes to 270 and short texts keep the same upper edge.
  if (height > DESCRIPTION_HIGHEST_STILL) {
    auto* view = place(create<ScrollView>(Size{470, 315})).at(46, 63).in(shown_);
    view->setBounces(true);
    view->setInnerSize({470, height});
    holder = view->content();
  } else {
    holder = place(group({470, height})).at(40, 380 - height).in(shown_);
  }
  // The last line at the foot, each earlier one above the next: they read from the top down.
  float below = 0;
  // Three lines of 30 are centred at 15, 55 and 95 from the foot, which fills the 110 that three
  // heights and two gaps add up to.
  for (auto line = labels.rbegin(); line != labels.rend(); ++line) {
    place(*line).anchor(Anchor::Left).at(20, below + (*line)->height() / 2).in(holder);
    below += (*line)->height() + DESCRIPTION_GAP;
  }
  // Only in the scrolling case is the holder's parent a ScrollView; for a still text the cast
  // gives null and nothing moves.
  if (auto* view = dynamic_cast<ScrollView*>(holder->parent())) view->jumpToTop();
}
