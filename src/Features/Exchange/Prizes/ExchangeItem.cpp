/*
 * Draws a goods cell and a record row of the exchange window. A goods cell has three looks (on
 * offer, sold out, counting down), and the constructor picks one from the stock and kind in
 * `goods_`. When a countdown runs out, the cell drops the cover and sends
 * `EVT_GET_EXCHANG_FEE_COUNT`; the completion event leads to `updateCount`, which takes the new
 * goods from the model and picks the look again. A record row is built blank, and `setStatus` then
 * shows either a text or the buttons of a failed phone-fee order.
 */
#include "Features/Exchange/Prizes/ExchangeItem.h"

#include <fmt/format.h>

#include "Core/ScreenRequests.h"
#include "Models/AppModel.h"
#include "Models/Config/Interactions.h"
#include "Models/Config/Money.h"
#include "Models/Exchange/ExchangeModel.h"
#include "Net/Web/Transfers/ImageLoader.h"
#include "Records/Events/ExchangeEvents.h"
#include "UI/Buttons/LabelButton.h"

using namespace engine;

namespace {

// Any other type is drawn as an ordinary goods, with a fetched picture or the one of its `iconid`.
enum GoodsKind { Beans = 0, PhoneFee = 1 };
enum Status { Submitted = 1, Processing = 2, Credited = 3, Failed = 4 };
enum RecordKind { BeansRecord = 0, PhoneFeeRecord = 1 };

constexpr Color INK{144, 83, 18}, PRICE_INK{193, 77, 40};
constexpr Color DARK{99, 99, 99}, DIMMED{166, 166, 166};
constexpr char CELL_GROUND[] = "home/bg_room_level_normal.png";
constexpr char YELLOW_FONT[] = "txt/fnt_yellow_2.fnt";

/// Hours, minutes and seconds, each of two digits at least.
std::string clockText(int seconds) {
  // 3725 seconds give 1, 125 / 60 = 2 and 5, so "01:02:05". Hours are not wrapped into days:
  // 360000 reads "100:00:00".
  return fmt::format("{:02d}:{:02d}:{:02d}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

// The result points into `catalogue`, so the caller must keep that vector alive while using it.
// Null when no goods has the id.
const EXCHANGEINFOCONFIG* findGoods(const std::vector<EXCHANGEINFOCONFIG>& catalogue, const std::string& id) {
  const auto found = std::ranges::find(catalogue, id, &EXCHANGEINFOCONFIG::goodsid);
  return found == catalogue.end() ? nullptr : &*found;
}

}  // namespace

ExchangeItem::ExchangeItem(EXCHANGEINFOCONFIG goods, EXCHANGESHOWTYPE page)
    : Node(SIZE), goods_(std::move(goods)), page_(page) {
  setCascadesColor(true);
  background_ = place(nineSlice(CELL_GROUND, SIZE)).centeredIn(this);
  panel_ = place(sprite("shop/bg_prop_item.png")).cascading().centeredIn(this);
  const float middle = panel_->width() / 2;
  place(sprite("common/bg_shadow_small.png")).at(middle, 130).in(panel_);
  place(label(goods_.goodsname1, 24, INK)).at(middle, 67).in(panel_);

  soldOut_ = place(nineSlice(CELL_GROUND, panel_->size())).z(1).centeredIn(panel_);
  place(sprite("exchange/exchange_finish.png")).anchor(Anchor::BottomLeft).at(29, 125).in(soldOut_);
  place(styledLabel("明天赶早哦~", YELLOW_FONT)).scale(0.83f).kerning(1).at(soldOut_->width() / 2, 93).in(soldOut_);
  // On the ground of the cell, over the panel.
  stock_ = place(label("", 16, INK)).at(middle, 107).z(1).in(this);

  // `setPropIcon` has to run before a look is chosen: `showOnOffer` and the countdown both use
  // `picture_`, which is null until then.
  setPropIcon();
  setPropValue();
  setTotal();
  // Only a phone fee with exactly zero left counts down; other goods without stock go straight to
  // the sold-out look.
  if (goods_.countleft > 0) {
    showOnOffer();
  } else if (goods_.countleft == 0 && goods_.type == PhoneFee) {
    updateTimeTickShow(true);
  } else {
    showSoldOut();
  }
}

bool ExchangeItem::isSoldOut() const { return soldOut_->isVisible(); }

void ExchangeItem::onEnter() {
  Node::onEnter();
  addEventListener(NTF_GET_EXCHANG_FEE_COUNT_COMPLETE, &ExchangeItem::updateCount);
}

void ExchangeItem::onExit() {
  // Listeners and ticks call into this cell, so they end before it leaves the scene.
  removeAllEventListeners();
  unTickAll();
  Node::onExit();
}

void ExchangeItem::setPropIcon() {
  const Point centre{background_->width() / 2, background_->height() / 2 + 50};
  picture_ = place(group()).cascading().at(centre).in(panel_);
  const bool fetched = goods_.icontype != 0 && !goods_.iconurl.empty();
  if (goods_.type == PhoneFee) {
    // The bundled picture goes in first, so the cell is not blank while the fetched one loads or
    // if it fails to.
    place(sprite("exchange/exchange_default_fee.png")).in(picture_);
    if (fetched) ImageLoader::getInstance()->loadImage(picture_, goods_.iconurl, Anchor::Center);
  } else if (goods_.type == Beans) {
    place(sprite("props/icon_money_2.png")).in(picture_);
  } else if (fetched) {
    ImageLoader::getInstance()->loadImage(picture_, goods_.iconurl, Anchor::Center);
  } else {
    place(sprite(config::getPropIconFileByIconId(goods_.iconid))).in(picture_);
  }
}

void ExchangeItem::setPropValue() {
  Node* price = place(group({0, 43})).anchor(Anchor::Bottom).at(panel_->width() / 2, 5).in(panel_);
  const char* currency = page_ == EXCHANGESHOWTYPE::Beans ? "props/icon_money_1.png" : "props/icon_fee.png";
  Node* icon = place(sprite(currency)).anchor(Anchor::Left).scale(0.361f).at(0, 21.5f).in(price);
  // `width()` leaves the scale out, so it is applied by hand here and again for the text below.
  // The group then gets the exact width of icon and text, which keeps the pair centred by its
  // bottom anchor: an icon of 100 and a scaled text of 50 make 36.1 + 50 = 86.1.
  const float after = icon->width() * 0.361f;
  Node* text = goods_.type == Beans
                   ? place(styledLabel("1张起兑", "txt/txt_btn_green.fnt")).scale(0.8f).kerning(1).get()
                   : place(label(config::getCalculateMoney(std::max(0, goods_.pricevalue)), 26, PRICE_INK)).get();
  place(text).anchor(Anchor::Left).at(after, 21.5f).in(price);
  price->setSize({after + text->width() * text->scaleX(), 43});
  if (goods_.type != Beans && goods_.type != PhoneFee) price->setX(panel_->width() / 2 - 7.5f);
}

void ExchangeItem::setTotal() {
  // Whether stock is unlimited is decided by `counttotal` alone. Otherwise a negative `countleft`
  // reads as 0.
  stock_->setText(goods_.counttotal == EXCHANGEINFOCONFIG::Unlimited
                      ? "不限量"
                      : fmt::format("剩余： {}", std::max(0, goods_.countleft)));
}

void ExchangeItem::showOnOffer() {
  stock_->setVisible(true);
  picture_->setVisible(true);
  soldOut_->setVisible(false);
  panel_->setColor(Color::White);
  if (countdownCover_) countdownCover_->setVisible(false);
}

void ExchangeItem::showSoldOut() {
  panel_->setColor(DARK);
  soldOut_->setVisible(true);
  stock_->setVisible(false);
  if (countdownCover_) countdownCover_->setVisible(false);
}

void ExchangeItem::updateHelpButton(bool show) {
  // Built on the first call, so cells that never need help carry no button. Its z of 3 keeps it
  // above the countdown cover at 2.
  if (!help_) {
    help_ = place(LabelButton::createClickedGrayButton("exchange/btn_exchange_help_big.png",
                                                       [] { dispatchEvent(VIEW_OPEN_HELP_WINDOW); }))
                .at(background_->width() - 8, background_->height() - 8)
                .z(3)
                .inMenuOf(this);
  }
  help_->setVisible(show);
}

// With true, the cover is built once and reused by later countdowns. With false, the cell looks on
// offer again, though `goods_` still holds the old stock until `updateCount` runs.
void ExchangeItem::updateTimeTickShow(bool show) {
  if (!show) {
    if (countdownCover_) countdownCover_->setVisible(false);
    soldOut_->setVisible(false);
    picture_->setVisible(true);
    panel_->setColor(Color::White);
    return;
  }
  if (!countdownCover_) {
    countdownCover_ = place(nineSlice(CELL_GROUND, SIZE)).z(2).centeredIn(this);
    place(styledLabel("距下轮兑换", YELLOW_FONT))
        .scale(0.655f)
        .kerning(1)
        .at(SIZE.width / 2, 148.5f)
        .in(countdownCover_);
    countdown_ = place(styledLabel("", YELLOW_FONT))
                     .scale(0.655f)
                     .kerning(1)
                     .at(countdownCover_->width() / 2, 113.5f)
                     .in(countdownCover_);
  }
  countdownCover_->setVisible(true);
  soldOut_->setVisible(false);
  // The cover lets the picture through, and its caption would read through the countdown.
  picture_->setVisible(false);
  panel_->setColor(DARK);
  // Must stay last: with less than a second left it calls this method again with false, and the
  // steps above would otherwise overwrite that result.
  refreshTime();
}

void ExchangeItem::refreshTime() {
  // Dropping the old tick first leaves one running however often a countdown restarts. The direct
  // update below fills the label at once instead of after the first second.
  unTick(&ExchangeItem::onTimeTick, this);
  tick(&ExchangeItem::onTimeTick, this, 1.0f);
  updateTimeLabels();
}

void ExchangeItem::onTimeTick() { updateTimeLabels(); }

void ExchangeItem::updateTimeLabels() {
  // The time left is read from the model on every tick, not counted down here, so a late tick
  // cannot make the label drift. A value of 1 still shows "00:00:01"; 0 ends the countdown.
  const int left = models().getExchangeModel()->getLeftTime(goods_.goodsid);
  if (left >= 1) return countdown_->setText(clockText(left));
  // The tick stops before the request goes out; otherwise a new request would follow every second
  // until stock came back.
  unTick(&ExchangeItem::onTimeTick, this);
  updateTimeTickShow(false);
  dispatchEvent(EVT_GET_EXCHANG_FEE_COUNT);
}

void ExchangeItem::updateCount() {
  const auto catalogue = models().getExchangeModel()->getExchangeFeeInfo();
  const EXCHANGEINFOCONFIG* fresh = findGoods(catalogue, goods_.goodsid);
  // A goods that has gone from the catalogue keeps its present look and data.
  if (!fresh) return;
  goods_ = *fresh;
  if (goods_.countleft > 0) {
    showOnOffer();
    setTotal();
  } else if (goods_.type == PhoneFee && models().getExchangeModel()->getLeftTime(goods_.goodsid) >= 1) {
    // Still sold out, and the next refill is known: the countdown begins again.
    updateTimeTickShow(true);
  } else {
    // Sold out until the catalogue says otherwise; nothing more is asked for.
    showSoldOut();
  }
}

ExchangeRecordItem::ExchangeRecordItem(EXCHANGEREWARDVO record) : Node(SIZE), record_(std::move(record)) {
  const float middle = SIZE.height / 2;
  background_ = place(nineSlice(CELL_GROUND, SIZE)).anchor(Anchor::BottomLeft).in(this);
  place(label(record_.freshtime, 28, INK)).anchor(Anchor::Left).at(62, middle).in(this);
  status_ = place(label("", 28, INK)).at(797, middle).in(this);
  place(label(record_.name, 26, INK)).at(445, middle).in(this);
  place(nineSlice("exchange/exchange_record_icon_line.png", {934, 2})).at(SIZE.width / 2, 2).in(this);

  Menu* buttons = place(menu()).in(this);
  const ButtonCaption caption{.font = LabelButtonBMFontColor::Green6, .bitmapScale = 0.7f, .fontSize = 36};
  redeliver_ = place(LabelButton::createDisabledButton(
                         "button/btn_small_small_green.png", "兑 换", 106, [this] { redeliver(); }, caption))
                   .at(SIZE.width - 232, middle + 5)
                   .hidden()
                   .in(buttons);
  help_ = place(create<TintButton>(sprite("exchange/btn_exchange_help.png"),
                                   [] { showToast("由于运营商通道限制您的兑换未成功,请稍后重试!"); }))
              .at(SIZE.width - 132, middle + 5)
              .hidden()
              .in(buttons);
  help_->setPressedTint(DIMMED);
  // Comes last because `setStatus` touches the label and both buttons.
  setStatus(record_.status);
}

// An unknown status changes nothing, so a new row then stays without text or buttons.
void ExchangeRecordItem::setStatus(int status) {
  const auto show = [this](const char* text) {
    status_->setVisible(true);
    status_->setText(text);
    redeliver_->setVisible(false);
    help_->setVisible(false);
  };
  switch (status) {
    case Submitted:
    case Processing:
      return show("处理中");
    case Credited:
      return show("已到账");
    case Failed:
      // A failed bean order can only be read about. A failed phone-fee order swaps the text for
      // the redeliver and help buttons, which share its place in the row.
      if (record_.type == BeansRecord) return show("兑换失败");
      if (record_.type != PhoneFeeRecord) return;
      status_->setVisible(false);
      redeliver_->setVisible(true);
      help_->setVisible(true);
      return;
    default:
      return;
  }
}

/// The row changes once the server has taken the order again, when the records are drawn anew.
void ExchangeRecordItem::redeliver() {
  // Sends the id of the old order, so it is that order which is delivered again.
  if (record_.type == PhoneFeeRecord)
    dispatchEvent(EVT_EXCHANG_TICKET, TicketExchange{.nType = 1, .orderid = record_.orderid});
}
