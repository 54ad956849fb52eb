// The horns that the others of the hall blow while the player is about.
#include "Net/Socket/Protocol/pelmarProtocol.pb.h"
#include "Records/Horn.h"
#include "Records/PropIds.h"
#include "Support/Servers/Game/GameStandIn.h"

namespace support {
namespace {

/// In seconds: the first horn after the login, and the pause between two.
constexpr float FIRST_HALL_HORN = 4;
constexpr int SHORTEST_HALL_PAUSE = 20, LONGEST_HALL_PAUSE = 40;

CommonVipInfo vipOf(const Person& person) {
  CommonVipInfo vip;
  vip.set_viptype(person.membership.type);
  vip.set_viplevel(person.membership.level);
  vip.set_yearflag(person.membership.yearFlag);
  return vip;
}

// Wraps a finished message as bytes in the common envelope. The type is what tells the receiver
// how to parse those bytes, so each caller must pair its body with the matching type.
NTFHorn horn(ENUM_HORN_TYPE type, const google::protobuf::MessageLite& body) {
  NTFHorn horn;
  horn.set_horn_type(static_cast<int>(type));
  horn.set_horn_content(body.SerializeAsString());
  return horn;
}

NTFHorn playerHorn(const Person& from, const std::string& text) {
  PlayerHorn line;
  line.set_from_user_nick(from.nick);
  line.set_content(text);
  line.set_user_id(static_cast<std::int64_t>(from.id));
  *line.mutable_vipinfo() = vipOf(from);
  return horn(ENUM_HORN_TYPE::Player, line);
}

NTFHorn systemHorn(const std::string& text) {
  SystemHorn notice;
  notice.set_content(text);
  return horn(ENUM_HORN_TYPE::System, notice);
}

// Each pair is a prop id and its count, in that order; both are plain ints, so a swapped pair
// would still compile.
NTFHorn chestHorn(const Person& opener, std::initializer_list<std::pair<int, int>> awards) {
  ChestHorn chest;
  chest.set_user_id(static_cast<std::int64_t>(opener.id));
  chest.set_nick(opener.nick);
  for (const auto& [prop, count] : awards) {
    AwardListItem* award = chest.add_award_list();
    award->set_prop_id(prop);
    award->set_prop_num(count);
  }
  *chest.mutable_vipinfo() = vipOf(opener);
  return horn(ENUM_HORN_TYPE::Chest, chest);
}

NTFHorn wheelHorn(const Person& winner, int prop, int count) {
  BetAnnounce win;
  win.set_nick(winner.nick);
  win.set_award_id(prop);
  win.set_award_num(count);
  *win.mutable_vipinfo() = vipOf(winner);
  return horn(ENUM_HORN_TYPE::BetWin, win);
}

NTFHorn levelHorn(const Person& player, int level) {
  ScoreUpgradeHorn upgrade;
  upgrade.set_user_id(static_cast<std::int64_t>(player.id));
  upgrade.set_nick(player.nick);
  upgrade.set_level(level);
  *upgrade.mutable_vip() = vipOf(player);
  return horn(ENUM_HORN_TYPE::ScoreLevel, upgrade);
}

/// The hall's horns, in the order in which they come round.
const std::vector<NTFHorn>& hallHorns() {
  // Built at the first call and kept for good, so the returned reference stays valid. Reordering
  // the entries changes what a test sees first.
  static const std::vector<NTFHorn> horns{
      playerHorn(HALL[0], "三缺一，来个会甩牌的对家！"),
      chestHorn(HALL[1], {{PropId::Beans, 3000}, {PropId::Rose, 5}}),
      systemHorn("每日签到、完成任务都能领游戏豆，豆不够时还可以领救济金。"),
      wheelHorn(HALL[2], PropId::Beans, 20000),
      playerHorn(HALL[3], "刚甩出一手拖拉机，对家直接看呆了"),
      levelHorn(HALL[2], 8),
  };
  return horns;
}

}  // namespace

// Counts down by the seconds passed in. While the horns are off or nobody is logged in, the
// countdown stands still.
void GameStandIn::blowHallHorns(float seconds) {
  if (!hallHorns_ || !loggedIn_) return;
  // At most one horn sounds per call, however long the step: with 4 seconds left, a step of 60
  // blows one, and the overshoot is dropped when the new pause is set.
  if ((toNextHallHorn_ -= seconds) > 0) return;
  const std::vector<NTFHorn>& horns = hallHorns();
  // The count grows without being reset here, and the remainder picks the horn: of six horns,
  // count 5 gives the last and count 6 the first again.
  send(MsgId::NTFHorn, horns[static_cast<std::size_t>(hallHornsBlown_++) % horns.size()]);
  toNextHallHorn_ = static_cast<float>(hallChance_.between(SHORTEST_HALL_PAUSE, LONGEST_HALL_PAUSE));
}

void GameStandIn::startHallHorns() {
  // Once a horn has sounded, a further call leaves the running pause alone, so the short first
  // wait isn't repeated.
  if (hallHornsBlown_ == 0) toNextHallHorn_ = FIRST_HALL_HORN;
}

}  // namespace support
