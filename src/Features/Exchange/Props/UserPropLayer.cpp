/*
 * Fills a scrolling grid with cards made from the props and ticket models. Events, a first call
 * just after entry and a tick each second lead to onUpdateInfo, which throws all cards away and
 * builds them anew; between rebuilds only the running times change. timedCards_ and icons_ point
 * into the cards and so live only as long as one build. Taps go to the static OnUseProp, which
 * changes no prop itself but sends an event or shows a tip, and the page hears of results through
 * events.
 */
#include "Features/Exchange/Props/UserPropLayer.h"

#include <fmt/format.h>

#include <cmath>

#include "Core/Bridge/Analytics.h"
#include "Core/Util/TimeUtil.h"
#include "Core/View/WindowUtil.h"
#include "Models/AppModel.h"
#include "Models/AppProtection.h"
#include "Models/Config/PropTable.h"
#include "Models/Exchange/PropsModel.h"
#include "Models/Match/TicketModel.h"
#include "Models/Store/VIPModel.h"
#include "Net/Web/Transfers/ImageLoader.h"
#include "Platform/Engine/Views.h"
#include "Platform/Engine/Widgets/Menu.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/HornEvents.h"
#include "Records/Events/PopUpEvents.h"
#include "Records/Events/PropEvents.h"
#include "Records/Events/StoreEvents.h"
#include "Records/Events/TablePopUpEvents.h"
#include "Records/PropIds.h"
#include "UI/Buttons/LabelButton.h"
#include "UI/Buttons/TintButton.h"
#include "UI/Lists/ScrollViewMenu.h"
#include "UI/Messages/PromptText.h"
#include "UI/Widgets/PropIcon.h"

using namespace engine;

namespace {

/// The line of a card that counts what is left, and its size.
constexpr float COUNT_Y = 107, COUNT_FONT = 16;

constexpr int REPORT_OPEN = 1140;
constexpr int COLUMNS = 4;
constexpr float COLUMN_GAP = 32, ROW_GAP = 20, BOTTOM_MARGIN = 15;
/// Room above the first row for the help marks and badges that stand out of the cards' tops.
constexpr float TOP_MARGIN = 24;
/// The view, in the page's design units: on the user centre's ground, under its bar, from its top down to the
/// bottom of the screen, which lies lower on a screen taller than the design.
constexpr float VIEW_LEFT = 252, VIEW_TOP = 598, VIEW_WIDTH = 1025, SCREEN_MARGIN = 162;
constexpr Color INK{144, 83, 18}, ACTION_INK{193, 77, 40}, PRESSED{166, 166, 166};
/// Where the pause offer's toasts stand.
constexpr float PAUSE_TOAST_Y = 345;
constexpr char TICKET_TIP[] = "比赛门票，可以用于参加更高等级比赛，请在比赛场中使用";

// These two are measured by the time left, so their cards show a clock where the others show a
// count.
bool isTimed(int id) { return id == PropId::DoubleScore || id == PropId::Amulet; }

void tip(const std::string& text) { dispatchEvent(NTF_OPEN_GETPROPDIALOG, text); }

/// A running timed prop may be paused by a member who has pauses left.
void offerPause(int id) {
  PropsModel* props = models().getPropsModel();
  const int left = props->getPropTimeLeft(id);
  // A paused prop with time left needs no offer. One marked as paused whose time is gone goes on
  // to the next line and gets its help text.
  if (props->isPropForzen(id) && left > 0) return;
  if (left <= 0) return tip(config::getPropInfoConfig(id).useTip);
  const VIPModel* vip = models().getVIPModel();
  // A valid membership or the pause privilege alone is enough.
  if (!vip->getMyVIPValid() && !vip->isPrivilegeIdValid(PrivilegeId::PauseTimers)) {
    return toast("亲，会员才可以暂停哦！", TOAST_SECONDS, PAUSE_TOAST_Y);
  }
  if (vip->getMyPauseTime() < 0) return toast("亲，本周的暂停次数已经用完！", TOAST_SECONDS, PAUSE_TOAST_Y);
  // The pause is not made here. The page rebuilds itself when NTF_PAUSE_PROP_TIME_END arrives.
  dispatchEvent(NTF_SHOW_STOP_PROP_TIME, id);
}

void openChest(int id) { dispatchEvent(NTF_OPEN_CHEST_SCENE, ChestScene{.inBag = true, .chestId = id}); }

std::string actionWord(const ZZPROPINFO& held, const PropInfoConfig& row) {
  // Time is asked before the count: a timed prop with 3600 seconds and no pieces offers its pause,
  // while the count alone would make it read as one the player lacks.
  if (held.time >= 1) return fmt::format("暂停{}次", models().getVIPModel()->getMyPauseTime());
  if (held.num < 1) return row.obtainType == PropInfoConfig::Obtain::Bought ? "购 买" : "获 得";
  return "使 用";
}

/// A card's face, and its darker copy for the press.
RefPtr<TintButton> cardButton(RefPtr<Node> face, TapHandler onTap) {
  auto button = create<TintButton>(face, std::move(onTap));
  button->setPressedTint(PRESSED);
  return button;
}

}  // namespace

