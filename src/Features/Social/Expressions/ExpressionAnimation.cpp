#include "Features/Social/Expressions/ExpressionAnimation.h"

#include <cstdint>
#include <cstdlib>

#include "Core/View/WindowUtil.h"
#include "Features/Social/Expressions/CIExpression.h"
#include "Models/AppModel.h"
#include "Models/Config/GameConfig.h"
#include "Models/Config/Interactions.h"
#include "Models/Replay/GameVideoModel.h"
#include "Models/Store/VIPModel.h"
#include "Models/TableModel.h"
#include "Platform/Engine/Actions/Action.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/ReplayEvents.h"
#include "Records/Events/TablePopUpEvents.h"
#include "Records/PropIds.h"
#include "Records/Seats.h"

using namespace engine;

namespace {

constexpr int REPEAT_TAG = 1;
constexpr float REPEAT_SECONDS = 0.2f, CHARM_AFTER = 4;
constexpr int COCK = 1005, BRICK = 1016;
/// The most props a player throws at once: ten, each at a super throw's price.
constexpr std::int64_t MOST_AT_ONCE = 10;

/// Where the players choose their seats, the own seat waits by the empty table until the hand starts.
bool startsInGame() { return models().getTableMode().seating != Seating::Chosen; }

/// What the target's charm changes by, signed, and an empty text for a prop that changes none. The product is taken in
/// 64 bits, so that no count can overflow it.
std::string targetCharm(int propId, int count) {
  const std::int64_t change = std::int64_t{config::getCharmConfigByPropId(propId)} * count;
  switch (propId) {
    case 1004:
    case 1015:
      return "+" + std::to_string(change);
    case 1002:
    case 1003:
    case COCK:
    case BRICK:
      return std::to_string(change);
    default:
      return "";
  }
}

}  // namespace

AnimExpNode::AnimExpNode(const EXPRESSION& expression) : expression_(expression) {
  playOnce();
  if (isDone()) return;
  const int price = models().getVIPModel()->getSuperFaceConsume();
  const bool repeats =
      expression_.superProp == 1 ? price < expression_.count : expression_.superProp == 0 && expression_.count > 1;
  if (repeats)
    run(act::forever(act::sequence(act::delay(REPEAT_SECONDS), act::call([this] { playOnce(); }))), REPEAT_TAG);
}

void AnimExpNode::playOnce() {
  ++plays_;
  const int style = CIntExpStyleFactory::getStyleByID(static_cast<unsigned>(expression_.propId));
  Point to = expression_.to;
  if (expression_.propId == COCK && expression_.superProp == 1 &&
      to.y == game::GameConfig::get().posRoleSeats[slotOf(ViewSeat::Partner)].y)
    to.y -= 75 * device().scaleY;
  if (style != -1) {
    if (auto thrown = CIExpressionManager::sharedManager()->getIExpression(style)) {
      add(thrown);
      thrown->execute(expression_.from, to, expression_.superProp != 0);
    }
  }
  if (!isDone()) return;
  stopAction(REPEAT_TAG);
  run(act::after(CHARM_AFTER, act::call([this] {
                   remove();
                   ShowCharmChange();
                 })));
}

/// A super throw plays once per its price in props; where the player's level has no price, it plays once. No throw that
/// a player can send plays more often than ten super throws at the dearest price: a count beyond that (a hostile
/// server's) plays as often as that, and its charm is still told whole.
bool AnimExpNode::isDone() const {
  if (plays_ >= expression_.count) return true;
  if (plays_ >= MOST_AT_ONCE * models().getVIPModel()->getDearestSuperFaceConsume()) return true;
  if (expression_.superProp != 1) return false;
  const int price = models().getVIPModel()->getSuperFaceConsume();
  return price < 1 || plays_ >= expression_.count / price;
}

void AnimExpNode::ShowCharmChange() { dispatchEvent(NTF_EXEC_CHARM, expression_); }

ExpressionAnimation::ExpressionAnimation() : inGame_(startsInGame()) {}

void ExpressionAnimation::onEnter() {
  Layer::onEnter();
  addEventListener(NTF_EXEC_EXPRESSION, [this](const ZZPROPTHROW& thrown) {
    const TableModel* table = models().getTableModel();
    throwBetween(table->getUserRealSeat(thrown.fromUserId), table->getUserRealSeat(thrown.toUserId),
                 table->getMyRealSeat(), thrown.propId, thrown.propNum, thrown.superProp);
  });
  // A replay's throw, between the seats of the recorded table as the watched seat sees them.
  addEventListener(NTF_VIDEO_EXEC_EXPRESSION, [this](const ZZPROPTHROW& thrown) {
    inGame_ = true;
    const GameVideoModel* video = models().getGameVideoModel();
    throwBetween(video->getRealSeatId(thrown.fromUserId), video->getRealSeatId(thrown.toUserId), video->getMySeatId(),
                 thrown.propId, thrown.propNum, thrown.superProp);
  });
  addEventListener(NTF_EXEC_CHARM, &ExpressionAnimation::showCharm);
  addEventListener(NTF_GAME_START, [this] { inGame_ = true; });
  addEventListener(NTF_CHAT_POS, [this] { inGame_ = startsInGame(); });
  addEventListener(NTF_NEW_USER_EXPRESSION, [this] {
    const auto props = config::getSortCharmConfig();
    if (props.empty()) return;
    const auto& games = game::GameConfig::get().posRoleGames;
    add(create<AnimExpNode>(EXPRESSION{.from = games[slotOf(ViewSeat::Self)],
                                       .to = games[slotOf(ViewSeat::Partner)],
                                       .propId = props.front().propId,
                                       .count = 1}));
  });
}

void ExpressionAnimation::onExit() {
  removeAllEventListeners();
  Layer::onExit();
}

void ExpressionAnimation::throwBetween(int fromSeat, int toSeat, int mySeat, int propId, int count, int superProp) {
  if (isSeat(mySeat) && isSeat(fromSeat) && isSeat(toSeat)) {
    fromSeat = slotOf(viewSeatOf(fromSeat, mySeat));
    toSeat = slotOf(viewSeatOf(toSeat, mySeat));
  }
  if (!isSeat(fromSeat) || !isSeat(toSeat)) return;
  const auto& table = game::GameConfig::get();
  const auto at = [&](int seat) {
    if (!inGame_) return table.posRoleSeats[seat];
    return seat == slotOf(ViewSeat::Self) ? table.posLocalInGame : table.posRoleGames[seat];
  };
  add(create<AnimExpNode>(
      EXPRESSION{.from = at(fromSeat), .to = at(toSeat), .propId = propId, .count = count, .superProp = superProp}));
}

void ExpressionAnimation::showCharm(const EXPRESSION& expression) {
  const float fit = fitScale();
  const std::string gained =
      "+" + std::to_string(std::abs(std::int64_t{config::getCharmConfigByPropId(BRICK)}) * expression.count);
  const auto rise = [this, fit](const std::string& text, Point at) {
    const Action floatUp =
        act::sequence(act::eased(ease::in(5), act::moveBy(0.5f, {0, 25})), act::delay(1), act::removeSelf());
    place(styledLabel(text, "txt/txt_white_purple.fnt"))
        .kerning(1)
        .scale(0.9f * fit)
        .anchor(Anchor::Left)
        .at(at)
        .z(1)
        .run(floatUp)
        .in(this);
    place(sprite("usercenter/icon_charm.png")).scale(0.8f * fit).at(at.x - 20 * fit, at.y).z(1).run(floatUp).in(this);
  };
  rise(gained, expression.from);
  rise(targetCharm(expression.propId, expression.count), expression.to);
}
