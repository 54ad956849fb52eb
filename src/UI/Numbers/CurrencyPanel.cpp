/*
 * Builds a strip from a background, an amount, an optional icon and an optional charge button, and
 * fills it from the models. Each refresh goes through `updateView`, which picks the figure, adds
 * sign and unit, and ends in `layOut`, because the panel's width, the button's place and the
 * figure's scale depend on the finished text. While the panel is on stage, NTF_MY_INFO_UPDATE
 * triggers the refresh.
 */
#include "UI/Numbers/CurrencyPanel.h"

#include "Models/AppModel.h"
#include "Models/Config/Money.h"
#include "Models/Exchange/PropsModel.h"
#include "Models/Match/MatchModel.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Scene/Animation.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/WidgetEvents.h"
#include "Records/PropIds.h"
#include "UI/Buttons/LabelButton.h"
#include "UI/Numbers/MoneyCom.h"

using namespace engine;

namespace {

// What sets one currency apart. `animatedIcon` is null where there is only a still picture, and
// `iconX` is added to the option of that name.
struct Currency {
  const char* unit;
  const char* icon;
  const char* animatedIcon;
  float iconScale;
  float iconX;
};

// The value of TYPE is the index, so the rows must keep its order: BeanTickets is 3 and takes the
// fourth row.
const Currency& currencyOf(CurrencyPanel::TYPE type) {
  static constexpr Currency currencies[] = {
      {"豆", "common/icon_money_new.png", "action/Ani_pm_dou.ExportJson", 1, 26},
      {"币", "icon/icon_coin_new.png", "action/Ani_pm_zemlobi.ExportJson", 1, 22},
      {"分", "icon/icon_point_small.png", nullptr, 1, 22},
      {"豆票", "icon/icon_ticket_small.png", nullptr, 1, 22},
      {"券", "props/icon_fee.png", nullptr, 0.5f, 37},
  };
  return currencies[static_cast<int>(type)];
}

struct ChargeButton {
  const char* image;
  /// From the panel's right edge to the button's.
  float overhang;
};

// A positive overhang puts the button's right edge outside the panel: on a width of 218, 15 gives
// 233 and -7 gives 211.
ChargeButton chargeButtonOf(CurrencyPanel::CURRENCYTYPE look) {
  if (look == CurrencyPanel::CURRENCYTYPE::First) return {"common/btn_charge.png", 15};
  if (look == CurrencyPanel::CURRENCYTYPE::Yellow) return {"common/btn_charge_new.png", -7};
  return {"common/btn_charge_new_room.png", -14};
}

}  // namespace

CurrencyPanel::CurrencyPanel(Options options) : options_(std::move(options)) {
  place(this).anchor(Anchor::Center).cascading();
  background_ = place(create<NineSlice>(options_.background)).anchor(Anchor::BottomLeft).in(this);
  const float y = background_->height() / 2 + options_.offsetY;
  const float iconX = options_.iconX + currencyOf(options_.type).iconX;
  // The figure of exchange tickets moves with its icon: with `iconX` 0 it starts at 37 + 40 = 77.
  // The others start at `labelX` + 50, by default 65.
  const bool followsIcon = options_.showIcon && options_.type == TYPE::ExchangeTickets;
  amount_ = place(createAmount()).anchor(Anchor::Left).at(followsIcon ? iconX + 40 : options_.labelX + 50, y).in(this);
  if (options_.showIcon) place(createIcon()).at(iconX, y).in(this);
  if (options_.onCharge) addChargeButton();
  // Comes last, as `layOut` needs the amount and the charge button in place.
  updateView();
}

RefPtr<MoneyCom> CurrencyPanel::createAmount() const {
  const bool shortForm = options_.shortForm;
  switch (options_.look) {
    case CURRENCYTYPE::Yellow:
      return create<MoneyCom>(0, "txt/fnt_yellow_7.fnt", Color::White, shortForm);
    case CURRENCYTYPE::Blue:
      return create<MoneyCom>(0, "txt/fnt_blue_1.fnt", Color::White, shortForm);
    case CURRENCYTYPE::Plain:
      return create<MoneyCom>(0, options_.fontSize, Color::White, shortForm);
    default:
      return create<MoneyCom>(0, 26, Color(255, 228, 0), shortForm);
  }
}

