/*
 * Runs the exchange window: tabs for tickets, beans and records, a ticker of winners, and the
 * mediator that opens the window and its dialogs. Page changes pass through `resetExchange`, which
 * stores `page_`, reports the page and refills it; the two goods pages share one scroll list.
 * Records are requested by event and drawn later, when the mediator hears of them and calls
 * `resetExchangeRecord`. A click on a goods goes through `onClickCall`, which sends an event or
 * opens a window, and the mediator answers such events with the matching dialog.
 */
#include "Features/Exchange/Prizes/ExchangeLayer.h"

#include <fmt/format.h>

#include "Core/Registry.h"
#include "Core/ScreenRequests.h"
#include "Core/View/EffectUtil.h"
#include "Core/View/NodeFactories.h"
#include "Core/View/WindowUtil.h"
#include "Features/Exchange/Prizes/ExchangeItem.h"
#include "Features/Exchange/Prizes/ResultDialogs.h"
#include "Models/AppModel.h"
#include "Models/AppProtection.h"
#include "Models/Config/Interactions.h"
#include "Models/Exchange/ExchangeModel.h"
#include "Models/Exchange/PropsModel.h"
#include "Platform/Engine/Scene/Clipping.h"
#include "Platform/Engine/Text/RichText.h"
#include "Platform/Engine/Widgets/ScrollView.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/ExchangeEvents.h"
#include "Records/Events/PropEvents.h"
#include "Records/PropIds.h"
#include "UI/Bars/RoomTopMenu.h"
#include "UI/Buttons/ImageButton.h"
#include "UI/Buttons/LabelButton.h"
#include "UI/Lists/ScrollViewMenu.h"
#include "UI/Lists/TitleBtns.h"
#include "UI/Numbers/CurrencyPanel.h"

using namespace engine;

namespace {

// `Beans` here is a kind of goods; `EXCHANGESHOWTYPE::Beans` is a page. The two are tested side by
// side below and must not be mixed up.
enum GoodsKind { Beans = 0, PhoneFee = 1, Goods = 2 };
// These numbers are sent as they stand with `EVT_REPORT_ACTION`, so renumbering one changes what
// is reported.
enum Report {
  OPENED = 1200,
  CLOSED = 1201,
  TICKET_PAGE = 1202,
  BEAN_PAGE = 1203,
  RECORDS_PAGE = 1204,
  GIFT_CODE = 1205
};

constexpr char GIFT_CODE_WINDOW[] = "GiftExchangeMediator";
constexpr Size PAGE{1025, 557}, GOODS_LIST{1025, 541}, RECORD_PANEL{973, 514}, RECORD_LIST{973, 454};
constexpr Rect PAGE_INSETS{170, 265, 1, 1}, PANEL_INSETS{31, 32, 1, 1};
// The pitches include the gaps: cells of 220 by 248 stand 31 and 21 apart, and record rows of 73
// leave 1 between them.
constexpr float CELL_PITCH_X = 251, CELL_PITCH_Y = 269, ROW_PITCH = 74;
constexpr int CELLS_A_ROW = 4;
constexpr Color INK{144, 83, 18}, WHITE{255, 255, 255}, YELLOW{255, 229, 86};
constexpr float TICKER_SECONDS = 7.2f;

ExchangeModel* exchange() { return models().getExchangeModel(); }

const EXCHANGEINFOCONFIG* findGoods(const std::vector<EXCHANGEINFOCONFIG>& catalogue, const std::string& id) {
  const auto found = std::ranges::find(catalogue, id, &EXCHANGEINFOCONFIG::goodsid);
  return found == catalogue.end() ? nullptr : &*found;
}

/// Whether a goods of the catalogue is offered on the page.
bool isOffered(const EXCHANGEINFOCONFIG& goods, EXCHANGESHOWTYPE page) {
  const AppProtection* switches = AppProtection::getInstance();
  // A phone fee is never offered for beans, and on the ticket page only while the mobile-fee
  // switch is on.
  if (goods.type == PhoneFee && (page == EXCHANGESHOWTYPE::Beans || !switches->isShowMobileFee())) return false;
  // The goods hidden without the VIP switch is recognised by its picture's path, so renaming that
  // picture would bring it back into view.
  return switches->isShowVIP() || config::getPropIconFileByIconId(goods.iconid) != "props/icon_prop_kick.png";
}

}  // namespace

