#include "Platform/Engine/Host/Desktop.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string_view>
#include <thread>

#include "Platform/Engine/Audio/Audio.h"
#include "Platform/Engine/Base/Scheduler.h"
#include "Platform/Engine/Graphics/Renderer.h"
#include "Platform/Engine/Host/FramePacer.h"
#include "Platform/Engine/Host/Input.h"
#include "Platform/Engine/Widgets/EditBox.h"

namespace engine {
namespace {

using Time = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

Time::duration after(float seconds) { return std::chrono::duration_cast<Time::duration>(Seconds(seconds)); }

std::function<void(const LoopStep&)>& loopWatcher() {
  static std::function<void(const LoopStep&)> watcher;
  return watcher;
}

double threadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

/// After a stall the game goes on from where it was, without leaping ahead.
constexpr float LONGEST_FRAME = 0.25f;
/// Of a rest with nothing due, before the loop looks again.
constexpr float LONGEST_REST = 60;

constexpr std::pair<SDL_Keycode, EditBox::Key> EDIT_KEYS[] = {
    {SDLK_BACKSPACE, EditBox::Key::Backspace}, {SDLK_DELETE, EditBox::Key::Delete}, {SDLK_LEFT, EditBox::Key::Left},
    {SDLK_RIGHT, EditBox::Key::Right},         {SDLK_HOME, EditBox::Key::Home},     {SDLK_END, EditBox::Key::End},
    {SDLK_RETURN, EditBox::Key::Enter},        {SDLK_KP_ENTER, EditBox::Key::Enter}};

class MainLoop {
 public:
  explicit MainLoop(SDL_Window* window) : window_(window) {}

  Size sizeInPixels() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return {width, height};
  }

  /// Returns the number of frames drawn.
  int run() {
    // A call posted from another thread ends a rest at once.
    const Uint32 wakeEvent = SDL_RegisterEvents(1);
    scheduler().mailbox()->wakeWith([wakeEvent] {
      SDL_Event wake{};
      wake.type = wakeEvent;
      SDL_PushEvent(&wake);
    });
    Seconds rested{0};
    for (auto last = Time::now(); !director().isQuitting();) {
      const auto start = Time::now();
      const double working = loopWatcher() ? threadSeconds() : 0;
      drawing_ = 0;
      drew_ = false;
      const bool touched = readInput();
      // Only time that the loop did not choose to rest is cut short after a stall.
      const Seconds busy = start - std::exchange(last, start) - rested;
      const bool stepped = director().step(std::min(busy.count(), LONGEST_FRAME) + rested.count());
      followFocus();
      if (!director().isInBackground()) draw(touched || stepped);
      if (loopWatcher())
        loopWatcher()({.workSeconds = threadSeconds() - working - drawing_, .drawingSeconds = drawing_, .drew = drew_});
      // The display's own pace sets the rate where it can; this caps it where it does not.
      const Time::time_point nextFrame = start + after(Director::FRAME_SECONDS * 0.95f);
      const float rest = pacer_.restSeconds();
      if (rest == 0) {
        std::this_thread::sleep_until(nextFrame);
        rested = {};
      } else {
        rested = restUntilEvent(std::max(nextFrame, Time::now() + after(std::min(rest, LONGEST_REST))));
      }
    }
    scheduler().mailbox()->wakeWith(nullptr);
    return pacer_.framesDrawn();
  }

 private:
  Size sizeInPoints() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    return {width, height};
  }

  /// Where the surface lies in a window of `size`.
  static Rect fitted(Size size) {
    const Size surface = director().surfaceSize();
    const Size shown = surface * std::min(size.width / surface.width, size.height / surface.height);
    return {std::floor((size.width - shown.width) / 2), std::floor((size.height - shown.height) / 2),
            std::round(shown.width), std::round(shown.height)};
  }

  Transform surfaceToWindow() const {
    const Rect box = fitted(sizeInPoints());
    const float scale = box.width / director().surfaceSize().width;
    return {{scale, 0}, {0, -scale}, {box.x, box.top()}};
  }

  Point onSurface(int x, int y) const { return surfaceToWindow().inverse()(Point(x, y)); }

  /// Waits for input or a posted call, until `end` at the latest, and returns how long it waited.
  static Seconds restUntilEvent(Time::time_point end) {
    const auto start = Time::now();
    const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(end - start).count();
    if (milliseconds > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(milliseconds));
    return Time::now() - start;
  }

  /// Returns whether there was any.
  bool readInput() {
    std::optional<Point> motion;
    bool any = false;
    for (SDL_Event event; SDL_PollEvent(&event); any = true) {
      if (isPlayers(event)) pacer_.noteInput();
      if (event.type == SDL_MOUSEMOTION) {
        motion = onSurface(event.motion.x, event.motion.y);
        continue;
      }
      if (motion) input().touchMove(*std::exchange(motion, std::nullopt));
      handle(event);
    }
    if (motion) input().touchMove(*motion);
    return any;
  }

  /// Of the events, those that the player makes, not the system or another thread.
  static bool isPlayers(const SDL_Event& event) {
    switch (event.type) {
      case SDL_MOUSEMOTION:
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
      case SDL_MOUSEWHEEL:
      case SDL_KEYDOWN:
      case SDL_KEYUP:
      case SDL_TEXTINPUT:
      case SDL_TEXTEDITING:
      case SDL_FINGERDOWN:
      case SDL_FINGERUP:
      case SDL_FINGERMOTION:
        return true;
      default:
        return false;
    }
  }

