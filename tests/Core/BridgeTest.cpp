/*
 * Exercises the platform bridge with and without the desktop's Java side and compares what comes
 * back with a list of expected texts. The fixture's listeners turn events into lines in one shared
 * list, so a single comparison covers content and order. Replies come on later frames, so a test
 * waits before it looks. The crash handler's tests do without the fixture and run in child
 * processes, which their signals or exit codes end.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "Core/Bridge/AppUpdate.h"
#include "Core/Bridge/DesktopBridge.h"
#include "Core/Bridge/PlatformFunction.h"
#include "Core/Bridge/SdkUtil.h"
#include "Core/Bridge/SysUtil.h"
#include "Core/EventWrapper.h"
#include "Platform/Engine/Base/Log.h"
#include "Platform/Java/JavaSide.h"
#include "Platform/Settings/Settings.h"
#include "Records/Events/CoreEvents.h"
#include "Support/ReadFile.h"
#include "Support/RunTest.h"

namespace {

using namespace PlatformFunction;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Event<bool> FIRST{"FIRST"};
constexpr Event<bool> SECOND{"SECOND"};

class Bridge : public support::RunTest {
 protected:
  Bridge() {
    for (auto event : {FIRST, SECOND, NTF_WAITING}) {
      // The event is captured by copy because the loop variable is gone when the listener runs.
      ears_.addEventListener(event,
                             [=, this](bool value) { heard_.push_back(fmt::format("{} {}", event.name, value)); });
    }
    ears_.addEventListener(NTF_SDK_PAY_COMPLETE,
                           [this](PayType type) { heard_.push_back(fmt::format("paid {}", int(type))); });
    ears_.addEventListener(EVT_KAVREL_LOGIN_SUCCESS,
                           [this](const KavrelLogin& login) { heard_.push_back(login.playerid); });
    ears_.addEventListener(SHOW_CHECKUPDATE_NEW, [this] { heard_.push_back("newest"); });
  }

  static void useEveryKit() {
    KvSdkUtil::doSdkLogin();
    KvSdkUtil::doSdkPay({});
    AliSdkUtil::doSdkPay("order", "sign");
    WeChatSdkUtil::doSdkPay("", "", "", "", 0, "");
    sharePage(SocialPlatform::QQZone, SocialPageCategory::Ordinary, "text", "title", "url", FIRST);
    // Asked before the page share has replied, so SECOND takes the place of FIRST as the event to
    // announce.
    shareImage(SocialPlatform::QQZone, "picture.png", SECOND);
  }

  EventWrapper ears_;
  std::vector<std::string> heard_;
};

TEST_F(Bridge, TheDesktopNeverReportsALoginPaymentOrShareByItself) {
  useDesktopJavaSide();
  useEveryKit();
  wait(1);
  EXPECT_THAT(heard_, IsEmpty());
}

TEST_F(Bridge, AnsweringKitsReplyOnALaterFrameAndOnlyTheLastShareIsAnnounced) {
  settings().kitsAnswer = true;
  settings().kitAccount = "player";
  useDesktopJavaSide();
  useEveryKit();
  // No reply may arrive inside the call itself; the caller finishes its own work first.
  EXPECT_THAT(heard_, IsEmpty());
  wait(1);
  EXPECT_THAT(heard_, ElementsAre("player", "paid 0", "paid 11", "paid 13", "SECOND true"));
}

TEST_F(Bridge, ASavedPictureCanBePicked) {
  useDesktopJavaSide();
  engine::writeFile(data.path() / "shot.png", "pixels");
  for (const char* name : {"absent.png", "shot.png"}) {
    onSaveImage(data.path() / name, FIRST);
    wait(0);
  }
  // Reading the file at the returned path shows that the picker hands over the very picture saved
  // above.
  showImagePicker(1, 1, 300, 300,
                  [this](const std::string& path, bool) { heard_.push_back(*support::readFile(path)); });
  wait(0);
  EXPECT_THAT(heard_, ElementsAre("FIRST false", "FIRST true", "pixels"));
}

TEST_F(Bridge, TheDeviceIdIsStableAndStaysOutOfTheLog) {
  // Without a Java side there is no id at all, which differs from an empty one.
  EXPECT_EQ(CSysUtil::GetMobileID(), std::nullopt);
  std::string log;
  engine::observeLog([&log](std::string_view line) { log += line; });
  useDesktopJavaSide();
  const auto id = CSysUtil::GetMobileID();
  // The observer writes to a local string, so it is taken off before that string goes out of
  // scope.
  engine::observeLog(nullptr);
  ASSERT_TRUE(id);
  EXPECT_THAT(log, testing::Not(testing::HasSubstr(*id)));

  restart();
  useDesktopJavaSide();
  EXPECT_EQ(CSysUtil::GetMobileID(), id);
}

TEST_F(Bridge, AnUpdateCheckThatCannotBeMadeEndsAndAllowsTheNext) {
  AppUpdate* update = AppUpdate::getInstance();
  update->doManualCheckUpdate();
  // No wait is needed here: a check that cannot start takes its waiting notice down within the
  // same call.
  EXPECT_THAT(heard_, ElementsAre("NTF_WAITING true", "NTF_WAITING false"));

  heard_.clear();
  useDesktopJavaSide();
  update->doAutoCheckUpdate();
  update->doManualCheckUpdate();
  wait(1);
  EXPECT_THAT(heard_, ElementsAre("NTF_WAITING true", "NTF_WAITING false", "newest"));
}

TEST(CrashHandler, SurvivesBrokenPipesThenChainsOrDies) {
  // This style runs the child from a fresh start of the test program instead of a bare fork.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  auto crashOver = [](void (*earlierHandler)(int)) {
    // Installed before the set-up, so that this is the handler found there and chained to later.
    std::signal(SIGBUS, earlierHandler);
    CSysUtil::CrashHandlerSetup();
    // A second set-up must not record the crash handler as its own predecessor, or SIGBUS would
    // come back to it instead of reaching the earlier one.
    CSysUtil::CrashHandlerSetup();
    for (int number : {SIGPIPE, SIGPIPE, SIGBUS}) raise(number);
  };
  // 13 is SIGPIPE, survived twice, and 7 is SIGBUS, which then kills the child by its default
  // action.
  EXPECT_EXIT(crashOver(SIG_DFL), testing::KilledBySignal(SIGBUS),
              "android_sigaction:13\nandroid_sigaction:13\nandroid_sigaction:7\n");
  EXPECT_EXIT(crashOver([](int) { _exit(42); }), testing::ExitedWithCode(42), "android_sigaction:7\n");
}

TEST(CrashHandler, ABrokenPipeWhereTheLogGoesIsToldOfOnceAndLeavesTheWritersError) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  auto breakPipes = [] {
    CSysUtil::CrashHandlerSetup();
    int ends[2];
    if (pipe(ends) != 0) _exit(1);
    // With no reader left, a write to the log raises SIGPIPE again while that signal is being
    // handled.
    close(ends[0]);
    dup2(ends[1], STDERR_FILENO);
    for (int time = 0; time < 3; ++time) {
      // A failed write sets errno to EPIPE, so a value that differs from it shows whether the
      // handler restores what the interrupted code had.
      errno = ENOSPC;
      raise(SIGPIPE);
      if (errno != ENOSPC) _exit(2);
    }
    _exit(7);
  };
  // The empty pattern matches any output; the exit code alone gives the verdict, 1 for no pipe and
  // 2 for a changed errno.
  EXPECT_EXIT(breakPipes(), testing::ExitedWithCode(7), "");
}

}  // namespace