ExchangeHorn::ExchangeHorn() : Node(SIZE) {
  place(nineSlice("bg/bg_black_gradient.png", SIZE, {200, 0.7f, 863, 0.2f}))
      .anchor(Anchor::BottomLeft)
      .at(50, 0)
      .in(this);
  window_ = place(create<ClipRect>(Rect({225, 0}, {845, 45}))).size(SIZE).anchor(Anchor::BottomLeft).in(this);
  // Each winner adds two texts, the sentence and then the prize. `showNext` relies on these pairs.
  // The list is taken once, so later winners appear only in a newly built ticker.
  for (const EXCHANGEFEEPLAYERRESULT& winner : exchange()->getObtainFeePlayerInfo()) {
    texts_.push_back(fmt::format("恭喜{}在{}抢到了", winner.nick, winner.time));
    texts_.push_back(winner.name);
  }
}

Node* ExchangeHorn::shown() const { return window_->children().empty() ? nullptr : window_->children().front().get(); }

void ExchangeHorn::onEnter() {
  Node::onEnter();
  showNext();
}

void ExchangeHorn::onExit() {
  // Removing the line also ends its movement, whose callback would otherwise start the next one.
  // `next_` is kept, so the ticker goes on with the following winner when it enters again.
  window_->removeChildren();
  Node::onExit();
}

void ExchangeHorn::showNext() {
  window_->removeChildren();
  if (texts_.empty()) return;
  auto* line = place(create<RichText>()).anchor(Anchor::Left).at(1010, 22).in(window_);
  // Two texts are used per line, so `next_` stays even and white always falls on the sentence,
  // yellow on the prize. Three winners give starts of 0, 2, 4 and 0 again.
  for (Color color : {WHITE, YELLOW}) {
    line->addText(texts_[next_], 26, color);
    next_ = (next_ + 1) % texts_.size();
  }
  // A line that reports no width is taken as 420 wide, so that it still travels far enough.
  const float width = line->width() > 0 ? line->width() : 420;
  // The line ends with its right edge at 15, left of the clip that begins at 225: one 400 wide
  // moves 1395, from 1010 to -385. The time is fixed, so longer lines run faster.
  line->run(act::sequence(act::moveBy(TICKER_SECONDS, {-(width + 995), 0}), act::call([this] { showNext(); })));
}

ExchangeLayer::ExchangeLayer(EXCHANGESHOWTYPE page) : ModalLayer(Color::Black), page_(page) {
  hideWaiting();
  place(util::fullScreenSprite("bg/bg_shop_background.jpg")).in(this);
  addTopBar();
  const float fit = fitScale();
  if (AppProtection::getInstance()->isShowMobileFee()) {
    place(create<ExchangeHorn>())
        .anchor(Anchor::BottomLeft)
        .scale(fit)
        .z(2)
        .at(device().zeroXAdp, device().height - 129 * fit)
        .in(this);
  }
  // The tab's index is cast to `EXCHANGESHOWTYPE`, and `resetExchange` casts back, so the captions
  // must keep the order of that enum.
  tabs_ = place(create<TitleBtnsVertical>(std::vector<std::string>{"兑换券", "游戏豆", "兑换记录"},
                                          [this](int tab) { updateExchange(static_cast<EXCHANGESHOWTYPE>(tab)); }))
              .anchor(Anchor::Left)
              .scale(fit)
              .z(1)
              .at(device().zeroXAdp, device().center.y)
              .in(this);
  // The goods page comes first: the records page copies its position.
  addGoodsPage();
  addRecordsPage();
  // The gift-code window is looked up by name, and without a registration under that name the
  // button is left out.
  if (AppProtection::getInstance()->isShowGiftExchange() && registry().has(GIFT_CODE_WINDOW)) {
    Node* corner = place(group()).scale(fit).z(1).at(device().zeroXAdp, device().center.y).in(this);
    auto openGiftCode = [] {
      dispatchEvent(EVT_REPORT_ACTION, GIFT_CODE);
      openWindow(GIFT_CODE_WINDOW);
    };
    // Under the tabs: over the page's corner it would cover the records' header.
    place(create<ImageButton>("icon/icon_gift_exchange.png", openGiftCode, 30, 30))
        .at(tabs_->width() / 2, -tabs_->height() / 2 - 80)
        .inMenuOf(corner);
  }
  // Fills the first page, and so has to wait until the tabs, both pages and the currency panels
  // exist.
  updateMyInfo();
}

