// The two ways the game is shipped, each as a process of its own: the desktop program and the native library.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <csignal>

#include "Platform/Engine/Base/Files.h"
#include "Support/Paths.h"
#include "Support/ReadFile.h"

namespace {

using testing::HasSubstr;
using testing::Not;

class Programs : public testing::Test {
 protected:
  struct Outcome {
    int status;
    std::string output;
  };

  /// Runs a shell script in an empty home folder, with $BUILD set.
  Outcome run(std::string_view script) {
    engine::writeFile(home_.path() / "script", script);
    const int status =
        std::system(fmt::format("cd '{}' && env -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u JAVA_TOOL_OPTIONS HOME=\"$PWD\" "
                                "BUILD='{}' SDL_AUDIODRIVER=dummy timeout 120 bash script >output 2>&1",
                                home_.path().string(), support::buildRoot().string())
                        .c_str());
    return {WEXITSTATUS(status), *support::readFile(home_.path() / "output")};
  }

  /// A session of the game in a window: it opens at `size` and reaches the home, `middle` runs (with $game and $window,
  /// and `logged TEXT` waiting for a line of the log), then the picture grows with the window to 1280 x 720, where
  /// the horn bar of the home reports its tap, and the game is ended.
  static std::string windowSession(std::string_view size, std::string_view middle) {
    return fmt::format(R"(
    # The desktop's own libraries (D-Bus, the GL driver) keep memory until the exit.
    ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=x11 $BUILD/bin/pelmar --size {} & game=$!
    logged() {{ for try in $(seq 600); do grep -qs "$1" .local/share/pelmar/pelmar.log && return; sleep 0.1; done; echo "no $1"; }}
    logged EVT_ENTER_HOME
    window=$(xdotool search --pid $game)
    {}
    xdotool windowsize --sync $window 1280 720
    xdotool getwindowgeometry $window | grep -o 1280x720
    sleep 1
    : >.local/share/pelmar/pelmar.log
    xdotool mousemove --window $window 860 139 click 1
    logged EVT_REPORT_ACTION
    kill $game; wait $game)",
                       size, middle);
  }

  support::TempFolder home_;
};

