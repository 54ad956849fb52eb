/*
 * Holds two prompts for players who lack currency. NotEnough tells the player how many beans a
 * game could have won beyond what it paid, and sells a fixed bean package, with a first-purchase
 * box when that chance is still open. GetZemLoDialog asks whether to top up coins; its yes travels
 * as NTF_ZEMLO_YES to its mediator, which closes it and requests the coin purchase dialog through
 * NTF_GAME_MONEY_NOT_ENOUGH. NotEnough likewise leaves its removal to its mediator, through an
 * event.
 */
#include "Features/Store/Purchase/NotEnoughPrompts.h"

#include <fmt/format.h>

#include "Core/View/EffectUtil.h"
#include "Core/View/NodeFactories.h"
#include "Core/View/WindowUtil.h"
#include "Features/Store/Payment/Payment.h"
#include "Models/AppModel.h"
#include "Models/AppProtection.h"
#include "Models/Config/ShopTables.h"
#include "Models/GameModel.h"
#include "Models/LocalStorageModel.h"
#include "Models/RemoteModel.h"
#include "Models/RoomModel.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/ModelEvents.h"
#include "Records/Events/ShopEvents.h"
#include "Records/WireRanges.h"
#include "UI/Buttons/LabelButton.h"

using namespace engine;

namespace {

constexpr Size PLAIN{760, 465}, WITH_OFFER{760, 502};
constexpr float LINE_PITCH = 50, FONT = 29;
constexpr int ENTRANCE_OPACITY = 147;
constexpr float ENTRANCE_SECONDS = 0.3f;
constexpr Color SWITCH_INK{69, 240, 255};

PayType storedPayType() { return models().getLocalStorageModel()->getPayType(); }

// The switch button appears only beside a stored way of paying, because without one both buttons
// would lead to the same pay() call.
bool offersOtherPayType() { return AppProtection::getInstance()->isShowMorePayType() && storedPayType() != PayType{}; }

}  // namespace

NotEnough::NotEnough()
    : ModalLayer(Color::Clear), offer_(models().getRemoteModel()->hasFirstChargeChance()), content_(group()) {
  initView();
  listenToBack([this] {
    onClose();
    return true;
  });
}

std::string NotEnough::missedWinText() {
  const GameModel* game = models().getGameModel();
  const ZZGAMERESULT result = game->getGameResult();
  // The text is about entry 0 of the result. If there is none, a default item takes its place, so
  // the end iterator is never dereferenced.
  const auto own = result.items.find(0);
  const ZZGAMERESULTITEM item = own == result.items.end() ? ZZGAMERESULTITEM{} : own->second;
  const std::int64_t won = item.moneyPlayChange;
  // The full win is free score times base point times multiple. A score of 2, a base of 100 and a
  // multiple of 6 make 1200; if 500 was paid out, the text names 500 won and 700 missed.
  const std::int64_t could =
      wire::beansTimes(wire::beansTimes(item.freeScore, models().getRoomModel()->getCurrentRoomInfo().base_point),
                       game->getMultipleMain());
  return fmt::format("由于你身上豆太少，这局最多只赢得{}豆，少赢了{}豆，好可惜啊！", won, could - won);
}

void NotEnough::initView() {
  const Size size = offer_ ? WITH_OFFER : PLAIN;
  const float lineWidth = offer_ ? 605 : 460;
  // With the offer, the text starts at (73, 377) and runs across the board. Without it, the text
  // starts at x 241 and leaves the left side to the crying icon.
  const Point text = offer_ ? Point(size.width / 2 - 307, size.height - 125) : Point(241, size.height / 2 + 60);
  // Set before anything is placed inside, since addFirstPurchase() centres its box by
  // content_->width().
  content_->setSize(size);
  place(content_).anchor(Anchor::Center).scale(fitScale()).at(device().center).in(this);
  place(nineSlice("common/bg_scale9.png", size)).anchor(Anchor::Bottom).at(size.width / 2, 0).in(content_);
  Sprite* title = place(sprite("commontip/icon_title_no_enough.png"))
                      .anchor(Anchor::Top)
                      .at(size.width / 2, size.height - 26)
                      .in(content_);
  // Taken after the title is placed, so the two ornaments keep 8 units from its real edges
  // whatever the width of the art.
  const Rect box = title->box();
  place(sprite("common/icon_red_title.png")).anchor(Anchor::Right).at(box.x - 8, box.center().y).in(content_);
  place(sprite("common/icon_red_title.png"))
      .flippedX()
      .anchor(Anchor::Left)
      .at(box.right() + 8, box.center().y)
      .in(content_);
  if (!offer_) place(sprite("commontip/icon_cry.png")).at(125, 261).in(content_);

  // The text is split by hand and each line gets its own label, which fixes the pitch at 50. With
  // the offer, a second line sits at 327, above the box whose top edge is 215 + 75 = 290.
  const std::vector<std::string> lines = util::getCertainWidthTexts(missedWinText(), static_cast<int>(lineWidth), FONT);
  for (int index = 0; index < std::ssize(lines); ++index) {
    place(label(lines[index], FONT, DialogInk::Blue))
        .anchor(Anchor::Left)
        .at(text.x, text.y - LINE_PITCH * index)
        .in(content_);
  }
  if (offer_) addFirstPurchase();

  Menu* buttons = place(menu()).in(content_);
  auto* buy = place(create<LabelButton>(LabelButtonStyle::GreenM, "快速购买", 200,
                                        [this] { onButtonClick(BTN_TYPE::QuickPurchase); }))
                  .at(size.width / 2, 82)
                  .in(buttons);
  if (offersOtherPayType()) {
    place(LabelButton::createLabelButton(
              "切换支付方式", [this] { onButtonClick(BTN_TYPE::SwitchPayType); }, SWITCH_INK, 28))
        .anchor(Anchor::Left)
        .at(buy->position().x + buy->width() / 2 + 30, 82)
        .in(buttons);
  }
  place(LabelButton::createClickedGrayButton("common/btn_close_smooth.png", [this] { onClose(); }))
      .anchor(Anchor::TopRight)
      .at(size.width - 15, size.height - 15)
      .in(buttons);
}