  void handle(const SDL_Event& event) {
    const bool finger = (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) &&
                        event.button.button == SDL_BUTTON_LEFT;
    if (event.type == SDL_QUIT) {
      director().quit();
    } else if (event.type == SDL_WINDOWEVENT) {
      handleWindow(event.window.event);
      pacer_.redraw();
    } else if (finger && event.type == SDL_MOUSEBUTTONDOWN) {
      input().touchDown(onSurface(event.button.x, event.button.y));
    } else if (finger) {
      input().touchUp(onSurface(event.button.x, event.button.y));
    } else if (event.type == SDL_KEYUP && event.key.keysym.sym == SDLK_ESCAPE) {
      input().pressBack();
    } else if (EditBox* box = input().focus()) {
      handleTyping(*box, event);
    }
  }

  static void handleWindow(int change) {
    if (change == SDL_WINDOWEVENT_MINIMIZED) director().enterBackground();
    if (change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED ||
        change == SDL_WINDOWEVENT_FOCUS_GAINED)
      director().enterForeground();
  }

  static void handleTyping(EditBox& box, const SDL_Event& event) {
    if (event.type == SDL_TEXTINPUT) box.insert(event.text.text);
    if (event.type == SDL_TEXTEDITING) box.setComposition(event.edit.text);
    if (event.type != SDL_KEYDOWN) return;
    for (auto [code, key] : EDIT_KEYS)
      if (code == event.key.keysym.sym) box.pressKey(key);
    if (event.key.keysym.sym == SDLK_v && (event.key.keysym.mod & KMOD_CTRL)) {
      std::unique_ptr<char, decltype(&SDL_free)> pasted(SDL_GetClipboardText(), SDL_free);
      if (pasted) box.insert(pasted.get());
    }
  }

  /// The input method is on only while a box is edited, with its candidates beside that box.
  void followFocus() {
    EditBox* box = input().focus();
    if (box == typedInto_) return;
    typedInto_ = box;
    if (!box) return SDL_StopTextInput();
    const Rect area = surfaceToWindow()(box->worldBox());
    SDL_Rect place{static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.width),
                   static_cast<int>(area.height)};
    SDL_StartTextInput();
    SDL_SetTextInputRect(&place);
  }

  void draw(bool anythingRan) {
    const Rect viewport = fitted(sizeInPixels());
    const DrawList* frame =
        pacer_.frameToDraw(anythingRan, std::max(viewport.width, 1.f) / director().surfaceSize().width);
    if (!frame) return;
    drew_ = true;
    const bool watched = static_cast<bool>(loopWatcher());
    const double start = watched ? threadSeconds() : 0, preparing = renderer().preparingSeconds();
    // Where the window keeps what it shows, only what changed is drawn.
    if (const std::vector<Rect>& parts = pacer_.changedParts(); !parts.empty() && renderer().showsParts()) {
      renderer().drawPartsToWindow(*frame, viewport, parts, pacer_.steadyBatches());
    } else {
      renderer().drawToWindow(*frame, viewport);
      SDL_GL_SwapWindow(window_);
    }
    // The renderer's own preparing of the list is the game's work, not the driver's.
    if (watched) drawing_ = threadSeconds() - start - (renderer().preparingSeconds() - preparing);
  }

  SDL_Window* window_;
  const EditBox* typedInto_ = nullptr;
  FramePacer pacer_;
  /// Of the current step, for its watcher.
  double drawing_ = 0;
  bool drew_ = false;
};

}  // namespace

namespace {

bool isSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

// Without a display SDL quietly falls back on drawing off screen, and the game would run unseen.
std::optional<std::string> lackOfDisplay() {
  constexpr char NONE[] = "no display to open a window on (DISPLAY and WAYLAND_DISPLAY are unset)";
  if (isSet("SDL_VIDEODRIVER")) return std::nullopt;
  if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) return NONE;
  const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (driver == "offscreen" || driver == "dummy") return NONE;
  return std::nullopt;
}

}  // namespace

std::optional<std::string> runOnDesktop(Application& application, const WindowOptions& options) {
  if (auto failure = lackOfDisplay()) return failure;
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (auto failure = renderer().openWindow(options.title, options.size, options.fullscreen)) return failure;
  if (auto failure = lackOfDisplay()) return failure;
  SDL_GL_SetSwapInterval(1);
  SDL_StopTextInput();
  // The game takes nothing dropped on its window; ignored, the names of dropped files are not even copied.
  for (const Uint32 dropped : {SDL_DROPFILE, SDL_DROPTEXT, SDL_DROPBEGIN, SDL_DROPCOMPLETE})
    SDL_EventState(dropped, SDL_IGNORE);
  audio().useSoundDevice();

  SDL_DisplayMode screen;
  const bool takesScreen =
      options.fullscreen && SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(renderer().window()), &screen) == 0;
  director().launch(application, takesScreen ? Size(screen.w, screen.h) : options.size);
  runMainLoop();
  director().shutDown();
  return std::nullopt;
}

int runMainLoop() { return MainLoop(renderer().window()).run(); }

void watchLoopSteps(std::function<void(const LoopStep&)> watcher) { loopWatcher() = std::move(watcher); }

}  // namespace engine
