// The fixed data of the card table: where things stand, what plays sound like and what the rooms are called.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "Platform/Engine/Base/Geometry.h"
#include "Records/Cards.h"
#include "Records/Places.h"
#include "Records/Profiles.h"
#include "Records/Seats.h"

struct ZZTABLECLOTHINFO {
  std::string background;
  std::string bigIcon;
  std::string smallIcon;
  std::string name;
  int id = 0;
};

namespace game {

/// The positions are read as `GameConfig::get().posRoleGames[viewSeat]`.
struct GameConfig {
  using Positions = std::array<engine::Point, SEAT_COUNT>;
  using Sizes = std::array<engine::Size, SEAT_COUNT>;

  /// Lays the table out for the window.
  static void initialize();
  static const GameConfig& get();

  // Each names a sound file, or is empty.
  static std::string getCardPlayMusicEffect(PLAY_TYPE playType, CARD_PATTERN pattern, CARD_FACE face, IDGENDER gender,
                                            bool isLead, bool firstIsTrump);
  static std::string getCardMusicEffectByPattern(CARD_PATTERN pattern, CARD_FACE face, IDGENDER gender, bool isLead);
  static std::string getMainMusicEffect(MAIN_STATUS status, IDGENDER gender);

  // "Seats" while waiting, "Games" during a hand. Ready marks are relative to their seat.
  Positions posRoleSeats;
  Positions posRoleGames;
  Positions posClockGames;
  Positions posReadySeats{{{142, 0}, {-142, 0}, {142, 0}, {142, 0}}};
  Positions posReadyGames{{{590, 296}, {-142, -22}, {-330, -140}, {142, -22}}};
  Positions posMain5RiverCards;
  Positions posCardSetOffsets{{{0, -17}, {0, -7}, {0, -20}, {0, -7}}};
  engine::Point posLocalInGame;
  engine::Point posLocalMain;
  engine::Point posLocalCommon;
  engine::Point posLocalStart;
  /// The height of the burial's button and clock, of two decks: under the partner's panel where a short screen
  /// would bring them up to it.
  float posLocalCoverY;
  Sizes paramHandDeck{{{942, 430}, {600, 430}, {1280, 309}, {600, 430}}};
  Sizes paramHandPlay{{{306, 153}, {306, 153}, {306, 153}, {306, 153}}};
};

/// `PLAYTYPE::None` stands for offline play. Gives the room's name unless `playName` is set.
std::string getPlayTypeName(PLAYTYPE playType, bool playName);
std::string getQuickEnterRoomTypeTxt(PLAYTYPE playType);
/// The size of the win or loss for the defenders' score; 0 for a score between the bands.
int getWinConfigBase(int score);
int getRoleLevel(int level);
std::string getRoleLevelBgRes(int level);
std::vector<ZZTABLECLOTHINFO> getTableClothCfg();

}  // namespace game

namespace config {

/// Whether this version knows the kind of inner link.
constexpr bool checkInnerType(int kind) { return kind >= 0 && kind <= 27; }

}  // namespace config
