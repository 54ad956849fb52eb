/*
 * Runs the betting wheel's window: the ring of prizes, the stakes and multiples, the balances, and
 * the spin itself. onStart checks the stake, notes the balances and sends EVT_BET_BET; onBeted
 * takes the answer, finds the prize's cell and starts the light, and onGridTimerEnd leads through
 * the win dialog, or directly in auto play, to showBetedEnd, which ends the spin or sends the
 * next. spinning_ covers that whole path and moving_ the flight to and from the minimised state,
 * and most input is refused meanwhile. The auto, hidden and betting flags live in BetModel, while
 * BetMediator opens and closes the window.
 */
#include "Features/SideGames/Wheel/BetLayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "Core/Preferences/MusicUtil.h"
#include "Core/View/WindowUtil.h"
#include "Features/SideGames/Wheel/BetHistoryLayer.h"
#include "Models/AppModel.h"
#include "Models/Config/Decorations.h"
#include "Models/Config/Money.h"
#include "Models/Config/PropTable.h"
#include "Models/Exchange/PropsModel.h"
#include "Models/RemoteModel.h"
#include "Models/SideGames/BetModel.h"
#include "Models/Store/VIPModel.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Base/Log.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/AccountEvents.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/StoreEvents.h"
#include "Records/Events/TablePopUpEvents.h"
#include "Records/Events/WidgetEvents.h"
#include "Records/PropIds.h"
#include "UI/Buttons/LabelButton.h"
#include "UI/Buttons/TintButton.h"
#include "UI/Horn/ScrollNotice.h"
#include "UI/Messages/PromptText.h"
#include "UI/Messages/WaitingLayer.h"
#include "UI/Numbers/CurrencyPanel.h"
#include "UI/Players/Nickname.h"
#include "UI/Widgets/Tips.h"

using namespace engine;

namespace {

constexpr int NONE = BetModel::NONE;
// These ids are compared with a stake's costid and an outcome's usePropId; the third currency is
// known by PropId::BeanTicket.
constexpr int BEANS = 800, COINS = 900;
constexpr Color LIGHT{255, 252, 0}, CELL_EVEN{187, 27, 137}, CELL_ODD{154, 13, 114};
constexpr Color PRICE{188, 0, 0}, NOTICE{45, 128, 184}, TIP{0, 255, 0}, WON_RED{255, 0, 0};
/// The coloured squares stand on their bottom left corner.
constexpr Point HALF_CELL{50, 50};
// From the square next to the light to the farthest, giving opacities of 204, 153 and 89 out of
// 255.
constexpr float TRAIL_ALPHA[] = {0.8f, 0.6f, 0.35f};
constexpr float TYPE_Y = -200, PRICE_Y = -285, TICKER_Y = 98, TICKER_WIDTH = 440;
constexpr float TWINKLE = 0.05f, FLY = 0.3f;
constexpr float WAIT_TOAST_Y = 345;
constexpr float STRIP_WIDTH = 100, BAR_HEIGHT = 40;
/// The moving icons of the beans and the coins are taller than the bar.
constexpr float STRIP_ICON_SCALE = 0.75f;
// displayTip fades a tip out again only from one second up, so zero keeps it until hideTip or
// another tip.
constexpr int SPINNING_TIP_FOREVER = 0;
/// The board from the foot of its frame to the top of its title, with a margin, in design units.
constexpr float BOARD_BOTTOM = -361, BOARD_TOP = 372;
/// The inner edge of the frame's right side, past which the drawer of the multiples shows.
constexpr float FRAME_RIGHT = 450, DRAWER_BORDER = 4;
constexpr Point MULT_AT{441, 80}, NOTICE_AT{-40, -98};
constexpr float MULT_PITCH = 90;

BetModel* wheel() { return models().getBetModel(); }
bool atTable() { return models().getSceneType() == SCENE_TYPE::Game; }

float barHeight() { return BAR_HEIGHT * device().scaleY; }

/// The board and its title fit between the info bar and the top of the screen.
float boardScale() { return std::min(fitScale(), (device().height - barHeight()) / (BOARD_TOP - BOARD_BOTTOM)); }

Point boardHome() {
  // The board reaches 372 above its origin and 361 below, so the origin goes 5.5 scaled units
  // under the middle of the free area to centre the whole.
  const float middle = barHeight() + (device().height - barHeight()) / 2;
  return {device().width / 2, middle - (BOARD_TOP + BOARD_BOTTOM) / 2 * boardScale()};
}

/// The stake types in the order of their countdowns.
constexpr int COUNTDOWN_ORDER[] = {BetType::Free, BetType::Beans, BetType::BeanTickets, BetType::Coins};

std::string priceText(const ZZBETTYPEINFO& stake, int mult, bool slashWide) {
  const char* slash = slashWide ? "／" : "/";
  // Widened before the multiplication, so that a large price times the multiple cannot overflow an
  // int. A price of 100 beans at multiple 10 reads as 1000; an unknown currency gives an empty
  // text.
  const std::int64_t price = static_cast<std::int64_t>(stake.costnum) * mult;
  switch (stake.costid) {
    case BEANS:
      return fmt::format("{}豆{}啪", price, slash);
    case COINS:
      return fmt::format("{}币{}啪", price, slash);
    case PropId::BeanTicket:
      return fmt::format("{}豆票{}啪", price, slash);
    default:
      return {};
  }
}

/// Minutes and seconds; from an hour on, the hours before them.
std::string countdown(std::int64_t seconds) {
  // 3725 seconds become 01:02:05 and 125 become 02:05. Both forms hold a colon, by which
  // onTimeTick later recognises a countdown.
  if (seconds >= 3600) return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
  return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

/// A picture button whose pressed and disabled look is a second picture.
RefPtr<Button> twoLookButton(const std::function<RefPtr<Node>()>& normal, const std::function<RefPtr<Node>()>& selected,
                             TapHandler onTap) {
  // The factories are called once per state, so that the pressed and the disabled look are
  // separate nodes although they show the same picture.
  return create<Button>(normal(), selected(), selected(), std::move(onTap));
}

RefPtr<Node> withText(std::string_view background, std::string_view text, Point at) {
  auto face = sprite(background);
  place(sprite(text)).at(at).in(face);
  return face;
}

}  // namespace

/// The line of wheel wins from other players.
class BetTicker : public HornMarquee {
 public:
  BetTicker() { line_ = place(create<SingleLine>(static_cast<int>(TICKER_WIDTH), 30)).in(this); }

