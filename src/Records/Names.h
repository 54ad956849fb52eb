// What seats, cards and the steps of a hand are called.
#pragma once

#include <fmt/format.h>

#include <array>
#include <string>
#include <vector>

#include "Records/Cards.h"

namespace game {

inline constexpr std::array VIEW_SEAT_NAMES{"自己", "下家", "对家", "上家"};
inline constexpr std::array SEAT_NUMBERS{"0号", "1号", "2号", "3号"};
inline constexpr std::array SUIT_NAMES{"方块", "梅花", "红心", "黑桃", "", ""};
inline constexpr std::array FACE_NAMES{"2",  "3", "4", "5", "6", "7",    "8",   "9",
                                       "10", "J", "Q", "K", "A", "小王", "大王"};
inline constexpr std::array TABLE_STATE_NAMES{"加入桌子", "坐下", "准备",     "开始游戏", "发牌", "抢主", "流局",
                                              "扣底",     "炒底", "炒底扣牌", "出牌",     "跟牌", "抠底", "结算"};

/// The empty text for an index outside the list.
template <std::size_t N>
constexpr const char* nameAt(const std::array<const char*, N>& names, int index) {
  return index >= 0 && index < static_cast<int>(N) ? names[index] : "";
}

/// For the log. A suit or face that does not exist has an empty name.
inline std::string getCardNameById(int id) {
  return fmt::format("{}([{}][{}])", id, nameAt(SUIT_NAMES, card::suit(id)), nameAt(FACE_NAMES, card::face(id)));
}

inline std::string getCardNamesByIds(const std::vector<int>& ids) {
  std::string names = fmt::format("共{}:", ids.size());
  for (int id : ids) names += getCardNameById(id);
  return names;
}

}  // namespace game
