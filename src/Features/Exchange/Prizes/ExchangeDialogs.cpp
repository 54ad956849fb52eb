/*
 * Builds the windows in which a player looks at a prize, confirms it, enters a phone number, reads
 * the exchange times or turns tickets into beans. They make no web calls: a confirmed choice
 * leaves as an order event, and closing is likewise requested by an event. A phone fee takes two
 * steps, since the goods window hands its item on to the window for the number, which then sends
 * the order. Holdings are read from the models at the moment of use, so the check on a click uses
 * current numbers rather than those drawn earlier.
 */
#include "Features/Exchange/Prizes/ExchangeDialogs.h"

#include <fmt/format.h>

#include <charconv>

#include "Core/CommonWindowMediator.h"
#include "Core/ScreenRequests.h"
#include "Core/View/WindowUtil.h"
#include "Features/Exchange/Prizes/ResultDialogs.h"
#include "Models/AppModel.h"
#include "Models/Config/Money.h"
#include "Models/Exchange/ExchangeModel.h"
#include "Models/Exchange/PropsModel.h"
#include "Models/LocalStorageModel.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/ExchangeEvents.h"
#include "Records/PropIds.h"
#include "UI/Buttons/LabelButton.h"
#include "UI/Buttons/TintButton.h"

using namespace engine;

namespace {

// The values travel as nType in the orders and are compared with goods_.type, so they must stay
// equal to those the controller switches on.
enum GoodsKind { Beans = 0, PhoneFee = 1, Goods = 2 };

constexpr Color LIGHT_BLUE{46, 171, 245}, ORANGE{254, 146, 45}, PALE_BLUE{112, 211, 250};
// Serves the preview in resetCompute; the rate text in resetCurFee spells out 100 by itself, so
// both must change together.
constexpr int BEANS_A_TICKET = 100;

int ticketsHeld() { return models().getPropsModel()->getPropNum(PropId::ExchangeCoupon); }
std::int64_t beansHeld() { return models().getUserModel()->getMyGameInfo().money; }

/// The leading digits of a text; 0 without any.
std::int64_t leadingNumber(const std::string& text) {
  // from_chars stops at the first character that is no digit, so "12万" gives 12. It writes nothing
  // when no number starts the text or when it overflows, which leaves the initial 0. A minus sign
  // is parsed, so "-5" yields -5 and the max turns it into 0.
  std::int64_t number = 0;
  std::from_chars(text.data(), text.data() + text.size(), number);
  return std::max<std::int64_t>(0, number);
}

void openTicketsShort() { openWindow(GetFeeDialogMediator::NAME); }

/// An input field on its frame, anchored at the frame's left middle.
EditBox* addEditBox(Node* parent, Point frameLeft, Size frame, const char* frameImage, Size box, float fontSize) {
  // The frame is added before the field so that the field is drawn over it. The field starts 5
  // units right of the frame's left edge, on the same middle line, and brings its own background
  // of the size of the box.
  place(nineSlice(frameImage, frame)).anchor(Anchor::Left).at(frameLeft).in(parent);
  auto* edit = place(create<EditBox>(box, nineSlice("bg/bg_editarea.png", box).get(), fontSize))
                   .anchor(Anchor::Left)
                   .at(frameLeft.x + 5, frameLeft.y)
                   .in(parent);
  return edit;
}

}  // namespace

