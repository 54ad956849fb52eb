#include "Features/Novice/Guide/GuideOverlays.h"

#include <algorithm>
#include <array>

#include "Core/EventWrapper.h"
#include "Core/Preferences/MusicUtil.h"
#include "Core/View/WindowUtil.h"
#include "Models/AppModel.h"
#include "Models/Config/GameConfig.h"
#include "Models/RemoteModel.h"
#include "Platform/Engine/Actions/Action.h"
#include "Platform/Engine/Scene/Clipping.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/NoviceEvents.h"
#include "Records/Seats.h"
#include "Table/Widgets/Hand/OptionLayer.h"

using namespace engine;
using namespace engine::act;

namespace {

constexpr Color TITLE{255, 90, 36}, TEXT{172, 93, 44}, HINT{35, 35, 35};
constexpr float CUE_HEIGHT = 53;
/// From the row of the turn's buttons to the middle of a hint that stands over them, its arrow clear of them.
constexpr float OVER_THE_TURNS_BUTTONS = 92;

struct GuideText {
  const char* title;
  const char* text;
};

constexpr std::array<GuideText, NewUserGuideDialog::STEPS> GUIDE_TEXTS{{
    {"游戏简介",
     "这是一个团队合作的抢分游戏，抢亮主的一方为庄家，另一方为闲家，闲家获得80分以上即获胜，庄家应阻止闲家得分。"},
    {"主牌副牌",
     "手牌分为主牌、副牌，主牌可管任意副牌，本局大小王、2、以及带星星标识的红心花色牌为主牌，其他花色为副牌。"},
    {"庄家特权", "本轮你坐庄，你和你的对家为庄家，其余两位为闲家；庄家将额外获得8张底牌，同时需要选择8张手牌扣掉哦。"},
    {"出牌规则",
     "首轮由庄家先出，首家出某花色牌型，跟牌必须优先出同花色牌型；同花色的连对为拖拉机，如：QQJJ，998877。"},
    {"守分成功", "哇偶！真的棒，这个回合你的牌最大！闲家没得到分（5为5分，10、K为10分）"},
    {"本轮结束", "点击屏幕任意位置进行互动表情教程！"},
    {"守分失败", "该回合【柚小满】牌面最大，闲家得20分。5为5分，K为10分（只有5、10、K为分牌）"},
    {"本轮结束", "点击屏幕任意位置进行下轮出牌"},
    {"本轮结束", "点击屏幕任意位置进行下轮出牌"},
    {"我方胜利", "最后一轮你的牌面最大，庄家守底成功，所以闲家不会获得底牌中的分数。闲家得分少于80，我方胜利。"},
}};

const util::WindowUtil& screen() { return device(); }
float left() { return screen().zeroXAdp; }
float right() { return screen().deviceWAdp; }
/// The middle of the used band.
float middle() { return (left() + right()) / 2; }
/// A point across the own hand, from its left end (0) to its right end (1).
float handX(float share) { return left() + (right() - left()) * share; }

/// Where the table shows the head of a seat.
Point seatHead(ViewSeat seat) { return game::GameConfig::get().posRoleGames[slotOf(seat)]; }
/// From a seat's head to the middle of its head and name together.
constexpr float SEAT_MARK_DROP = 24;
/// Half the width of a seat's panel of head and name.
constexpr float SEAT_PANEL_HALF_WIDTH = 55;

/// A white box holding the hint, kept inside the screen; a small arrow under it points down at what to touch.
void addCue(Node* parent, Point at, float width, std::string text, bool pointsDown) {
  const float scale = fitScale(), half = width / 2 * scale + 10 * scale;
  at.x = std::clamp(at.x, half, screen().sizeDevice.width - half);
  NineSlice* box = place(nineSlice("bg/bg_white_cue.png", {width, CUE_HEIGHT})).scale(scale).at(at).in(parent);
  if (pointsDown) place(sprite("bg/bg_white_jian.png")).anchor(Anchor::Top).at(width / 2, 2).in(box);
  place(label(std::move(text), 24, HINT)).centeredIn(box);
}

// The guide's dialog

bool dims(int count) { return count == 1 || count == 2; }

float dialogY(int count) {
  const float height = screen().sizeDevice.height;
  if (count == 1) return height * 0.35f;
  return height * (count == 2 ? 0.5f : 0.6f);
}

}  // namespace

