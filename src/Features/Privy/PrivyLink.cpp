#include "Features/Privy/PrivyLink.h"

#include "LocalStorage/Base64.h"
#include "Net/Socket/Protocol/pelmarProtocol.pb.h"

namespace {

/// The kind of InnerLink that invites to a private room.
constexpr int PRIVY_INVITATION = 26;
constexpr std::string_view DATA = "data=";

bool endsValue(char c) { return c == '&' || c == '#'; }
bool startsParameter(char c) { return c == '?' || c == '&'; }

}  // namespace

std::string writePrivyInvitation(const PrivyInvitation& invitation) {
  PrivyShareConfig room;
  room.set_gameid(invitation.gameid);
  room.set_package(invitation.package);
  room.set_gamename(invitation.gamename);
  room.set_roomname(invitation.roomname);
  room.set_roomid(invitation.roomid);
  room.set_privyplay(invitation.privyplay);
  room.set_privyrule(invitation.privyrule);
  InnerLink link;
  link.set_type(PRIVY_INVITATION);
  link.set_fst_level(0);
  link.set_snd_level(0);
  link.set_extra(room.SerializeAsString());
  return CBase64::UrlEncode(link.SerializeAsString());
}

// The first "data=" that a value follows, taken with the character before it unless that one begins a parameter;
// the value runs to the next "&" or "#". What follows the first "=" of that text is the value, so a parameter
// that merely ends in "data" counts as well.
std::string_view findLinkData(std::string_view query) {
  for (std::size_t at = query.find(DATA); at != query.npos; at = query.find(DATA, at + 1)) {
    const std::size_t valueAt = at + DATA.size();
    if (valueAt >= query.size() || endsValue(query[valueAt])) continue;
    const std::size_t start = at > 0 && !startsParameter(query[at - 1]) ? at - 1 : at;
    std::size_t end = valueAt;
    while (end < query.size() && !endsValue(query[end])) ++end;
    const std::string_view text = query.substr(start, end - start);
    return text.substr(text.find('=') + 1);
  }
  return {};
}

std::optional<int> readPrivyInvitationRoom(std::string_view query) {
  const std::string_view data = findLinkData(query);
  if (data.empty()) return std::nullopt;
  InnerLink link;
  PrivyShareConfig room;
  if (!link.ParseFromString(CBase64::UrlDecode(data)) || !room.ParseFromString(link.extra())) return std::nullopt;
  if (!room.has_roomid() || room.roomid() <= 0) return std::nullopt;
  return room.roomid();
}