TEST_F(Programs, EachFaultAtTheStartGetsOneLineAndAStatus) {
  const std::pair<const char*, const char*> cases[] = {
      {"$BUILD/bin/pelmar --loud", "--loud"},
      {"$BUILD/bin/pelmar --size 1280x", "expected WxH"},
      {"$BUILD/bin/pelmar --settings absent.toml", "absent.toml: cannot be read"},
      {"printf '[web]\\nhost = 1' >bad.toml; $BUILD/bin/pelmar --settings bad.toml", "bad.toml:2: web.host must be"},
      {"$BUILD/bin/pelmar --data /dev/null/data", "cannot write to the data folder /dev/null/data"},
      {"mkdir bin; cp $BUILD/bin/pelmar bin; bin/pelmar", "pictures and sounds are missing"},
      {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER $BUILD/bin/pelmar", "no display to open a window on"},
      {"echo 'send NTF_SHOW_TABLEERROR {\"code\":\"3\"}' | $BUILD/bin/drive",
       "NTF_SHOW_TABLEERROR: refused {\"code\":\"3\"}: \"code\" is no whole number"},
  };
  for (auto [script, message] : cases) {
    const Outcome outcome = run(script);
    EXPECT_NE(outcome.status, 0) << script;
    EXPECT_THAT(outcome.output, HasSubstr(message));
    EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
  }
  EXPECT_EQ(run("$BUILD/bin/pelmar --version").output, "pelmar 2.5.3\n");
}

TEST_F(Programs, TheServersLeadAProgramToThemAndEndWithIt) {
  const Outcome played = run("echo 'wait 5' | $BUILD/bin/servers --run $BUILD/bin/drive --verbose");
  EXPECT_EQ(played.status, 0) << played.output;
  EXPECT_THAT(played.output, HasSubstr("StatusCode=200"));

  EXPECT_EQ(run("$BUILD/bin/servers --write-settings kept.toml --run sh -c 'cmp kept.toml $1 && exit 7'").status, 7);
  EXPECT_EQ(run("$BUILD/bin/servers --run sh -c 'kill $PPID; exec sleep 100'").status, 128 + SIGTERM);
  EXPECT_THAT(run("$BUILD/bin/servers --run absent").output, HasSubstr("cannot run absent"));
}

// Started to outlive the terminal, the servers stay when it hangs up, and stop on a hangup otherwise.
TEST_F(Programs, TheServersKeepToTheHangupsThatTheyWereToldToIgnore) {
  const auto hangUp = [this](std::string_view start) {
    // The hangup comes once they serve, and they are given a few seconds to stop, however slow the machine.
    return run(fmt::format("{} $BUILD/bin/servers --web-port 0 >servers.log 2>&1 & "
                           "for i in $(seq 300); do grep -qs 'web server is at' servers.log && break; sleep 0.1; done; "
                           "kill -HUP $!; for i in $(seq 50); do kill -0 $! 2>/dev/null || break; sleep 0.1; done; "
                           "kill -0 $! 2>/dev/null && echo still serving; kill $! 2>/dev/null; wait $!",
                           start))
        .output;
  };
  EXPECT_THAT(hangUp("nohup"), HasSubstr("still serving"));
  EXPECT_THAT(hangUp(""), testing::Not(HasSubstr("still serving")));
}

TEST_F(Programs, TheGameRunsInAResizableWindowHearsAClickAndBackAndEndsCleanly) {
  engine::writeFile(home_.path() / "session", windowSession("960x540", R"(
    xdotool getwindowname $window
    xdotool getwindowgeometry $window | grep -o 960x540
    # Esc is the Back key: the hall reports it and asks whether to leave; a second Esc says no.
    : >.local/share/pelmar/pelmar.log
    xdotool key --window $window Escape
    logged type=2213
    xdotool key --window $window Escape)"));
  const Outcome outcome = run("LC_ALL=C.UTF-8 xvfb-run -a -s '-screen 0 1280x720x24' bash session");
  EXPECT_EQ(outcome.output, "星柚升级\n960x540\n1280x720\n");
  EXPECT_EQ(outcome.status, 0);
}

// The software driver shows a part of a frame from a buffer of the window's size as it drew the frame: a window
// resized meanwhile makes the display refuse to show that part, which must not end the game.
TEST_F(Programs, TheGameOutlivesAWindowResizedOverAndOverWhileItShowsParts) {
  engine::writeFile(home_.path() / "session", windowSession("1600x900", R"(
    RANDOM=1
    for size in $(seq 200); do
      kill -0 $game 2>/dev/null || break
      xdotool windowsize $window $((300 + RANDOM % 1600)) $((200 + RANDOM % 900))
      sleep 0.0$((RANDOM % 5))
    done
    kill -0 $game 2>/dev/null || { echo "ended"; exit 1; })"));
  const Outcome outcome = run("LC_ALL=C.UTF-8 xvfb-run -a -s '-screen 0 1920x1080x24' bash session");
  EXPECT_EQ(outcome.output, "1280x720\n");
  EXPECT_EQ(outcome.status, 0);
}

// A virtual machine cannot load a library that needs the sanitizers' run-time.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)

TEST_F(Programs, AVirtualMachineAndTheNativeLibraryCallEachOther) {
  EXPECT_EQ(run("java -Xcheck:jni -cp $BUILD/java Probe $BUILD").output, R"(native null clipboard 0
native 升级😀true 0.5 true true
native throws false
java openURL url
java openApplication package
java openAppInAppMarket package market
java onShowComment market
java text title -5 key
java removeAllLocalNotification
java 3 2 text title url
native finished true
native finished false
native finished true
native refresh open true
native /room 房间🀄 device true
native {"appid":"1","cpid":"2","playerid":"3","playerlevel":"4","playerssign":"5","ts":""}
native app pay
java a b c d e f g h 9 j k l m n o
native paid 0
java a b c d 5 f
native paid 13
java order sign
native paid 11
java 6.5 30 豆 1 0.25
native 新玩法🎉 3.0
java 2.5.3 kavrel kavrel
java secret true
java unset 0
)");
}

TEST_F(Programs, AGameStartedFromJavaTellsItOfACrash) {
  const Outcome outcome =
      run("ulimit -c 0; SDL_VIDEODRIVER=offscreen java -Xint -cp $BUILD/java Probe $BUILD $PWD; exit $?");
  EXPECT_THAT(outcome.output, HasSubstr("java start kavrel\nandroid_sigaction:6\njava nativeCrashed\n"));
  EXPECT_EQ(outcome.status, 128 + SIGABRT);
}

// Where no thread is to be had to tell Java, a crash is still handled as it would be, only not told.
TEST_F(Programs, ACrashHandlerWithoutAThreadToTellJavaStillHandlesTheCrash) {
  const Outcome outcome = run("ulimit -c 0; java -Xint -cp $BUILD/java Unrelayed $BUILD; exit $?");
  EXPECT_THAT(outcome.output, HasSubstr("native handler set up\nandroid_sigaction:6\n"));
  EXPECT_THAT(outcome.output, Not(HasSubstr("nativeCrashed")));
  EXPECT_EQ(outcome.status, 128 + SIGABRT);
}

#endif

}  // namespace