// The base class is initialised before the members, so the title is read from goods before goods
// is moved into goods_.
ExchangeFeeShowDialog::ExchangeFeeShowDialog(EXCHANGEINFOCONFIG goods, EXCHANGESHOWTYPE page)
    : CommonPopDialog(POPTYPE::Small, {736, 542}, goods.goodsname1), goods_(std::move(goods)), page_(page) {
  Node* box = container();
  // The page, not the goods, decides the currency: Tickets means exchange tickets, and any other
  // page is priced in beans.
  const bool tickets = page_ == EXCHANGESHOWTYPE::Tickets;
  const auto line = [box](std::string text, float x, float y, Color color) {
    place(label(std::move(text), 28, color)).anchor(Anchor::Left).at(x, y).in(box);
  };
  line(tickets ? "所需兑换券：" : "所需游戏豆：", 90, 362, DialogInk::Blue);
  line(fmt::format("{}", goods_.pricevalue), 258, 362, ORANGE);
  line(tickets ? "拥有兑换券：" : "拥有游戏豆：", 90, 409, DialogInk::Blue);
  const std::int64_t held = tickets ? ticketsHeld() : beansHeld();
  // A negative holding is shown as 0. The amount goes through getCalculateMoney and may appear in
  // short form, while the price above is printed in full.
  line(config::getCalculateMoney(std::max<std::int64_t>(0, held)), 258, 409, ORANGE);
  if (goods_.type == PhoneFee || goods_.type == Goods) {
    place(label(goods_.goodsdesc, 28, LIGHT_BLUE)).wrapped(553).anchor(Anchor::TopLeft).at(90, 309).in(box);
  }
  place(LabelButton::createDisabledButton(LabelButtonStyle::BlueMNew, "确认兑换", 215, [this] { onButtonClick(); }))
      .at(371, 148)
      .inMenuOf(box);
}

// An exact match is enough: with a price of 500, holding 500 goes on and holding 499 opens the
// window for missing tickets. Goods are ordered at once, but a phone fee still needs a number, so
// the whole item is passed to the next window. A type that fits no branch sends no order.
void ExchangeFeeShowDialog::onButtonClick() {
  if (page_ == EXCHANGESHOWTYPE::Tickets) {
    if (ticketsHeld() < goods_.pricevalue) {
      openTicketsShort();
    } else if (goods_.type == PhoneFee) {
      dispatchEvent(NTF_EXCHANGE_FEE_WINDOW, goods_);
    } else if (goods_.type == Goods) {
      dispatchEvent(EVT_EXCHANG_TICKET, TicketExchange{.nType = Goods, .goodsid = goods_.goodsid});
    }
  } else if (beansHeld() < goods_.pricevalue) {
    // Missing beans lead to a toast, not a window. It is centred across the screen, and its height
    // is a design value multiplied by the vertical scale.
    dispatchEvent(NTF_TIP_COMMON, CommonTipInfo{.text = "游戏豆不足",
                                                .x = device().sizeDevice.width / 2,
                                                .y = TOAST_DESIGN_Y * device().scaleY,
                                                .seconds = 2});
  } else if (goods_.type == Goods) {
    dispatchEvent(EVT_EXCHANG_MONEY, MoneyExchange{.nType = Goods, .goodsid = goods_.goodsid});
  }
  // Reached on every path, whether an order was sent or the holding was too small. It stays last
  // because the window may be taken down in response, after which its members must not be used.
  dispatchEvent(NTF_EXCHANGE_FEE_SHOW_CLOSE_WINDOW);
}

void ExchangeFeeShowDialog::menuCloseCallBack() { dispatchEvent(NTF_EXCHANGE_FEE_SHOW_CLOSE_WINDOW); }

ExchangeFeeDialog::ExchangeFeeDialog(EXCHANGEINFOCONFIG goods)
    : CommonPopDialog(POPTYPE::Small, {736, 508}, "兑换话费"), goods_(std::move(goods)) {
  Node* box = container();
  editBox_ = addEditBox(box, {254, 291}, {400, 72}, "notice/notice_edit_new.png", {379, 72}, 26);
  editBox_->setTextColor(DialogInk::Blue);
  editBox_->setPlaceholder("请输入手机号码", PALE_BLUE);
  editBox_->setMaxLength(11);
  editBox_->setNumeric(true);
  // Fills in the number stored at the last confirmation, so a returning player needn't type it
  // again.
  editBox_->setText(models().getLocalStorageModel()->getMobileText());
  place(label("手机号码：", 30, DialogInk::Blue)).anchor(Anchor::Left).at(84, 291).in(box);
  place(label(fmt::format("本次兑换{},请填写到账手机号", goods_.goodsname1), 26, LIGHT_BLUE))
      .anchor(Anchor::Left)
      .at(84, 370)
      .in(box);
  place(LabelButton::createDisabledButton(LabelButtonStyle::BlueMNew, "确认兑换", 220, [this] { onButtonClick(); }))
      .at(371, 100)
      .inMenuOf(box);
}

