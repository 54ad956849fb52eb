/*
 * Runs the ranking window: a tab is chosen, its board is asked for, and the answer fills the
 * panel. onReset clears everything, prepares the strip and tip of the tab and sends the request
 * after a short delay. The answer comes back as NTF_UPDATE_RANK_WINDOW, and resetRank then reads
 * the rank model, sets the player's own line and fills the table. Both steps set the same tips and
 * buttons, so a change to one usually belongs in the other too. The rows shown live in rows_ and
 * rowsKind_, which the table reads whenever it makes a cell.
 */
#include "Features/Social/Rankings/RankLayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Core/Bridge/Analytics.h"
#include "Core/CommonWindowMediator.h"
#include "Core/Preferences/MusicUtil.h"
#include "Core/ScreenRequests.h"
#include "Core/View/NodeFactories.h"
#include "Core/View/WindowUtil.h"
#include "Features/Social/Rankings/RankItem.h"
#include "Features/Social/Rankings/RankTarentoNode.h"
#include "Features/Social/Rankings/StarFrameDialog.h"
#include "Models/AppModel.h"
#include "Models/AppProtection.h"
#include "Models/Config/Money.h"
#include "Models/Config/RankTables.h"
#include "Models/RemoteModel.h"
#include "Models/Social/RankModel.h"
#include "Models/Store/ShopModel.h"
#include "Models/Store/VIPModel.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Views.h"
#include "Platform/Engine/Widgets/TableView.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/SeatEvents.h"
#include "Records/Events/ShopEvents.h"
#include "Records/Events/SocialEvents.h"
#include "Records/Events/TablePopUpEvents.h"
#include "Records/PropIds.h"
#include "UI/Bars/RoomTopMenu.h"
#include "UI/Buttons/LabelButton.h"
#include "UI/Lists/TitleBtns.h"
#include "UI/Numbers/CurrencyPanel.h"

using namespace engine;

namespace {

constexpr Size PANEL{1025, 585}, STRIP{992, 74}, LIST{1025, 435}, BAR{1009, 44};
constexpr Color STRIP_INK{171, 79, 11}, TIP_INK{226, 233, 255};
constexpr float BODY_DROP = 379, GAP_RIGHT = 820;
constexpr float REQUEST_DELAY = 0.3f, STRIP_BUTTON_SCALE = 0.92f, LABEL_GAP = 43;
constexpr int REPORT_SCORE = 1222, REPORT_WEALTH = 1223, REPORT_VIP = 1224, REPORT_TALENT = 1225;
constexpr int DOUBLE_SCORE_CARD = 1009, MEMBERSHIP = 3001, CHEAP_COINS = 5000, BONUS_PRIVILEGE = 2;
constexpr float TIP_FONT = 22;
constexpr char SCORE_TIP_HEAD[] = "积分榜每日零点刷新显示所有玩家等级积分，";
constexpr char SCORE_TIP_TAIL[] = "双倍积分卡享受双倍积分";
constexpr int SCORE_TIP_GAP = 17, MEMBERSHIP_TIP_GAP = 24;
/// Between a button in the tip's gap and the words beside it.
constexpr float BUTTON_MARGIN = 8;
// The label is centred with its trailing blanks, so they push the words to the left, away from the
// star button at the right end of the bar.
const std::string TALENT_TIP =
    "星人榜每日零点刷新，名次相同则按照星柚号大小顺序排名，上榜即获得星人挂件" + std::string(19, ' ');

RefPtr<LabelButton> barButton(const char* text, float width, LabelButton::TapHandler onTap) {
  return LabelButton::createDisabledButton(
      "rank/rank_btn_yellow_4.png", text, width, std::move(onTap),
      {.font = LabelButtonBMFontColor::Yellow30, .bitmapScale = 0.64f, .offset = {0, 0}, .fontSize = 36});
}

std::string money(std::int64_t amount) {
  // Negative amounts count as 0, since the cast to unsigned would turn -1 into a huge sum.
  return config::getCalculateMoney(static_cast<std::uint64_t>(std::max<std::int64_t>(amount, 0)));
}

}  // namespace

