// Facts about the device, and the handler that tells the Java side of a crash.
#pragma once

#include <optional>
#include <string>

namespace CSysUtil {

/// The id of this installation. It is a guest's only credential: never log it.
std::optional<std::string> GetMobileID();
bool isAppInstalled(const std::string& package);

/// Installs the handler, once a process. From then on a write to a closed socket is harmless.
void CrashHandlerSetup();

}  // namespace CSysUtil
