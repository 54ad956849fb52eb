/*
 * Builds two windows: the outcome of the last exchange, and the notice that exchange tickets are
 * short. The result window takes no arguments. It opens on an event and reads the exchange model
 * while it is being built, so the model must already hold the new result when that event goes out.
 */
#include "Features/Exchange/Prizes/ResultDialogs.h"

#include <fmt/format.h>

#include "Core/Preferences/MusicUtil.h"
#include "Models/AppModel.h"
#include "Models/Exchange/ExchangeModel.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/ExchangeEvents.h"

using namespace engine;

namespace {

enum GoodsKind { Beans = 0, PhoneFee = 1, Goods = 2 };

constexpr Color PALE_BLUE{112, 211, 250};

const char* titleOf(int kind) {
  switch (kind) {
    case PhoneFee:
      return "提交成功";
    case Beans:
    case Goods:
      return "兑换成功";
    default:
      return "";
  }
}

// A kind outside the three gives an empty message, just as titleOf gives an empty title; the
// dialog then still opens, with the fixed line about the exchange records as its only text.
std::string messageOf(const EXCHANGETICKETRESULT& result) {
  switch (result.type) {
    case PhoneFee:
      return fmt::format("兑换“{}”提交成功", result.name);
    case Beans:
    case Goods:
      return fmt::format("恭喜成功兑换“{}”", result.name);
    default:
      return "";
  }
}

}  // namespace

// The base class needs the title before the body runs, so the result is read from the model once
// here and once more below.
ExchangeResultDialog::ExchangeResultDialog()
    : CommonPopDialog(POPTYPE::Small, {642, 425}, titleOf(models().getExchangeModel()->getLastExchangeResult().type)) {
  const EXCHANGETICKETRESULT result = models().getExchangeModel()->getLastExchangeResult();
  Node* box = container();
  place(label(messageOf(result), 28, DialogInk::Blue)).anchor(Anchor::Left).at(226, 253).in(box);
  place(label("可在兑换记录中查看历史兑换记录", 24, PALE_BLUE)).anchor(Anchor::Left).at(226, 198).in(box);
  place(sprite("exchange/exchange_success.png")).anchor(Anchor::BottomLeft).at(65, 172).in(box);
  if (result.type == Beans) util::MusicUtil::PlayEffectMusic("music/sfx_money.mp3");
}

void ExchangeResultDialog::menuCloseCallBack() { closeWindow(ExchangeResultDialogMediator::NAME); }

void ExchangeResultDialogMediator::addObserver() {
  addEventListener(NTF_OPEN_EXCHANE_SUCCESS_WINDOW, [this] { dialog_.open(); });
}

GetFeeDialog::GetFeeDialog()
    : BaseDialog(DialogMessage{.content = "兑换券不够了，快去赚取兑换券吧！在礼包场中获取哦！",
                               .buttons = {{"知道了", LabelButtonStyle::YellowMNew}},
                               .title = "兑换券不足",
                               .fontSize = 35,
                               .lineGap = 26,
                               .answersOutside = false},
                 [](BTN_TYPE answer) {
                   // Any other answer leaves the window open.
                   if (answer == BTN_TYPE::First || answer == BTN_TYPE::Close) closeWindow(GetFeeDialogMediator::NAME);
                 }) {}