RankLayer::RankLayer() {
  // The view is built before the back key is listened to, so the window is complete when the key
  // can close it.
  initView();
  listenToBack([this] {
    onClose();
    return true;
  });
}

void RankLayer::initView() {
  const float scale = fitScale();
  bg_ = place(util::fullScreenSprite("bg/bg_without_tree.jpg")).cascading().in(this);
  place(sprite("game/bg_game_right_new.png"))
      .anchor(Anchor::TopRight)
      .scale(scale)
      .at(device().width, device().height + 10 * scale)
      .in(this);

  auto* top = place(create<RoomTopMenu>(TOPMENUTYPE::Plain)).z(10).in(this);
  top->setTitle("txt/txt_rank_title.png");
  // This window has its own way to the shop, the charge button, so the panels' add buttons are
  // hidden.
  for (CurrencyPanel* panel : {top->getMoneyPanel(), top->getCoinPanel()}) {
    panel->setX(panel->position().x - 28);
    panel->setAddBtnVisible(false);
  }

  // The body is laid out in design units, its frame a little below the middle of any screen.
  Node* body = place(group(util::WindowUtil::sizeDesign))
                   .scale(scale)
                   .at(device().zeroXAdp, device().height / 2 - BODY_DROP * scale)
                   .in(this);
  frame_ = place(nineSlice("usercenter/bg_blue_gradual.png", {241, 586})).anchor(Anchor::TopLeft).at(10, 620).in(body);
  std::vector<std::string> titles(config::RANK_TAB_TITLES.begin(), config::RANK_TAB_TITLES.end());
  titleBtns_ = place(create<TitleBtnsVerticalYellow>(titles, [this](int tab) { onTitleClick(tab); }))
                   .anchor(Anchor::Top)
                   .at(frame_->width() / 2, 572)
                   .in(frame_);
  panel_ = place(nineSlice("bg/bg_rank_trans.png", PANEL)).anchor({0, 0}).at(252, 35).in(body);
  // Holds what belongs to a single board, such as the talent node, so that a reset can empty it
  // without touching the strip, list or bar.
  content_ = place(group(PANEL)).in(panel_);

  strip_ =
      place(nineSlice("rank/rank_row_bottom_small.png", STRIP, {18, 37, 1, 1})).at(PANEL.width / 2, 536).in(panel_);
  const float middle = STRIP.height / 2;
  rankLabel_ = place(label("", 28, STRIP_INK)).anchor(Anchor::Left).at(28, middle).in(strip_);
  valueLabel_ = place(label("", 28, STRIP_INK)).anchor(Anchor::Left).at(28, middle).in(strip_);
  changeLabel_ = place(label("", 28, STRIP_INK)).anchor(Anchor::Left).at(28, middle).in(strip_);
  gapLabel_ = place(label("", 22, STRIP_INK)).anchor(Anchor::Right).at(GAP_RIGHT, middle).in(strip_);
  coinIcon_ = place(sprite("icon/icon_money_small.png")).at(28, middle).in(strip_);

  chargeBtn_ = place(LabelButton::createDisabledButton(LabelButtonStyle::YellowM2, "充值", 108.7f,
                                                       [this] {
                                                         playClick();
                                                         models().getRemoteModel()->setTipInEnterRoom(false);
                                                         dispatchEvent(NTF_GAME_MONEY_NOT_ENOUGH,
                                                                       {.type = 0, .title = "购 买", .tip = ""});
                                                         // The shop is asked for first, then this window
                                                         // goes.
                                                         dispatchEvent(NTF_CLOSE_RANK_WINDOW);
                                                       }))
                   .scale(STRIP_BUTTON_SCALE)
                   .at(879, middle);
  lastAwardBtn_ = place(LabelButton::createDisabledButton(LabelButtonStyle::YellowM2, "领取上月奖励", 206.5f,
                                                          [this] { onMenuGetRewardCallback(); }))
                      .scale(STRIP_BUTTON_SCALE)
                      .anchor(Anchor::Right)
                      .at(760, middle);
  // Shares its place with the button for this month, so only one of the two may be visible at a
  // time.
  lastMonthBtn_ = place(LabelButton::createDisabledButton(LabelButtonStyle::GreenSlim, "上月排行", 143.5f,
                                                          [this] { onMenuExchangRankCallback(LastMonth); }))
                      .scale(STRIP_BUTTON_SCALE)
                      .at(838, middle);
  thisMonthBtn_ = place(LabelButton::createDisabledButton(LabelButtonStyle::GreenSlim, "本月排行", 143.5f,
                                                          [this] { onMenuExchangRankCallback(ThisMonth); }))
                      .scale(STRIP_BUTTON_SCALE)
                      .at(838, middle);
  strip_->add(menu({chargeBtn_, lastAwardBtn_, lastMonthBtn_, thisMonthBtn_}));

  // A board may be long: only the rows in sight are made, as they come into it.
  TableSource rows{
      .count = [this] { return static_cast<int>(rows_.size()); },
      .cellSize = [](int) { return RankItem::SIZE; },
      .cell = [this](int index, Node*) -> RefPtr<Node> { return RankItem::of(rows_[index], rowsKind_, list_); }};
  // The lambdas read rows_, rowsKind_ and list_ through this when a row is needed, not now. So
  // list_ may still be unset where they are written, and a change to rows_ has to be followed by a
  // reload.
  list_ = place(create<TableView>(LIST, std::move(rows))).at(10, 61).in(panel_);
  list_->setBounces(false);

  Node* bar = place(nineSlice("rank/rank_scale9_bottom.png", BAR)).at(PANEL.width / 2, 27).in(panel_);
  tip_ = place(label("", TIP_FONT, TIP_INK)).centeredIn(bar);
  vipBtn_ = place(barButton("成为会员", 116, [this] { onMenuToBeVIPCallback(); })).at(628, 22);
  buyBtn_ = place(barButton("购 买", 90, [this] { onMenuBuyDoubleCallback(); })).at(594, 22);
  starBtn_ = place(barButton("星人挂件", 116, [] {
               playClick();
               openWindow(StarFrameDialog::MEDIATOR);
             })).at(920, 22);
  bar->add(menu({vipBtn_, buyBtn_, starBtn_}));

  // These start hidden because each board turns on only its own; onReset and resetRank decide
  // which.
  for (Node* button :
       {static_cast<Node*>(lastAwardBtn_), static_cast<Node*>(lastMonthBtn_), static_cast<Node*>(thisMonthBtn_),
        static_cast<Node*>(vipBtn_), static_cast<Node*>(buyBtn_), static_cast<Node*>(starBtn_)}) {
    button->setVisible(false);
  }
}

