/*
 * Builds two views of a match's ranking: a small panel with tabs for players and prizes while the
 * match runs, and a full screen for the first three at its end. The panel fills both lists from
 * the models when it is built and again on every sync event, while switching tabs just changes
 * what is visible. The final screen is built once from the current rank and lays out the prize
 * pictures and buttons. Both take their prizes from the current room, where the prize for a rank
 * stands at rank - 1. Neither closes itself; they send events for that.
 */
#include "Features/Match/Play/MatchRankings.h"

#include <fmt/format.h>

#include <algorithm>

#include "Core/Bridge/PlatformFunction.h"
#include "Core/Preferences/MusicUtil.h"
#include "Core/View/NodeFactories.h"
#include "Core/View/WindowUtil.h"
#include "Features/Match/Common/MatchViews.h"
#include "Features/Match/Common/PrizeRows.h"
#include "Models/AppModel.h"
#include "Models/AppProtection.h"
#include "Models/Config/Decorations.h"
#include "Models/Config/PropTable.h"
#include "Models/Match/MatchModel.h"
#include "Models/RoomModel.h"
#include "Models/Store/VIPModel.h"
#include "Net/Web/Transfers/ImageLoader.h"
#include "Platform/Engine/Scene/Sprite.h"
#include "Platform/Engine/Views.h"
#include "Platform/Engine/Widgets/ScrollView.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/MatchEvents.h"
#include "Records/Events/ResultEvents.h"
#include "Records/PropIds.h"
#include "UI/Buttons/LabelButton.h"
#include "UI/Players/Nickname.h"

using namespace engine;

namespace {

// The in-match ranking

constexpr Size PANEL{415, 305}, LIST{400, 230};
constexpr float ROW_HEIGHT = 60;
constexpr Color ROW_INK{197, 84, 56};
/// Ranks beyond this have no caption in the prizes.
constexpr int LAST_CAPTIONED = 20;
/// The privilege that turns a member's name red.
constexpr int RED_NAME = 11;

// Returned by value, so that a caller's list stays valid whatever happens to the room information
// meanwhile.
std::vector<PKMATCHRCONFIG> currentPrizes() { return models().getRoomModel()->getCurrentRoomInfo().matchinfo.reward; }

/// A prize's beans reach the purse as the match ends; the rest of it waits in the mailbox.
bool prizeWaitsInMail(int rank) {
  const std::vector<PKMATCHRCONFIG> prizes = currentPrizes();
  // Covers a missing rank as well as one past the last prize, before rank - 1 is used as an index.
  if (rank < 1 || rank > std::ssize(prizes)) return false;
  const PKMATCHRCONFIG& prize = prizes[rank - 1];
  // A ticket or a real prop is enough, and so is one prop other than beans; a prize of beans alone
  // gives false.
  return !prize.tickets.empty() || !prize.realprops.empty() ||
         std::ranges::any_of(prize.props, [](const ZAWARDPROPINFO& prop) { return prop.id != PropId::Beans; });
}

RefPtr<Node> playerRow(int rank, const PKMATCHPLAYDATA& player) {
  auto row = group({LIST.width, ROW_HEIGHT});
  const float middle = ROW_HEIGHT / 2;
  // The first three ranks show a cup, the others their number.
  if (rank <= 3) {
    place(sprite(MatchModel::getCupType(rank))).at(32, middle).in(row);
  } else {
    place(label(fmt::format("{}", rank), 28, ROW_INK)).at(32, middle).in(row);
  }
  // A member's colour depends on the type and on whether the red-name privilege holds for the
  // player's experience; other players keep the row's ink.
  const Color nameInk = player.viptype > 0
                            ? config::getVIPNickColor(player.viptype, VIPModel::privilegeValid(RED_NAME, player.vipexp))
                            : ROW_INK;
  place(label(util::fitName(player.nick, 150, 28), 28, nameInk)).anchor(Anchor::Left).at(66, middle).in(row);
  place(label(fmt::format("{}", player.score), 28, ROW_INK)).at(320, middle).in(row);
  return row;
}

/// The wide gap while the widest row fits the list with it.
match::PrizeRowLook prizeLook(const std::vector<PKMATCHRCONFIG>& prizes) {
  match::PrizeRowLook look{.lineSize = 26, .gap = 20, .lastCaptioned = LAST_CAPTIONED};
  // The rows are built here just to be measured at the wide gap. A widest row of 380 keeps the gap
  // of 20, one of 381 takes 2.
  float widest = 0;
  for (std::size_t i = 0; i < prizes.size(); ++i)
    widest = std::max(widest, match::prizeRow(static_cast<int>(i) + 1, prizes[i], look)->width());
  if (widest > 380) look.gap = 2;
  return look;
}

// The final ranking

constexpr Size SCREEN{1334, 750};
/// The way back's lower left corner, below and left of the top right corner of a screen of the design's size.
constexpr Size BACK_FROM_CORNER{97, 100};
constexpr Color REMINDER_INK{83, 227, 56}, COUNT_INK{237, 198, 52};

const char* rankPicture(int rank) {
  // Anything but 2 or 3 gets the first place's picture, so the caller has to make sure that the
  // rank is a real one.
  return rank == 2 ? "match/bg_txt_two.png" : rank == 3 ? "match/bg_txt_three.png" : "match/bg_txt_one.png";
}

/// A prize's picture, from its address or the prop's own, with the count beside it.
RefPtr<Node> prizePicture(const std::string& url, int count, int propId) {
  auto item = group();
  RefPtr<Node> area;
  // A propId of 0 marks a prize whose picture comes from an address; any other id names a local
  // icon.
  if (propId == 0) {
    area = group({171, 125});
    // The image is loaded into a full-size holder drawn at half scale in the middle of the area.
    // Without an address the area stays empty but keeps its size, so the count stands where it
    // would beside a picture.
    auto holder = place(group({171, 125})).anchor(Anchor::Center).scale(0.5f).centeredIn(area);
    if (!url.empty()) ImageLoader::getInstance()->loadImage(holder, url, Anchor::BottomLeft, "", {}, holder->size());
  } else {
    auto picture = sprite(config::getPropIconFile(propId));
    // The area shrinks by the same factor as the picture, so that the count sits right at the
    // picture's edge.
    area = group(picture->size() * 0.637f);
    place(picture).scale(0.637f).centeredIn(area);
  }
  place(area).anchor(Anchor::BottomLeft).at(0, 0).in(item);
  auto amount = place(label(fmt::format("{}", count), 28, COUNT_INK))
                    .anchor(Anchor::Left)
                    .at(area->width(), area->height() / 2)
                    .in(item);
  // The size covers picture and count together, so centring the item centres the pair and not just
  // the picture.
  item->setSize({area->width() + amount->width(), area->height()});
  return item;
}

}  // namespace