NewUserGuideDialog::NewUserGuideDialog(std::string_view mascot, bool big)
    : ModalLayer(dims(models().getRemoteModel()->getNewUserLayerCount()) ? DIM : Color::Clear) {
  const int count = models().getRemoteModel()->getNewUserLayerCount();
  const float scale = fitScale(), height = screen().sizeDevice.height;
  const float y = dialogY(count), titleY = y + height * 0.065f;
  const Size panel{591, big ? 321.0f : 187.0f};
  place(nineSlice(big ? "bg/bg_newuserguide_big.png" : "bg/bg_newuserguide_small.png", panel))
      .scale(scale)
      .at(middle(), y)
      .in(this);
  place(sprite(mascot)).scale(scale).at(handX(0.23f), y).in(this);
  for (float share : {0.45f, 0.55f})
    place(sprite("bg/bg_smallstar.png")).scale(scale).at(handX(share), titleY).in(this);
  if (count >= 1 && count <= STEPS) {
    const GuideText& text = GUIDE_TEXTS[count - 1];
    place(label(text.title, 28, TITLE)).scale(scale).at(middle(), titleY).in(this);
    const bool centred = count == 6 || count == 8 || count == 9;
    place(label(text.text, 24, TEXT))
        .wrapped(480, centred ? Align::Center : Align::Left)
        .scale(scale)
        .at(middle() + 20 * scale, y - height * 0.02f)
        .in(this);
  }
  addLayerDescriptions(count);
}

void NewUserGuideDialog::onTouchEnded(const Touch&) {
  playClick();
  dispatchEvent(EVT_NEW_USER_GUIDE_CLICK);
}

void NewUserGuideDialog::addLayerDescriptions(int count) {
  if (count == 1) markSeats();
  if (count == 2) splitHand();
}

/// The two opponents at the sides in green, the partner at the top in yellow, each marked where the table seats it.
void NewUserGuideDialog::markSeats() {
  const util::WindowUtil& window = screen();
  const float scale = fitScale();
  for (const ViewSeat seat : {ViewSeat::Right, ViewSeat::Left, ViewSeat::Partner}) {
    const Point head = seatHead(seat);
    const bool partner = seat == ViewSeat::Partner;
    // The arrow points at the seat from the middle of the table; at the top it comes from the right.
    const float toward = seat == ViewSeat::Right ? -window.scaleXAdp : window.scaleXAdp;
    place(sprite(partner ? "bg/bg_square_yellow.png" : "bg/bg_square_green.png"))
        .scale(scale)
        .at(head.x, head.y - SEAT_MARK_DROP * scale)
        .in(this);
    place(sprite(partner ? "bg/bg_jianhead_yellow.png" : "bg/bg_jianhead_green.png"))
        .scale(scale)
        .rotation(seat == ViewSeat::Right ? 180 : 0)
        .at(head.x + toward * 94, head.y)
        .in(this);
    place(sprite(partner ? "bg/bg_label_parter.png" : "bg/bg_label_oppo.png"))
        .scale(scale)
        .at(head.x + toward * 169, head.y)
        .in(this);
  }
}

