// The analytics and crash-report kits, and the web server's own count of what players do.
#pragma once

#include <string>

/// Has the web server count an action, by its number.
void reportAction(int action);

namespace umeng::MobClickCpp {

void start(const std::string& appKey, const std::string& channel);
void event(const std::string& name);
void event(const std::string& name, const std::string& label);
/// `cash` and `price` are in yuan.
void pay(double cash, int source, const std::string& item, int amount, double price);

}  // namespace umeng::MobClickCpp

namespace CrashReport {

void initCrashReport(const std::string& appId, const std::string& version, const std::string& channel);
/// An error in the script of an attached game.
void reportScriptError(const std::string& message, const std::string& traceback);

}  // namespace CrashReport