void ExchangeLayer::addTopBar() {
  auto* bar = place(create<RoomTopMenu>(TOPMENUTYPE::Exchange)).z(3).in(this);
  // The title's picture is wider than its letters: it starts where the back button ends.
  bar->setTitle("shop/txt_exchange_title.png", {24, 0});
  // The bar's own beans panel moves left to make room, and the two ticket panels are then placed
  // from its new position, 247 apart. All three go into `panels_`, which `updatePanels` refreshes.
  CurrencyPanel* beans = bar->getMoneyPanel();
  beans->setX(beans->position().x - 200);
  beans->setAddBtnVisible(false);
  bar->getCoinPanel()->setVisible(false);
  panels_.push_back(beans);
  for (auto [type, offset] :
       {std::pair{CurrencyPanel::TYPE::BeanTickets, 247.f}, {CurrencyPanel::TYPE::ExchangeTickets, 494.f}}) {
    panels_.push_back(place(create<CurrencyPanel>(CurrencyPanel::Options{.type = type}))
                          .anchor(Anchor::Left)
                          .at(beans->position() + Point{offset, 0})
                          .in(bar));
  }
}

void ExchangeLayer::addGoodsPage() {
  const float fit = fitScale();
  goodsPage_ = place(nineSlice("shop/bg_gradient_white.png", PAGE, PAGE_INSETS))
                   .anchor(Anchor::TopLeft)
                   .scale(fit)
                   .at(device().zeroXAdp + 216 * fit, device().center.y + 225 * fit)
                   .hidden()
                   .in(this);
  goodsList_ = place(create<ScrollView>(GOODS_LIST)).anchor(Anchor::Center).centeredIn(goodsPage_, {0, 8});
  goodsList_->setBounces(true);
}

void ExchangeLayer::addRecordsPage() {
  recordsPage_ = place(nineSlice("shop/bg_gradient_white.png", PAGE, PAGE_INSETS))
                     .anchor(Anchor::TopLeft)
                     .scale(fitScale())
                     .at(goodsPage_->position())
                     .hidden()
                     .in(this);
  const float top = PAGE.height;
  // The empty panel starts visible while its text and button are hidden, so on a first visit the
  // page does not claim that there are no records before the answer has come.
  emptyPanel_ = place(nineSlice("exchange/exchange_record_bg_rect.png", RECORD_PANEL, PANEL_INSETS))
                    .anchor(Anchor::TopLeft)
                    .at(26, top - 16)
                    .in(recordsPage_);
  place(sprite("icon/icon_task_finish.png"))
      .anchor(Anchor::Bottom)
      .at(RECORD_PANEL.width / 2, RECORD_PANEL.height - 238)
      .in(emptyPanel_);
  emptyText_ = place(label("这里会显示你的兑换记录,目前没有兑换记录", 28, INK))
                   .at(PAGE.width / 2, top - 324)
                   .hidden()
                   .in(recordsPage_);
  exchangeNow_ = place(LabelButton::createDisabledButton(LabelButtonStyle::BlueMNew, "我要兑换", 198,
                                                         [this] { updateExchange(EXCHANGESHOWTYPE::Tickets); }))
                     .at(PAGE.width / 2, top - 435)
                     .hidden()
                     .inMenuOf(recordsPage_);

  listPanel_ = place(nineSlice("exchange/exchange_record_bg_rect.png", RECORD_PANEL, PANEL_INSETS))
                   .anchor(Anchor::TopLeft)
                   .at(26, top - 12)
                   .hidden()
                   .in(recordsPage_);
  Node* header = place(nineSlice("exchange/exchange_record_bg.png", {967, 57}, {19, 28, 1, 1}))
                     .anchor(Anchor::Top)
                     .at(RECORD_PANEL.width / 2, RECORD_PANEL.height - 3)
                     .in(listPanel_);
  for (float x : {271.f, 622.f})
    place(nineSlice("exchange/exchange_record_icon_line.png", {2, 40})).at(x, header->height() / 2).in(header);
  for (auto [caption, x] : {std::pair{"兑换时间", 73.f}, {"商 品", 410.f}, {"状 态", 759.f}})
    place(label(caption, 28, INK)).anchor(Anchor::Left).at(x, header->height() / 2).in(header);
  recordList_ = place(create<ScrollView>(RECORD_LIST)).anchor(Anchor::BottomLeft).at(0, 3).in(listPanel_);
  recordList_->setBounces(true);
}

