// The catalogue of everything a player can hold or be given: props, packages, cards and privileges.
#pragma once

#include <string>
#include <vector>

#include "Records/PropIds.h"

struct PropInfoConfig {
  enum class Obtain { Bought = 1, Elsewhere = 2 };

  int id = 0;
  std::string icon;
  std::string name;
  std::string desc;
  Obtain obtainType = Obtain::Bought;
  std::string useTip;   ///< Shown when the bag cannot use the prop directly.
  std::string descTip;  ///< Shown by the prop's help button.
  std::string grayIcon;
};

/// What the player is told after buying a timed prop.
struct TimePropInfoConfig {
  int id = 0;
  std::string title;
  std::string text;
  std::string button;
};

/// Why a prop that is reserved to members cannot be bought.
struct VIPPropConfig {
  int id = 0;
  std::string notMemberText;
  std::string expiredText;
};

namespace config {

/// An id that this version does not know gives the row of the mystery prop.
const PropInfoConfig& getPropInfoConfig(int id);
std::string getPropName(int id);
std::string getPropIconFile(int id);
std::string getPorpDecTip(int id);

TimePropInfoConfig getTimePropInfoConfig(int id);
std::vector<VIPPropConfig> getVIPPropConfig();

}  // namespace config