// An id entered twice here would get two cards, since onUpdateInfo checks only the held props
// against the list.
const std::vector<int> UserPropLayer::FIXED_PROPS{
    PropId::KickCard,       PropId::DoubleScore, PropId::Amulet,     PropId::Kiss,    PropId::Brick,
    PropId::Bomb,           PropId::Slipper,     PropId::Rose,       PropId::Chicken, PropId::BeanTicket,
    PropId::ExchangeCoupon, PropId::Chest,       PropId::ResignCard, PropId::Horn,    PropId::ScoreEraser,
    PropId::EscapeEraser,   PropId::RecordEraser};

UserPropLayer::UserPropLayer() : Node(util::WindowUtil::sizeDesign) {
  // The screen's height in design units, less the margin. A device 1440 high at scale 2 gives 720
  // - 162 = 558, so the view reaches from 598 down to 40; at 1800 high it is 738 and reaches down
  // to -140.
  const float height = device().height / fitScale() - SCREEN_MARGIN;
  scrollView_ = place(create<ScrollView>(Size{VIEW_WIDTH, height}, Direction::Vertical))
                    .at(VIEW_LEFT, VIEW_TOP - height)
                    .in(this);
}

void UserPropLayer::onEnter() {
  Node::onEnter();
  reportAction(REPORT_OPEN);
  // Listeners that pass true send the page back to its top row; those that pass false keep the
  // player's place.
  addEventListener(NTF_GET_PROPS_INFO_FINISH, [this] { onUpdateInfo(true); });
  addEventListener(NTF_PAUSE_PROP_TIME_END, [this] { onUpdateInfo(true); });
  addEventListener(NTF_USE_ESCAPE_PROP_FINISH, [this] { onUpdateInfo(false); });
  addEventListener(NTF_BUY_PROP_FINISH, [this] { onUpdateInfo(false); });
  addEventListener(NTF_RESIGN_FINISH, [this] { onUpdateInfo(false); });
  addEventListener(UPDATE_PROPS_DATA, [this] { onUpdateInfo(false); });
  addEventListener(NTF_USE_HORN_RESULT, &UserPropLayer::onHornResult);
  // The cards are built by the scheduler after the page has entered, not within onEnter.
  scheduleOnce("build", 0, [this] { onUpdateInfo(true); });
  schedule(&UserPropLayer::onUpdateTimeProp, 1.0f);
}

void UserPropLayer::onExit() {
  Node::onExit();
  // Without this an event or a tick could rebuild the page while it is off the scene. onEnter sets
  // all of it up again.
  removeAllEventListeners();
  unscheduleAll();
}

