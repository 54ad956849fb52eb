// Both stand-in servers, round one account.
#pragma once

#include "Support/Servers/Game/GameStandIn.h"
#include "Support/Servers/Web/WebStandIn.h"

namespace support {

/// The rooms of Web/Replies/shared/rooms.json that journeys sit down in. The player starts with beans for each.
namespace room {
inline constexpr int Classic = 101;
inline constexpr int River = 104;
/// Its stakes float: the game server finds the table and starts the hand once the player is there.
inline constexpr int Floating = 102;
inline constexpr int Frying = 201;
inline constexpr int OneDeck = 301;
}  // namespace room

struct StandIns {
  /// Port 0 is any free one.
  explicit StandIns(int webPort = 0);

  /// Points `settings()` at the servers, gives the login kit an account and makes the other kits answer.
  void applySettings() const;
  /// The same, as the text of a settings file.
  std::string settingsFile() const;

  /// What a newcomer meets who plays against the stand-ins by hand: a new account that has signed in on no day yet,
  /// the welcome gifts, the first-charge offer, the daily relief and the novice course ahead of him, the attached
  /// games switched on, the horns of others in the hall, and bots drawn for each table.
  void welcomeNewcomer();

  /// Lets the game server hear and answer, and its time pass.
  void serve(float seconds);
  /// The player comes so many days later: the game's clock and the stand-ins' calendar move on together.
  void daysLater(int days);

  Account account;
  GameStandIn gameServer;
  WebStandIn webServer;

 private:
  /// Game time that the bag's timers have not yet been charged with.
  double timersBehind_ = 0;
  /// The latest message that the client did not take in time: no frame waits for it again.
  std::uint32_t givenUpSeqId_ = 0;
};

}  // namespace support