void ExchangeLayer::onEnter() {
  ModalLayer::onEnter();
  addEventListener(NTF_GET_EXCHANG_FEE_COUNT_COMPLETE, &ExchangeLayer::updateMenuItem);
}

void ExchangeLayer::onExit() {
  removeAllEventListeners();
  ModalLayer::onExit();
}

void ExchangeLayer::updateExchange(EXCHANGESHOWTYPE page) {
  hideWaiting();
  resetExchange(page);
}

// Redraws the whole current page, not just the amounts: the list returns to its top, the page is
// reported again, and on the records page the records are requested again.
void ExchangeLayer::updateMyInfo() {
  updatePanels();
  resetExchange(page_);
}

void ExchangeLayer::updatePanels() {
  for (CurrencyPanel* panel : panels_) panel->updateView();
}

void ExchangeLayer::resetExchange(EXCHANGESHOWTYPE page) {
  tabs_->setCurNum(static_cast<int>(page));
  page_ = page;
  shownGoods_.clear();
  switch (page) {
    case EXCHANGESHOWTYPE::Tickets:
      // The flag is true on the ticket page alone; the other two pages and closing the window
      // clear it.
      exchange()->setIsExchangeOpened(true);
      dispatchEvent(EVT_REPORT_ACTION, TICKET_PAGE);
      return showGoods(page);
    case EXCHANGESHOWTYPE::Beans:
      exchange()->setIsExchangeOpened(false);
      dispatchEvent(EVT_REPORT_ACTION, BEAN_PAGE);
      return showGoods(page);
    case EXCHANGESHOWTYPE::Records:
      exchange()->setIsExchangeOpened(false);
      dispatchEvent(EVT_REPORT_ACTION, RECORDS_PAGE);
      goodsPage_->setVisible(false);
      recordsPage_->setVisible(true);
      // The old rows go at once, and new ones come only with the answer to the request below. This
      // method draws none itself.
      recordList_->content()->removeChildren();
      dispatchEvent(EVT_GET_EXCHANG_REWARD_INFO, 1);
      return;
  }
}

