// The props that players throw at each other, and the fixed icons that servers name by number.
#pragma once

#include <string>
#include <vector>

struct INTERACTIONCONFIG {
  int propId = 0;
  int charm = 0;  ///< What it does to the target's charm.
};

namespace config {

/// In display order.
std::vector<INTERACTIONCONFIG> getSortCharmConfig();
/// 0 for any other prop.
int getCharmConfigByPropId(int propId);
/// Icon ids are not prop ids.
std::string getPropIconFileByIconId(int iconId);

}  // namespace config
