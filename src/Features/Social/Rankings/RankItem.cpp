/*
 * Draws one row of a ranking board and turns a tap on it into a request for the player's profile.
 * The constructor makes the background and empty labels, and the setters fill them or add
 * pictures. of() calls the setters in the order they need and picks those that fit the board's
 * kind; columns that do not apply simply stay empty. Pictures and the nameplate are added without
 * removing earlier ones, so a row is filled once and not reused for another player.
 */
#include "Features/Social/Rankings/RankItem.h"

#include <fmt/format.h>

#include <cstdlib>

#include "Core/Preferences/MusicUtil.h"
#include "Core/View/NodeFactories.h"
#include "Features/Social/Rankings/RankTouch.h"
#include "Models/Config/Degrees.h"
#include "Models/Config/Money.h"
#include "Models/Config/RankTables.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/HornEvents.h"
#include "UI/Players/Head.h"
#include "UI/Players/HeadFrame.h"
#include "UI/Players/Nickname.h"

using namespace engine;

namespace {

constexpr Size ROW{997, 106};
constexpr Color INK{171, 79, 11};
constexpr float FONT = 22, PLACE_FONT = 34;
constexpr Point SCORE_AT{283, 35}, MONEY_AT{330, 35};
/// Where the level's column starts, and the change's; a figure keeps this far from the next column or the row's end.
constexpr float LEVEL_X = 542, CHANGE_X = 779, GAP = 12;

}  // namespace

// The row is placed 1002 - 997 = 5 from the left and leaves 107 - 106 = 1 below it. The assert
// keeps both margins above zero.
static_assert(RankItem::SIZE.width > ROW.width && RankItem::SIZE.height > ROW.height);

RankItem::RankItem(const Node* viewport) : Node(SIZE) {
  itemBg_ = place(nineSlice("rank/rank_item_bg.png", ROW, {164, 53, 1, 1}))
                .anchor(Anchor::TopLeft)
                .at(SIZE.width - ROW.width, SIZE.height)
                .in(this);
  scoreLabel_ = place(label("", FONT, INK)).anchor(Anchor::Left).at(SCORE_AT).in(itemBg_);
  changeLabel_ = place(label("", FONT, INK)).anchor(Anchor::Left).at(CHANGE_X, 66).in(itemBg_);
  placeChangeLabel_ = place(label("", FONT, INK)).anchor(Anchor::Left).at(CHANGE_X, 35).in(itemBg_);
  placeLabel_ = place(label("", PLACE_FONT, INK)).outline(INK, 1).at(78, 56).in(itemBg_);
  levelLabel_ = place(label("", FONT, INK)).anchor(Anchor::Left).at(LEVEL_X, 35).in(itemBg_);
  // A row half scrolled out still reaches past the list's edge, so the point is checked at the
  // start of the touch and again at the tap. The viewport is kept as a plain pointer and must
  // outlive the row. userId_ is read at the tap, so setNickName may set it later.
  listenToTaps(this, itemBg_,
               {.begins = [viewport](Point world) { return viewport->worldBox().contains(world); },
                .tapped =
                    [this, viewport](Point world) {
                      if (!viewport->worldBox().contains(world)) return;
                      playClick();
                      dispatchEvent(EVT_GET_PERSONAL_INFO, userId_);
                    }});
}

void RankItem::onExit() {
  Node::onExit();
  removeAllEventListeners();
}

void RankItem::setNickName(const std::string& nick, std::uint64_t userId, const MembershipBadge& badge,
                           std::span<const int> privileges) {
  userId_ = userId;
  auto plate = rankNameplate(nick + " ", badge, privileges, 28, 0.9f, fmt::format("（{}）", userId));
  plate->setIDColor(INK);
  plate->setIDFont(24);
  // Only a plain white nick takes the row's ink; one that already has a colour keeps it.
  if (plate->getNick()->color() == Color::White) plate->setSpecialColor(INK);
  place(plate).anchor({0, 0}).at(283, 55).in(itemBg_);
}

void RankItem::setScore(std::int64_t value, int kind) {
  // Negative values become 0 before the cast, because -1 as an unsigned number would be enormous.
  // The score board prints the value itself, sign included.
  const std::string money = config::getCalculateMoney(static_cast<std::uint64_t>(std::max<std::int64_t>(value, 0)));
  switch (kind) {
    case RankKind::Score:
      scoreLabel_->setText(fmt::format("积分：{}", value));
      scoreLabel_->setPosition(SCORE_AT);
      break;
    case RankKind::Wealth:
      scoreLabel_->setText(money);
      // The money starts at 330 because the coin icon takes the place at 283.
      scoreLabel_->setPosition(MONEY_AT);
      place(sprite("icon/icon_money_small.png")).anchor(Anchor::Left).at(SCORE_AT).in(itemBg_);
      break;
    case RankKind::RechargeLastMonth:
    case RankKind::RechargeThisMonth:
      scoreLabel_->setText((kind == RankKind::RechargeLastMonth ? "上月充值：" : "本月充值：") + money);
      scoreLabel_->setPosition(SCORE_AT);
      break;
    default:
      break;
  }
  // Comes after the position is set, since the room depends on it: 542 - 12 - 283 = 247 for a
  // score, but 542 - 12 - 330 = 200 for money.
  util::squeezeInto(scoreLabel_, LEVEL_X - GAP - scoreLabel_->position().x);
}

