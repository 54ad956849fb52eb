/*
 * Turns the body of a horn into the record that the notice bars show. readHorn passes the type and
 * the body to readByType, which parses the body as the message belonging to that type and hands it
 * to a read overload, or fills in a system horn directly. The overloads build the record from a
 * few shared helpers for the sender, the button and side games. An empty result means that the
 * horn is dropped, and it passes straight up to the caller. Nothing is kept between calls; the
 * feature switches are asked anew for each horn.
 */
#include "Net/Socket/Channels/HornReading.h"

#include "Core/Util/CharsetUtil.h"
#include "Models/AppProtection.h"
#include "Models/Config/Money.h"
#include "Models/Config/PropTable.h"
#include "Models/SideGames/AttachedGameModel.h"
#include "Net/Socket/Channels/Reading.h"
#include "Records/PropIds.h"

namespace {

using Horn = std::optional<ZZHORNINFO>;

// The one match type that isShownMatch ties to a switch; the others are shown regardless.
constexpr int REAL_PRIZE_MATCH = 1;

/// A body that cannot be read leaves the message's fields at their defaults.
template <class Message>
Message parsed(const std::string& body) {
  // A broken body can therefore still give a horn, though one with empty text, and the overloads
  // need no failure path of their own.
  return nested<Message>(body).value_or(Message());
}

// Callers whose message carries no user id pass 0, and userOrNobody settles what that becomes.
ZZHORNINFO about(std::int64_t userId, const std::string& nick, const CommonVipInfo& vip, std::string content) {
  return {
      .vipInfos = {{userOrNobody(userId), nick, vip.viptype(), vip.viplevel(), vip.yearflag(), listOf(vip.vipexp())}},
      .content = std::move(content)};
}

// For messages that carry a button of their own. The button type set here is also what readHorn
// checks for private invitations.
template <class Message>
ZZHORNINFO withButtonOf(const Message& message, ZZHORNINFO horn) {
  horn.playerHornType = ENUM_PLAYER_HORN_TYPE(message.player_horn_type());
  horn.playerHornContent = message.player_horn_content();
  return horn;
}

bool isShownMatch(int type) { return type != REAL_PRIZE_MATCH || AppProtection::getInstance()->isShowRealMatch(); }

/// "在<game>中<deed>", with a button that leads to the game.
template <class Message>
Horn aboutSideGame(const Message& message, const std::string& deed) {
  // The name comes from the side game's own record. An empty name means there is no game to
  // mention or lead to, so the horn is dropped, just as when side games are switched off.
  const std::string game = models().getAttachedGameModel()->getAttachedGameInfo(message.game_type()).name;
  if (!AppProtection::getInstance()->isShowAttached() || game.empty()) return std::nullopt;
  ZZHORNINFO horn = about(0, message.nick(), message.vipinfo(), fmt::format("在{}中{}", game, deed));
  // The button's target is the game type as decimal text: type 12 becomes "12".
  horn.playerHornContent = std::to_string(message.game_type());
  return horn;
}

// Text written by a player may hold bytes that are not valid UTF-8. Such text is replaced as a
// whole by "***", and the horn still appears with its sender and button.
Horn read(const PlayerHorn& message) {
  const bool readable = CharsetUtil::isValidUTF8String(message.content());
  return withButtonOf(message, about(message.user_id(), message.from_user_nick(), message.vipinfo(),
                                     readable ? message.content() : "***"));
}

Horn read(const BetAnnounce& message) {
  if (!AppProtection::getInstance()->IsShowBet()) return std::nullopt;
  return about(0, message.nick(), message.vipinfo(),
               fmt::format("啪得 {}×{}", config::getPropName(message.award_id()), message.award_num()));
}

Horn read(const ChestHorn& message) {
  std::string awards;
  // Each award brings its own leading space, so two awards read " A×2 B×1", and an empty list
  // gives empty text.
  for (const AwardListItem& award : message.award_list())
    awards += fmt::format(" {}×{}", config::getPropName(award.prop_id()), award.prop_num());
  return about(message.user_id(), message.nick(), message.vipinfo(), awards);
}

// A reminder has no sender, so vipInfos is left unset and only the match name and the button are
// filled in.
Horn read(const MatchRemindHorn& message) {
  if (!isShownMatch(message.type())) return std::nullopt;
  return withButtonOf(message, {.content = message.match_name()});
}

// Beans read as an amount followed by the name, like money; any other prize reads as the name, a
// times sign and the amount.
Horn read(const SmallGameAnnounce& message) {
  const std::string prop = config::getPropName(message.award_id()),
                    amount = config::getCalculateMoney(message.award_num());
  return aboutSideGame(message, "获得 " + (message.award_id() == PropId::Beans ? amount + prop : prop + "×" + amount));
}

Horn read(const SmallGameUnitRedBagHorn& message) {
  return aboutSideGame(message,
                       fmt::format("撒下了{}红包，快去抢红包吧！", config::getCalculateMoney(message.red_money())));
}

// The notice bars build the text of the next three themselves, so these keep the body as their content.

Horn read(const GuessCardsHorn& message, const std::string& body) {
  return about(0, message.nick(), message.vip(), body);
}

Horn read(const MatchHorn& message, const std::string& body) {
  if (!isShownMatch(message.type())) return std::nullopt;
  return about(message.user_id(), message.nick(), message.vipinfo(), body);
}

Horn read(const ScoreUpgradeHorn& message, const std::string& body) {
  return about(message.user_id(), message.nick(), message.vip(), body);
}

// The calls that also pass the body on are those whose text is built later by the notice bars.
// Types not listed here give nothing.
Horn readByType(ENUM_HORN_TYPE type, const std::string& body) {
  using enum ENUM_HORN_TYPE;
  switch (type) {
    case Player:
      return read(parsed<PlayerHorn>(body));
    case System:
    case SystemNotice:
      return ZZHORNINFO{.content = parsed<SystemHorn>(body).content()};
    case BetWin:
      return read(parsed<BetAnnounce>(body));
    case GuessCardsWin:
      return read(parsed<GuessCardsHorn>(body), body);
    case Chest:
      return read(parsed<ChestHorn>(body));
    case MatchRemind:
      return read(parsed<MatchRemindHorn>(body));
    case MatchPlacing:
      return read(parsed<MatchHorn>(body), body);
    case SideGameWin:
      return read(parsed<SmallGameAnnounce>(body));
    case SideGameRedBag:
      return read(parsed<SmallGameUnitRedBagHorn>(body));
    case ScoreLevel:
      return read(parsed<ScoreUpgradeHorn>(body), body);
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<ZZHORNINFO> readHorn(ENUM_HORN_TYPE type, const std::string& body) {
  Horn horn = readByType(type, body);
  if (!horn) return std::nullopt;
  // Checked here and not in an overload, because more than one message can carry a button type. It
  // has to come after reading, since the type is known only from the parsed body.
  if (horn->playerHornType == ENUM_PLAYER_HORN_TYPE::PrivyInvitation &&
      !AppProtection::getInstance()->isShowPrivyGame())
    return std::nullopt;
  // None of the overloads sets the type, so it is filled in here, once, for every horn that gets
  // through.
  horn->type = type;
  return horn;
}