/// The trumps on the left of the own hand, the plain suits on the right.
void NewUserGuideDialog::splitHand() {
  const float scale = fitScale(), start = left() + 30 * scale, width = right() - left() - 60 * scale;
  constexpr float FRAME_HEIGHT = 170, TRUMPS = 0.49f;
  const float trumps = width * TRUMPS, plain = width - trumps;
  place(nineSlice("bg/bg_square_yellow.png", {trumps / scale, FRAME_HEIGHT}))
      .anchor(Anchor::BottomLeft)
      .scale(scale)
      .at(start, 70 * scale)
      .in(this);
  place(nineSlice("bg/bg_square_green.png", {plain / scale, FRAME_HEIGHT}))
      .anchor(Anchor::BottomLeft)
      .scale(scale)
      .at(start + trumps, 70 * scale)
      .in(this);
  place(sprite("bg/bg_label_main.png")).scale(scale).at(start + trumps / 2, 240 * scale).in(this);
  place(sprite("bg/bg_label_sub.png")).scale(scale).at(start + trumps + plain / 2, 240 * scale).in(this);
}

// The pointing finger

namespace {

struct Description {
  const char* hint = "";
  /// The box's centre, as a share of the screen's width and in design units up from the bottom; a box without a
  /// height of its own stands over the buttons of the turn, so that their captions stay in sight.
  float boxX = 0, boxY = 0, boxWidth = 0;
  /// On the hand: the finger's place across it, and how far it sweeps.
  float handShare = 0, sweep = 0;
};

/// The steps that touch the cards; the odd steps between them press the button of the turn.
constexpr std::array<Description, NewUserGuideDescripOne::STEPS + 1> DESCRIPTIONS{{
    {},
    {"本轮打2，您有红桃2，而且红桃花色牌多，快抢主坐庄吧！", 0.5f, 450, 743},
    {"", 0, 0, 0, 0.45f, 0.1f},
    {},
    {"副牌连对（拖拉机）很大，可以先出哦！", 0.83f, 0, 450, 0.88f, 0.1f},
    {},
    {"本回合你出主牌连对（拖拉机），其他玩家必须跟出6张主牌！", 0.5f, 0, 700, 0.4f, 0.1f},
    {},
    {"只有同花色同大小的牌才能组成对子哦！", 0.5f, 0, 510, 0.5f, 0.05f},
    {},
    {"你看闲家的牌大，要避免出5、10、K，避免闲家得分。", 0.6f, 0, 620, 0.6f, 0.2f},
    {},
    {"没有黑桃（副牌），可以出红桃（主牌）大过黑桃A，避免闲家得分！", 0.48f, 0, 800, 0.5f, 0.015f},
    {},
    {"现在手中的牌全场最大，可以一次出完！", 0.47f, 0, 520, 0.47f, 0.15f},
    {},
}};

Action tapping(float scale) {
  const float lift = 20 * screen().scaleY;
  return forever(sequence(spawn(moveBy(0.5f, {0, lift}), scaleTo(0.5f, scale)),
                          spawn(moveBy(0.5f, {0, -lift}), scaleTo(0.5f, 1.2f * scale))));
}

Action sweeping(float share) {
  const float distance = share * (right() - left());
  return forever(sequence(moveBy(1.0f, {distance, 0}), moveBy(1.0f, {-distance, 0})));
}

Action pulsing(float scale) {
  return forever(
      sequence(spawn(scaleTo(0.8f, 2 * scale), fadeOut(0.8f)), spawn(scaleTo(0.8f, 0.5f * scale), fadeIn(0.8f))));
}

}  // namespace