// The currency's own scale counts only for the still picture: a coupon with `iconScale` 2 is drawn
// at 0.5 * 2 = 1.
RefPtr<Node> CurrencyPanel::createIcon() const {
  const Currency& currency = currencyOf(options_.type);
  if (options_.look == CURRENCYTYPE::First || !currency.animatedIcon)
    return place(sprite(currency.icon)).scale(currency.iconScale * options_.iconScale).get();
  auto icon = create<Animation>(currency.animatedIcon);
  icon->play("Animation1", Animation::Looping::Forever);
  return place(icon).scale(options_.iconScale).get();
}

// Sets no position, since that depends on the panel's width; `layOut` does it.
void CurrencyPanel::addChargeButton() {
  charge_ = place(LabelButton::createClickedGrayButton(chargeButtonOf(options_.look).image, options_.onCharge))
                .anchor(Anchor::Right)
                .inMenuOf(this);
}

void CurrencyPanel::setAddBtnVisible(bool visible) {
  if (charge_) charge_->setVisible(visible);
}

void CurrencyPanel::onEnter() {
  const auto refresh = [this] {
    if (autoUpdate_) updateView();
  };
  addEventListener(NTF_MY_INFO_UPDATE, refresh);
  // Catches up with changes made while no listener was registered. With automatic updates on, this
  // also replaces an amount given before the panel entered.
  refresh();
}

std::uint64_t CurrencyPanel::ownAmount() const {
  // A purse below nothing, as a server may send, shows as empty rather than as a huge figure.
  if (options_.type == TYPE::Beans)
    return static_cast<std::uint64_t>(std::max<std::int64_t>(0, models().getUserModel()->getMyDisplayedInfo().money));
  if (options_.type == TYPE::Coins) return models().getUserModel()->getMyDisplayedInfo().coin;
  const int prop = options_.type == TYPE::BeanTickets ? PropId::BeanTicket : PropId::ExchangeCoupon;
  return std::max(0, models().getPropsModel()->getPropNum(prop));
}

void CurrencyPanel::updateView(std::optional<std::uint64_t> amount) {
  const bool isScore = options_.type == TYPE::MatchPoints;
  const int score = isScore ? models().getMatchModel()->getMyMatchInfo().score : 0;
  // The sign is split off and put back as text below, so a score of -1500 is formatted as 1500.
  // Widening before `abs` keeps the lowest int in range.
  const std::uint64_t size = isScore ? std::abs(std::int64_t{score}) : amount ? *amount : ownAmount();
  showsOwnAmount_ = !amount;
  amount_->updateMoney(size);
  const bool hasOwnUnit = options_.type == TYPE::Beans && options_.shortForm && config::isMoneyFormat(size);
  const char* unit = options_.showUnit && !hasOwnUnit ? currencyOf(options_.type).unit : "";
  // `updateMoney` has just rewritten the text, so sign and unit never pile up.
  amount_->setText((score < 0 ? "-" : "") + amount_->text() + unit);
  layOut();
}

void CurrencyPanel::layOut() {
  // A figure 150 wide needs 265 and widens a panel of 218; one 90 wide needs 205 and leaves it at
  // 218.
  const int needed = options_.fixedSize ? 0 : static_cast<int>(amount_->width()) + 115;
  setSize(std::max(options_.width, needed), background_->height());
  background_->setSize(size());
  // Placed before the room is measured, because that reads the button's box.
  if (charge_) charge_->setPosition(width() + chargeButtonOf(options_.look).overhang, amount_->y());
  // A figure shrinks to keep a little air before the charge button, or before the panel's edge.
  constexpr float AIR = 6;
  const float room = (charge_ ? charge_->box().x : width()) - AIR - amount_->x();
  // With room for 90, a figure 120 wide is drawn at 0.75.
  amount_->setScale(std::clamp(room / amount_->width(), 0.5f, 1.f));
  // Sent at each layout, even if the width is unchanged, and first from within the constructor.
  if (!options_.fixedSize) dispatchEvent(CurrencyPanelSizeChange);
}
