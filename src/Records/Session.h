// How the player is logged in, and how things stand with the game server.
#pragma once

#include <cstdint>
#include <string>

/// `Firm` is the account service of the firm for which this edition is built.
enum class LOGIN_TYPE { None = -1, Guest = 0, Common = 1, WeChat = 2, Firm = 3 };

/// The local player's state at the game server.
enum class ONLINE_STATE { None = 0, Joined = 1, Seated = 2, Ready = 3, Playing = 4, StoodUp = 5, Offline = 6 };

/// Decides what happens when a connection cycle fails.
enum class CONNECT_PATTERN { Table = 0, Hall = 1 };

/// The game server's address.
struct PKCONNECTINFO {
  std::string host;
  std::uint16_t port = 0;
};
