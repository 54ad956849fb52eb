// The three exclusive gifts. The web server says what they hold and which can be claimed.
#pragma once

#include <string>
#include <vector>

struct ZZGIFTITEMINFO {
  int id = 0;
  std::string icon;
  std::string name;
  std::string period;
};

namespace config {

std::vector<int> getGiftIds();
ZZGIFTITEMINFO getGiftInfo(int id);

}  // namespace config
