// The seat's widgets, where they stand, and what they show of a hand.
#include "Table/Widgets/Seat/Role.h"

#include <fmt/format.h>

#include <span>

#include "Core/Preferences/MusicUtil.h"
#include "Core/View/WindowUtil.h"
#include "Models/AppModel.h"
#include "Models/Config/GameConfig.h"
#include "Models/GameModel.h"
#include "Models/RemoteModel.h"
#include "Models/Replay/GameVideoModel.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Scene/Animation.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/MatchEvents.h"
#include "Records/Events/ModelEvents.h"
#include "Records/Events/SeatEvents.h"
#include "Records/Names.h"
#include "Table/Widgets/Cards/CardSet.h"
#include "Table/Widgets/Seat/CardSetThrowIcon.h"
#include "Table/Widgets/Seat/MoneyBar.h"
#include "UI/Players/Head.h"
#include "UI/Players/HeadFrame.h"
#include "UI/Players/Nickname.h"

using namespace engine;
using game::GameConfig;
using util::MusicUtil::PlayEffectMusic;

namespace {

constexpr Size HEAD_SIZE{89, 89};
constexpr Point ANNOUNCEMENT_CENTRE{89, 50};
/// Half the height of a word that is announced.
constexpr float ANNOUNCEMENT_HALF_HEIGHT = 42;
/// How far up a played card its corner, the face and the small suit, begins.
constexpr float CARD_CORNER_FROM_BOTTOM = 0.4f;
constexpr char ANNOUNCEMENTS[] = "action/Ani_pm_bile.ExportJson";
constexpr std::size_t SUIT_MARKS_SHOWN = 4;

// The heights of the own play: in a trick, above the declaring menu, and in a replay.
constexpr float TRICK_Y = 280, DECLARING_Y = 430, REPLAY_Y = 244;
/// Within the experience panel's picture, clear of its text.
constexpr Point OFFLINE_OWN_MAIN_CARDS{11, -40};
/// The own mark's farthest spot to the left, its scale and its radius at that scale.
constexpr Point OFFLINE_OWN_BANKER{-44, 18};
constexpr float OFFLINE_OWN_BANKER_SCALE = 0.55f, OFFLINE_OWN_BANKER_RADIUS = 12.1f;
/// Where the middle of a side seat's hand on view stands before the first lead: beside the head, clear of the banker's
/// mark, over the seat's declared cards.
constexpr Point REMAIN_BESIDE_HEAD{70, -20};
/// How far from the middle of the table a hand on view ends: before the bottom cards, or before the play buttons;
/// and how far from the left edge the top hand ends, after the score panel.
constexpr float REMAIN_CLEAR_OF_BOTTOM = 192, REMAIN_CLEAR_OF_BUTTONS = 268, REMAIN_CLEAR_OF_SCORES = 237;

struct Spot {
  Point anchor;
  Point at;
};

struct SeatLayout {
  Spot deck;
  CardSet::DIRECTION direction;
  ZZCARDSETPARAM deckRoom;
  int deckCardsPerLine;
  Spot play;
  Spot mainCards;
  Spot declaring;
  Point announcement;
  Point throwAnnouncement;
  /// 1 where the marks hang on the head's right, -1 where they hang on its left.
  float side;
};

float ownY(float designY) { return designY * device().scaleY / fitScale(); }

SeatLayout layoutOf(ViewSeat seat, float middle, bool replay) {
  using namespace Anchor;
  constexpr auto FromLeft = CardSet::DIRECTION::Left, FromRight = CardSet::DIRECTION::Right;
  const float deckY = replay ? -98 : -78;
  // clang-format off
  const SeatLayout layouts[] = {
      {{Bottom, {middle, -39}}, FromLeft, {1280, 640}, -1, {Center, {middle, ownY(TRICK_Y)}},
       {BottomRight, {39, -40}}, {Center, {middle + 90, ownY(400)}}, {middle, ownY(250)}, {middle, ownY(216)}, 1},
      {{TopRight, {38, deckY}}, FromRight, {342, 171}, -1, {Right, {-95, -20}},
       {BottomLeft, {-55, -47.5}}, {TopRight, {-267, -17}}, {-135, -42}, {-135, -42}, -1},
      {{TopRight, {-65, 42}}, FromRight, {650, 325}, 24, {Center, {middle, -100}},
       {BottomLeft, {-55, -47.5}}, {TopLeft, {middle + 40, -106}}, {middle, -123}, {middle, -123}, -1},
      {{TopLeft, {-38, deckY}}, FromLeft, {342, 171}, -1, {Left, {95, -20}},
       {BottomRight, {55, -47.5}}, {TopLeft, {200, -17}}, {135, -42}, {135, -42}, 1}};
  // clang-format on
  return layouts[slotOf(seat)];
}

void put(Node* node, const Spot& spot) { place(node).anchor(spot.anchor).at(spot.at); }

/// Plays a movement once, in place of whatever the holder shows.
void announce(Node* holder, std::string_view file, std::string_view movement, Point at = ANNOUNCEMENT_CENTRE) {
  holder->removeChildren();
  Animation* animation = place(create<Animation>(file)).at(at).in(holder);
  animation->onComplete([animation] { animation->remove(); });
  animation->play(movement, Animation::Looping::Once);
}

}  // namespace