void RankLayer::onEnter() {
  ModalLayer::onEnter();
  // Starts clear and fades in over the same 0.3 seconds that the first request waits.
  setOpacity(0);
  run(act::fadeTo(REQUEST_DELAY, 147));
  // The kind comes with the answer and decides what is drawn, whichever tab was pressed last.
  addEventListener(NTF_UPDATE_RANK_WINDOW, [this](int kind) {
    hideWaiting();
    resetRank(kind);
  });
}

void RankLayer::onExit() {
  // Listeners go first, so that a late answer cannot fill a window that is leaving.
  removeAllEventListeners();
  // A tab closed before its board was asked for leaves no overlay behind.
  hideWaiting();
  ModalLayer::onExit();
}

bool RankLayer::onTouchBegan(const Touch& touch) {
  // A touch closes the window only if it both starts and ends outside the background. Dragging
  // from inside to outside does nothing.
  touchOutside_ = !bg_->covers(touch.location);
  return true;
}

void RankLayer::onTouchEnded(const Touch& touch) {
  if (touchOutside_ && !bg_->covers(touch.location)) onClose();
  touchOutside_ = false;
}

void RankLayer::onClose() {
  playClick();
  // Only asks for the close; this method does not remove the window itself.
  dispatchEvent(NTF_CLOSE_RANK_WINDOW);
}

void RankLayer::onTitleClick(int tab) {
  playClick();
  onReset(tab);
}