void UserPropLayer::onUpdateInfo(bool scrollToTop) {
  // Read before the cards go and the inner size changes, so that the old place can be restored at
  // the end.
  const Point offset = scrollView_->offset();
  scrollView_->content()->removeChildren();
  // Both lists hold pointers into the cards just removed, and createSprite fills them again below.
  // Cleared later, they would lose the new entries; not cleared, the next tick would write to
  // labels that are gone.
  timedCards_.clear();
  icons_.clear();

  std::vector<int> ids = FIXED_PROPS;
  for (const ZZPROPINFO& prop : models().getPropsModel()->getPropInfos())
    if (std::ranges::find(ids, prop.id) == ids.end()) ids.push_back(prop.id);
  const std::vector<PKMATCHTICKET> tickets = models().getTicketModel()->getTicketInfos();
  // Comes after the held props are added. Erased earlier, a held kick card would no longer be
  // found in the list and would be added again.
  if (!AppProtection::getInstance()->isShowVIP()) std::erase(ids, PropId::KickCard);

  std::vector<RefPtr<Node>> cards;
  for (const int id : ids) cards.push_back(createSprite(id));
  for (const PKMATCHTICKET& ticket : tickets) cards.push_back(createTicketSprite(ticket));

  Menu* menu = place(create<ScrollViewMenu>(scrollView_)).in(scrollView_->content());
  // The cards share one ground picture, so the first one's size serves for the whole grid.
  const Size card = cards.empty() ? Size{} : cards.front()->size();
  // Rounds up: 18 cards make (18 + 3) / 4 = 5 rows, 16 make 4. Five rows have four gaps, and the
  // max below keeps zero rows from counting a negative one.
  const int rows = static_cast<int>((cards.size() + COLUMNS - 1) / COLUMNS);
  const float height = TOP_MARGIN + rows * card.height + std::max(rows - 1, 0) * ROW_GAP + BOTTOM_MARGIN;
  // Rows that do not fill the view start at its top.
  const float top = std::max(height, scrollView_->height());
  // Centres a row of four cards and three gaps. With cards 220 wide it is 512.5 - 440 - 48 = 24.5,
  // and the same is left over on the right. The 2 and the 1.5 are half of four and of three, so
  // they must change together with COLUMNS.
  const float left = VIEW_WIDTH / 2 - 2 * card.width - 1.5f * COLUMN_GAP;
  for (std::size_t position = 0; position < cards.size(); ++position) {
    const int column = static_cast<int>(position % COLUMNS), row = static_cast<int>(position / COLUMNS);
    const Point corner{left + (card.width + COLUMN_GAP) * column,
                       std::floor(top - TOP_MARGIN - (card.height + ROW_GAP) * row)};
    Node* placed = place(cards[position]).anchor(Anchor::TopLeft).at(corner).in(menu);
    // createSprite stores the prop's id as the tag. Ticket cards are given none, and so get no
    // help mark.
    const int id = placed->tag();
    const bool paused = models().getPropsModel()->isPropForzen(id);
    if (id != NO_TAG && !config::getPorpDecTip(id).empty() && !paused) {
      // The mark is a child of the menu beside the card, not of the card's face, so it has a tap
      // of its own and stays clear of the button's pressed tint.
      place(LabelButton::createClickedGrayButton("common/btn_help_yellow.png", [this, id] { onPropHelpClick(id); }))
          .at(corner.x + card.width - 8, corner.y - 11)
          .in(menu);
    }
  }
  scrollView_->setInnerSize({VIEW_WIDTH, top});
  // Set after the inner size, which decides the range of offsets. The content is measured from its
  // bottom, so the lowest offset shows the first row.
  scrollView_->setOffset(scrollToTop ? scrollView_->minOffset() : offset);
}

