/*
 * Hands analytics and crash reports to the Java kits, while an action for the web server goes out
 * as an event instead. Each Java call names its method and a JNI descriptor, which must agree with
 * the arguments in number, order and type.
 */
#include "Core/Bridge/Analytics.h"

#include "Core/EventWrapper.h"
#include "Platform/Java/JavaSide.h"
#include "Records/Events/CoreEvents.h"

namespace {

constexpr java::Class UMENG{"com/v9v9/sdk/umeng/UmengSdkUtil"};
constexpr java::Class BUGLY{"com/v9v9/sdk/bugly/BuglySdkUtil"};

}  // namespace

void reportAction(int action) { dispatchEvent(EVT_REPORT_ACTION, action); }

void umeng::MobClickCpp::start(const std::string& appKey, const std::string& channel) {
  UMENG.call("start", "(Ljava/lang/String;Ljava/lang/String;)V", appKey, channel);
}

void umeng::MobClickCpp::event(const std::string& name) { UMENG.call("event", "(Ljava/lang/String;)V", name); }

void umeng::MobClickCpp::event(const std::string& name, const std::string& label) {
  UMENG.call("event", "(Ljava/lang/String;Ljava/lang/String;)V", name, label);
}

// The descriptor reads D, I, String, I, D: cash, source, item, amount, price. Changing a parameter
// here means changing the descriptor and the Java method with it.
void umeng::MobClickCpp::pay(double cash, int source, const std::string& item, int amount, double price) {
  UMENG.call("pay", "(DILjava/lang/String;ID)V", cash, source, item, amount, price);
}

void CrashReport::initCrashReport(const std::string& appId, const std::string& version, const std::string& channel) {
  BUGLY.call("start", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", appId, version, channel);
}

void CrashReport::reportScriptError(const std::string& message, const std::string& traceback) {
  BUGLY.call("reportScriptError", "(Ljava/lang/String;Ljava/lang/String;)V", message, traceback);
}