void ExchangeFeeDialog::onEnter() {
  CommonPopDialog::onEnter();
  // The controller checks the number after the order event and answers a bad one with this event.
  // The window is still open then, so the player sees the reason and can correct the entry.
  addEventListener(NTF_MOBILE_NUM_VALIDATE_FAILED, [](const std::string& why) { showToast(why); });
}

void ExchangeFeeDialog::onExit() {
  // Pairs with the listener added in onEnter, in reverse order: the listener goes first, then the
  // base class leaves.
  removeEventListener(NTF_MOBILE_NUM_VALIDATE_FAILED);
  CommonPopDialog::onExit();
}

// The number is stored before it is checked, so even a refused one is there at the next opening.
// This method doesn't close the window; the controller asks for that once it accepts the number.
void ExchangeFeeDialog::onButtonClick() {
  const std::string mobile = editBox_->text();
  models().getLocalStorageModel()->setMobileText(mobile);
  dispatchEvent(EVT_EXCHANG_TICKET, TicketExchange{.nType = PhoneFee, .goodsid = goods_.goodsid, .mobile = mobile});
}

void ExchangeFeeDialog::menuCloseCallBack() { dispatchEvent(NTF_CLOSE_EXCHANGE_FEE_WINDOW); }

ExchangeFeeHelpDialog::ExchangeFeeHelpDialog() : BoxDialog({712, 516}) {
  Node* box = container();
  place(nineSlice("bg/bg_pop_deep_blue_small.png", box->size(), {53.5f, 202.5f, 1, 1}))
      .anchor(Anchor::BottomLeft)
      .in(box);
  place(nineSlice("bg/bg_pop_content_blue.png", {685, 489}, {113.5f, 113, 1, 1}))
      .anchor(Anchor::Bottom)
      .at(356, 14)
      .in(box);
  const auto text = [box](std::string words, float x, float y, Color color) {
    place(label(std::move(words), 26, color)).anchor(Anchor::BottomLeft).at(x, y).in(box);
  };
  text("倒计时结束后，点击下方按钮进行兑换。", 68, 435, DialogInk::Blue);
  text("确认兑换后，输入您的手机号。", 68, 389, DialogInk::Blue);
  text("兑换成功后，您会收到短信提示。", 68, 344, DialogInk::Blue);
  text("每天兑换时间：", 68, 286, LIGHT_BLUE);
  // The array is sized by MOST_ROUNDS, so raising that constant without adding names would leave
  // null pointers at the end.
  static constexpr const char* ROUNDS[MOST_ROUNDS] = {"第一轮", "第二轮", "第三轮", "第四轮", "第五轮",
                                                      "第六轮", "第七轮", "第八轮", "第九轮", "第十轮"};
  const auto times = models().getExchangeModel()->getFeeRefreshTimeInfo();
  // Stops at the shorter of the names and the times, so extra times from the server are left out
  // and an empty list draws no rows.
  for (int i = 0; i < std::min<int>(MOST_ROUNDS, std::ssize(times)); ++i) {
    // Five rows fill a column before the next begins. For i = 7 the row is 2 and the column 1, so
    // y is 237 - 90 = 147, the name stands at x = 358 and the time at 457.
    const float y = 237 - 45 * static_cast<float>(i % 5);
    text(ROUNDS[i], 68 + 290 * static_cast<float>(i / 5), y, LIGHT_BLUE);
    text(roundTime(times[i]), 167 + 290 * static_cast<float>(i / 5), y, LIGHT_BLUE);
  }
  addCloseButton();
}

std::string ExchangeFeeHelpDialog::roundTime(std::string time) {
  // "1230" becomes "12:30". The length test is needed because insert throws when the position lies
  // beyond the end, so a shorter text is returned unchanged.
  if (time.size() >= 2) time.insert(2, ":");
  return time;
}

void ExchangeFeeHelpDialog::onClose() { dispatchEvent(VIEW_REMOVE_FEE_HELP_WINDOW); }