// Besides returning the card it enters the icon, and for a timed prop the time label, in the lists
// that onPropHelpClick and onUpdateTimeProp read. It may therefore run only once for an id in each
// build.
RefPtr<Node> UserPropLayer::createSprite(int id) {
  const ZZPROPINFO held = models().getPropsModel()->getPropInfo(id);
  const PropInfoConfig row = config::getPropInfoConfig(id);
  auto face = sprite("usercenter/bg_prop_item_deep.png");
  const Size size = face->size();
  // Lets the button's pressed tint reach the texts and pictures on the face and not its ground
  // alone.
  face->setCascadesColor(true);
  place(label(config::getPropName(id), 24, INK)).at(size.width / 2, 67).in(face);
  PropIcon* icon =
      place(create<PropIcon>(id)).anchor(Anchor::Center).scale(0.8f).at(size.width / 2, size.height / 2 + 40).in(face);
  icons_.emplace_back(id, icon);
  if (!isTimed(id))
    place(label(fmt::format("剩余{}个", std::max(held.num, 0)), COUNT_FONT, INK)).at(size.width / 2, COUNT_Y).in(face);
  if (id == PropId::KickCard) {
    Node* badge = place(sprite("vip/icon_vip_has.png")).in(face);
    badge->setPosition({badge->width() / 2 - 10, size.height - 15});
  }
  place(label(actionWord(held, row), 26, ACTION_INK)).at(size.width / 2, 22).in(face);
  // A prop marked as paused but without time does not count as paused, so its card stays open to
  // taps and can offer more.
  const bool paused = held.frozen && held.time > 0;
  if (isTimed(id)) {
    const int left = models().getPropsModel()->getPropTimeLeft(id);
    Label* time = place(label(util::TimeUtil::SecondsConvertoStrtime(left), COUNT_FONT, INK))
                      .at(size.width / 2, COUNT_Y)
                      .in(face);
    // Remembers whether the card was built with time left, which onUpdateTimeProp compares with
    // the present state.
    timedCards_.push_back({id, left > 0, time});
    if (paused) place(create<ShieldNode>(size)).anchor(Anchor::BottomLeft).at(0, 0).z(5).in(face);
  }
  // The handler holds only the id and calls a static method, so it needs no pointer to the page.
  auto button = cardButton(face, [id] { OnUseProp(id); });
  button->setTag(id);
  // The shield only covers the card; this is what stops its taps.
  if (paused) button->setEnabled(false);
  return button;
}

RefPtr<Node> UserPropLayer::createTicketSprite(const PKMATCHTICKET& ticket) {
  auto face = sprite("usercenter/bg_prop_item_deep.png");
  const Size size = face->size();
  face->setCascadesColor(true);
  place(label("门票", 24, INK)).at(size.width / 2, 67).in(face);
  Node* holder = place(sprite("common/bg_small_load.png"))
                     .anchor(Anchor::Center)
                     .at(size.width / 2, size.height / 2 + 40)
                     .in(face);
  if (!ticket.iconeurl.empty()) {
    // The loader is given the same placeholder picture, so the card's own would stand behind it.
    holder->setVisible(false);
    Node* picture = place(group()).anchor(Anchor::Center).scale(0.8f).at(size.width / 2, size.height / 2 + 40).in(face);
    ImageLoader::getInstance()->loadImage(picture, ticket.iconeurl, {}, "common/bg_small_load.png");
  }
  place(label(fmt::format("剩余{}个", std::max(ticket.num, 0)), COUNT_FONT, INK)).at(size.width / 2, COUNT_Y).in(face);
  place(label("使用", 26, ACTION_INK)).at(size.width / 2, 22).in(face);
  return cardButton(face, [] { tip(TICKET_TIP); });
}