Role::Role(const TableMode& mode, ViewSeat seat) : mode_(mode), seat_(seat) {
  addPlayer();
  addCardRows();
  addHolders();
  updateLayout();
  moveToWaitingPlace();
  if (mode_.seating != Seating::Chosen) onHideBottomHead();
  listenToTouches({.began = [this](const Touch& touch) { return onTouchBegan(touch), true; }, .swallows = false});
}

void Role::addPlayer() {
  headBg_ = place(nineSlice("common/bg_head_gray_round.png", {BOX_WIDTH, 155}, {11, 11, 1, 1}))
                .anchor(Anchor::Top)
                .at(0, 54)
                .in(this);
  head_ = place(create<Head>(HEAD_SIZE, HEAD_STYLE::Round)).in(this);
  headFrame_ = place(create<HeadFrame>(ZZDISPLAYEDINFO::NoFrame, HEAD_SIZE)).scale(0.94).centeredIn(head_, {0, 10});
  nameplate_ = place(create<Sprite>()).scale(0.83).in(head_);
  suitMarks_ = place(group()).z(-1).hidden().in(this);
  sitDownNode_ = place(group()).in(this);
  nickname_ = place(create<Nickname>(game::VIEW_SEAT_NAMES[slotOf(seat_)], Nickname::Type::Colored, 19))
                  .anchor(Anchor::Top)
                  .at(0, -48)
                  .in(this);
  money_ = place(create<MoneyBar>(mode_, 18, 0.48f)).anchor(Anchor::Top).at(0, -73.5).in(this);
  banker_ = place(sprite("game/icon_banker.png")).hidden().in(this);
}

void Role::addCardRows() {
  using enum Card::SIZETYPE;
  main_ = place(create<CardSet>(SmallShrunk)).in(this);
  deck_ = create<CardSet>(seat_ == ViewSeat::Self ? Middle : MiddleShrunk);
  deck_->setVisible(false);
  // A replay marks the cards of the hands it shows, hidden or not.
  if (!mode_.replay) deck_->setLaidWhenShown();
  if (mode_.replay || mode_.seating == Seating::Open) add(deck_);
  currPlayed_ = place(create<CardSet>(Middle)).in(this);
  lastPlayed_ = place(create<CardSet>(Middle)).in(this);
  firstPlayTag_ = place(sprite("txt/txt_first_play.png")).hidden().in(this);
  lastPlayTag_ = place(sprite("txt/txt_last_play.png")).hidden().in(this);
}

void Role::addHolders() {
  // The announcements stay above a hand on view.
  mainNode_ = place(group({106, 60})).z(2).in(this);
  playNode_ = place(group({178, 100})).anchor(Anchor::Center).z(2).in(this);
  throwPlayNode_ = place(group({178, 100})).anchor(Anchor::Center).z(2).in(this);
  matchOutNode_ = place(group()).in(this);
  userStatusNode_ = place(group({83, 42})).anchor(Anchor::Center).in(this);
}

