/*
 * Lays out the card table for the window and answers fixed questions about sounds, names, badges
 * and cloths. `initialize` writes the positions into one shared object and `get` hands out that
 * same object, so it has to run before positions are read. The other functions keep no state: they
 * turn their arguments into a file name, a text or a number.
 */
#include "Models/Config/GameConfig.h"

#include <fmt/format.h>

#include <algorithm>

#include "Core/View/WindowUtil.h"
#include "Platform/Engine/Base/Random.h"
#include "Platform/Engine/Base/Shared.h"
#include "Records/Names.h"

namespace game {

void GameConfig::initialize() {
  const util::WindowUtil& screen = device();
  // Side positions use the adapted horizontal scale and edges, while `up` measures from the bottom
  // and `down` from the top. Heights grow upwards.
  const auto fromLeft = [&](float x) { return screen.zeroXAdp + screen.scaleXAdp * x; };
  const auto fromRight = [&](float x) { return screen.deviceWAdp - screen.scaleXAdp * x; };
  const auto up = [&](float y) { return screen.scaleY * y; };
  const auto down = [&](float y) { return screen.height - up(y); };
  const float middle = screen.width / 2;
  const float fit = screen.scaleFit;

  // Members not assigned below, such as the ready marks and the hand sizes, keep the values given
  // in the struct.
  GameConfig& table = engine::shared<GameConfig>();
  // In each array the seats go bottom, right, top, left, with the local player at 0 and the
  // partner at 2.
  table.posRoleSeats = {{{middle, up(112)}, {fromRight(60), up(457)}, {middle, down(94)}, {fromLeft(60), up(457)}}};
  table.posRoleGames = {
      {{fromLeft(50), fit * 42}, {fromRight(60), up(457)}, {fromRight(310), down(68)}, {fromLeft(60), up(457)}}};
  table.posClockGames = {
      {{middle, up(308)}, {fromRight(193), up(430)}, {fromRight(452), down(162)}, {fromLeft(193), up(430)}}};
  table.posMain5RiverCards = {{{middle - fit * 65, fit * 308},
                               {screen.width - fit * 433, up(472)},
                               {middle - fit * 65, screen.height - fit * 100},
                               {fit * 303, up(472)}}};
  // Copies a place set above, so it must follow `posRoleGames`, as must the burial height below.
  table.posLocalInGame = table.posRoleGames[0];
  table.posLocalMain = {fromLeft(328), up(291)};
  table.posLocalCommon = {middle, up(350)};
  table.posLocalStart = {screen.scaleX * 500, up(345)};
  // In design points: how far the partner's panel reaches below its place, and half the burial button's height with
  // a little room.
  constexpr float PARTNER_PANEL_BELOW = 102, COVER_HALF_HEIGHT = 48;
  // Takes the lower of two heights. With all scales at 1 and a window 720 high, the partner stands
  // at 652 and leaves 502, which wins over 539; at 800 he leaves 582 and 539 stands.
  table.posLocalCoverY = std::min(up(539), table.posRoleGames[2].y - fit * (PARTNER_PANEL_BELOW + COVER_HALF_HEIGHT));
}

const GameConfig& GameConfig::get() { return engine::shared<GameConfig>(); }

std::string GameConfig::getCardMusicEffectByPattern(CARD_PATTERN pattern, CARD_FACE face, IDGENDER gender,
                                                    bool isLead) {
  switch (pattern) {
    case PATTERN_ATTACH:
      return fmt::format("music/sfx_{}_attach.mp3", gender);
    case PATTERN_THROW:
      // Only the lead of a throw has a sound of its own; whoever follows it sounds like an
      // attached play.
      return fmt::format("music/sfx_{}_{}.mp3", gender, isLead ? "thow" : "attach");
    case PATTERN_SINGLE:
    case PATTERN_PAIR:
      // A play of no card that the deck has, as one whose every card a server sent was refused, sounds nothing.
      if (face < FACE_2 || face > FACE_BIG_JOKER) return "";
      // The name is made of gender, pattern number and face number, the last one shifted by 2.
      return fmt::format("music/card/sfx_card_{}_{}_{}.mp3", gender, static_cast<int>(pattern), face + 2);
    case PATTERN_TRACTOR:
      return fmt::format("music/sfx_{}_tractor.mp3", gender);
    default:
      return "";
  }
}

std::string GameConfig::getCardPlayMusicEffect(PLAY_TYPE playType, CARD_PATTERN pattern, CARD_FACE face,
                                               IDGENDER gender, bool isLead, bool firstIsTrump) {
  const std::string patternSound = getCardMusicEffectByPattern(pattern, face, gender, isLead);
  // A tractor keeps its own sound whatever the play type, so this must come before the switch.
  if (pattern == PATTERN_TRACTOR) return patternSound;
  switch (playType) {
    case PLAY_ATTACH:
      return getCardMusicEffectByPattern(PATTERN_ATTACH, face, gender, isLead);
    case PLAY_FOLLOW:
      return patternSound;
    case PLAY_BIGGER:
      // Beating the trick has two recordings, drawn at random. A lead that arrives as the bigger
      // play is announced by its cards, or as trump when the first card is one.
      if (!isLead) return fmt::format("music/sfx_bigger_{}_{}.mp3", gender, engine::random().between(1, 2));
      return firstIsTrump ? fmt::format("music/sfx_{}_trump.mp3", gender) : patternSound;
    case PLAY_SHOOT:
      return fmt::format("music/sfx_{}_shoot.mp3", gender);
    case PLAY_COVER_SHOOT:
      return fmt::format("music/sfx_{}_cover_shoot.mp3", gender);
    default:
      return "";
  }
}

std::string GameConfig::getMainMusicEffect(MAIN_STATUS status, IDGENDER gender) {
  return status == MAIN_NONE ? "" : fmt::format("music/sfx_main_status_{}_{}.mp3", gender, static_cast<int>(status));
}

std::string getPlayTypeName(PLAYTYPE playType, bool playName) {
  constexpr std::array rooms{"单机场", "经典场", "炒底场", "一副牌"};
  constexpr std::array plays{"单机玩法", "经典玩法", "炒底玩法", "一副牌"};
  // The enum's value is the index, so both arrays must follow the enum's order. They also need
  // equal lengths, or the conditional could not choose between them.
  return nameAt(playName ? plays : rooms, static_cast<int>(playType));
}

std::string getQuickEnterRoomTypeTxt(PLAYTYPE playType) {
  constexpr std::array files{"", "txt/txt_quickenter_classic.png", "txt/txt_quickenter_bottomup.png",
                             "txt/txt_quickenter_oneset.png"};
  return nameAt(files, static_cast<int>(playType));
}

int getWinConfigBase(int score) {
  constexpr struct {
    int low, high, change;
  } bands[] = {{0, 0, 5},    {5, 35, 3},    {40, 75, 1},   {80, 80, 1},
               {85, 115, 2}, {120, 155, 3}, {160, 195, 4}, {200, 100'000'000, 5}};
  for (const auto& band : bands) {
    // Both ends belong to the band: 75 gives 1, 77 lies in a gap and gives 0, 120 gives 3. A
    // negative score matches no band either.
    if (score >= band.low && score <= band.high) return band.change;
  }
  return 0;
}

int getRoleLevel(int level) {
  constexpr int badges[] = {1, 1, 2, 2, 3, 4, 4, 5, 5, 6};
  // Ten levels share six badges: 4 gives badge 3, and 9 or more gives 6.
  return badges[std::clamp(level, 0, 9)];
}

std::string getRoleLevelBgRes(int level) {
  // Badge 6 shares the background of badge 5.
  return fmt::format("game/bg_role_level{}.png", std::min(getRoleLevel(level), 5));
}

std::vector<ZZTABLECLOTHINFO> getTableClothCfg() {
  return {
      {"game/bg_game_common.jpg", "icon/icon_game_classic_big.png", "icon/icon_game_classic_small.png", "经典蓝色", 0},
      {"game/bg_game_beach.jpg", "icon/icon_game_beach_big.png", "icon/icon_game_beach_small.png", "黄金海岸", 1}};
}

}  // namespace game