void RankItem::setScoreCh(std::int64_t change) {
  // A negative number brings its own sign, so only the other case adds a plus: 5 gives +5 and -5
  // stays -5.
  changeLabel_->setText(change >= 0 ? fmt::format("昨日积分+{}", change) : fmt::format("昨日积分{}", change));
  util::squeezeInto(changeLabel_, ROW.width - GAP - CHANGE_X);
}

void RankItem::setRankChange(int change) {
  const char* icon = "rank/rank_none.png";
  if (change >= 1) {
    placeChangeLabel_->setText(fmt::format("上升{}名", change));
    icon = "rank/rank_up.png";
  } else if (change < 0) {
    // Widened before the sign is turned, as the smallest int has no positive counterpart in int.
    placeChangeLabel_->setText(fmt::format("下降{}名", -static_cast<std::int64_t>(change)));
    icon = "rank/rank_down.png";
  } else {
    placeChangeLabel_->setText("排名无变化");
  }
  util::squeezeInto(placeChangeLabel_, ROW.width - GAP - CHANGE_X);
  place(sprite(icon)).anchor(Anchor::Left).at(747, 34).in(itemBg_);
}

void RankItem::placeMedal(const char* picture) { place(sprite(picture)).at(77, 56).in(itemBg_); }

// Places 1 to 3 get a medal, 4 and up a number, and anything below 1 draws nothing, which also
// keeps the index into MEDALS in range.
void RankItem::setRank(int place) {
  static constexpr const char* MEDALS[] = {"rank/rank_gold.png", "rank/rank_silver.png", "rank/rank_bronze.png"};
  if (place >= 4) {
    placeLabel_->setText(fmt::format("{}", place));
    return;
  }
  if (place < 1) return;
  // The parameter hides the engine's function of the same name, hence the qualified call.
  Sprite* medal = engine::place(sprite(MEDALS[place - 1])).anchor({0, 0}).at(37, 19).in(itemBg_);
  if (place != 1) return;
  // Two stars twinkle on the winner's medal, out of step.
  engine::place(sprite("rank/rank_star.png"))
      .at(25, 40)
      .run(act::forever(act::sequence(act::scaleTo(0.8f, 0.001f), act::delay(0.4f), act::scaleTo(0.8f, 1))))
      .in(medal);
  // This cycle lasts 0.8 + 0.8 + 0.3 = 1.9 seconds and the first star's 2.0, so the two keep
  // drifting apart.
  engine::place(sprite("rank/rank_star.png"))
      .at(70, 40)
      .run(act::forever(act::sequence(act::scaleTo(0.8f, 1), act::scaleTo(0.8f, 0.001f), act::delay(0.3f))))
      .in(medal);
}

void RankItem::setChargeRank(int place) {
  static constexpr const char* MEDALS[] = {"rank/charge_gold.png", "rank/charge_silver.png", "rank/charge_bronze.png"};
  if (place >= 4) {
    placeLabel_->setText(fmt::format("{}", place));
  } else if (place >= 1) {
    placeMedal(MEDALS[place - 1]);
  }
}

void RankItem::setHeadImage(const std::string& avatar, const std::string& avatarurl) {
  head_ = place(create<Head>(Size{75, 75}, HEAD_STYLE::Round)).anchor(Anchor::Left).at(171, ROW.height / 2).in(itemBg_);
  head_->updateAvatar(avatar, avatarurl);
}

void RankItem::setHeadFrame(int kind) {
  // The frame hangs on the head, so setHeadImage has to come first; without a head nothing
  // happens.
  if (!head_) return;
  auto frame = create<HeadFrame>(kind, Size{70, 76});
  if (config::isStarKind(kind)) {
    // A starred head shrinks a little into its frame.
    RefPtr<Node> keep(head_);
    // The reference held by keep carries the head over the moment when it has no parent.
    head_->remove();
    place(head_).at(198, 44).scale(0.95f).in(itemBg_);
  }
  // As a child of the head, the frame also takes the head's smaller scale.
  place(frame).at(head_->width() / 2 - 0.5f, head_->height() / 2 + 8).in(head_);
}

void RankItem::setLevel(std::int64_t score) {
  levelLabel_->setText(config::getDegreeName(config::getDegreeLevel(static_cast<std::int32_t>(score))));
}

RefPtr<RankItem> RankItem::of(const RANKUSERINFO& row, int kind, const Node* viewport) {
  auto item = create<RankItem>(viewport);
  item->setNickName(row.nick, row.userid, row, row.exper);
  item->setScore(row.score, kind);
  // Before setHeadFrame, which needs the head made here.
  item->setHeadImage(row.avatar, row.avatarurl);
  item->setHeadFrame(row.frame);
  // Only the score board fills the columns for change and degree.
  if (kind == RankKind::Score) {
    item->setScoreCh(row.scorech);
    item->setRankChange(row.rankch);
    item->setLevel(row.score);
  }
  if (kind == RankKind::RechargeLastMonth || kind == RankKind::RechargeThisMonth) {
    item->setChargeRank(row.rank);
  } else {
    item->setRank(row.rank);
  }
  return item;
}