void Role::updateLayout() {
  setPosition(GameConfig::get().posRoleGames[slotOf(seat_)]);
  const SeatLayout layout = layoutOf(seat_, middleX(), mode_.replay);
  put(deck_, layout.deck);
  deck_->setLayout(layout.direction, layout.deckRoom, 50, layout.deckCardsPerLine);
  for (CardSet* row : {currPlayed_, lastPlayed_}) {
    put(row, layout.play);
    row->setLayout(seat_ == ViewSeat::Right ? CardSet::DIRECTION::Right : CardSet::DIRECTION::Left,
                   GameConfig::get().paramHandPlay[slotOf(seat_)]);
  }
  put(main_, layout.mainCards);
  if (seat_ == ViewSeat::Self && mode_.seating == Seating::Open) main_->setPosition(OFFLINE_OWN_MAIN_CARDS);
  put(mainNode_, layout.declaring);
  playNode_->setPosition(layout.announcement);
  throwPlayNode_->setPosition(layout.throwAnnouncement);

  bankerHome_ = seat_ != ViewSeat::Self ? Point(46 * layout.side, 45) : ownBankerHome();
  place(banker_)
      .at(bankerHome_)
      .scale(seat_ != ViewSeat::Self          ? 1
             : mode_.seating == Seating::Open ? OFFLINE_OWN_BANKER_SCALE
                                              : 0.87);
  suitMarks_->setPosition(71 * layout.side, -89);
  const float top = head_->height() + 2;
  put(nameplate_,
      layout.side > 0 ? Spot{Anchor::TopLeft, {-2, top}} : Spot{Anchor::TopRight, {head_->width() + 2, top}});
  if (seat_ == ViewSeat::Left) head_->oppsiteRoleLevelBg();
}

/// On the corner of the own picture in the bar below. At offline tables the experience panel's small picture stands
/// there, between the hand and the panel's text: the mark takes its top left corner and the declared cards its lower
/// part. A full hand reaches over that corner, and the further on wide screens, so the mark stands as far left as
/// the screen's edge allows, small and low.
Point Role::ownBankerHome() const {
  if (mode_.seating != Seating::Open) return {40, 35};
  const float onScreen = -x() / fitScale() + OFFLINE_OWN_BANKER_RADIUS + 1;
  return {std::max(onScreen, OFFLINE_OWN_BANKER.x), OFFLINE_OWN_BANKER.y};
}

float Role::middleX() const { return (device().center.x - x()) / fitScale(); }

void Role::moveOwnPlayTo(float designY) {
  if (seat_ != ViewSeat::Self) return;
  currPlayed_->setPosition((device().center.x - GameConfig::get().posRoleGames[0].x) / fitScale(), ownY(designY));
}

void Role::moveToWaitingPlace() {
  const GameConfig& table = GameConfig::get();
  setPosition((mode_.seating == Seating::Chosen ? table.posRoleSeats : table.posRoleGames)[slotOf(seat_)]);
  beforeGame_ = true;
}

// The own head is on the bar at the bottom of the table.
void Role::onHideBottomHead() {
  if (seat_ != ViewSeat::Self) return;
  for (Node* part : std::initializer_list<Node*>{head_, headBg_, nickname_}) part->setVisible(false);
}

void Role::onEnter() {
  addEventListener(NTF_INFO_UPDATE, [this](std::uint64_t userId) {
    if (userId == userId_) setUserId(userId);
  });
  addEventListener(NTF_MY_INFO_UPDATE, [this] {
    if (userId_ && userId_ == models().getUserModel()->getMyUserId()) setUserId(userId_);
  });
  addEventListener(NTF_ENABLE_SITDOWN, [this](bool enable) { enable && !userId_ ? showSitDown() : clearSitDown(); });
  addEventListener(NTF_REFRESH_ROLE_SUITINFO, &Role::refreshRoleSuitInfo);
  addEventListener(NTF_SHOW_ROLE_OUT, [this](std::uint64_t userId) {
    if (userId == userId_) showMatchOut();
  });
  addEventListener(NTF_MATCH_SYNC, &Role::showMatchScore);
  addEventListener(NTF_VIDEO_ROLE_CARD_VISIBLE, [this](bool visible) {
    if (seat_ != ViewSeat::Self) deck_->setVisible(visible);
  });
}

void Role::reset() {
  setUserId(0);
  moveToWaitingPlace();
  for (Node* part : std::initializer_list<Node*>{head_, headBg_, nickname_}) part->setVisible(true);
}

void Role::start() {
  beforeGame_ = false;
  clear(false);
  setPosition(GameConfig::get().posRoleGames[slotOf(seat_)]);
  onHideBottomHead();
}

