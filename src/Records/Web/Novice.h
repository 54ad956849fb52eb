// The replies about the guide for new players and the novice rooms.
#pragma once

#include <vector>

#include "Records/Web/Chests.h"
#include "Records/Web/Props.h"
#include "Records/Web/Rooms.h"
#include "Records/Web/WebResult.h"

struct GreenHandConfig {
  bool has_rookie_room = false;
  bool has_chest = false;
  std::vector<PKROOM> rooms;
  int total = 0;
  int games = 0;  ///< Played towards the next chest.
  int game_for_chest = 0;
};

/// The deal of a novice game, in card ids.
struct GreenHandGameInfo {
  std::vector<int> last_cards;             ///< The bottom.
  std::vector<std::vector<int>> cardinfo;  ///< The hands.
  int main_card = 0;
  int paly_type = 0;
};

struct NewUserGuideConfigResult : WebResult {
  int guide_type = 0;
  int guide_status = 0;
};

struct NewUserGuideResult : WebResult {
  int money = 0;
};

struct GreenHandConfigResult : WebResult {
  GreenHandConfig config;
};

struct GreenHandGameInfoResult : WebResult {
  GreenHandGameInfo info;
};

struct GreenHandChestResult : WebResult {
  static constexpr int Props = 1;
  static constexpr int Chest = 2;

  int type = 0;
  std::vector<ZAWARDPROPINFO> rewards;
  CHESTREWARDINFO chest;
  std::vector<CHESTREWARDINFO> showprops;  ///< What else the chest could have given.
};