// The bubble hangs below the card's count or time left, so that it leaves them in sight.
void UserPropLayer::onPropHelpClick(int propId) {
  for (const auto& [shown, icon] : icons_) {
    if (shown != propId) continue;
    const engine::Node* face = icon->parent();
    // Takes the point at height 107 - 16 = 91 on the face, just below the count, over to the
    // icon's own coordinates, which differ because the icon is shifted and scaled to 0.8.
    icon->showTip(face ? icon->toLocal(face->toWorld({0, COUNT_Y - COUNT_FONT})).y : PropIcon::DEFAULT_TIP_TOP);
  }
}

void UserPropLayer::onUpdateTimeProp() {
  if (timedCards_.empty()) return;
  PropsModel* props = models().getPropsModel();
  for (const TimedCard& card : timedCards_) {
    // A prop that has gained or lost its time needs a different card. The return must follow at
    // once, as the rebuild clears the very list this loop walks through. That is also why the
    // check is a pass of its own, before any text is set.
    if ((props->getPropTimeLeft(card.id) > 0) != card.hadTime) return onUpdateInfo(false);
  }
  for (const TimedCard& card : timedCards_) {
    const int left = props->getPropTimeLeft(card.id);
    if (left > 0 && !props->isPropForzen(card.id)) card.timeLeft->setText(util::TimeUtil::SecondsConvertoStrtime(left));
  }
}

void UserPropLayer::OnUseProp(int id) {
  PropsModel* props = models().getPropsModel();
  const PropInfoConfig row = config::getPropInfoConfig(id);
  // With neither a piece nor time left there is nothing to use: a prop that can be bought is
  // offered for sale, another one explains itself. The cases below thus deal only with props that
  // are held.
  if (props->getPropNum(id) < 1 && props->getPropTimeLeft(id) <= 0) {
    if (row.obtainType == PropInfoConfig::Obtain::Bought)
      return dispatchEvent(NTF_SHOW_PROP_SHOW_DIALOG, PropOffer{.propId = id, .num = 1});
    return tip(row.useTip);
  }
  switch (id) {
    case PropId::Horn:
      return dispatchEvent(NTF_SHOW_NOTICE_DIALOG);
    case PropId::DoubleScore:
    case PropId::Amulet:
      return offerPause(id);
    case PropId::ScoreEraser:
    case PropId::EscapeEraser:
    case PropId::RecordEraser:
      return dispatchEvent(VIEW_USE_PROP_DIALOG, id);
    case PropId::ResignCard:
      return dispatchEvent(EVT_GET_SIGNINFO);
    case PropId::Chest:
    case PropId::VipChest:
      return openChest(id);
    case PropId::ExchangeCoupon:
      return dispatchEvent(EVT_GET_EXCHANG_FEE_INFO, 0);
    default:
      // A held prop without a case of its own has no action on this page, so its tap just shows
      // how it is used.
      return tip(row.useTip);
  }
}

void UserPropLayer::onHornResult(int result) {
  // Indexed by the result: 4, for example, gives "您已被禁言". The empty first place stands for
  // success, which returns before the table is read, and results outside 1 to 5 show nothing.
  static constexpr const char* SAID[] = {nullptr,        "喇叭数量不足", "账号被冻结 喇叭不可用",
                                         "游戏局数过少", "您已被禁言",   "发送过于频繁，请稍后再试"};
  if (result == 0) return onUpdateInfo(false);
  if (result > 0 && result < static_cast<int>(std::size(SAID))) toast(SAID[result]);
}

ShieldNode::ShieldNode(Size size) : Node(size) {
  // Stretched to the size passed in, so the cover fits whatever card it is laid on.
  place(nineSlice("usercenter/bg_prop_item_gray.png", size)).anchor(Anchor::BottomLeft).at(0, 0).in(this);
  place(sprite("vip/icon_privilege_pause_clock.png")).at(size.width / 2, 166).in(this);
  for (const auto& [text, y] : {std::pair{"暂停中...", 74.f}, std::pair{"游戏发牌恢复计时", 38.f}})
    place(styledLabel(text, "txt/fnt_yellow_2.fnt")).scale(0.78f).at(size.width / 2, y).in(this);
}
