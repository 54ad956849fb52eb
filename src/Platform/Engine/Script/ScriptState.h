// The script state of the attached games: a reduced Lua 5.1 whose scripts reach neither files, processes nor
// native code. Scripts come through the engine's search paths, as plain source or enciphered. Main thread only.
//
// Lua raises its errors with longjmp, which skips C++ destructors. Every function that a script can call checks
// its arguments first and raises only where no object with a destructor is alive.
//
// A script cannot hold the program: each call from the program into the scripts has a time (and the calls of a
// while share a longer one), and the state has a memory limit. Past either, the scripts are stopped: the call
// fails, every later instruction and every later call of a function fails, and the owner is told once the call is
// back. A watch of its own looks at the clock while a call is under way, so that the time holds whatever the script
// calls, native code included: once it is up, the next instruction or call of a function fails, and so does the
// compiler at its next slice of a chunk. Where the watch
// cannot have its thread, the scripts are stopped at the call as if its time were up.
#pragma once

#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Script/Cipher.h"

struct lua_State;
struct lua_Debug;

namespace engine::script {

/// A failure inside a script: what it said, and where the script stood.
struct ScriptError {
  std::string message;
  std::string traceback;
};

/// A value handed to a script function.
struct ScriptArg {
  enum Kind { Nil, Boolean, Number, String };
  Kind kind = Nil;
  bool boolean = false;
  double number = 0;
  std::string text;

  static ScriptArg of(bool value) { return {.kind = Boolean, .boolean = value}; }
  static ScriptArg of(double value) { return {.kind = Number, .number = value}; }
  static ScriptArg of(std::string value) { return {.kind = String, .text = std::move(value)}; }
};

enum class CallResult { Done, Missing, Failed };

/// Times are the main thread's processor time, which a script spends however busy the machine is.
struct ScriptLimits {
  /// One call from the program, with the calls that it leads to.
  std::chrono::milliseconds call{200};
  /// All calls that ended within the last `window` of real time.
  std::chrono::milliseconds inWindow{3000};
  std::chrono::milliseconds window{10000};
  /// What the state may hold while a script runs, with what the game's objects hold outside it (`setHeld`).
  std::size_t memory = std::size_t{64} << 20;
  /// What one JSON decode may take and make, weighed before it runs: the text's bytes, and its strings, numbers and
  /// tables, with the strings that each string passes in the state's chains of strings and of its table's keys.
  std::size_t decodedText = std::size_t{1} << 20;
  std::size_t decodedValues = 100'000;
  /// What one JSON encode may write, counted before it runs: the strings, numbers, booleans and tables of the value,
  /// a table counted again wherever it stands.
  std::size_t encodedValues = 100'000;
};

/// Why the scripts were stopped.
enum class Stop { None, Time, Memory };

/// A name that the loader takes: relative, '/'-separated, without "..", empty parts, backslashes or zero bytes.
bool isScriptName(std::string_view name);

class ScriptState {
 public:
  using ErrorHandler = std::function<void(const ScriptError&)>;

  using StopHandler = std::function<void(Stop)>;

  /// Without a key, enciphered files fail to load.
  ScriptState(std::optional<CipherKey> key, ErrorHandler onError, ScriptLimits limits = {});
  ~ScriptState();
  ScriptState(const ScriptState&) = delete;
  ScriptState& operator=(const ScriptState&) = delete;

  lua_State* lua() const { return lua_; }
  static ScriptState* of(lua_State* lua);

  /// Runs a file found along the search paths; 0 when it ran, otherwise Lua's error code (and it was reported).
  int runFile(std::string_view path);
  /// Runs source text (compiled chunks are refused) under a chunk name.
  int runText(std::string_view text, std::string_view name);
  /// Calls a global function with these arguments and no results.
  CallResult callGlobal(const std::string& name, const std::vector<ScriptArg>& args);
  /// Calls a function that `keep` holds.
  CallResult callKept(int reference, const std::vector<ScriptArg>& args);

  /// Holds the value at `index` for later calls; `drop` lets it go. Everything held goes with `releaseAll`.
  int keep(int index);
  void drop(int reference);
  /// Forgets that a module was loaded, so that the next `require` loads it afresh.
  void unload(const std::string& module);

