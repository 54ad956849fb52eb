// The play entries of the hall: three on the home scene and four under "more plays".
#pragma once

#include <string>
#include <vector>

#include "Platform/Engine/Base/Geometry.h"
#include "Records/Places.h"

struct RoomSelectCellInfo {
  int sortType = 0;  ///< 0 sorts first.
  PLAYERTYPE playerType = PLAYERTYPE::Single;
  std::string background;
  std::string overlay;
  std::string underLabel;
  std::string armature;
  std::string animation;
  std::string label;
  std::string particle;
  engine::Point armaturePosition;
  engine::Point underLabelPosition;
  engine::Point labelPosition;
  int clickCount = 0;
};

struct RoomSelectCellInfoBig {
  PLAYERTYPE playerType = PLAYERTYPE::Single;
  std::string background;
  std::string icon;
  std::string peopleIcon;
  std::string topImage;
  std::string title;
  engine::Color labelColor;
  std::string particle;
};

namespace config {

std::vector<RoomSelectCellInfo> getTotalRoomSelectCellInfo();
/// Without the private rooms while they are switched off.
std::vector<RoomSelectCellInfoBig> getTotalRoomSelectCellInfoBig();
/// Those of sort type 0 first; in each group the most used first, ties in table order.
std::vector<RoomSelectCellInfo> getSortRoomSelectCellBySortTypeAndClickCount();

}  // namespace config
