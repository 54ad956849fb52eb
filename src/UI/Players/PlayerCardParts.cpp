/*
 * Builds the pieces of a profile card straight into the parent that the caller gives, and returns
 * the head and the nameplate so that the caller can go on changing them. The member's look decides
 * both the nameplate's picture and the colour of the name.
 */
#include "UI/Players/PlayerCardParts.h"

#include <fmt/format.h>

#include <array>

#include "Models/Config/Decorations.h"
#include "Models/Config/WinRate.h"
#include "Models/Store/VIPModel.h"
#include "Platform/Engine/Views.h"
#include "Records/PropIds.h"
#include "UI/Players/Head.h"
#include "UI/Players/Nickname.h"

using namespace engine;

namespace PlayerCardParts {

Head* addHead(Node* parent, Point at, const std::string& avatar, const std::string& avatarUrl) {
  Head* head = place(create<Head>(Size(145, 145), HEAD_STYLE::WhiteRound)).at(at).in(parent);
  head->setEnlargeEnable(true);
  head->updateAvatar(avatar, avatarUrl);
  return head;
}

void addGender(Node* parent, int gender, Point at) {
  static constexpr std::array ICONS{"icon/icon_boy.png", "icon/icon_girl.png", "icon/icon_sex_secret.png"};
  if (gender < 0 || gender >= std::ssize(ICONS)) return;
  place(sprite(ICONS[gender])).scale(0.67).anchor(Anchor::Left).at(at).in(parent);
}

VIPNameplateNode* addNameplate(Node* parent, const std::string& name, const MemberLook& member, Point at,
                               float maxWidth) {
  const bool redName = VIPModel::privilegeValid(PrivilegeId::ColouredNick, member.privileges);
  VIPNameplateNode* plate = place(create<VIPNameplateNode>()).anchor(Anchor::Left).at(at).in(parent);
  // The frame is chosen first, because setNameplateView reads whether there is one and lines up
  // the row by its width; setMaxLength then cuts the name by the widths which that call leaves.
  plate->updateNameplateFrame(member.vipType, member.vipLevel, member.yearStatus,
                              VIPModel::privilegeValid(PrivilegeId::Nameplate, member.privileges));
  plate->setNameplateView(name, 26, member.vipType, redName, 1.1);
  plate->setMaxLength(maxWidth);
  // Comes after setNameplateView, which colours the name itself and would undo the blue.
  if (config::getVIPNickColor(member.vipType, redName) == Color::White) plate->setSpecialColor(BLUE);
  return plate;
}

std::string winRateLine(int wins, int losses) {
  // Added in 64 bits, so two large counts cannot overflow the sum.
  return fmt::format("胜率：{}({}胜)", config::getWinRate(wins, std::int64_t{wins} + losses), wins);
}

}  // namespace PlayerCardParts