void ExchangeLayer::showGoods(EXCHANGESHOWTYPE page) {
  const bool tickets = page == EXCHANGESHOWTYPE::Tickets;
  // The catalogue is copied into a member and `catalogue` refers to that member, so the pointers
  // gathered in `offered` stay valid throughout this method.
  const auto& catalogue =
      tickets ? (ticketGoods_ = exchange()->getExchangeFeeInfo()) : (beanGoods_ = exchange()->getExchangeMoneyInfo());
  goodsPage_->setVisible(true);
  recordsPage_->setVisible(false);
  Node* content = goodsList_->content();
  content->removeChildren();
  if (tickets) ticketButtons_.clear();

  std::vector<const EXCHANGEINFOCONFIG*> offered;
  for (const EXCHANGEINFOCONFIG& goods : catalogue)
    if (isOffered(goods, page)) offered.push_back(&goods);
  // Rounds up to whole rows: 9 goods make (9 + 3) / 4 = 3 rows, and none make 0.
  const int rows = (static_cast<int>(offered.size()) + CELLS_A_ROW - 1) / CELLS_A_ROW;
  // Never lower than the list itself, so a short page still starts at the top: one row needs 273
  // and gets 541, three rows get 811.
  const float height = std::max(GOODS_LIST.height, CELL_PITCH_Y * static_cast<float>(rows) + 4);
  goodsList_->setInnerSize({GOODS_LIST.width, height});
  Menu* buttons = place(create<ScrollViewMenu>(goodsList_)).in(content);
  for (int k = 0; k < std::ssize(offered); ++k) {
    const EXCHANGEINFOCONFIG& goods = *offered[k];
    auto cell = create<ExchangeItem>(goods, page);
    if (tickets && goods.type == PhoneFee) cell->updateHelpButton(true);
    // The callback holds its own copy of the goods, because the member catalogue is replaced when
    // the page is next filled. Places count down from the top: k = 5 is column 1, row 1, at x =
    // 138 + 251 = 389 and y = height - 418.
    auto* button = place(create<TintButton>(cell, [this, goods] { onClickCall(goods); }))
                       .at(138 + CELL_PITCH_X * static_cast<float>(k % CELLS_A_ROW),
                           height - 149 - CELL_PITCH_Y * static_cast<float>(k / CELLS_A_ROW))
                       .in(buttons);
    button->setPressedTint({166, 166, 166});
    // A disabled button keeps its normal look because the cell already draws its own sold-out or
    // countdown state.
    button->setDisabledLook(Look::Normal);
    // `onClickCall` plays the click itself, so the button must not add a second one.
    button->setSilent();
    button->setEnabled(goods.countleft != 0);
    shownGoods_.push_back(button);
    if (tickets) ticketButtons_.emplace_back(goods.goodsid, button);
  }
  goodsList_->jumpToTop();
}

// Switches only parts inside the records page, never the page itself, so it may run while a goods
// page is showing.
void ExchangeLayer::resetExchangeRecord() {
  const auto records = exchange()->getExchangeRecordInfo();
  const bool any = !records.empty();
  emptyText_->setVisible(!any);
  emptyPanel_->setVisible(!any);
  exchangeNow_->setVisible(!any);
  listPanel_->setVisible(any);
  Node* content = recordList_->content();
  content->removeChildren();
  if (!any) return;
  hideWaiting();
  // Six rows need 444 and get the full 454; seven need 518 and scroll. Rows hang by their top
  // edge, the first at `height` and each next one 74 lower.
  const float height = std::max(RECORD_LIST.height, ROW_PITCH * static_cast<float>(records.size()));
  recordList_->setInnerSize({RECORD_LIST.width, height});
  for (int b = 0; b < std::ssize(records); ++b) {
    place(create<ExchangeRecordItem>(records[b]))
        .anchor(Anchor::Top)
        .at(RECORD_LIST.width / 2, height - ROW_PITCH * static_cast<float>(b))
        .in(content);
  }
  recordList_->jumpToTop();
}