UsersRankLayer::UsersRankLayer() : ModalLayer(Color::Clear) {
  root_ = place(group(PANEL))
              .anchor(Anchor::TopRight)
              .at(device().sizeDevice.width - 135 * device().scaleX, device().sizeDevice.height - 95 * device().scaleY)
              .scale(fitScale())
              .in(this);
  background_ = place(nineSlice("match/bg_match_rank.png", PANEL)).centeredIn(root_);
  players_ = place(create<ScrollView>(LIST)).anchor(Anchor::Top).at(202, 240).in(background_);
  prizes_ = place(create<ScrollView>(LIST)).anchor(Anchor::BottomLeft).at(7, 10).hidden().in(background_);
  // Both tabs and both lists must exist before onMenuCall, which goes through all of them.
  addTab(Players, 0.3f * PANEL.width);
  addTab(Prizes, 0.7f * PANEL.width);
  onMenuCall(Players);
  displayUsersRank();
}

void UsersRankLayer::onEnter() {
  ModalLayer::onEnter();
  // A sync rebuilds the lists but leaves tab_ alone, so the player stays on the tab being read.
  addEventListener(NTF_MATCH_SYNC, [this] { displayUsersRank(); });
}

void UsersRankLayer::onTouchEnded(const Touch& touch) {
  // The layer is open when it gets this touch, so the mediator's switch closes it. Touches on the
  // panel itself do nothing here.
  if (!background_->covers(touch.location)) dispatchEvent(EVT_SWITCH_USERS_RANK_DIALOG);
}

void UsersRankLayer::addTab(Tab tab, float x) {
  auto face = sprite("match/btn_echelon_gray.png");
  // Both tabs use one picture, mirrored for the right-hand one.
  face->setFlippedX(tab == Prizes);
  tabs_[tab] = place(create<TintButton>(face,
                                        [this, tab] {
                                          playClick();
                                          onMenuCall(tab);
                                        }))
                   .anchor(Anchor::Bottom)
                   .at(x, 0.8f * PANEL.height)
                   .inMenuOf(root_);
  // The callback plays the click itself, so the button's own sound is turned off.
  tabs_[tab]->setSilent();
  // The active tab is disabled in onMenuCall, and should still look lit and not greyed out.
  tabs_[tab]->setDisabledLook(Look::Normal);
  tabs_[tab]->setPressedTint({166, 166, 166});
  // Titles lie at z 2 in the root, above the tabs, whose parents move between 0 and 1.
  titles_[tab] = place(sprite("match/txt_match_rank_gray.png")).at(tabs_[tab]->box().center()).z(2).in(root_);
}

