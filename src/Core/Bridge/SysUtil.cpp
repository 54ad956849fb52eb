#include "Core/Bridge/SysUtil.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <utility>

#include "Platform/Engine/Base/Log.h"
#include "Platform/Java/JavaSide.h"

namespace {

constexpr char SYS_UTIL[] = "com/v9v9/jniutil/SysUtil";
constexpr int FATAL_SIGNALS[] = {SIGILL, SIGABRT, SIGBUS, SIGFPE, SIGSEGV, SIGSTKFLT};

// Signal handlers belong to the process, not to a run.
struct {
  bool installed = false;
  java::Side::SignalSafeCall tellJava = nullptr;
  struct sigaction previous[NSIG] = {};
} crashHandler;

/// Set once the log line for a broken pipe met a broken pipe itself: telling of it again would raise it again.
volatile std::sig_atomic_t pipeLogBroken = 0;

/// Tells whether the line was written.
bool logSignal(int number) {
  // The number in decimal, written out by hand: nothing that formats text is safe in a signal handler.
  char line[] = "android_sigaction:00\n";
  std::size_t end = sizeof "android_sigaction:" - 1;
  if (number >= 10) line[end++] = static_cast<char>('0' + number / 10);
  line[end++] = static_cast<char>('0' + number % 10);
  line[end++] = '\n';
  return write(STDERR_FILENO, line, end) >= 0 || errno != EPIPE;
}

/// Does only what is safe in a signal handler.
void onSignal(int number, siginfo_t* info, void* context) {
  if (number == SIGPIPE) {
    // A write to a closed socket or pipe fails by itself; the writer reads its errno after this returns.
    const int writersError = errno;
    if (!pipeLogBroken && !logSignal(number)) pipeLogBroken = 1;
    errno = writersError;
    return;
  }
  logSignal(number);
  if (crashHandler.tellJava) crashHandler.tellJava();

  const struct sigaction& previous = crashHandler.previous[number];
  if (previous.sa_handler == SIG_DFL || previous.sa_handler == SIG_IGN) {
    raise(number);
  } else if (previous.sa_flags & SA_SIGINFO) {
    previous.sa_sigaction(number, info, context);
  } else {
    previous.sa_handler(number);
  }
}

}  // namespace

std::optional<std::string> CSysUtil::GetMobileID() {
  engine::log("GetMobileID...");
  const java::Result id = java::callSingleton({SYS_UTIL, "getMobileID", "()Ljava/lang/String;"});
  if (!id || id->asString().size() <= 2) return std::nullopt;
  engine::log("GetMobileID: obtained");
  return id->asString();
}

bool CSysUtil::isAppInstalled(const std::string& package) {
  const java::Result installed = java::callSingleton({SYS_UTIL, "isAppInstalled", "(Ljava/lang/String;)Z"}, {package});
  return installed && installed->asBool();
}

void CSysUtil::CrashHandlerSetup() {
  if (std::exchange(crashHandler.installed, true)) return;
  if (java::side()) crashHandler.tellJava = java::side()->prepareForSignalHandler({SYS_UTIL, "nativeCrashed", "()V"});

  struct sigaction action = {};
  action.sa_sigaction = onSignal;
  action.sa_flags = SA_SIGINFO | SA_RESETHAND;
  for (int number : FATAL_SIGNALS) sigaction(number, &action, &crashHandler.previous[number]);

  // Handled rather than ignored, so that it stays handled at every broken pipe and, unlike SIG_IGN, is not
  // inherited by the programs that the game starts.
  action.sa_flags = SA_SIGINFO;
  sigaction(SIGPIPE, &action, &crashHandler.previous[SIGPIPE]);
}