void Role::clear(bool keepSeatStatus) {
  RemoteModel* remote = models().getRemoteModel();
  for (Node* holder : {matchOutNode_, mainNode_, userStatusNode_, suitMarks_, sitDownNode_}) holder->removeChildren();
  if (!(remote->getInViewCard() && mode_.seating == Seating::Open)) deck_->setVisible(false);
  deck_->clear();
  for (CardSet* row : {currPlayed_, lastPlayed_, main_}) {
    row->clear();
    row->setVisible(false);
  }
  for (Node* mark : {firstPlayTag_, lastPlayTag_, banker_}) mark->setVisible(false);
  showsLastPlayed_ = false;
  remote->setClickedSuitInfos({});
  if (!keepSeatStatus) updateSeatStatus();
  moveOwnPlayTo(mode_.replay ? REPLAY_Y : DECLARING_Y);
}

void Role::setMainStatus(MAIN_STATUS status) {
  constexpr std::array movements{"Ani_liangzhu", "Ani_liangzhu", "Ani_zibao", "Ani_fanzhu", "Ani_wuzhu", "Ani_wuzhu"};
  const std::string_view movement = game::nameAt(movements, status);
  currPlayed_->setVisible(!movement.empty());
  if (movement.empty()) return;
  moveOwnPlayTo(DECLARING_Y);
  PlayEffectMusic(GameConfig::getMainMusicEffect(status, 1));
  announce(mainNode_, ANNOUNCEMENTS, movement);
}

void Role::updateMainStatusEnd() {
  currPlayed_->setVisible(true);
  currPlayed_->clear();
  moveOwnPlayTo(TRICK_Y);
}

void Role::setNotShowMainStatus() {
  place(sprite("txt/txt_suit_not_show_main.png"))
      .scale(1.5)
      .run(act::sequence(act::scaleTo(0.2, 1), act::delay(3), act::removeSelf()))
      .centeredIn(playNode_);
}

void Role::setBottomUpStatus(const BOTTOMUP_STATUS& status) {
  const bool fried = status.status == BOTTOMUP_STATUS::Decision::Fried;
  PlayEffectMusic(fried ? "music/sfx_bottom_up.mp3" : "music/sfx_no_bottom_up.mp3");
  announce(mainNode_, ANNOUNCEMENTS, fried ? "Ani_chaodi" : "Ani_buchaodi", mainNode_->size().center());
}

void Role::updatePlayStatus(PLAY_TYPE type, bool beaten) {
  if (type != PLAY_SHOOT && type != PLAY_COVER_SHOOT) return playNode_->removeChildren();
  announce(playNode_, ANNOUNCEMENTS,
           beaten               ? "Ani_feibiao"
           : type == PLAY_SHOOT ? "Ani_bile"
                                : "Ani_gaibi",
           overPlayedCards(playNode_));
}

/// A ruff's or a throw's word and the dart on the beaten cards lie over the lower part of the cards just played, and
/// below them, so that the corners of the cards stay in sight. In the holder's coordinates.
Point Role::overPlayedCards(const Node* holder) const {
  const auto& cards = currPlayed_->getCards();
  if (cards.empty()) return ANNOUNCEMENT_CENTRE;
  const Rect lowest = std::ranges::min(cards, {}, [](const auto& card) { return card->worldBox().y; })->worldBox();
  const float bottom = holder->toLocal(lowest.origin()).y;
  const float top = holder->toLocal({lowest.x, lowest.top()}).y;
  const float highest = bottom + (top - bottom) * CARD_CORNER_FROM_BOTTOM - ANNOUNCEMENT_HALF_HEIGHT;
  return {ANNOUNCEMENT_CENTRE.x, std::min(ANNOUNCEMENT_CENTRE.y, highest)};
}

void Role::updateThrowPlayType() {
  announce(throwPlayNode_, "action/Ani_pm_shuipai.ExportJson", "Animation1", overPlayedCards(throwPlayNode_));
}

void Role::updateCardSetDesIcon(const ZZCARDSET& cardSet) {
  if (throwIcon_) throwIcon_->remove();
  Node* cards = currPlayed_->getCardSetContainer();
  if (!cards) return;
  const float x = seat_ == ViewSeat::Right && currPlayed_->isSecondLineShort() ? 27 : 0;
  throwIcon_ = place(create<CardSetThrowIcon>(cardSet)).at(x, currPlayed_->getCardSetOffsetY()).in(cards);
}