// Always hides the player's line with its charge button, and the star button. With buttons set,
// the month, prize, membership and double score buttons go as well. A new tab needs that; an
// answer does not, because the month button chosen by the player must stay as it is.
void RankLayer::hideStrip(bool buttons) {
  for (Node* node :
       {static_cast<Node*>(valueLabel_), static_cast<Node*>(rankLabel_), static_cast<Node*>(changeLabel_), coinIcon_,
        static_cast<Node*>(gapLabel_), static_cast<Node*>(chargeBtn_), static_cast<Node*>(starBtn_)}) {
    node->setVisible(false);
  }
  if (!buttons) return;
  for (Node* node : {static_cast<Node*>(lastAwardBtn_), static_cast<Node*>(lastMonthBtn_),
                     static_cast<Node*>(thisMonthBtn_), static_cast<Node*>(vipBtn_), static_cast<Node*>(buyBtn_)}) {
    node->setVisible(false);
  }
}

void RankLayer::onReset(int tab) {
  // The old rows go at once, so they never stand under the heading of another tab while the answer
  // is awaited.
  clearRows();
  hideStrip(true);
  content_->removeChildren();
  showWaiting();

  // Points to one of the event objects named below, not to a local, so the delayed call can keep
  // the pointer after this method returns.
  const Event<>* request = nullptr;
  switch (tab) {
    case RankTab::Score:
      reportAction(REPORT_SCORE);
      buyBtn_->setVisible(true);
      strip_->setVisible(true);
      showScoreTip();
      request = &EVT_GET_RANK_LIST;
      break;
    case RankTab::Wealth:
      reportAction(REPORT_WEALTH);
      strip_->setVisible(true);
      applyMembershipTip(tab);
      request = &EVT_GET_RANK_MONEY_LIST;
      break;
    case RankTab::Talent:
      reportAction(REPORT_TALENT);
      tip_->setText(TALENT_TIP);
      // The talent board has no line for the player, so the whole strip is hidden. The other tabs
      // turn it on again.
      strip_->setVisible(false);
      starBtn_->setVisible(true);
      request = &EVT_GET_RANK_TARENTO;
      break;
    case RankTab::Recharge:
      // The recharge tab opens on this month, so it offers the way to last month.
      lastAwardBtn_->setVisible(true);
      lastMonthBtn_->setVisible(true);
      strip_->setVisible(true);
      applyMembershipTip(tab);
      request = &EVT_GET_RANK_CHARGE;
      break;
    default:
      return;
  }
  // The tab is marked before the answer arrives; resetRank marks it again from the kind received.
  titleBtns_->setCurNum(tab);
  // Run on the window, so that closing it at once sends nothing.
  run(act::after(REQUEST_DELAY, act::call([request] { dispatchEvent(*request); })));
}

void RankLayer::showScoreTip() {
  const int blanks = blanksFor(buyBtn_, SCORE_TIP_GAP);
  // The text goes in before the button is placed, since gapCentre measures from the label's new
  // left edge.
  tip_->setText(SCORE_TIP_HEAD + std::string(blanks, ' ') + SCORE_TIP_TAIL);
  buyBtn_->setX(gapCentre(SCORE_TIP_HEAD, blanks));
}

// The gap is wide enough for the button and a margin on each side.
int RankLayer::blanksFor(const Node* button, int fewest) {
  const float blank = Label::measure(" ", TIP_FONT);
  // The button's width is scaled, as it is drawn that way, and 8 is added on each side.
  const float needed = button->width() * button->scaleX() + 2 * BUTTON_MARGIN;
  // Rounded up, or the button would touch the words. If a blank were 6 wide, a button of 90 would
  // need 106 / 6 = 17.7, so 18 blanks, one more than the score tip's least of 17.
  return std::max(fewest, static_cast<int>(std::ceil(needed / blank)));
}