void UsersRankLayer::onMenuCall(Tab tab) {
  tab_ = tab;
  // Indexed by Tab, so the order must follow Players = 0 and Prizes = 1.
  constexpr const char* LIGHT_TITLES[] = {"match/txt_match_rank_light.png", "match/txt_macth_reward_light.png"};
  constexpr const char* GRAY_TITLES[] = {"match/txt_match_rank_gray.png", "match/txt_match_reward_gray.png"};
  for (Tab each : {Players, Prizes}) {
    const bool active = each == tab;
    static_cast<Sprite*>(tabs_[each]->face())
        ->setPicture(active ? "match/btn_echelon_light.png" : "match/btn_echelon_gray.png");
    // The open tab cannot be pressed again.
    tabs_[each]->setEnabled(!active);
    // Raises the active tab above the other where the two overlap.
    tabs_[each]->parent()->setZ(active ? 1 : 0);
    titles_[each]->setPicture(active ? LIGHT_TITLES[each] : GRAY_TITLES[each]);
  }
  players_->setVisible(tab == Players);
  prizes_->setVisible(tab == Prizes);
}

void UsersRankLayer::displayUsersRank() {
  // Both lists are emptied first, as each sync would otherwise add its rows on top of the old
  // ones.
  players_->content()->removeChildren();
  prizes_->content()->removeChildren();
  const std::vector<PKMATCHPLAYDATA> players = models().getMatchModel()->getMatchGameInfo().playInfos;
  const auto count = static_cast<float>(players.size());
  if (!players.empty()) {
    // Four rows need 4 * 60 = 240, more than the list's height of 230, so from four players on the
    // inner area grows and the list scrolls.
    if (players.size() >= 4) players_->setInnerSize({LIST.width, ROW_HEIGHT * count});
    for (std::size_t i = 0; i < players.size(); ++i) {
      const float row = static_cast<float>(i);
      // Centres of the rows from the top down. Three players stand at 210, 150 and 90; five, in an
      // inner height of 300, at 270, 210, 150, 90 and 30, where 30 is half a row.
      const float y = players.size() < 4 ? 210 - ROW_HEIGHT * row : ROW_HEIGHT * (count - row) - 30;
      // The rank shown is the position in playInfos, so the list has to arrive in ranking order.
      place(playerRow(static_cast<int>(i) + 1, players[i]))
          .anchor(Anchor::Center)
          .at(207.5f, y)
          .in(players_->content());
    }
    players_->jumpToTop();
  }

  const std::vector<PKMATCHRCONFIG> prizes = currentPrizes();
  const match::PrizeListLook look{.row = prizeLook(prizes), .rowSpacing = 28, .top = 210};
  const float left = match::prizeRowsLeft(prizes, look.row, PANEL.width);
  // More than three prize lines go into the scrolling layout; fewer are laid straight into the
  // content.
  if (models().getMatchModel()->getTotalNumOfMatchReward() > 3) {
    match::layPrizes(prizes_, prizes, look, left, 460);
    prizes_->jumpToTop();
  } else if (prizes.empty()) {
    prizes_->setInnerSize(LIST);
    place(label("本场次比赛无奖励", 28, {152, 73, 49})).at(205, 132).in(prizes_->content());
  } else {
    // The inner area is set to the list's own size, so that a short list has nothing to scroll.
    prizes_->setInnerSize(LIST);
    match::layPrizes(prizes_->content(), prizes, look, left);
  }
}

// The final ranking