ExchangeBeansDialog::ExchangeBeansDialog() : BoxDialog({715, 490}) {
  Node* box = container();
  constexpr float x0 = 715.f / 2 - 287;
  place(nineSlice("common/bg_scale9.png", box->size())).anchor(Anchor::BottomLeft).in(box);
  Node* bar = place(sprite("common/icon_title_bg.png")).at(357.5f, 435).in(box);
  place(styledLabel("兑换游戏豆", "txt/txt_title.fnt")).scale(0.8f).centeredIn(bar);
  place(LabelButton::createClickedGrayButton("common/btn_close.png", [this] { onClose(); })).at(700, 475).inMenuOf(box);
  editBox_ = addEditBox(box, {254, 265}, {382, 65}, "notice/notice_edit.png", {379, 60}, 26);
  editBox_->setTextColor(Color::Black);
  editBox_->setPlaceholder("", Color{166, 166, 166});
  // Nine digits keep the entry below a thousand million, which fits an int.
  editBox_->setMaxLength(9);
  editBox_->setNumeric(true);
  // Plain digits: the short form of large amounts ("12万") would not read back as the number.
  editBox_->setText(fmt::format("{}", std::max(0, ticketsHeld())));
  // The preview follows the text when an edit ends; the first one is computed at the end of this
  // constructor.
  editBox_->onEnd = [this] { resetCompute(); };
  rate_ = place(label("", 27, DialogInk::Orange)).anchor(Anchor::Left).at(x0, 345).in(box);
  place(label("兑换的数量：", 32, DialogInk::Blue)).anchor(Anchor::Left).at(x0, 265).in(box);
  result_ = place(label("", 30, DialogInk::Orange)).anchor(Anchor::Left).at(x0, 190).in(box);
  place(LabelButton::createDisabledButton(LabelButtonStyle::GreenM, "确认兑换", 220, [this] { onButtonClick(); }))
      .at(357.5f, 95)
      .inMenuOf(box);
  // Both calls write to labels and read the edit box, so they must come after all three exist.
  resetCurFee();
  resetCompute();
}

void ExchangeBeansDialog::resetCurFee() {
  rate_->setText(
      fmt::format("1兑换券=100豆，您拥有{}张兑换券．", config::getCalculateMoney(std::max(0, ticketsHeld()))));
}

void ExchangeBeansDialog::resetCompute() {
  // The product needs 64 bits: 999999999 tickets make 99999999900 beans, beyond a 32-bit number.
  const std::uint64_t beans = static_cast<std::uint64_t>(leadingNumber(editBox_->text())) * BEANS_A_TICKET;
  // The extra share is a fraction of the beans: 25 tickets give 2500, and a share of 0.5 adds
  // 1250. A negative share counts as 0, because converting a negative float to an unsigned type is
  // undefined. The float makes large bonuses approximate, but this figure is only displayed and
  // isn't part of the order.
  const auto bonus = static_cast<std::uint64_t>(static_cast<float>(beans) *
                                                std::max(0.f, models().getExchangeModel()->getExtraMoney()));
  result_->setText(
      fmt::format("可兑换{}豆，兑换多送{}豆．", config::getCalculateMoney(beans), config::getCalculateMoney(bonus)));
}

void ExchangeBeansDialog::onButtonClick() {
  const std::int64_t tickets = leadingNumber(editBox_->text());
  // Empty or unreadable input parses to 0 and so takes the same path as asking for more than is
  // held. The upper bound also guarantees that tickets fits the int cast below, since ticketsHeld
  // returns an int.
  if (tickets < 1 || tickets > ticketsHeld()) {
    openTicketsShort();
  } else {
    dispatchEvent(EVT_EXCHANG_TICKET, TicketExchange{.nType = Beans,
                                                     .goodsid = models().getExchangeModel()->getMoneySId(),
                                                     .nNum = static_cast<int>(tickets)});
  }
  // The window closes after either outcome, so a wrong amount has to be entered afresh in a new
  // window.
  onClose();
}

void ExchangeBeansDialog::onClose() { dispatchEvent(NTF_CLOSE_EXCHANGE_BEANS_WINDOW); }
