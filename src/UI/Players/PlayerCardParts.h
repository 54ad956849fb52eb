// The pieces that every card of a player's profile shows the same way: the head, the nameplate, the gender and the
// win-rate line.
#pragma once

#include <span>
#include <string>

#include "Platform/Engine/Text/Label.h"

class Head;
class VIPNameplateNode;

namespace PlayerCardParts {

/// The ink of the card's texts, and of its amounts.
inline constexpr engine::Color BLUE{10, 119, 198}, ORANGE{255, 98, 4};
/// Where the column of texts begins, right of the head.
inline constexpr float TEXT_X = 218;

/// How a member's name is drawn.
struct MemberLook {
  int vipType = 0;
  int vipLevel = 0;
  int yearStatus = 0;
  std::span<const int> privileges;
};

/// The head of 145 × 145, centred there, that enlarges when tapped.
Head* addHead(engine::Node* parent, engine::Point at, const std::string& avatar, const std::string& avatarUrl);
/// Left-anchored; a gender outside 0 to 2 shows none.
void addGender(engine::Node* parent, int gender, engine::Point at);
/// Left-anchored, shortened to `maxWidth`; a name of the plain colour is drawn in the card's blue.
VIPNameplateNode* addNameplate(engine::Node* parent, const std::string& name, const MemberLook& member,
                               engine::Point at, float maxWidth);
/// "胜率：75%(3胜)".
std::string winRateLine(int wins, int losses);

}  // namespace PlayerCardParts