void Role::toggleLastPlayed(const Seqs& seqs, bool bigger, bool led) {
  showsLastPlayed_ = !showsLastPlayed_;
  if (showsLastPlayed_) layLastPlayed(seqs, bigger);
  currPlayed_->setVisible(!showsLastPlayed_);
  lastPlayed_->setVisible(showsLastPlayed_);
  for (Node* tag : {firstPlayTag_, lastPlayTag_}) tag->setVisible(showsLastPlayed_ && led);
  models().getGameModel()->setViewLastRound(showsLastPlayed_);
  dispatchEvent(NTF_OPTION_BUTTON_VISBLE, showsLastPlayed_);
}

void Role::layLastPlayed(const Seqs& seqs, bool bigger) {
  const float offsetY = GameConfig::get().posCardSetOffsets[slotOf(seat_)].y;
  lastPlayed_->updateSeqs(seqs, true, offsetY);
  lastPlayed_->setBigger(bigger);
  const Rect row = lastPlayed_->box();
  firstPlayTag_->setPosition(row.center().x, row.y - 15 + offsetY);
  lastPlayTag_->setPosition(middleX(), (429 * device().scaleY - y()) / fitScale());
}

/// Until the first lead the hand of a side seat stands beside its head, as the spot below the head holds the
/// declaring buttons, the own clock and the redeal button; it covers the seat's declared cards, which the small row
/// at the head repeats. From the first lead the played cards and the clocks take the space beside the head, and the
/// hand goes below it. Either way it shrinks to stop short of the middle, and the top hand short of the score panel.
void Role::fitRemainCards() {
  if (mode_.seating != Seating::Open || mode_.replay || seat_ == ViewSeat::Self) return;
  const Spot below = layoutOf(seat_, 0, mode_.replay).deck;
  float room = (x() - device().zeroXAdp) / fitScale() - REMAIN_CLEAR_OF_SCORES + below.at.x;
  Spot spot = below;
  bool beside = false;
  if (seat_ != ViewSeat::Partner) {
    const float side = seat_ == ViewSeat::Left ? 1 : -1;
    beside = models().getGameModel()->getProcess() < PROCESS::Lead;
    if (beside)
      spot = {seat_ == ViewSeat::Left ? Anchor::Left : Anchor::Right,
              {REMAIN_BESIDE_HEAD.x * side, REMAIN_BESIDE_HEAD.y}};
    room = std::abs(middleX()) - (beside ? REMAIN_CLEAR_OF_BOTTOM : REMAIN_CLEAR_OF_BUTTONS) - spot.at.x * side;
  }
  const float width = deck_->width();
  place(deck_).anchor(spot.anchor).at(spot.at).scale(width > room && room > 0 ? room / width : 1).z(beside ? 1 : 0);
}

void Role::toggleRemainCard() {
  fitRemainCards();
  deck_->stopActions();
  deck_->run(act::sequence(act::show(), act::delay(VIEW_CARDS_SECONDS), act::hide()));
}

void Role::zoomBank() {
  unZoomBank();
  banker_->run(act::forever(act::eased(ease::expoInOut, act::jumpTo(1.5, bankerHome_, 10, 1))));
}

void Role::unZoomBank() {
  banker_->stopActions();
  banker_->setPosition(bankerHome_);
}

// The suits that the player has noted beside another seat.
void Role::refreshRoleSuitInfo(ViewSeat seat) {
  if (seat != seat_ || seat == ViewSeat::Self) return;
  const auto noted = models().getRemoteModel()->getClickedSuitInfos();
  const int slot = slotOf(seat);
  const std::vector<int> suits = slot <= std::ssize(noted) ? noted[slot - 1] : std::vector<int>();
  suitMarks_->removeChildren();
  suitMarks_->setVisible(!suits.empty());
  suitMarks_->add(sprite("game/bg_rolesuit.png"));
  float y = 0;
  for (int suit : std::span(suits).last(std::min(suits.size(), SUIT_MARKS_SHOWN)))
    place(sprite(fmt::format("game/bg_small_suit_{}.png", suit + 1))).at(0, y += 25).in(suitMarks_);
}

void Role::showMatchOut() { place(sprite("game/icon_out.png")).scale(2).run(act::scaleTo(0.2, 1)).in(matchOutNode_); }
