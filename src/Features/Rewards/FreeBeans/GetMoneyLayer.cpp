#include "Features/Rewards/FreeBeans/GetMoneyLayer.h"

#include <fmt/format.h>

#include <optional>

#include "Core/Bridge/SysUtil.h"
#include "Core/View/EffectUtil.h"
#include "Core/View/WindowUtil.h"
#include "Features/Rewards/FreeBeans/FreeMoneyController.h"
#include "Models/AppModel.h"
#include "Models/AppProtection.h"
#include "Models/RemoteModel.h"
#include "Models/Rewards/FreeMoneyModel.h"
#include "Models/Rewards/SignModel.h"
#include "Models/Rewards/TaskModel.h"
#include "Platform/Engine/Views.h"
#include "Platform/Engine/Widgets/ScrollView.h"
#include "Records/Edition.h"
#include "Records/Events/WidgetEvents.h"
#include "UI/Buttons/LabelButton.h"
#include "UI/Lists/ScrollViewMenu.h"

using namespace engine;

namespace {

constexpr Color INK{0, 255, 216}, REWARD_INK{227, 112, 57};
constexpr int PER_ROW = 4;
constexpr float ROW_HEIGHT = 203, ROW_GAP = 12, ONE_ROW = 420, COLUMN_STEP = 210, ROW_STEP = 215;
constexpr Size LIST{860, 523}, HIGHLIGHT{189, 210};
constexpr float LIST_WIDTH = 821;
/// How far the cards stand below the top of the list: room for a card's ground, which reaches 4 above it, and for
/// the beat of a highlighted card, which swells by a tenth.
constexpr float TOP_MARGIN = 15;

/// What a press of a card of each type does, and whether it closes the centre.
struct CardAction {
  int action;
  bool closes;
};
std::optional<CardAction> actionOf(int type) {
  using namespace GetMoneyType;
  switch (type) {
    case UpgradeGuest:
      return CardAction{0, true};
    case EnterCode:
      return CardAction{1, true};
    case SignIn:
      return CardAction{2, true};
    case Share:
      return CardAction{3, false};
    case Tasks:
      return CardAction{7, true};
    case 6:
      return CardAction{9, true};
    case ShareCode:
      return CardAction{4, true};
    case Review:
      return CardAction{5, true};
    case FollowAccount:
      return CardAction{8, true};
    case BindPhone:
      return CardAction{10, true};
    default:
      return std::nullopt;
  }
}

/// Whether the card calls for the player: a share, a sign-in or a task reward still waiting.
bool highlighted(int type) {
  switch (type) {
    case GetMoneyType::Share:
      return freebeans::isShowFreeMoneyButtonDot();
    case GetMoneyType::SignIn:
      return !models().getSignModel()->getSigned();
    case GetMoneyType::Tasks: {
      const TaskModel* tasks = models().getTaskModel();
      return TaskModel::hasGetRewardTask(tasks->getTaskList()) || TaskModel::hasGetRewardTask(tasks->getVIPTaskList());
    }
    default:
      return false;
  }
}

ZZGETMONEYINFO entry(int id, int type, std::string icon, std::string title, std::string desc, std::string button) {
  return {.icon = std::move(icon),
          .title = std::move(title),
          .desc = std::move(desc),
          .colour = INK,
          .button = std::move(button),
          .type = type,
          .id = id};
}

}  // namespace

const std::vector<ZZGETMONEYINFO>& getMoneyTable() {
  using namespace GetMoneyType;
  static const std::vector<ZZGETMONEYINFO> table{
      entry(1001, UpgradeGuest, "icon/getmoney/icon_getmoney_update.png", "升级账号", "游客账号升级为正式账号",
            "升级账号"),
      entry(1002, BindPhone, "icon/getmoney/icon_getmoney_bind.png", "绑定手机", "绑定手机号即得", "绑定手机"),
      entry(1003, EnterCode, "icon/getmoney/icon_getmoney_verify.png", "输口令领红包", "输入红包口令", "输入口令"),
      entry(1004, SignIn, "icon/getmoney/icon_getmoney_sign.png", "签到领豆", "今日还没有签到，快去吧", "签 到"),
      entry(1005, Share, "icon/getmoney/icon_getmoney_share.png", "分享有礼", "每日首次分享", "分 享"),
      entry(1007, Tasks, "icon/getmoney/icon_getmoney_game.png", "任务福利", "任务好礼送不停，多玩多得", "去做任务"),
      entry(1010, ShareCode, "icon/getmoney/icon_getmoney_recommend.png", "分享红包领豆", "分享红包口令给好友",
            "分享红包"),
      entry(1011, Review, "icon/getmoney/icon_getmoney_comment.png", "好评有礼", "五星好评星柚升级", "评 论"),
      entry(1012, FollowAccount, "icon/getmoney/icon_getmoney_attention.png", "关注微信公众号",
            fmt::format("关注微信【{}】", WX_PUBLIC_NAME), "复制公众号"),
  };
  return table;
}

