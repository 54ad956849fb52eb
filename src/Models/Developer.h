// Overrides that a developer can put into the local store.
#pragma once

#include <string>

namespace developer {

/// The web host that the attached games' scripts talk to.
std::string getServerHost();

}  // namespace developer
