/*
 * Turns horns into lines of coloured text, nameplates and links, and keeps the latest ones.
 * getHornRichText() picks the layout by horn type; the fuller layouts have helper functions, which
 * build a Line piece by piece, some of them reading structured content through messageOf(). The
 * user shown is the first in vipInfos, whose VIP data goes into the nick colour and the nameplate.
 * updateHornTime() and isHornEnabled() keep a pause between horns.
 */
#include "Models/Social/HornModel.h"

#include <fmt/format.h>

#include "Models/AppModel.h"
#include "Models/Config/Decorations.h"
#include "Models/Config/Money.h"
#include "Models/SideGames/GuessCardsModel.h"
#include "Models/Store/VIPModel.h"
#include "Net/Socket/Protocol/pelmarProtocol.pb.h"
#include "Platform/Engine/Base/Clock.h"

using engine::Color;

namespace {

constexpr std::size_t HORNS_KEPT = 30;
constexpr int PAUSE_SECONDS = 4;
constexpr Color GOLD{255, 222, 0};

/// A line of rich text about the first user of a horn, written piece by piece.
class Line {
 public:
  // Without users, an empty record takes the place of the first one, so the builder methods work
  // on a horn that names nobody.
  explicit Line(const ZZHORNINFO& horn) : user_(horn.vipInfos.empty() ? ZZCOMMONVIPINFO{} : horn.vipInfos.front()) {}

  const ZZCOMMONVIPINFO& user() const { return user_; }
  Color nickColor() const { return HornModel::getNickColor(user_); }
  // Being implicit, this lets getHornRichText() return a Line or a chain of calls directly; the
  // segments are copied.
  operator std::vector<ZZRICHTEXT>() const { return segments_; }

  Line& add(ZZRICHTEXT segment) {
    segments_.push_back(std::move(segment));
    return *this;
  }
  Line& gold(std::string text) { return add({GOLD, std::move(text)}); }
  Line& white(std::string text) { return add({Color::White, std::move(text)}); }
  Line& touchableNick(std::string text) {
    return add({.color = nickColor(), .text = std::move(text), .isNick = true, .userId = user_.userId});
  }
  Line& nameplate(Color color = Color::White) {
    bool granted = VIPModel::privilegeValid(PrivilegeId::Nameplate, user_.vipexp);
    return add({.color = color,
                .type = ZZRICHTEXT::Kind::Image,
                .image = config::getVIPNameplate(user_.viptype, user_.viplevel, user_.yearflag, granted)});
  }
  Line& introduce(std::string greeting = " 恭喜 ") {
    return gold(std::move(greeting)).add({nickColor(), user_.nick}).nameplate();
  }
  Line& link(ENUM_PLAYER_HORN_TYPE kind, std::string content) {
    return add({.type = ZZRICHTEXT::Kind::Link, .addInfo = {kind, std::move(content)}});
  }

