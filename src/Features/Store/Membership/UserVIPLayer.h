// The user centre's membership page: the player's level, growth and dates, what to do next, and a card for each
// privilege, those held first.
#pragma once

#include <vector>

#include "Core/EventWrapper.h"
#include "Features/Store/Membership/PrivilegeCard.h"
#include "Records/PropOffer.h"

class GrowthBar;

class UserVIPLayer : public engine::Node, public EventWrapper {
 public:
  static constexpr char NAME[] = "UserVIPLayer";
  enum Button { JOIN = 0, PRIVILEGES = 1, GROWTH = 3, LEVEL_CHANGE = 4 };

  UserVIPLayer();

  /// The cards in the order shown, with the texts of the player's level.
  static std::vector<PrivilegeCardInfo> cards();
  /// What the button of one tap to a year membership, or to a higher level, asks for.
  static PropOffer levelChangeOrder();

  GrowthBar* growthBar() const { return bar_; }
  /// The cards of the pages that are there.
  std::vector<PrivilegeCard*> cells() const;

 private:
  void onEnter() override;
  void onExit() override;
  void onUpdateUserInfo();
  void installUserVipInfo();
  void addDates(float nameY, float textX);
  void addButtons(float nameX, float nameY);
  void updatePrivilegeItemInfo();
  RefPtr<engine::Node> cell(int index);
  void onMenuCall(Button tag);

  engine::Node* header_ = nullptr;
  engine::Node* grid_ = nullptr;
  GrowthBar* bar_ = nullptr;
  std::vector<PrivilegeCardInfo> cards_;
  std::vector<WeakRef<PrivilegeCard>> cells_;
};