RankingMatchDialog::RankingMatchDialog() {
  // Everything below is placed in design units of 1334 by 750, centred and scaled as one.
  Node* root = place(group(SCREEN)).anchor(Anchor::Center).at(device().center).scale(fitScale()).in(this);
  const int rank = models().getMatchModel()->getCurrRank();
  place(sprite("match/bg_bigcup_win.png")).anchor(Anchor::Top).at(667, 810).in(root);
  place(sprite("match/bg_txt_rank.png")).anchor(Anchor::Bottom).at(665, 296).in(root);
  place(sprite(rankPicture(rank))).anchor(Anchor::Bottom).at(665, 296).in(root);
  place(nineSlice("match/bg_allscreen_longblue.png", {1334, 61})).anchor(Anchor::Bottom).at(665, 200).in(root);

  const bool sharing = AppProtection::getInstance()->isShowShare();
  auto share =
      LabelButton::createDisabledButton(LabelButtonStyle::YellowM, "炫耀一下", 218, [this] { oButtonClick(Share); });
  auto signUp = create<LabelButton>(LabelButtonStyle::GreenM, "报名下场", 218, [this] { oButtonClick(SignUp); });
  auto leave = LabelButton::createClickedGrayButton("bg/bg_newguide_return.png", [this] { oButtonClick(Leave); });
  place(menu({share, signUp, leave})).in(root);
  place(share).anchor(Anchor::Bottom).at(490, 74).visible(sharing);
  // With sharing the two buttons stand at 490 and 850; alone, this one moves to the middle, 1334 /
  // 2 = 667.
  place(signUp).anchor(Anchor::Bottom).at(sharing ? 850 : 667, 74);
  // The way back stands over the table's corner menu, as far from the usable area's top right corner as on a screen
  // of the design's size, whatever the screen's shape.
  const float f = fitScale();
  // With f = 1, a device of 1334 by 750 and deviceWAdp of 1334, x is 667 + (1334 - 97 - 667) =
  // 1237 and y is 375 + 375 - 100 = 650. Dividing by f turns screen distances into the root's
  // units.
  place(leave)
      .anchor(Anchor::BottomLeft)
      .at(SCREEN.width / 2 + (device().deviceWAdp - BACK_FROM_CORNER.width * f - device().width / 2) / f,
          SCREEN.height / 2 + device().height / (2 * f) - BACK_FROM_CORNER.height);
  initTipLabel(root);
  buttons_ = {share, signUp, leave};
  // Relies on share being first in the list. Left in, the hidden button would appear with the next
  // setButtonsVisible(true).
  if (!sharing) buttons_.erase(buttons_.begin());
  // Between the buttons and the band of the prizes, clear of the table's bar below.
  if (prizeWaitsInMail(std::max(rank, 1)))
    buttons_.push_back(place(label("提醒：请您在邮件中领取奖励", 28, REMINDER_INK)).at(667, 184).in(root));
}

void RankingMatchDialog::onEnter() {
  ModalLayer::onEnter();
  // Brings the buttons back when another part of the program asks for the result menu.
  addEventListener(VIEW_SHOW_RESULT_MENU, [this] { setButtonsVisible(true); });
}

void RankingMatchDialog::initTipLabel(Node* root) {
  // A rank below 1 is read as first place, in line with rankPicture.
  const int rank = std::max(models().getMatchModel()->getCurrRank(), 1);
  const std::vector<PKMATCHRCONFIG> prizes = currentPrizes();
  if (rank > std::ssize(prizes)) return;
  const PKMATCHRCONFIG& prize = prizes[rank - 1];
  std::vector<RefPtr<Node>> pictures;
  for (const ZREALAWARDPROPINFO& item : prize.realprops) pictures.push_back(prizePicture(item.iconeurl, item.num, 0));
  for (const PKMATCHTICKET& ticket : prize.tickets) pictures.push_back(prizePicture(ticket.iconeurl, ticket.num, 0));
  for (const ZAWARDPROPINFO& prop : prize.props) pictures.push_back(prizePicture("", prop.num, prop.id));
  // Spreads the pictures evenly: two give 1334 / 3 = 444 and stand at 444 and 888. The + 1 also
  // keeps the divisor above zero for a prize without pictures.
  const int step = static_cast<int>(SCREEN.width) / static_cast<int>(pictures.size() + 1);
  for (std::size_t k = 0; k < pictures.size(); ++k)
    place(pictures[k]).anchor(Anchor::Center).at(static_cast<float>(step * static_cast<int>(k + 1)), 230).in(root);
}

void RankingMatchDialog::oButtonClick(RANK_MATCH_BUTTON kind) {
  switch (kind) {
    case Share:
      // Hidden for the picture and shown again after the dispatch. The mail reminder is in
      // buttons_ too, so it vanishes with them.
      setButtonsVisible(false);
      dispatchEvent(VIEW_SCREENSHOT_SHARE,
                    {.platforms = {static_cast<int>(PlatformFunction::SocialPlatform::WeChatFriends),
                                   static_cast<int>(PlatformFunction::SocialPlatform::QQFriends)}});
      return setButtonsVisible(true);
    case SignUp:
      match::signUpAgain();
      // Sent after the sign-up, because the mediator's answer closes this dialog.
      return dispatchEvent(EVT_CLOSE_USERS_RANK_RESULT_LAYER);
    case Leave:
      return dispatchEvent(EVT_EXIT_GAME_ONLINE);
  }
}

void RankingMatchDialog::setButtonsVisible(bool visible) {
  for (Node* button : buttons_) button->setVisible(visible);
}