std::vector<ZZGETMONEYINFO> shownGetMoneyEntries() {
  using namespace GetMoneyType;
  const FreeMoneyModel* freeMoney = models().getFreeMoneyModel();
  const AppProtection* protection = AppProtection::getInstance();
  std::vector<ZZGETMONEYINFO> shown;
  for (ZZGETMONEYINFO row : getMoneyTable()) {
    if (!freeMoney->isHasFreeMoneyItem(row.id)) continue;
    const ZZGETMONETITENINFO item = freeMoney->getFreeMoneyDataById(row.id);
    const std::string money = fmt::format("{}豆", static_cast<std::uint64_t>(item.money));
    const bool open = item.status == ZZGETMONETITENINFO::NotTaken;
    bool show = true;
    switch (row.type) {
      case UpgradeGuest:
        show = models().getRemoteModel()->isGuest() && protection->isShowZemloAccount();
        row.reward = money;
        break;
      case EnterCode:
        show = protection->isShowInvite() && open;
        row.reward = money;
        break;
      case Share:
        show = protection->isShowShare();
        if (open) row.reward = money;
        break;
      case ShareCode:
        show = protection->isShowInvite();
        row.reward = money;
        break;
      case Review:
        show = protection->isShowComment() && open && CSysUtil::isAppInstalled(CHANNEL_MARKET_PACKAGE);
        row.reward = money;
        break;
      case FollowAccount:
        show = protection->isShowWeChatAttention();
        if (item.money != 0) row.reward = money;
        break;
      case BindPhone:
        show = freeMoney->getShowBind() && protection->isShowAccountSecurity();
        row.reward = money;
        break;
      default:
        break;
    }
    if (show) shown.push_back(std::move(row));
  }
  return shown;
}

GetMoneySprite::GetMoneySprite(ZZGETMONEYINFO entry, Size size) : entry_(std::move(entry)) {
  setSize(size);
  icon_ = place(sprite(entry_.icon)).at(size.width / 2, size.height / 2 - 6).in(this);
  title_ = place(styledLabel(entry_.title, "txt/fnt_white_9.fnt")).at(size.width / 2, size.height - 23).in(this);
  reward_ = place(label(entry_.reward, 26, REWARD_INK)).at(size.width / 2, 19).in(this);
}

GetMoneyViewCell::GetMoneyViewCell(const ZZGETMONEYINFO& entry, Size size) {
  setSize(size);
  setCascades(true);
  const Point middle = size.center() + Point{0, 4};
  place(nineSlice("bg/bg_get_money_item.png", size)).at(middle).in(this);
  place(create<GetMoneySprite>(entry, size)).anchor({0.5f, 0.5f}).at(middle).cascading().in(this);
}

GetMoneyLayer::GetMoneyLayer() {
  listenToBack([] {
    dispatchEvent(VIEW_CLICK_BUTTON, {NAME, 0});
    return true;
  });
  background_ = place(sprite("bg/bg_get_money.png")).at(device().center).scale(fitScale()).in(this);
  const Size size = background_->size();
  place(LabelButton::createClickedGrayButton("button/btn_get_money_close.png",
                                             [] {
                                               dispatchEvent(VIEW_CLICK_BUTTON, {NAME, 0});
                                             }))
      .at(size.width + 32, size.height - 114)
      .z(51)
      .inMenuOf(background_);
  list_ = place(create<ScrollView>(LIST)).at(31, 33).in(background_);
  place(sprite("icon/getmoney/icon_decorate_left.png")).at(10, 51).in(background_);
  place(sprite("icon/getmoney/icon_decorate_right.png")).at(size.width - 36, 38).in(background_);
  updateData();
}

void GetMoneyLayer::initData() { entries_ = shownGetMoneyEntries(); }

void GetMoneyLayer::updateData() {
  initData();
  list_->content()->removeChildren();
  cards_.clear();
  const auto rows = static_cast<float>((entries_.size() + PER_ROW - 1) / PER_ROW);
  const float height = rows <= 1 ? ONE_ROW : rows * ROW_HEIGHT + (rows - 1) * ROW_GAP;
  auto* buttons = place(create<ScrollViewMenu>(list_)).in(list_->content());
  for (std::size_t i = 0; i < entries_.size(); ++i) addCard(i, height, buttons);
  list_->setInnerSize({LIST_WIDTH, height});
  list_->setBounces(false);
  list_->jumpToTop();
}

void GetMoneyLayer::addCard(std::size_t index, float contentHeight, Node* menu) {
  const ZZGETMONEYINFO& card = entries_[index];
  const Point at{static_cast<float>(index % PER_ROW) * COLUMN_STEP + 114,
                 contentHeight - TOP_MARGIN - 101.5f - static_cast<float>(index / PER_ROW) * ROW_STEP};
  const std::optional<CardAction> action = actionOf(card.type);
  auto* button = place(LabelButton::createClickedGrayButtonByNode(create<GetMoneyViewCell>(card, CARD),
                                                                  [action] {
                                                                    if (!action) return;
                                                                    ButtonClick click{.name = GetMoneySprite::NAME,
                                                                                      .type = action->action};
                                                                    click.isremove = action->closes;
                                                                    dispatchEvent(VIEW_CLICK_BUTTON, click);
                                                                  }))
                     .at(at)
                     .in(menu);
  if (highlighted(card.type)) {
    place(nineSlice("bg/bg_green_circle.png", HIGHLIGHT)).at(at).z(-1).in(list_->content());
    button->run(act::forever(act::sequence(act::scaleTo(1, 1.1f), act::scaleTo(1, 1))));
  }
  cards_.push_back(button);
}

void GetMoneyLayer::onEnter() {
  ModalLayer::onEnter();
  setOpacity(0);
  EffectUtil::doFadeInAndMoveAction(this, 0.3f, 147, 0);
  EffectUtil::setEnableRecursiveCascading(background_, true);
  EffectUtil::doFadeInAndScaleTo(background_, 0.3f, 255, 1.05f * fitScale(), fitScale());
}

void GetMoneyLayer::onExit() {
  removeAllEventListeners();
  ModalLayer::onExit();
}

bool GetMoneyLayer::onTouchBegan(const Touch& touch) {
  touchedOutside_ = !background_->covers(touch.location);
  return true;
}

void GetMoneyLayer::onTouchEnded(const Touch& touch) {
  if (touchedOutside_ && !background_->covers(touch.location)) dispatchEvent(VIEW_CLICK_BUTTON, {NAME, 0});
  touchedOutside_ = false;
}