  /// Called when a game leaves: every function held and every object that its scripts took are let go.
  void releaseAll();
  /// Lets the bindings add what they release.
  void onRelease(std::function<void()> release) { releases_.push_back(std::move(release)); }

  /// Told once, when the call in which the scripts were stopped is back; it must not destroy the state. A stopped
  /// state runs nothing more.
  void onStop(StopHandler handler) { onStop_ = std::move(handler); }
  Stop stopped() const { return stop_; }
  /// Ends the call under way, as the game leaves within it: its every later instruction and call of a function fails,
  /// as after a stop, whatever the script catches, but the call ends as one that is done, nothing is reported, and the
  /// state runs again from the next call. Nothing outside a call.
  void halt();
  /// What the state holds, with what the game's objects hold outside it.
  std::size_t memoryUsed() const { return used_ + held_; }
  /// Whether `more` bytes outside the state still keep it within its memory limit.
  bool mayHold(std::size_t more) const { return more <= limits_.memory && memoryUsed() <= limits_.memory - more; }
  /// What the game's objects hold outside the state now: nodes, their texts and their pixels.
  void setHeld(std::size_t bytes) { held_ = bytes; }
  const ScriptLimits& limits() const { return limits_; }
  /// Raises the time-out error when the call under way has had its time; native code that loops calls it now and
  /// then. Call it where nothing with a destructor is alive.
  static void checkTime(lua_State* lua);
  /// Whether the scripts are stopped, or the call under way has had its time (which stops them); it raises nothing,
  /// so native code can look between its own objects' destructors, and raise with `checkTime` after them.
  static bool outOfTime(lua_State* lua);
  /// Stops the scripts as an allocation past the limit does, and raises the memory error.
  static int outOfMemory(lua_State* lua);

  /// Reports a failure through the handler.
  void report(const ScriptError& error) const;
  /// What a file gives to run, or why it cannot.
  ScriptSource source(std::string_view path) const;
  /// Looks at every script file, where it was found and what it holds, before it is run; it refuses the file by
  /// saying why. None: every file found runs.
  using FileCheck = std::function<std::string(const std::filesystem::path& file, std::string_view bytes)>;
  void setFileCheck(FileCheck check) { fileCheck_ = std::move(check); }

 private:
  /// The calling thread's processor time.
  struct Clock {
    using duration = std::chrono::nanoseconds;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<Clock>;
    static constexpr bool is_steady = true;
    static time_point now();
  };
  struct Call;
  struct RunFrame;
  struct Watch;
  friend struct Resuming;
  static int protectedCall(lua_State* lua);
  static int protectedRun(lua_State* lua);
  static void* allocate(void* self, void* block, std::size_t oldSize, std::size_t newSize);
  static void onCount(lua_State* lua, lua_Debug* frame);
  CallResult call(Call& call);
  int run(RunFrame& frame);
  void open();
  /// Whether the watch has its thread, which it is given at the first call that can have one.
  bool watched();
  /// Around every call from the program: the time it may take, and what it took. A call that cannot be watched is
  /// stopped as one whose time is up.
  void enter();
  void leave();
  void stop(Stop why);
  /// Makes the thread that runs, and the main one, fail at their next instruction or call.
  void arm();
  static int openLibraries(lua_State* lua);
  static int resume(lua_State* lua);
  static int resumeWrapped(lua_State* lua);
  static int wrap(lua_State* lua);

  ScriptLimits limits_;
  std::size_t used_ = 0, held_ = 0;
  lua_State* lua_ = nullptr;
  std::optional<CipherKey> key_;
  ErrorHandler onError_;
  StopHandler onStop_;
  int depth_ = 0;
  Clock::time_point began_, deadline_;
  /// When recent calls ended and how long each took, and their sum.
  std::deque<std::pair<std::chrono::steady_clock::time_point, Clock::duration>> recent_;
  Clock::duration recentSum_{};
  Stop stop_ = Stop::None;
  bool stopTold_ = false;
  bool halted_ = false;
  std::vector<int> kept_;
  std::vector<std::function<void()>> releases_;
  FileCheck fileCheck_;
  std::unique_ptr<Watch> watch_;
};

}  // namespace engine::script