 private:
  ZZCOMMONVIPINFO user_;
  std::vector<ZZRICHTEXT> segments_;
};

template <class Message>
Message messageOf(const ZZHORNINFO& horn) {
  Message message;
  // A failed parse may leave some fields filled, so the message is cleared and the caller sees
  // default values. Partial parsing also accepts a message that lacks required fields.
  if (!message.ParsePartialFromString(horn.content)) message.Clear();
  return message;
}

Line playerMessage(const ZZHORNINFO& horn) {
  Line line(horn);
  line.touchableNick(" " + line.user().nick).nameplate(line.nickColor()).add({line.nickColor(), "："});
  return line.link(horn.playerHornType, horn.playerHornContent)
      .add({.text = horn.content, .userId = line.user().userId});
}

Line guessWin(const ZZHORNINFO& horn) {
  auto win = messageOf<GuessCardsHorn>(horn);
  // The name comes from the kinds now on offer to this player; a type that isn't among them has
  // none, and the line then speaks of the reward in general.
  std::string pattern = models().getGuessCardsModel()->getNameByGuessType(win.item().type());
  // Held by value, because introduce() returns a reference to the temporary Line, which is gone at
  // the end of this statement.
  Line line = Line(horn).introduce();
  if (pattern.empty()) {
    line.white(" 猜中猜手牌奖励");
  } else {
    line.white(" 猜中 ").gold(pattern);
  }
  // A num of 10,000 with a mul of 5 goes in as 50,000; the product is taken in 64 bits so that it
  // can't overflow an int.
  return line.white(" 获得 ").white("游戏豆×" + config::getCalculateMoney(std::int64_t{win.num()} * win.item().mul()));
}

Line chestOpened(const ZZHORNINFO& horn) {
  Line line = Line(horn).introduce().gold(" 获取礼包得").gold(horn.content);
  int type = line.user().viptype;
  if (type == VipType::Year || type == VipType::Month) line.add({config::getVIPNickColor(type, false), " (会员双倍)"});
  return line;
}

Line matchPlacing(const ZZHORNINFO& horn) {
  auto placing = messageOf<MatchHorn>(horn);
  Line line = Line(horn).introduce().gold(" 在 ").white(placing.match_name());
  return line.gold(" 中获得第 ").white(std::to_string(placing.rank())).gold(" 名奖励 ").white(placing.reward());
}

Line scoreLevel(const ZZHORNINFO& horn) {
  Line line(horn);
  line.gold(" 恭喜 ").touchableNick(line.user().nick).nameplate();
  return line.gold(fmt::format(" 积分等级达到{}级，牌技超群，大放异彩，打的一手好牌，一代牌神正在崛起！",
                               messageOf<ScoreUpgradeHorn>(horn).level()));
}

}  // namespace

void HornModel::reset() {
  // hornTime_ is left as it is, so a pause under way goes on after a reset.
  cachedHorn_.clear();
  barrageHornInfo_.clear();
}

void HornModel::add(const ZZHORNINFO& horn) {
  cachedHorn_.push_back(horn);
  if (cachedHorn_.size() > HORNS_KEPT) cachedHorn_.erase(cachedHorn_.begin());
}

std::vector<ZZRICHTEXT> HornModel::getHornRichText(const ZZHORNINFO& horn) {
  using enum ENUM_HORN_TYPE;
  using Link = ENUM_PLAYER_HORN_TYPE;
  Line line(horn);
  // Player, guess, match and score horns are about their user and come out empty without one; the
  // other cases below are worded even then.
  bool named = !horn.vipInfos.empty();
  switch (horn.type) {
    case Player:
      return named ? playerMessage(horn) : line;
    case GuessCardsWin:
      return named ? guessWin(horn) : line;
    case MatchPlacing:
      return named ? matchPlacing(horn) : line;
    case ScoreLevel:
      return named ? scoreLevel(horn) : line;
    case Chest:
      return chestOpened(horn);
    case System:
    case SystemNotice:
      return line.gold(" " + horn.content);
    case LocalNotice:
      return line.white(" " + horn.content);
    case BetWin:
      return line.introduce().gold(" " + horn.content);
    case MatchRemind:
      // The link kind comes from the horn here, while the two side-game cases below set it
      // themselves.
      return line.gold(horn.content)
          .gold("，已经开始啦！")
          .link(horn.playerHornType, horn.playerHornContent)
          .gold("丰厚奖励等你来赢！");
    case SideGameWin:
      return line.introduce()
          .gold(" " + horn.content)
          .gold(" 运气真好，我也要")
          .link(Link::SideGameWin, horn.playerHornContent);
    case SideGameRedBag:
      return line.introduce(" 土豪玩家 ").gold(" " + horn.content).link(Link::SideGameRedBag, horn.playerHornContent);
    default:
      // A type without a case gives no segments at all.
      return {};
  }
}

Color HornModel::getNickColor(const ZZCOMMONVIPINFO& user) {
  return config::getVIPNickColor(user.viptype, VIPModel::privilegeValid(PrivilegeId::ColouredNick, user.vipexp));
}

void HornModel::updateHornTime() { hornTime_ = engine::clock().seconds(); }

// Exactly 4 seconds is still too soon; the horn opens again from the fifth.
bool HornModel::isHornEnabled() const { return engine::clock().seconds() - hornTime_ > PAUSE_SECONDS; }