void ExchangeLayer::onClickCall(const EXCHANGEINFOCONFIG& goods) {
  playClick();
  const bool tickets = page_ == EXCHANGESHOWTYPE::Tickets;
  switch (goods.type) {
    case PhoneFee:
    case Goods: {
      // The goods as the catalogue of this page now has it.
      const auto catalogue = tickets ? exchange()->getExchangeFeeInfo() : exchange()->getExchangeMoneyInfo();
      const EXCHANGEINFOCONFIG* fresh = findGoods(catalogue, goods.goodsid);
      // A goods no longer in the catalogue is taken as it was when the cell was drawn.
      const EXCHANGEINFOCONFIG& chosen = fresh ? *fresh : goods;
      if (chosen.countleft == 0) return;
      return dispatchEvent(tickets ? NTF_EXCHANGE_FEE_SHOW_WINDOW : NTF_EXCHANGE_MONEY_SHOW_WINDOW, chosen);
    }
    case Beans:
      // The beans dialog needs at least one exchange coupon in the bag; without one, the
      // `GetFeeDialogMediator` window opens in its place.
      if (models().getPropsModel()->getPropNum(PropId::ExchangeCoupon) > 0)
        return dispatchEvent(NTF_EXCHANGE_BEANS_WINDOW);
      return openWindow(GetFeeDialogMediator::NAME);
    default:
      return;
  }
}

void ExchangeLayer::updateMenuItem() {
  const auto catalogue = exchange()->getExchangeFeeInfo();
  for (const auto& [id, button] : ticketButtons_)
    if (const EXCHANGEINFOCONFIG* goods = findGoods(catalogue, id)) button->setEnabled(goods->countleft != 0);
}

void ExchangeMediator::addObserver() {
  // A new catalogue replaces the open window.
  addEventListener(NTF_GET_EXCHANG_FEE_INFO_COMPLETE, [this] {
    // Closes the window directly and not through `onClose`, so a reload reports `OPENED` without a
    // `CLOSED` before it. The new window starts on the page that the model names.
    window_.close();
    dispatchEvent(EVT_REPORT_ACTION, OPENED);
    window_.open(exchange()->getShowType());
  });
  addEventListener(NTF_MY_FEE_INFO_UPDATE, [this] {
    // Updates can arrive while no window is open, so this and the next two listeners test
    // `window_` first.
    if (window_) window_->resetExchangeRecord();
  });
  addEventListener(NTF_MYEXCHANGE_INFO_UPDATE, [this] {
    if (window_) window_->updateMyInfo();
  });
  // The bag has changed: the tickets held are shown anew.
  addEventListener(UPDATE_PROPS_DATA, [this] {
    if (window_) window_->updatePanels();
  });
  addEventListener(NTF_EXCHANGE_BEANS_WINDOW, [this] { beans_.open(); });
  // Ticket and bean goods share one confirmation dialog; the page passed along tells it which of
  // the two is being spent.
  addEventListener(NTF_EXCHANGE_FEE_SHOW_WINDOW,
                   [this](const EXCHANGEINFOCONFIG& goods) { confirmation_.open(goods, EXCHANGESHOWTYPE::Tickets); });
  addEventListener(NTF_EXCHANGE_MONEY_SHOW_WINDOW,
                   [this](const EXCHANGEINFOCONFIG& goods) { confirmation_.open(goods, EXCHANGESHOWTYPE::Beans); });
  addEventListener(NTF_EXCHANGE_FEE_WINDOW, [this](const EXCHANGEINFOCONFIG& goods) { phoneNumber_.open(goods); });
  addEventListener(NTF_CLOSE_EXCHANGE_BEANS_WINDOW, [this] { beans_.close(); });
  addEventListener(NTF_EXCHANGE_FEE_SHOW_CLOSE_WINDOW, [this] { confirmation_.close(); });
  addEventListener(NTF_CLOSE_EXCHANGE_FEE_WINDOW, [this] { phoneNumber_.close(); });
  // One help at a time: a second would hide the first for good.
  addEventListener(VIEW_OPEN_HELP_WINDOW, [this] { help_.open(); });
  addEventListener(VIEW_REMOVE_FEE_HELP_WINDOW, [this] { help_.close(); });
}

void ExchangeMediator::onClose() {
  // The test comes before the closing below, so that `CLOSED` is reported only when a window was
  // really open.
  if (window_) {
    exchange()->setIsExchangeOpened(false);
    dispatchEvent(EVT_REPORT_ACTION, CLOSED);
  }
  window_.close();
}
