/*
 * Describes props, coins, memberships and privileges in one table and looks them up by id. Two
 * helpers build the rows that follow a pattern, and the rest are written out. `getPropInfoConfig`
 * does the search, and the small getters each take one field from its result. The texts for timed
 * props and for purchases kept to members stand apart, in functions of their own.
 */
#include "Models/Config/PropTable.h"

#include <algorithm>

namespace config {
namespace {

using enum PropInfoConfig::Obtain;

// The thrown props share all their texts and differ only in id, picture and name, so a change of
// wording here reaches all six.
PropInfoConfig thrownProp(int id, const char* icon, const char* name) {
  return {id,
          icon,
          name,
          "游戏中使用得魅力值",
          Bought,
          "互动表情只能在对局时使用哦！",
          "对局内可以点击玩家头像使用互动表情"};
}

PropInfoConfig privilege(int id, const std::string& icon, const char* name, const char* desc) {
  // Builds both pictures from one stem: "icon_privilege_kick" gives "vip/icon_privilege_kick.png"
  // and the same with "_gray.png". A privilege with an empty stem gets empty names, not a path to
  // a file without a name.
  auto picture = [&](const char* ending) { return icon.empty() ? "" : "vip/" + icon + ending; };
  return {id, picture(".png"), name, desc, Elsewhere, "", "", picture("_gray.png")};
}

// Fields go by position, and a row that stops early leaves the remaining ones at their defaults;
// several beans and coins rows give just an id and a picture.
const std::vector<PropInfoConfig>& props() {
  // Built once, on the first call, and constant from then on, so references to its rows stay good
  // until the program ends. Order matters where an id occurs twice, because the search stops at
  // the first: for `MonthVip` that is the month row, not the half-year one.
  static const std::vector<PropInfoConfig> table = {
      {PropId::ResignCard, "props/icon_prop_resign.png", "补签卡", "清除签到漏签记录", Bought},
      {PropId::ScoreEraser, "props/icon_prop_eraser_score.png", "负分清零擦", "清除游戏负分记录", Bought},
      {PropId::EscapeEraser, "props/icon_prop_eraser_escape.png", "逃跑清零擦", "清除游戏逃跑记录", Bought},
      {PropId::Horn, "props/icon_prop_horn.png", "喇叭", "发送游戏全服消息", Bought},
      {PropId::RecordEraser, "props/icon_prop_eraser_record.png", "战绩清零擦", "清除全部游戏记录", Bought},
      {PropId::KickCard, "props/icon_prop_kick.png", "踢人卡", "牌局开始前踢走玩家", Bought, "请在游戏准备阶段使用",
       "每踢人一次消耗一张踢人卡"},
      {PropId::ExchangeCoupon, "props/icon_fee.png", "兑换券", "用于兑换", Elsewhere, "兑换劵可在礼包场获取到哦"},
      {PropId::Chest, "props/icon_prop_chest_1.png", "普通礼包", "开启可领取奖励", Elsewhere,
       "礼包可在礼包场对局获取哦"},
      {PropId::VipChest, "props/icon_prop_chest_2.png", "新手礼包", "开启可领取奖励", Elsewhere,
       "新手礼包奖励可在任务中领取哦"},
      {PropId::DoubleScore, "props/icon_double.png", "双倍积分卡", "游戏胜利时积分加倍", Bought,
       "道具时间生效中，快快去玩游戏吧。", "获得立即生效，每张作用时长2小时"},
      {PropId::Amulet, "props/icon_amulet.png", "护身符", "游戏失败时不扣积分", Bought,
       "道具时间生效中，快快去玩游戏吧。", "获得立即生效，每张作用时长2小时"},
      thrownProp(PropId::Kiss, "props/icon_prop_kiss.png", "飞吻"),
      thrownProp(PropId::Brick, "props/icon_prop_brick.png", "板砖"),
      thrownProp(PropId::Bomb, "props/icon_prop_bomb.png", "炸弹"),
      thrownProp(PropId::Slipper, "props/icon_prop_slipper.png", "拖鞋"),
      thrownProp(PropId::Rose, "props/icon_prop_rose.png", "鲜花"),
      thrownProp(PropId::Chicken, "props/icon_prop_chicken.png", "捉鸡"),
      {PropId::BeanTicket, "props/icon_prop_money_ticket.png", "豆票", "用于猜手牌小游戏", Bought,
       "豆票只能在对局时使用哦！"},

      {PropId::Beans, "props/icon_money_1.png", "游戏豆"},
      {801, "props/icon_money_1.png", "游戏豆"},
      {802, "props/icon_money_2.png"},
      {803, "props/icon_money_3.png"},
      {804, "props/icon_money_4.png", "游戏豆"},
      {805, "props/icon_money_5.png"},
      {806, "props/icon_money_6.png"},
      {807, "props/icon_money_7.png"},
      {808, "props/icon_money_8.png"},
      {809, "props/icon_money_9.png"},
      // The coins themselves, as the wheel's prizes and the mails' attachments name them.
      {PropId::Coins, "props/icon_coin_1.png", "星柚币"},
      {901, "props/icon_coin_1.png"},
      {908, "props/icon_coin_8.png"},
      {902, "props/icon_coin_2.png"},
      {903, "props/icon_coin_3.png"},
      {904, "props/icon_coin_4.png"},
      {905, "props/icon_coin_5.png"},
      {906, "props/icon_coin_6.png"},
      {907, "props/icon_coin_7.png"},

      {PropId::YearVip, "props/icon_prop_vip_year.png", "年会员"},
      {PropId::MonthVip, "props/icon_prop_vip_month.png", "月会员"},
      {PropId::MonthVip, "props/icon_prop_vip_halfyear.png", "半年会员"},
      {PropId::TrialVip, "props/icon_prop_vip_week.png", "体验会员"},

      privilege(PrivilegeId::MoreRelief, "icon_privilege_broke", "救济金多领", "救济金最多+10000豆"),
      privilege(PrivilegeId::MoreBeansPerPurchase, "icon_privilege_recharge", "充豆多送", "每次购买豆最多+50%"),
      privilege(PrivilegeId::MoreBeansPerSignIn, "icon_privilege_sign", "签到多送", "每日签到最多+6000豆"),
      privilege(PrivilegeId::GiftBag, "icon_privilege_giftbag", "会员大礼包", "每周会员日领取海量游戏豆和表情"),
      privilege(PrivilegeId::PauseTimers, "icon_privilege_pause_clock", "暂停计时",
                "双倍卡，护身符的好伴侣，分秒时间不浪费"),
      privilege(PrivilegeId::Kick, "icon_privilege_kick", "踢人", "踢走烦心人，寻找好对家"),
      privilege(PrivilegeId::AnyRoom, "", "无场次限制", "无入场限制，想去哪玩就去哪玩"),
      privilege(PrivilegeId::Expressions, "icon_privilege_expression", "专属会员表情", "高端大气酷炫表情"),
      privilege(PrivilegeId::RoomFeeDiscount, "icon_privilege_free", "房费优惠", "会员日房费免费，周末最多享5折优惠"),
      privilege(PrivilegeId::MoreReplays, "icon_privilege_video", "更多牌局录像", "保留并可以查看最多35局对局记录"),
      privilege(PrivilegeId::ColouredNick, "icon_privilege_redname", "至尊红名", "游戏中红色显示您的大名"),
      privilege(PrivilegeId::Nameplate, "icon_privilege_nameplate", "身份铭牌", "游戏中红色显示您的大名"),
      privilege(PrivilegeId::CustomAvatar, "icon_privilege_upload", "自定义头像", "想美就美想帅就帅"),
      privilege(PrivilegeId::MemberTasks, "icon_more_bag", "专属任务", "简单有趣，奖励丰厚的会员任务"),
      privilege(PrivilegeId::DoubleTaskRewards, "icon_vip_task_double", "双倍任务奖励", "普通每日任务奖励翻倍"),
      privilege(PrivilegeId::VoidSuitMarks, "icon_card_flag", "自动绝门标记", "自动标记其他玩家花色绝门"),
      privilege(PrivilegeId::QuickTableChange, "", "换桌无间隔", "快速换桌无时间间隔，快速找到好对家"),
      privilege(PrivilegeId::QuickChat, "", "聊天无间隔", "牌局内聊天无时间间隔，想说多少说多少"),
      privilege(PrivilegeId::SuperExpression, "icon_vip_supper_expression", "超级表情", "超级大表情砸人更爽"),
  };
  return table;
}

}  // namespace

const PropInfoConfig& getPropInfoConfig(int id) {
  // Static as well, because the function returns a reference and this row must outlive the call.
  // Its id matches no row of the table, so a caller can tell an unknown prop by comparing the id
  // it gets with the one it asked for.
  static const PropInfoConfig unknown{
      -65535, "props/icon_prop_unkown.png", "神秘道具", "当前版本无法使用", Elsewhere, "当前版本无法使用"};
  // A plain walk from the front, as the table is grouped by kind and not sorted by id.
  auto row = std::ranges::find(props(), id, &PropInfoConfig::id);
  return row == props().end() ? unknown : *row;
}

std::string getPropName(int id) { return getPropInfoConfig(id).name; }

std::string getPropIconFile(int id) { return getPropInfoConfig(id).icon; }

std::string getPorpDecTip(int id) { return getPropInfoConfig(id).descTip; }

// Only the two cards that start to run as soon as they are obtained have such a notice. For any
// other id the result is a default object, so callers have to be ready for empty texts.
TimePropInfoConfig getTimePropInfoConfig(int id) {
  if (id == PropId::DoubleScore)
    return {id, "双倍开始倒计时啦", "土豪，你刚刚入手了1张双倍积分卡，已经开始计时了，快去游戏里赚分吧。", "去玩牌"};
  if (id == PropId::Amulet)
    return {id, "护身符开始倒计时啦", "土豪，你刚刚入手了1个护身符，已经开始计时了，快去玩游戏吧。", "去玩牌"};
  return {};
}

std::vector<VIPPropConfig> getVIPPropConfig() {
  // The first text is for a player who is not a member, the second for one whose membership has
  // run out. Swapping them would still compile, since both are plain strings.
  return {{PropId::KickCard, "很抱歉您不是会员无法购买，开通会员享受踢人特权。",
           "很抱歉您的会员已过期，无法购买，重新开通会员享受踢人特权。"}};
}

}  // namespace config
