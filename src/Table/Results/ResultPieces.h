// The still parts of a result with stakes. All but the bubble are anchored at their centres.
#pragma once

#include "Platform/Engine/Scene/Node.h"
#include "Table/Results/HandOutcome.h"

class ImageButton;

/// The player's picture, the defenders' points and, unless nothing was at stake, the beans won or lost.
RefPtr<engine::Node> createMoneyLine(const HandOutcome& outcome, bool withBeans);
struct RoomRateLook {
  const char* caption = "房费";
  /// Of the captions on a members' free day.
  float freeDayTextSize = 20;
};
/// What the room cost, or would have cost a member.
RefPtr<engine::Node> createRoomRateNode(int feeCharged, int roomCost, RoomRateLook look = {});
/// What a hand played long ago cost, whatever today's offers to members.
RefPtr<engine::Node> createHandFeeNode(int feeCharged);
/// On a members' free or discount day, the offer to become one, for a player who is none; null on other days.
RefPtr<ImageButton> createMembershipOffer(bool staked);
/// The private room's number, base point and multiple.
RefPtr<engine::Node> createPrivyCard(bool staked);
/// The winner's streak and count of bald wins, anchored at its tail; null when there is neither.
RefPtr<engine::Node> createStreakBubble(const HandOutcome& outcome);
