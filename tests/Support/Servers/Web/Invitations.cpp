// The red-packet invitations: the friends who entered the player's code are those of the list, and each of them who
// has played the games it asks for has earned a red packet; the player may enter the code of a player whom the
// stand-in knows, once.
#include <algorithm>

#include "Support/Servers/People.h"
#include "Support/Servers/Web/Backend.h"
#include "Support/Servers/Web/Replies.h"

namespace support {
namespace {

constexpr int NO_RED_PACKETS = 1901, UNKNOWN_CODE = 1902, CODE_ENTERED_ALREADY = 1903;
constexpr int CODE_ENTERED = 3;
/// The free-beans centre's offer for sharing the red-packet code.
constexpr int SHARED_CODE = 1010;
/// A friend whose id needs more than 31 bits.
constexpr std::uint64_t FAR_FRIEND = 3'000'000'042;

bool isKnownCode(std::uint64_t code) {
  return code == FAR_FRIEND || std::ranges::any_of(BOTS, [code](const Person& bot) { return bot.id == code; });
}

/// The friends of the list who have played as many games as the red packet asks for.
int redPacketsEarned() {
  int earned = 0;
  for (const engine::Value& friendOf : webOperations().at("/invite/info")["reply"]["invitelist"].asList())
    if (friendOf["games"].asInt() >= friendOf["totalgames"].asInt()) ++earned;
  return earned;
}

}  // namespace

void Backend::describeInviteStatus(Work& work) { work.variables["$invite_verify_status"] = inviteVerifyStatus_; }

void Backend::describeInvitations(Work& work) {
  work.variables["$red_packets"] = redPacketsPaid_ ? 0 : redPacketsEarned();
}

/// Each packet pays what the free-beans centre promises for sharing the code.
void Backend::payRedPackets(Work& work) {
  const int packets = redPacketsPaid_ ? 0 : redPacketsEarned();
  if (packets == 0) return work.refuse(NO_RED_PACKETS, "暂无可领取的红包");
  std::int64_t each = 0;
  for (const engine::Value& offer : webOperations().at("/freemoney/info")["offers"].asList())
    if (offer["id"].asInt() == SHARED_CODE) each = offer["money"].asInt64();
  const std::int64_t beans = packets * each;
  redPacketsPaid_ = true;
  redPacketBeans_ += beans;
  account_.change(cause::GIFT, [beans](Person& player) { player.beans += beans; });
  work.variables["$red_packet_beans"] = beans;
}

void Backend::describeInviteTotals(Work& work) {
  work.variables["$invited_friends"] =
      static_cast<int>(webOperations().at("/invite/info")["reply"]["invitelist"].asList().size());
  work.variables["$red_packet_beans"] = redPacketBeans_;
}

void Backend::checkInviteCode(Work& work) {
  if (inviteVerifyStatus_ == CODE_ENTERED) return work.refuse(CODE_ENTERED_ALREADY, "您已经填写过红包口令");
  if (!isKnownCode(engine::Value(work.call["invitecode"]).asUint64()))
    return work.refuse(UNKNOWN_CODE, "红包口令不存在");
  inviteVerifyStatus_ = CODE_ENTERED;
}

}  // namespace support