NewUserGuideDescripOne::NewUserGuideDescripOne() {
  const int count = models().getRemoteModel()->getNewUserDesLayerCount();
  const util::WindowUtil& window = screen();
  const float scale = fitScale(), width = window.sizeDevice.width;
  const bool known = count >= 1 && count <= STEPS;
  const Description& step = DESCRIPTIONS[known ? count : 0];
  const bool presses = known && count % 2 == 1;

  if (*step.hint) {
    const float boxY = step.boxY > 0 ? step.boxY * window.scaleY
                                     : OptionLayer::TURN_ROW_Y * window.scaleY + OVER_THE_TURNS_BUTTONS * scale;
    addCue(this, {width * step.boxX, boxY}, step.boxWidth, step.hint, true);
  }
  Sprite* finger = place(sprite("bg/bg_click_finger.png")).scale(scale).in(this);
  Point ring;
  if (!known || count == 1) {
    finger->setPosition({middle() + 32 * window.scaleX, 290 * window.scaleY});
    ring = {width * 0.5f, 350 * window.scaleY};
  } else if (count == 3) {
    finger->setPosition({middle() + 310 * window.scaleX, 460 * window.scaleY});
    ring = {width * 0.5f + 272 * window.scaleX, 527 * window.scaleY};
  } else if (presses) {
    finger->setPosition({middle() + 178 * scale + 38 * window.scaleX, 273 * window.scaleY});
    ring = {width * 0.5f + 178 * scale, 340 * window.scaleY};
  } else {
    finger->setPosition({handX(step.handShare), 120 * scale});
  }
  if (!known) return;
  finger->run(presses ? tapping(scale) : sweeping(step.sweep));
  if (presses) place(sprite("bg/bg_light_ring.png")).scale(scale).at(ring).run(pulsing(scale)).in(this);
}

// The shade with a hole

namespace {

constexpr const char* EMOTION_HINTS[] = {"点击这里查看玩家信息，使用互动表情拍他！", "点击发送拍他，还能十连击哦！"};

}  // namespace

NewUserEmotionDialog::NewUserEmotionDialog() {
  const int step = models().getRemoteModel()->getNewUserEmotionClick() == 2 ? 2 : 1;
  const util::WindowUtil& window = screen();
  const float scale = fitScale(), width = window.sizeDevice.width, top = window.sizeDevice.height - 101 * window.scaleY;
  const Point partner = seatHead(ViewSeat::Partner), item{width * 0.5f - 241.8f * scale, top - 354 * scale};
  // The light falls on the partner's head and name together.
  const Point partnerPanel = partner - Point{0, SEAT_MARK_DROP * scale};

  RefPtr<Sprite> hole = step == 1 ? sprite("face/face0.jpg") : sprite("game/bg_interaction_item_bg.png");
  place(hole).scale(step == 1 ? 0.58f * scale : scale).at(step == 1 ? partnerPanel : item);
  hole_ = hole;
  ClipStencil* shade = place(create<ClipStencil>(hole)).in(this);
  shade->setInverted(true);
  shade->setAlphaThreshold(0);
  shade->add(create<ColorLayer>(Color{0, 0, 0, 150}));

  // The finger comes from below on the right of the hole, the hint stands under them both.
  const Point finger = step == 1 ? partner + Point{72, -59} * scale : item + Point{0, -70 * scale};
  place(sprite("bg/bg_click_finger.png"))
      .scale(0.6f)
      .at(finger)
      .run(forever(sequence(spawn(moveBy(1.0f, {0, 20}), scaleTo(1.0f, 0.6f)),
                            spawn(moveBy(1.0f, {0, -20}), scaleTo(1.0f, 0.8f)))))
      .in(this);
  if (step == 1) {
    // Under the light, and left of the right player's panel, which it would cover on a wide screen.
    constexpr float CUE_WIDTH = 743;
    const float rightPanel = seatHead(ViewSeat::Right).x - SEAT_PANEL_HALF_WIDTH * scale;
    const float x = std::min(partner.x + 72 * scale, rightPanel - (CUE_WIDTH / 2 + 20) * scale);
    addCue(this, {x, partner.y - 149 * scale}, CUE_WIDTH, EMOTION_HINTS[0], false);
  } else {
    addCue(this, {440 * window.scaleX, top - 500 * scale}, 430, EMOTION_HINTS[1], false);
  }
  listenToTouches({.began = [this](const Touch& touch) { return !hole_->covers(touch.location); }});
}