void NotEnough::addFirstPurchase() {
  const FirstChargeConfig first = config::getFirstChargeConfig();
  Node* box = place(nineSlice("common/bg_figure_9.png", {630, 150}, {28, 28, 1, 1}))
                  .anchor(Anchor::Center)
                  .at(content_->width() / 2, 215)
                  .in(content_);
  // The price is taken as whole yuan and the decimals are fixed text, so 6 reads 6.00元. The bonus
  // beans stand apart after the plus sign and are not added to the first figure.
  place(styledLabel(fmt::format("{}.00元 =", first.price), "txt/txt_prop_blue.fnt"))
      .scale(1.25f)
      .anchor(Anchor::Left)
      .at(33, 59)
      .in(box);
  place(sprite("task/icon_task_gold.png")).at(307, 88).in(box);
  place(styledLabel(fmt::format("{}豆", first.beans), "txt/txt_yellow_red.fnt")).at(310, 35).in(box);
  place(styledLabel("+", "txt/txt_prop_blue.fnt")).scale(1.5f).at(417, 60).in(box);
  place(sprite("task/icon_task_gold.png")).at(533, 88).in(box);
  place(styledLabel(fmt::format("{}豆", first.bonusBeans), "txt/txt_yellow_red.fnt")).at(535, 35).in(box);
  place(sprite("pay/first_add.png")).at(605, 147).in(box);
}

void NotEnough::onButtonClick(BTN_TYPE type) {
  const PayType stored = storedPayType();
  // Both buttons buy the same goods. Only the quick button with a stored way of paying skips
  // pay(); the switch button, or a quick tap with nothing stored, goes through it.
  if (type == BTN_TYPE::QuickPurchase && stored != PayType{}) {
    Payment::getInstance()->quickPay(GoodsName::Beans50K, stored);
  } else {
    Payment::getInstance()->pay(GoodsName::Beans50K);
  }
  onClose();
}

void NotEnough::onClose() {
  playClick();
  dispatchEvent(NTF_REMOVE_NOT_ENOUGH);
}

void NotEnough::onEnter() {
  // The layer is built with Color::Clear, so the shade comes entirely from this fade.
  run(act::fadeTo(ENTRANCE_SECONDS, ENTRANCE_OPACITY));
  // Cascading lets the board's children fade along with it. The final scale repeats the one set in
  // initView().
  EffectUtil::setEnableRecursiveCascading(content_, true);
  EffectUtil::doFadeInAndScaleTo(content_, ENTRANCE_SECONDS, 255, 1.05f * fitScale(), fitScale());
}

void NotEnoughMediator::addObserver() {
  addEventListener(NTF_SHOW_NOT_ENOUGH, [this] { prompt_.open(); });
  addEventListener(NTF_REMOVE_NOT_ENOUGH, [this] { prompt_.close(); });
  addEventListener(NTF_FIRSTCHARGE_STATUS_CHANGE, [] {});
}

GetZemLoDialog::GetZemLoDialog()
    : BaseDialog(
          DialogMessage{.content = "土豪你星柚币不够了不能兑换这个道具，快去补充吧。",
                        .buttons = {{"暂 不", LabelButtonStyle::BlueMNew}, {"买买买", LabelButtonStyle::YellowMNew}},
                        .title = "星柚币不足",
                        .fontSize = 35,
                        .answersOutside = false}) {}

void GetZemLoDialog::onButtonClick(BTN_TYPE type) {
  // Refusing and closing are treated alike. Any answer other than these and the second button is
  // ignored.
  if (type == BTN_TYPE::First || type == BTN_TYPE::Close) return closeWindow(GetZemLoDialogMediator::NAME);
  if (type != BTN_TYPE::Second) return;
  dispatchEvent(NTF_REMOVE_NOTICE_DIALOG);
  // Carries the mediator's name because listeners to this event compare it with their own. It is
  // wrapped in std::string to match the type the listener takes.
  dispatchEvent(NTF_ZEMLO_YES, std::string(GetZemLoDialogMediator::NAME));
}

void GetZemLoDialogMediator::addObserver() {
  addEventListener(NTF_ZEMLO_YES, [this](const std::string& name) {
    // The event is not tied to one dialog, so a yes sent under another name is left alone.
    if (name != getName()) return;
    onClose();
    // Cleared before the purchase dialog is requested: MoneyNotEnoughDialog reads this flag when
    // closed by hand, and would otherwise try quick room entry after a coin purchase prompt.
    models().getRemoteModel()->setTipInEnterRoom(false);
    dispatchEvent(NTF_GAME_MONEY_NOT_ENOUGH, BeansOffer{static_cast<int>(SHOP_TYPE::Coins), "购 买", ""});
  });
}