 private:
  void onEnter() override {
    HornMarquee::onEnter();
    addEventListener(NTF_NEW_HORN, [this](const ZZHORNINFO& horn) {
      // Horns of every other type are left out of this line.
      if (horn.type != ENUM_HORN_TYPE::BetWin) return;
      enqueue(horn);
    });
  }
};

// The cells.

BetItem::BetItem(int index, int seq, int mult) : Sprite(Size{100, 100}), index_(index) {
  // Both parts start hidden and are revealed by twinkle. The amount is the prize's number times
  // the multiple, so a change of multiple needs new cells.
  const ZZBETITEM prize = wheel()->getBetItem(seq);
  icon_ = place(sprite(config::getPropIconFile(prize.id))).scale(0.6f).at(50, 63).hidden().in(this);
  amount_ = place(label("×" + config::getCalculateMoney(static_cast<std::uint64_t>(mult) * prize.num), 22))
                .at(50, 15)
                .hidden()
                .in(this);
}

void BetItem::twinkle() {
  icon_->setVisible(true);
  amount_->setVisible(true);
}

void BetItem::mark(bool won, bool pulse) {
  amount_->setColor(won ? WON_RED : Color::White);
  // A pulse may have been stopped at any size between 0.8 and 1, so the scale is restored before a
  // new one begins.
  stopActions();
  setScale(1);
  if (won && pulse)
    run(act::forever(act::sequence(act::scaleTo(0.15f, 0.8f), act::scaleTo(0.2f, 1), act::delay(0.3f))));
}

void BetItem::reset() { mark(false); }

// The win dialog.

BetedItem::BetedItem(int seq, int mult, std::function<void()> onEnd) : onEnd_(std::move(onEnd)) {
  const ZZBETITEM prize = wheel()->getBetItem(seq);
  const float scale = fitScale();
  Node* box = place(group({550, 350}))
                  .anchor(Anchor::Center)
                  .scale(scale)
                  .at(device().width / 2, device().height / 2 + 52 * scale)
                  .in(this);
  place(nineSlice("bg/bg_15ae67.png", {550, 350})).anchor(Anchor::BottomLeft).in(box);
  place(nineSlice("bg/bg_fefeff.png", {504, 84})).at(275, 175 - 98).in(box);
  place(label("恭喜你", 50)).at(275 + 96, 175 + 76).in(box);
  place(label("啪得了", 30)).at(275 + 96, 175 + 20).in(box);
  auto* light = place(sprite("bet/bg_light_branch.png")).at(275 - 122, 175 + 43).in(box);
  place(sprite(config::getPropIconFile(prize.id))).centeredIn(light);
  // The multiple counts as at least 1, so a zero never turns the prize into nothing.
  place(label(config::getPropName(prize.id) + "×" +
                  config::getCalculateMoney(static_cast<std::uint64_t>(prize.num) * std::max(1, mult)),
              36, {188, 0, 0}))
      .at(275, 175 - 98)
      .in(box);
  place(create<TintButton>(sprite("common/btn_close.png"), [this] { onClose(); }))
      .at(275 + 265, 175 + 165)
      .inMenuOf(box);
}

void BetedItem::onEnter() {
  ModalLayer::onEnter();
  // The whole wheel is closing, so the callback is dropped first: it would otherwise go on with a
  // spin in a window that is being removed.
  addEventListener(NTF_BET_CLOSE, [this] {
    onEnd_ = nullptr;
    remove();
  });
  // After SHOWN seconds the dialog ends by itself. Taking onEnd_ out with exchange lets it run
  // once at most, whether the timer or the close button comes first.
  run(act::sequence(act::delay(SHOWN), act::call([this] {
                      if (auto end = std::exchange(onEnd_, nullptr)) end();
                    }),
                    act::removeSelf()));
}

void BetedItem::onExit() {
  removeAllEventListeners();
  ModalLayer::onExit();
}

void BetedItem::onClose() {
  stopActions();
  playClick();
  // Holds the dialog through the callback, which runs foreign code, so that remove still has a
  // live object.
  RefPtr<BetedItem> keep(this);
  if (auto end = std::exchange(onEnd_, nullptr)) end();
  remove();
}

// The window.

BetLayer::BetLayer() {
  setSize({device().width, device().height});
  place(create<ColorLayer>(ModalLayer::DIM, size())).z(-1).in(this);
  buildBoard();
  buildInfoBar();
  // An invisible node that carries the spin's action and, as its x, the position of the light.
  // Stopping its actions leaves those of the window alone.
  spinDriver_ = place(group()).hidden().in(this);
  listenToBack([this] { return onBack(); });
}

void BetLayer::buildBoard() {
  const float scale = fitScale();
  board_ = place(group()).scale(boardScale()).at(boardHome()).in(this);
  // The drawer of the multiples lies behind the ring's window and the frame, and shows beside them.
  multPanel_ = place(sprite("bet/bg_mult.png")).at(MULT_AT).in(board_);
  // The black ground behind the ring, centred on x 0 as 736 is twice 368. Nodes are added from
  // back to front here: drawer, ground, ring, frame, then texts and buttons.
  place(create<ColorLayer>(Color::Black, Size{736, 355})).at(-368, 105 - 355.f / 2).in(board_);
  buildRing();
  place(sprite("bet/bg_bet.png")).at(0, -30).in(board_);
  place(sprite("bet/text_title.png")).at(-2, 318).in(board_);
  place(label("活动最终解释权归星柚游戏所有，如有疑问请联系客服", 22, NOTICE)).at(NOTICE_AT).in(board_);
  ticker_ = place(create<BetTicker>()).at(0, TICKER_Y).in(board_);
  // Shares its place with the ticker; displayTip and hideTip see to it that one gives way to the
  // other.
  tip_ = place(label("", 30, TIP)).wrapped(TICKER_WIDTH).hidden().at(0, TICKER_Y).in(board_);
  buildMultiples();
  buildSpinButtons();
  // Must follow the other builders: it ends in setBetType, which touches the ring, the tip, the
  // multiples and the auto buttons.
  buildStakeButtons();

  const float closeScale = scale;
  auto close = create<TintButton>(sprite("common/btn_close.png"), [this] { onClose(); });
  close_ =
      place(close)
          .scale(closeScale)
          .anchor(Anchor::TopRight)
          .at(device().width - 70 * closeScale, device().height - 70 * closeScale + close->height() * closeScale / 2)
          .z(2)
          .inMenuOf(this);
}

void BetLayer::buildRing() {
  ring_ = place(group()).at(-300, 198).in(board_);
  place(nineSlice("bet/bg_dark_blue_gradient.png", {500, 100})).at(300, -100).in(ring_);
  place(sprite("bet/bg_blue_light.png")).anchor(Anchor::TopLeft).at(100, -50).in(ring_);
  for (int i = 0; i < CELLS; ++i) {
    // The cells run clockwise from the top left: 0 to 6 along the top, 7 on the right, 8 to 14
    // back along the bottom, and 15 on the left. Cell 8 lies at (600, -200) and cell 14 at (0,
    // -200).
    if (i <= 6) {
      cellPos_[i] = {100.f * i, 0};
    } else if (i == 7) {
      cellPos_[i] = {600, -100};
    } else if (i <= 14) {
      cellPos_[i] = {600.f - 100.f * (i - 8), -200};
    } else {
      cellPos_[i] = {0, -100};
    }
    place(create<ColorLayer>(i % 2 ? CELL_ODD : CELL_EVEN, Size{100, 100})).at(cellPos_[i] - HALF_CELL).in(ring_);
  }
  // The light and its trail are added after the coloured squares and before items_, so they cover
  // the squares but not the icons.
  light_ = place(create<ColorLayer>(LIGHT, Size{100, 100})).hidden().in(ring_);
  for (int k = 0; k < 3; ++k) {
    trail_[k] = place(create<ColorLayer>(LIGHT, Size{100, 100}))
                    .opacity(static_cast<int>(255 * TRAIL_ALPHA[k]))
                    .hidden()
                    .in(ring_);
  }
  // The prizes have a group of their own, which updateItems can empty without losing the squares
  // and the lights.
  items_ = place(group()).in(ring_);
}

void BetLayer::buildStakeButtons() {
  // The middle place holds bean tickets at the card table and beans elsewhere. So one paid type
  // has neither button nor label, and code that goes through all types checks contains first.
  const int middle = atTable() ? BetType::BeanTickets : BetType::Beans;
  const std::pair<int, float> shown[] = {{BetType::Free, -302}, {middle, -114}, {BetType::Coins, 74}};
  Menu* buttons = place(menu()).in(board_);
  for (auto [type, x] : shown) {
    const std::string text = fmt::format("bet/text_{}_up.png", type);
    auto button = twoLookButton(
        [text] {
          return withText("bet/bg_bet_btn_up.png", text, {90, 55});
        },
        [text] {
          return withText("bet/bg_bet_btn_down.png", text, {90, 54});
        },
        [this, type] {
          util::MusicUtil::PlayEffectMusic("music/bet/bet_click.mp3");
          setBetType(type);
        });
    typeButtons_[type] = place(button).at(x, TYPE_Y).in(buttons);
    const ZZBETTYPEINFO stake = wheel()->getBetInfo(type);
    priceLabels_[type] = place(label(stake.costnum < 1 ? "免费" : priceText(stake, 1, true), 26, PRICE))
                             .anchor(Anchor::Bottom)
                             .at(x, PRICE_Y)
                             .in(board_);
  }
  freeRedDot_ = place(sprite("common/icon_red_dot.png")).scale(0.7f).at(15, 75).in(typeButtons_[BetType::Free]);
  freeRedDot_->setVisible(wheel()->getLeftTime(BetType::Free) < 1);

  BetModel* model = wheel();
  // A type stored in the model beforehand is used once and cleared. Otherwise a wheel that is
  // hidden takes the grade of the last spin, and any other starts on coins.
  if (model->getBetType() != NONE) {
    setBetType(model->getBetType());
    model->setBetType(NONE);
  } else {
    setBetType(model->isHidden() ? model->getBetGrade() : BetType::Coins);
  }
  // After the labels and the red dot exist, this puts countdowns over the prices that setBetType
  // has just written.
  refreshTime();
}

namespace {

/// "×" and the multiple in one of the digit atlases, side by side in the middle of the face.
RefPtr<Node> multipleFace(RefPtr<Node> face, int mult, const char* times, const char* digits, Size digit) {
  auto* sign = place(sprite(times)).anchor(Anchor::Left).in(face);
  auto* number = place(create<DigitStrip>(std::to_string(mult), digits, digit)).anchor(Anchor::Left).in(face);
  // Sign and number are centred as one block: half of the width left over goes before the sign,
  // and the number follows where the sign ends.
  const float left = (face->width() - sign->width() - number->width()) / 2, middle = face->height() / 2;
  sign->setPosition(left, middle);
  number->setPosition(left + sign->width(), middle);
  return face;
}

}  // namespace

void BetLayer::buildMultiples() {
  Menu* buttons = place(menu()).in(multPanel_);
  // The buttons stand in the part of the drawer that shows beside the frame.
  const float shownFrom = FRAME_RIGHT - (MULT_AT.x - multPanel_->width() / 2);
  // The middle of the visible strip, in the drawer's own coordinates. Were the drawer 100 wide,
  // its left edge would be at 391, the visible part would begin at 59, and x would be (59 + 100 -
  // 4) / 2 = 77.5.
  const float x = (shownFrom + multPanel_->width() - DRAWER_BORDER) / 2;
  for (int i = 0; i < 3; ++i) {
    const int mult = MULTIPLES[i];
    const std::string selectedPicture = fmt::format("bet/btn_mult_{}.png", i + 1);
    // The normal look has no background, but takes the size of the selected picture so that the
    // digits stay centred on the same spot in both looks.
    const auto normal = [mult, selectedPicture] {
      return multipleFace(group(sprite(selectedPicture)->size()), mult, "bet/x_gray.png", "bet/num_gray.png", {40, 48});
    };
    const auto selected = [mult, selectedPicture] {
      return multipleFace(sprite(selectedPicture), mult, "bet/x_outline_yellow.png", "bet/num_outline_yellow.png",
                          {26, 38});
    };
    // The factor 1 - i gives 90, 0 and -90, so the first multiple stands on top.
    multButtons_[mult] = place(twoLookButton(normal, selected, [this, mult] { onMultiple(mult); }))
                             .at(x, multPanel_->height() / 2 + MULT_PITCH * (1 - i))
                             .in(buttons);
  }
}

void BetLayer::buildSpinButtons() {
  Menu* buttons = place(menu()).in(board_);
  const auto red = [](const char* normal, const char* selected) {
    return std::pair{std::function<RefPtr<Node>()>([normal] {
                       return withText("bet/btn_red_normal.png", normal, {111, 135});
                     }),
                     std::function<RefPtr<Node>()>([selected] {
                       return withText("bet/btn_red_selected.png", selected, {111, 135});
                     })};
  };
  const auto [startUp, startDown] = red("bet/txt_start_normal.png", "bet/txt_start_selected.png");
  // Start and pause stand on the same spot, and showStart makes one of them visible at a time.
  start_ = place(twoLookButton(startUp, startDown, [this] { onStart(); })).at(288, -195).in(buttons);
  const auto [pauseUp, pauseDown] = red("bet/txt_pause_normal.png", "bet/txt_pause_selected.png");
  pause_ = place(twoLookButton(pauseUp, pauseDown, [this] { onPause(); })).at(288, -195).hidden().in(buttons);
  const auto look = [](const char* picture) { return [picture] { return RefPtr<Node>(sprite(picture)); }; };
  // Two buttons on one spot again, with their looks exchanged; both call onAuto, and showAutos
  // picks the one that matches the model's flag.
  autoOff_ =
      place(twoLookButton(look("bet/btn_auto_normal.png"), look("bet/btn_auto_selected.png"), [this] { onAuto(); }))
          .at(441, -193)
          .in(buttons);
  autoOn_ =
      place(twoLookButton(look("bet/btn_auto_selected.png"), look("bet/btn_auto_normal.png"), [this] { onAuto(); }))
          .at(441, -193)
          .hidden()
          .in(buttons);
}

void BetLayer::buildInfoBar() {
  const float scale = fitScale();
  infoBar_ = place(group({device().width, barHeight()})).z(1).in(this);
  place(nineSlice("bg/bg_9b9ea3.png", infoBar_->size())).anchor(Anchor::BottomLeft).opacity(128).in(infoBar_);
  const float middle = infoBar_->height() / 2;
  const VIPModel& vip = *models().getVIPModel();
  const ZZDISPLAYEDINFO me = models().getUserModel()->getMyDisplayedInfo();
  auto* name = place(create<VIPNameplateNode>()).anchor(Anchor::Left).scale(scale).at(10 * scale, middle).in(infoBar_);
  name->updateNameplateFrame(vip.getMyVIPType(), vip.getMyVIPLevel(), vip.getYearVIPStatus(),
                             vip.isPrivilegeIdValid(PrivilegeId::Nameplate));
  name->setNameplateView(me.name, 30, vip.getMyVIPType(), vip.isPrivilegeIdValid(PrivilegeId::ColouredNick));
  nickname_ = name;
  // This order fixes the strip numbers 0, 1 and 2 that onBuy, updateStrips and onBeted rely on.
  const CurrencyPanel::TYPE kinds[] = {CurrencyPanel::TYPE::Beans, CurrencyPanel::TYPE::Coins,
                                       CurrencyPanel::TYPE::BeanTickets};
  for (int i = 0; i < 3; ++i) {
    strips_[i] = place(create<CurrencyPanel>(CurrencyPanel::Options{.background = "bet/bg_money.png",
                                                                    .type = kinds[i],
                                                                    .width = static_cast<int>(STRIP_WIDTH),
                                                                    .onCharge = [this, i] { onBuy(i); },
                                                                    .iconScale = STRIP_ICON_SCALE}))
                     .scale(scale)
                     .in(infoBar_);
  }
  // Needs the nameplate and all three strips, as each strip is placed after what stands to its
  // left.
  layOutCurrencies();
  auto history =
      LabelButton::createDisabledButton("button/btn_green_deep.png", "获奖记录", 200, [this] { openHistory(); });
  place(history)
      .scale(0.8f * scale)
      .anchor(Anchor::BottomRight)
      .at(device().width - 10 * scale, 10 * scale)
      .inMenuOf(infoBar_);
}

void BetLayer::layOutCurrencies() {
  const float scale = fitScale(), middle = infoBar_->height() / 2;
  // Starts 30 scaled units after the nameplate's real length and then walks to the right. It runs
  // again whenever a panel reports a new size, since a wider amount pushes the later strips along.
  float left = nickname_->x() + static_cast<VIPNameplateNode*>(nickname_)->getNodeLength() * scale + 30 * scale;
  const float gaps[] = {0, 30, 39};
  for (int i = 0; i < 3; ++i) {
    CurrencyPanel* strip = strips_[i];
    left += gaps[i] * scale;
    // A strip is placed by its middle, hence the half width here and the full width added
    // afterwards.
    strip->setPosition(left + strip->width() * scale / 2, middle);
    left += strip->width() * scale;
  }
}

void BetLayer::onEnter() {
  ModalLayer::onEnter();
  addEventListener(NTF_BET_BET, &BetLayer::onBeted);
  addEventListener(CurrencyPanelSizeChange, &BetLayer::layOutCurrencies);
  addEventListener(NTF_BET_CLOSE, [this] { remove(); });
  addEventListener(NTF_HIDDEN_BET_OPEN, &BetLayer::onHiddenBetOpen);
  addEventListener(NTF_BUY_PROP_FINISH, [this] { updateStrips(); });
}

void BetLayer::onExit() {
  if (Node* history = history_.get()) history->remove();
  // While minimised the model keeps its auto and betting flags; otherwise auto play ends with the
  // window, and a spin of this window no longer counts as running.
  if (!wheel()->isHidden()) {
    wheel()->setAutoBet(false);
    if (spinning_) wheel()->setBetting(false);
  }
  removeAllEventListeners();
  unTickAll();
  stopActions();
  ModalLayer::onExit();
}

bool BetLayer::onBack() {
  // At the table the back key minimises instead of closing. Once minimised, the wheel returns
  // false and does not claim the key.
  if (atTable() && hiddable_) {
    if (wheel()->isHidden()) return false;
    onHidden();
    return true;
  }
  // Away from the table the key is swallowed during a spin, so the window stays until the result
  // has been shown.
  if (!isSpinning()) remove();
  return true;
}

// The model's flag counts as well, because a bet may be running that this window did not start.
bool BetLayer::isSpinning() const { return spinning_ || wheel()->isBetting(); }

void BetLayer::onClose() {
  if (moving_ || isSpinning()) return;
  // The window does not remove itself here: BetMediator hears this click and closes it.
  dispatchEvent(VIEW_CLICK_BUTTON, {NAME, 0});
}

void BetLayer::onBuy(int strip) {
  if (moving_) return;
  // Bean tickets have a purchase dialog of their own; strips 0 and 1 pass their number on as the
  // currency that is short.
  if (strip == 2) return dispatchEvent(NTF_SHOW_PROP_SHOW_DIALOG, {PropId::BeanTicket, 1});
  models().getRemoteModel()->setTipInEnterRoom(false);
  dispatchEvent(NTF_GAME_MONEY_NOT_ENOUGH, {strip, "购 买", ""});
}

void BetLayer::updateStrips() {
  strips_[0]->updateView();
  strips_[1]->updateView();
  strips_[2]->updateView(
      static_cast<std::uint64_t>(std::max(0, models().getPropsModel()->getPropNum(PropId::BeanTicket))));
}

// Stake type and multiple.

void BetLayer::setBetType(int type) {
  // A change of stake replaces the cells, which must not happen while the light runs towards one
  // of them.
  if (isSpinning() || moving_) return;
  for (auto& [_, button] : typeButtons_) button->setEnabled(true);
  const bool free = type == BetType::Free;
  // Each paid stake remembers its multiple in multOf_. The free spin is fixed at 1 and offers
  // neither the drawer nor auto play.
  mult_ = free ? 1 : (multOf_.contains(type) ? multOf_[type] : 1);
  multPanel_->setVisible(!free);
  // The chosen stake is the disabled button, which gives it the selected look and ignores further
  // taps.
  if (typeButtons_.contains(type)) typeButtons_[type]->setEnabled(false);
  showAutos(!free);
  wheel()->setAutoBet(false);
  betTypeSel_ = type;
  // The last winning cell belongs to the former stake's ring, so the next spin starts from cell 0.
  startIndex_ = targetIndex_ = NONE;
  const ZZBETTYPEINFO stake = wheel()->getBetInfo(type);
  // Without a configuration for this type the ring and the tip stay as they are, and isBetable
  // refuses the spin.
  if (stake.type != NONE) {
    displayTip(stake.tip, 3);
    cells_ = stake.awards;
    updateItems();
  }
  // The button of the current multiple is disabled to show it as chosen; a value other than 1 and
  // 5 counts as 10.
  for (auto& [mult, button] : multButtons_) button->setEnabled(mult != (mult_ == 1 || mult_ == 5 ? mult_ : 10));
  updateNumLabels();
}

void BetLayer::onMultiple(int mult) {
  if (isSpinning() || moving_) return;
  playClick();
  mult_ = mult;
  refreshTime();
  // The cells are made again because each one wrote its amount with the old multiple.
  updateItems();
  for (auto& [value, button] : multButtons_) button->setEnabled(value != mult);
  if (multOf_.contains(betTypeSel_)) multOf_[betTypeSel_] = mult;
  updateNumLabels();
}

void BetLayer::updateNumLabels() {
  for (int type : {BetType::Beans, BetType::Coins, BetType::BeanTickets}) {
    // Of beans and bean tickets, one has no label on this board.
    if (!priceLabels_.contains(type)) continue;
    const ZZBETTYPEINFO stake = wheel()->getBetInfo(type);
    priceLabels_[type]->setText(priceText(stake, multOf_[type], false));
  }
  // A free spin whose wait is over says so again.
  if (wheel()->getLeftTime(BetType::Free) < 1) priceLabels_[BetType::Free]->setText("免费");
}

// Countdowns.

void BetLayer::refreshTime() {
  // Dropping the old timer first leaves a single one running. The direct call updates the labels
  // without a second's delay; if nothing is waiting, the new timer ends itself at its first tick.
  unTick(&BetLayer::onTimeTick, this);
  onTimeTick();
  tick(&BetLayer::onTimeTick, this, 1);
}

void BetLayer::onTimeTick() {
  BetModel* model = wheel();
  bool waiting = false;
  for (int type : COUNTDOWN_ORDER) {
    if (!priceLabels_.contains(type)) continue;
    const std::int64_t left = model->getLeftTime(type);
    if (left >= 1) {
      waiting = true;
      // While a stake must wait, the remaining time takes the place of its price.
      priceLabels_[type]->setText(countdown(left));
    } else if (priceLabels_[type]->text().find(':') != std::string::npos) {
      // The wait is over: the price again.
      const ZZBETTYPEINFO stake = model->getBetInfo(type);
      // Reached only when the label still held a colon, so a price is written back once, at the
      // end of the wait, and not every second.
      priceLabels_[type]->setText(stake.costnum < 1 ? "免费" : priceText(stake, multOf_[type], false));
    }
  }
  const std::int64_t freeLeft = model->getLeftTime(BetType::Free);
  model->setFreeBetLeftTime(static_cast<int>(freeLeft));
  freeRedDot_->setVisible(freeLeft < 1);
  dispatchEvent(NTF_BET_RED_POINT);
  // Nobody is waiting any more, so the timer rests until refreshTime starts it again.
  if (!waiting) unTick(&BetLayer::onTimeTick, this);
}

// Tip line.

void BetLayer::displayTip(const std::string& text, float seconds) {
  ticker_->setVisible(false);
  // An earlier tip may be halfway through its fade; left running, its last step would bring the
  // ticker back over the new text.
  tip_->stopActions();
  place(tip_).opacity(0).visible(true).get()->setText(text);
  // A timed tip fades out and hands the line back to the ticker; a tip below one second stays.
  if (seconds >= 1) {
    tip_->run(act::sequence(act::fadeIn(0.5f), act::delay(seconds), act::fadeOut(0.5f), act::hide(),
                            act::call([this] { ticker_->setVisible(true); })));
  } else {
    tip_->run(act::fadeIn(0.5f));
  }
}

void BetLayer::hideTip() {
  tip_->stopActions();
  tip_->setVisible(false);
  ticker_->setVisible(true);
}

// The ring.

// The cells light up one by one; the start button stays ready, and a start shows the rest at once.
void BetLayer::updateItems() {
  light_->setVisible(false);
  items_->removeChildren();
  // At most CELLS prizes are shown; a shorter list leaves the last squares empty.
  for (int i = 0; i < std::min<int>(CELLS, std::ssize(cells_)); ++i)
    place(create<BetItem>(i, cells_[i], mult_)).anchor(Anchor::Center).at(cellPos_[i]).in(items_);
  currentIndex_ = 0;
  // Stops a filling still under way, so that two timers do not advance currentIndex_ together.
  unTick(&BetLayer::twinkleItem, this);
  tick(&BetLayer::twinkleItem, this, TWINKLE);
}

void BetLayer::finishRefill() {
  unTick(&BetLayer::twinkleItem, this);
  for (Node* item : items_->children()) static_cast<BetItem*>(item)->twinkle();
  // An index past the last cell marks the filling as finished, the same state in which twinkleItem
  // stops.
  currentIndex_ = CELLS;
  light_->setVisible(false);
}

void BetLayer::twinkleItem() {
  // The end of the filling, or an index set aside elsewhere. The start button is left alone during
  // a spin, as it must stay disabled there.
  if (currentIndex_ > CELLS - 1 || currentIndex_ < 0) {
    unTick(&BetLayer::twinkleItem, this);
    if (!spinning_) start_->setEnabled(true);
    light_->setVisible(false);
    return;
  }
  showLight(light_, currentIndex_);
  if (currentIndex_ == 0 && !wheel()->isHidden()) util::MusicUtil::PlayEffectMusic("music/bet/fresh.mp3");
  // Cells are matched by their own index, and the light moves ahead one cell with each tick.
  for (Node* item : items_->children())
    if (static_cast<BetItem*>(item)->index() == currentIndex_) static_cast<BetItem*>(item)->twinkle();
  ++currentIndex_;
}

void BetLayer::showLight(Node* light, int cell) {
  // The remainder keeps the sign of a negative number in C++, so CELLS is added and the remainder
  // taken again: with 16 cells, -1 becomes 15 and 16 becomes 0.
  light->setPosition(cellPos_[((cell % CELLS) + CELLS) % CELLS] - HALF_CELL);
  light->setVisible(true);
}

int BetLayer::lightIndex() const {
  if (!light_->isVisible()) return -1;
  // The reverse of showLight. The exact comparison holds because the coordinates are whole
  // multiples of 50, which a float stores without rounding.
  const auto at = std::ranges::find(cellPos_, light_->position() + HALF_CELL);
  return at == cellPos_.end() ? -1 : static_cast<int>(at - cellPos_.begin());
}

// The spin.

void BetLayer::showAutos(bool show) {
  // Hiding the auto buttons also ends auto play, since the player would have no button left to
  // switch it off.
  if (!show) wheel()->setAutoBet(false);
  const bool on = wheel()->isAutoBet();
  autoOn_->setVisible(show && on);
  autoOff_->setVisible(show && !on);
}

void BetLayer::showStart(bool start) {
  // Whether start is enabled is not changed here; callers set that themselves.
  start_->setVisible(start);
  pause_->setVisible(!start);
  pause_->setEnabled(!start);
}

void BetLayer::onAuto() {
  if (moving_) return;
  BetModel* model = wheel();
  if (model->isAutoBet()) {
    model->setAutoBet(false);
    showStart(true);
  } else {
    model->setAutoBet(true);
    // Switched on during a spin, auto play shows the pause button at once. When idle, the player
    // still has to press start, and onStart does the exchange.
    if (isSpinning()) {
      showStart(false);
      start_->setEnabled(false);
    }
  }
  showAutos(true);
}

void BetLayer::onPause() {
  if (moving_) return;
  // Ends the series, not the spin: the light runs on, and without the flag the win dialog follows.
  wheel()->setAutoBet(false);
  showStart(true);
  showAutos(betTypeSel_ != BetType::Free);
}

void BetLayer::onStart() {
  util::MusicUtil::PlayEffectMusic("music/bet/bet_click.mp3");
  if (moving_) return;
  // Start is enabled again while the win dialog is up, though spinning_ still holds. A press then
  // just ends auto play and sends no second bet.
  if (isSpinning()) {
    wheel()->setAutoBet(false);
    return showAutos(betTypeSel_ != BetType::Free);
  }
  if (!isBetable()) return;
  finishRefill();
  if (wheel()->isAutoBet()) showStart(false);
  // Taken before the bet goes out, so that onBeted can subtract the cost from what the player had.
  takeBalances();
  start_->setEnabled(false);
  wheel()->setBetGrade(betTypeSel_);
  displayTip("啪啪以啪啪……大奖要来啦……", SPINNING_TIP_FOREVER);
  // Set before the request, so an answer given during the dispatch already finds the spin under
  // way and can end it.
  spinning_ = true;
  dispatchEvent(EVT_BET_BET, {betTypeSel_, mult_});
  wheel()->setBetMult(mult_);
}

// The strips show these amounts less the cost until the light stops; the model's own balances
// would give the prize away early.
void BetLayer::takeBalances() {
  const ZZDISPLAYEDINFO me = models().getUserModel()->getMyDisplayedInfo();
  beans_ = me.money;
  coins_ = static_cast<std::int64_t>(me.coin);
  tickets_ = models().getPropsModel()->getPropNum(PropId::BeanTicket);
}

bool BetLayer::isBetable() {
  // More than a question: each refusal for a wait or a lack of funds also shows the player a toast
  // or opens a purchase dialog, so call it only when a bet is really meant.
  BetModel* model = wheel();
  const ZZBETTYPEINFO stake = model->getBetInfo(betTypeSel_);
  if (betTypeSel_ == NONE || stake.type == NONE) return false;
  // The wait as it stands now: the stored one never counts down.
  if (model->getLeftTime(betTypeSel_) != 0) {
    toast("您太着急了，这啪还得再等等，试试别的吧！", TOAST_SECONDS, WAIT_TOAST_Y);
    return false;
  }
  // The price covers the multiple too, in 64 bits: 500 at multiple 10 needs 5000.
  const std::int64_t price = static_cast<std::int64_t>(stake.costnum) * mult_;
  UserModel* user = models().getUserModel();
  if (stake.costid == BEANS && user->getMyGameInfo().money < price) {
    models().getRemoteModel()->setTipInEnterRoom(false);
    dispatchEvent(NTF_GAME_MONEY_NOT_ENOUGH, {0, "购 买", "老板，你豆太少啦，补充后再来啪大奖吧！"});
    return false;
  }
  if (stake.costid == COINS && static_cast<std::int64_t>(user->getMyUserInfo().coin) < price) {
    models().getRemoteModel()->setTipInEnterRoom(false);
    dispatchEvent(NTF_GAME_MONEY_NOT_ENOUGH, {1, "购  买", "老板，星柚币不够啦，补充后再来啪大奖吧！"});
    return false;
  }
  if (stake.costid == PropId::BeanTicket && models().getPropsModel()->getPropNum(PropId::BeanTicket) < price) {
    toast("土豪你豆票不够啦，补充之后再来啪大奖吧！", TOAST_SECONDS, WAIT_TOAST_Y);
    dispatchEvent(NTF_SHOW_PROP_SHOW_DIALOG, {PropId::BeanTicket, 1});
    return false;
  }
  return true;
}

void BetLayer::onBeted(const BetOutcome& outcome) {
  // The bet may have started a new wait, so the countdowns are read again.
  refreshTime();
  targetIndex_ = currentIndex_ = NONE;
  // A refused bet undoes what onStart did: no spin, no lasting tip, start visible and enabled, and
  // auto play off so that it does not try again.
  if (outcome.code != 0) {
    spinning_ = false;
    hideTip();
    showStart(true);
    start_->setEnabled(true);
    wheel()->setAutoBet(false);
    return showAutos(betTypeSel_ != BetType::Free);
  }
  // Whatever is neither beans nor coins is booked as bean tickets.
  std::int64_t* taken = outcome.usePropId == BEANS ? &beans_ : outcome.usePropId == COINS ? &coins_ : &tickets_;
  const int strip = outcome.usePropId == BEANS ? 0 : outcome.usePropId == COINS ? 1 : 2;
  // 5000 beans less a cost of 800 show as 4200. The floor of zero matters because the strip takes
  // an unsigned number.
  const std::int64_t left = std::max<std::int64_t>(0, *taken - outcome.usePropNum);
  strips_[strip]->updateView(static_cast<std::uint64_t>(left));
  if (outcome.usePropId == BEANS) dispatchEvent(NTF_MY_MONEY_CHANGE_CLIENT, static_cast<double>(left));
  wonSeq_ = outcome.seq;
  // cells_ holds the prizes' seq numbers in ring order, so the position found is the cell: in 7,
  // 3, 9 the seq 9 is cell 2.
  const auto cell = std::ranges::find(cells_, outcome.seq);
  if (cell == cells_.end()) {
    // A prize that the ring does not show: the win without the run of the light.
    updateStrips();
    hideTip();
    dispatchEvent(NTF_BET_ADD);
    return showBetedEnd();
  }
  targetIndex_ = static_cast<int>(cell - cells_.begin());
  startSpin();
}

void BetLayer::startSpin() {
  for (Node* item : items_->children()) static_cast<BetItem*>(item)->reset();
  // The light sets off from the last prize, or from cell 0 after a change of stake.
  const int start = startIndex_ == NONE ? 0 : startIndex_;
  spinStart_ = static_cast<float>(start);
  // At least four full rounds, and a fifth when the target lies behind the start. With 16 cells,
  // from 0 to 5 the end is 5 + 64 = 69; from 10 to 3 it is 3 + 80 = 83, a run of 73 steps.
  spinEnd_ = static_cast<float>(targetIndex_ + (start <= targetIndex_ ? 4 : 5) * CELLS);
  showLight(light_, start);
  spinDriver_->stopActions();
  spinDriver_->setPosition(spinStart_, 0);
  spinDriver_->run(act::sequence(
      act::eased(ease::quadInOut, act::tween(SPIN_SECONDS, spinStart_, spinEnd_, [this](float x) { onGridUpdate(x); })),
      act::call([this] { onGridTimerEnd(); })));
  if (!wheel()->isHidden()) util::MusicUtil::PlayEffectMusic("music/bet/spin.mp3");
}

void BetLayer::onGridUpdate(float position) {
  spinDriver_->setPosition(position, 0);
  // Rounds to the nearest cell; the position runs on over several rounds, and the remainder below
  // brings it back to the ring.
  const int v = static_cast<int>(position + 0.5f);
  showLight(light_, v % CELLS);
  for (int k = 1; k <= 3; ++k) {
    showLight(trail_[k - 1], (v % CELLS + CELLS - k) % CELLS);
    // The trail grows after the start and shortens before the end, the farthest square appearing
    // last and leaving first. For a run from 0 to 69, square 3 shows from 7 to 56 and square 1
    // from 3 to 64.
    trail_[k - 1]->setVisible(v - 2 * k > spinStart_ && v + 4 * k < spinEnd_);
  }
}

void BetLayer::onGridTimerEnd() {
  // The prize is in the balances now: the strips show it, and so does what stands dimmed behind the wheel.
  updateStrips();
  dispatchEvent(NTF_MY_INFO_UPDATE);
  // Puts the light exactly on the target whatever the last step of the tween was, as spinEnd_ is
  // the target plus whole rounds.
  onGridUpdate(spinEnd_);
  for (Node* trail : trail_) trail->setVisible(false);
  for (Node* item : items_->children()) {
    auto* cell = static_cast<BetItem*>(item);
    // The winner turns red without pulsing yet; showBetedEnd adds the pulse.
    cell->mark(cell->index() == targetIndex_);
  }
  hideTip();
  // The next spin on this ring begins where this one stopped.
  startIndex_ = targetIndex_;
  if (!wheel()->isHidden())
    util::MusicUtil::PlayEffectMusic(fmt::format("music/bet/win_{}.mp3", wheel()->getWinLevel(betTypeSel_, wonSeq_)));
  showLight(light_, targetIndex_);
  dispatchEvent(NTF_BET_ADD);
  // Auto play skips the dialog and goes straight on to the next bet.
  if (wheel()->isAutoBet()) {
    start_->setEnabled(false);
    return showBetedEnd();
  }
  // spinning_ stays true until the dialog ends, by its timer or its button, and calls
  // showBetedEnd.
  won_ = place(create<BetedItem>(wonSeq_, mult_, [this] { showBetedEnd(); })).z(3).in(this);
  start_->setEnabled(true);
}

void BetLayer::showBetedEnd() {
  // The common end of every successful spin: from the win dialog, from auto play, or from a prize
  // the ring does not show. It has to be cleared first, since it would otherwise still count as a
  // running spin.
  spinning_ = false;
  for (Node* item : items_->children()) {
    auto* cell = static_cast<BetItem*>(item);
    cell->mark(cell->index() == targetIndex_, true);
  }
  dispatchEvent(NTF_MY_INFO_UPDATE);
  BetModel* model = wheel();
  // Read again here, because the player may have ended auto play during the spin.
  if (!model->isAutoBet()) {
    start_->setEnabled(true);
    return;
  }
  // Checked afresh for each round, so the series ends, with a message to the player, once the
  // stake must wait or the balance no longer covers it.
  const bool betable = isBetable();
  model->setAutoBet(betable);
  showAutos(true);
  if (!betable) {
    start_->setEnabled(true);
    return;
  }
  // The next round costs again, so it needs balances that include the prize just won.
  takeBalances();
  spinning_ = true;
  displayTip("啪啪以啪啪……大奖要来啦……", SPINNING_TIP_FOREVER);
  dispatchEvent(EVT_BET_AUTO, {betTypeSel_, mult_});
  model->setBetMult(mult_);
}

// Minimising, at the card table.

void BetLayer::enableHiddable() {
  hiddable_ = true;
  // The parent is the menu made for the close button, so button and menu go together and the
  // minimise button takes over close_.
  close_->parent()->remove();
  const float scale = fitScale();
  auto minimize = create<TintButton>(sprite("bet/btn_minimize.png"), [this] { onHidden(); });
  const Size half{minimize->width() / 2 * scale, minimize->height() / 2 * scale};
  close_ = place(minimize)
               .scale(scale)
               .at(device().width - half.width - 20 * scale, device().height - half.height - 10 * scale)
               .z(2)
               .inMenuOf(this);
  // The hint exists only while the model still allows it, which is why onHidden tests the pointer.
  if (wheel()->isMinimizeTipEnabled())
    minimizeTip_ = place(create<OrangeTip>("最小化"))
                       .scale(scale)
                       .at(close_->x() - 75 * scale, close_->y() - 85 * scale)
                       .z(2)
                       .in(this);
}

void BetLayer::onHidden() {
  BetModel* model = wheel();
  if (moving_ || model->isHidden()) return;
  if (model->isEnableNoticeTip()) dispatchEvent(NTF_HIDDEN_BET_NOTICE);
  // Set before the flight, so sounds and the back key follow the minimised state at once.
  model->setHide(true);
  model->enableMinimizeTip(false);
  if (minimizeTip_) minimizeTip_->setVisible(false);
  moving_ = true;
  board_->run(act::eased(ease::expoOut, act::spawn(act::moveTo(FLY, model->getBetButtonPos()), act::scaleTo(FLY, 0))));
  // The board shrinks into the table's button for 0.3 seconds, then the rest fades for 0.2. The
  // window is hidden, not removed, so a spin keeps its state, and moving_ refuses input until the
  // end.
  run(act::sequence(act::delay(FLY), act::fadeOut(0.2f), act::call([this] {
                      setVisible(false);
                      infoBar_->setVisible(false);
                      moving_ = false;
                    })));
}

void BetLayer::onHiddenBetOpen() {
  BetModel* model = wheel();
  if (!model->isHidden()) return;
  setVisible(true);
  model->setHide(false);
  moving_ = true;
  // Cancels a fade that is still running, whose last step would hide the window again just after
  // it was opened.
  stopActions();
  setOpacity(147);
  // Starts from the point and size in which onHidden leaves the board, and flies back to its home.
  board_->setScale(0);
  board_->setPosition(model->getBetButtonPos());
  board_->run(act::sequence(
      act::eased(ease::expoOut, act::spawn(act::moveTo(FLY, boardHome()), act::scaleTo(FLY, boardScale()))),
      act::call([this] {
        setOpacity(ModalLayer::DIM.a);
        infoBar_->setVisible(true);
        moving_ = false;
      })));
}

void BetLayer::openHistory() {
  if (isSpinning() || moving_) return;
  // Above the win dialog at 3 and the close button at 2. The handle is kept so that onExit can
  // remove the history along with the wheel.
  history_ = place(create<BetHistoryLayer>()).z(4).in(this);
}

// The mediator.

void BetMediator::addObserver() {
  // The window is opened when the configuration is complete, because its constructor already reads
  // the stakes and their prizes.
  addEventListener(NTF_GET_BET_CONFIG_BEGIN, [] { showWaiting(); });
  addEventListener(NTF_GET_BET_CONFIG_COMPLETE, [this] {
    hideWaiting();
    showView();
  });
  addEventListener(VIEW_CLICK_BUTTON, [this](const ButtonClick& click) {
    // Other windows send the same event, so the name is compared before closing.
    if (click.name == BetLayer::NAME && click.type == 0) window_.close();
  });
}

void BetMediator::showView() {
  BetLayer* window = window_.open();
  // Called after the constructor has finished, as it replaces the close button built there.
  if (models().getSceneType() == SCENE_TYPE::Game) window->enableHiddable();
}