// Members read their level and bonus and get no button. Others get an offer with a gap in the
// words, into which the membership button is set.
void RankLayer::applyMembershipTip(int tab) {
  const bool wealth = tab == RankTab::Wealth;
  const VIPModel* vip = models().getVIPModel();
  if (vip->getMyVIPValid()) {
    const int level = vip->getMyVIPLevel();
    // The percentage belongs to the player's level, so it is looked up and not written into the
    // text.
    const int bonus = vip->getPrivilegeInfo(level, BONUS_PRIVILEGE).per;
    tip_->setText(wealth ? fmt::format("财富榜每日零点刷新展示所有玩家财富等级，您是{}级会员充值多得{}%", level, bonus)
                         : fmt::format("充值榜按月末计算最终排名发放奖励，您是{}级会员充值多得{}%", level, bonus));
    vipBtn_->setVisible(false);
    return;
  }
  const char* head = wealth ? "财富榜每日零点刷新展示所有玩家财富等级，" : "充值榜按月末计算最终排名发放奖励，";
  const int blanks = blanksFor(vipBtn_, MEMBERSHIP_TIP_GAP);
  tip_->setText(head + std::string(blanks, ' ') + "充值最高多得30%");
  vipBtn_->setPosition({gapCentre(head, blanks), 22});
  // Where membership may not be shown the button stays hidden, though the text with its gap
  // remains.
  vipBtn_->setVisible(AppProtection::getInstance()->isShowVIP());
}

float RankLayer::gapCentre(std::string_view head, int blanks) const {
  // The label is centred, so its left edge moves with every change of text; call this only after
  // setText. With the edge at 100, a head 400 wide and blanks 144 wide, the centre is 100 + 400 +
  // 72 = 572.
  const float left = tip_->box().x;
  return left + Label::measure(head, TIP_FONT) + Label::measure(std::string(blanks, ' '), TIP_FONT) / 2;
}

// Gives the x where the next node starts. It reads the real box of the node before, so a line is
// placed from left to right, each text set before its neighbour is moved.
float RankLayer::after(const Node* before, float gap) { return before->box().right() + gap; }

// Draws the board that has just arrived. The player's own line is hidden first, and each case
// shows the parts it uses. The score, wealth and recharge boards go on to fillRows; talents and
// unknown kinds return early and leave the table empty.
void RankLayer::resetRank(int kind) {
  hideWaiting();
  clearRows();
  list_->setTouchEnabled(true);
  hideStrip(false);
  content_->removeChildren();

  const RANKUSERINFO own = models().getRankModel()->getUserInfo();
  // A rank of -1 stands for a player who is not on the board.
  const bool ranked = own.rank != -1;
  rankLabel_->setText(ranked ? fmt::format("我的排名：{}名", own.rank) : "我的排名：未入榜");
  rankLabel_->setX(28);

  switch (kind) {
    case RankKind::Wealth:
      titleBtns_->setCurNum(RankTab::Wealth);
      buyBtn_->setVisible(false);
      applyMembershipTip(RankTab::Wealth);
      valueLabel_->setText(money(own.score));
      for (Node* node : {static_cast<Node*>(valueLabel_), static_cast<Node*>(rankLabel_), coinIcon_,
                         static_cast<Node*>(chargeBtn_)}) {
        node->setVisible(true);
      }
      gapLabel_->setText("");
      // Unranked players see what is missing to the first 100, those behind place 20 what is
      // missing to the first 20. Rank 35 gets the second message; rank 20 gets none.
      if (!ranked) {
        gapLabel_->setText(fmt::format("再有{}豆就进100名啦", money(own.gapscore100)));
        gapLabel_->setVisible(true);
      } else if (own.rank > 20) {
        gapLabel_->setText(fmt::format("再有{}豆就上榜啦", money(own.gapscore20)));
        gapLabel_->setVisible(true);
      }
      // The icon is placed by its centre, so half its width is added. If the rank ends at 200 and
      // the icon is 30 wide, its centre is 200 + 43 + 15 = 258 and the value starts at 273 + 10 =
      // 283.
      coinIcon_->setX(after(rankLabel_, 43) + coinIcon_->width() / 2);
      valueLabel_->setX(after(coinIcon_, 10));
      break;
    case RankKind::Score:
      titleBtns_->setCurNum(RankTab::Score);
      buyBtn_->setVisible(true);
      showScoreTip();
      valueLabel_->setText(fmt::format("我的积分：{}", own.score));
      valueLabel_->setVisible(true);
      rankLabel_->setVisible(true);
      // The rank's text and x were set above; its right edge would be wrong otherwise.
      valueLabel_->setX(after(rankLabel_, LABEL_GAP));
      // Yesterday's change is shown only to a player who is on the board.
      if (ranked) {
        changeLabel_->setText(own.scorech >= 0 ? fmt::format("昨日积分+{}", own.scorech)
                                               : fmt::format("昨日积分{}", own.scorech));
        changeLabel_->setX(after(valueLabel_, LABEL_GAP));
        changeLabel_->setVisible(true);
      }
      break;
    case RankKind::Talent:
      tip_->setText(TALENT_TIP);
      titleBtns_->setCurNum(RankTab::Talent);
      strip_->setVisible(false);
      starBtn_->setVisible(true);
      // The talents have a node of their own instead of table rows. It goes into content_, which
      // the next reset empties.
      place(create<RankTarentoNode>()).at(PANEL.width / 2, PANEL.height / 2 + 25).in(content_);
      list_->jumpToTop();
      return;
    case RankKind::RechargeLastMonth:
    case RankKind::RechargeThisMonth:
      titleBtns_->setCurNum(RankTab::Recharge);
      buyBtn_->setVisible(false);
      applyMembershipTip(RankTab::Recharge);
      // Both months share this case and differ only in the caption. The month buttons are left
      // alone here, as the press has already switched them.
      valueLabel_->setText((kind == RankKind::RechargeLastMonth ? "上月充值：" : "本月充值：") + money(own.score));
      valueLabel_->setVisible(true);
      rankLabel_->setVisible(true);
      gapLabel_->setText("");
      valueLabel_->setX(after(rankLabel_, LABEL_GAP));
      break;
    default:
      list_->jumpToTop();
      return;
  }
  fillRows(kind);
}

