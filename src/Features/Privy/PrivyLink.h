// The invitation to a private room: a link whose "data" parameter carries the room, written and read here alone.
#pragma once

#include <optional>
#include <string>
#include <string_view>

/// What an invitation tells whoever opens it.
struct PrivyInvitation {
  int gameid = 0;
  std::string package;
  std::string gamename;
  std::string roomname;
  int roomid = 0;
  std::string privyplay;
  std::string privyrule;
};

/// The path of a link into the game.
inline constexpr char INNER_LINK_PATH[] = "/innerlink";

/// The value of the "data" parameter: URL-safe Base64 of the invitation, without padding.
std::string writePrivyInvitation(const PrivyInvitation& invitation);
/// The room of a link's query, or nothing when the query holds no whole invitation of a room above 0.
std::optional<int> readPrivyInvitationRoom(std::string_view query);
/// The value of the "data" parameter in a query; empty without one. Scans once, whatever the length.
std::string_view findLinkData(std::string_view query);