void RankLayer::clearRows() {
  rows_.clear();
  // Without the reload the table would still count the old rows and could ask for an index that
  // rows_ no longer has.
  list_->reload();
}

void RankLayer::fillRows(int kind) {
  rows_ = models().getRankModel()->getRankList();
  // Set before the reload, because the cells are made from both the rows and their kind.
  rowsKind_ = kind;
  list_->reload();
  // A short board stands at the top of the list, as the scroll view keeps it.
  list_->jumpToTop();
}

void RankLayer::onMenuGetRewardCallback() {
  playClick();
  showWaiting();
  // This asks for the prizes and the claim state only. The answer opens the prize dialog, and
  // claiming is a separate request.
  dispatchEvent(EVT_RANK_RECHARGE_AWARD_CONFIG);
}

void RankLayer::onMenuExchangRankCallback(RANK_MONTH month) {
  playClick();
  showWaiting();
  const bool last = month == LastMonth;
  dispatchEvent(last ? EVT_GET_RANK_CHARGE_PRE : EVT_GET_RANK_CHARGE);
  // Switched at the press and not at the answer: after choosing last month only the way back to
  // this month is offered, and the other way round.
  thisMonthBtn_->setVisible(last);
  lastMonthBtn_->setVisible(!last);
}

void RankLayer::onMenuToBeVIPCallback() {
  playClick();
  reportAction(REPORT_VIP);
  dispatchEvent(NTF_SHOW_BUY_VIP, {.propId = MEMBERSHIP, .num = 1});
  // The purchase is asked for before this window closes.
  dispatchEvent(NTF_CLOSE_RANK_WINDOW);
}

void RankLayer::onMenuBuyDoubleCallback() {
  playClick();
  // With 4999 coins the player gets the card's own dialog; from 5000 on the purchase goes straight
  // to its confirmation.
  if (models().getUserModel()->getMyUserInfo().coin < CHEAP_COINS) {
    dispatchEvent(NTF_SHOW_PROP_SHOW_DIALOG, {.propId = DOUBLE_SCORE_CARD, .num = 1});
  } else {
    dispatchEvent(NTF_OPEN_BUY_CONFIRMATION_WINDOW, models().getShopModel()->getShopPropsByID(DOUBLE_SCORE_CARD));
  }
}
