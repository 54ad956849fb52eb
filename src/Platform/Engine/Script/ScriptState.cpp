#include "Platform/Engine/Script/ScriptState.h"

#include <pthread.h>

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <ctime>
#include <lua.hpp>
#include <mutex>
#include <thread>

#include "Platform/Engine/Base/Files.h"
#include "Platform/Engine/Base/Log.h"
#include "Platform/Engine/Base/Threads.h"
#include "Platform/Engine/Script/DecodeCost.h"
#include "Platform/Engine/Script/Patterns.h"
#include "Platform/Engine/Updates/Zip.h"

extern "C" int luaopen_cjson(lua_State* lua);

namespace engine::script {
namespace {

constexpr int TRACEBACK_LEVELS = 12;
/// Instructions between two looks at the clock; once the time is up or the scripts are stopped, every instruction
/// and every call of a function looks.
constexpr int COUNT_EVERY = 10000;
constexpr int ARMED = LUA_MASKCOUNT | LUA_MASKCALL;
/// Positions, counts and loops of the library's table functions that run without calling anything look at the
/// clock after so many steps.
constexpr unsigned STEPS_A_LOOK = 4096;
/// Of a script's error, what its owner is told: the rest of a longer text, which a script can make as long as its
/// memory allows, would go to the log and the crash reports with every failed call.
constexpr std::size_t MOST_MESSAGE_BYTES = 4096;
constexpr char TOO_LONG[] = "the script ran too long and was stopped";
constexpr char TOO_BIG[] = "not enough memory";
constexpr char HALTED[] = "the game has left";

/// The text of an error object, whatever a script threw.
std::string errorText(lua_State* lua, int index) {
  const int type = lua_type(lua, index);
  if (type == LUA_TSTRING) {
    std::size_t size = 0;
    const char* text = lua_tolstring(lua, index, &size);
    return std::string(text, size);
  }
  // Turned into text here, since Lua's own turning may need memory that is not there.
  if (type == LUA_TNUMBER) return fmt::format("{:.14g}", lua_tonumber(lua, index));
  return std::string("(error object is a ") + lua_typename(lua, type) + " value)";
}

int panic(lua_State* lua) {
  logLine("[LUA ERROR] unprotected error: " + errorText(lua, -1));
  return 0;
}

/// Builds "message\nstack traceback:..." for a failure; the handler of every protected call.
int traceback(lua_State* lua) {
  if (!lua_isstring(lua, 1)) {
    // An error object that is no text says what it is.
    lua_pushfstring(lua, "(error object is a %s value)", luaL_typename(lua, 1));
    lua_replace(lua, 1);
  }
  lua_settop(lua, 1);
  if (lua_objlen(lua, 1) > MOST_MESSAGE_BYTES) {
    // Cut before a whole character.
    const char* message = lua_tostring(lua, 1);
    std::size_t kept = MOST_MESSAGE_BYTES;
    while (kept > 0 && (static_cast<unsigned char>(message[kept]) & 0xC0) == 0x80) --kept;
    lua_pushlstring(lua, message, kept);
    lua_pushliteral(lua, "...");
    lua_concat(lua, 2);
    lua_replace(lua, 1);
  }
  lua_pushliteral(lua, "\nstack traceback:");
  lua_Debug frame;
  int pieces = 2;
  for (int level = 1; level <= TRACEBACK_LEVELS && lua_getstack(lua, level, &frame); ++level) {
    lua_getinfo(lua, "Snl", &frame);
    if (frame.currentline > 0) {
      lua_pushfstring(lua, "\n\t%s:%d: in %s", frame.short_src, frame.currentline, frame.name ? frame.name : "?");
    } else {
      lua_pushfstring(lua, "\n\t%s: in %s", frame.short_src, frame.name ? frame.name : "?");
    }
    ++pieces;
  }
  lua_concat(lua, pieces);
  return 1;
}

ScriptError splitError(std::string_view text) {
  constexpr std::string_view MARK = "\nstack traceback:";
  const std::size_t at = text.find(MARK);
  if (at == std::string_view::npos) return {.message = std::string(text)};
  return {.message = std::string(text.substr(0, at)), .traceback = std::string(text.substr(at + 1))};
}

bool isCompiled(const char* text, std::size_t size) { return size > 0 && text[0] == LUA_SIGNATURE[0]; }

/// The bytes that the compiler is handed at once. It makes a string of each name and constant that it meets, in native
/// code where no hook looks, and strings of one hash each walk the chain of all before them: so it looks at the clock
/// between slices, which hold a few dozen strings at most.
constexpr std::size_t SLICE_BYTES = 4096;

struct Slices {
  const char* text = nullptr;
  std::size_t left = 0;
  bool started = false;
};

/// A reader of `lua_load`: an error that it raises ends the load, which fails with it.
const char* readSlice(lua_State* lua, void* data, std::size_t* size) {
  auto& slices = *static_cast<Slices*>(data);
  if (std::exchange(slices.started, true)) ScriptState::checkTime(lua);
  *size = std::min(slices.left, SLICE_BYTES);
  const char* slice = slices.text;
  slices.text += *size;
  slices.left -= *size;
  return *size > 0 ? slice : nullptr;
}

/// `luaL_loadbuffer`, within the call's time.
int loadSliced(lua_State* lua, const char* text, std::size_t size, const char* name) {
  Slices slices{text, size};
  return lua_load(lua, readSlice, &slices, name);
}

/// `loadstring` for source only.
int loadSourceString(lua_State* lua) {
  std::size_t size = 0;
  const char* text = luaL_checklstring(lua, 1, &size);
  const char* name = luaL_optstring(lua, 2, text);
  if (isCompiled(text, size)) {
    lua_pushnil(lua);
    lua_pushliteral(lua, "compiled chunks are not loaded");
    return 2;
  }
  const int status = loadSliced(lua, text, size, name);
  ScriptState::checkTime(lua);
  if (status == 0) return 1;
  lua_pushnil(lua);
  lua_insert(lua, -2);
  return 2;
}

struct PieceReader {
  bool first = true;
  bool compiled = false;
  /// What is left of the piece in slot 3, handed on in slices.
  const char* rest = nullptr;
  std::size_t left = 0;
};

/// Asks the function at index 1 for the pieces of a chunk, and stops at once when the first piece is compiled. A long
/// piece goes to the compiler in slices.
const char* readPiece(lua_State* lua, void* data, std::size_t* size) {
  auto* reader = static_cast<PieceReader*>(data);
  if (reader->left > 0) {
    ScriptState::checkTime(lua);
    *size = std::min(reader->left, SLICE_BYTES);
    const char* slice = reader->rest;
    reader->rest += *size;
    reader->left -= *size;
    return slice;
  }
  lua_pushvalue(lua, 1);
  lua_call(lua, 0, 1);
  if (lua_isnil(lua, -1)) {
    *size = 0;
    return nullptr;
  }
  if (!lua_isstring(lua, -1)) luaL_error(lua, "reader function must return a string");
  lua_replace(lua, 3);  // The slot keeps the piece alive while Lua reads it.
  const char* piece = lua_tolstring(lua, 3, size);
  if (reader->first && *size > 0) {
    reader->first = false;
    if (isCompiled(piece, *size)) {
      reader->compiled = true;
      *size = 0;
      return nullptr;
    }
  }
  if (*size > SLICE_BYTES) {
    reader->rest = piece + SLICE_BYTES;
    reader->left = *size - SLICE_BYTES;
    *size = SLICE_BYTES;
  }
  return piece;
}

/// `load` for source only.
int loadSourcePieces(lua_State* lua) {
  luaL_checktype(lua, 1, LUA_TFUNCTION);
  const char* name = luaL_optstring(lua, 2, "=(load)");
  lua_settop(lua, 3);
  PieceReader reader;
  const int status = lua_load(lua, readPiece, &reader, name);
  ScriptState::checkTime(lua);
  if (reader.compiled) {
    lua_pushnil(lua);
    lua_pushliteral(lua, "compiled chunks are not loaded");
    return 2;
  }
  if (status == 0) return 1;
  lua_pushnil(lua);
  lua_insert(lua, -2);
  return 2;
}

/// `xpcall`, whose handler runs once the failed call has unwound. Lua's own runs it where the error was raised, and
/// for an error that the time limit raises that is inside the hook, where no hook stops a handler that loops. Without
/// a debug library a handler cannot tell the difference.
int callWithHandler(lua_State* lua) {
  luaL_checkany(lua, 2);
  lua_settop(lua, 2);
  lua_pushvalue(lua, 1);
  const int status = lua_pcall(lua, 0, LUA_MULTRET, 0);
  if (status == 0) {
    lua_pushboolean(lua, 1);
    lua_replace(lua, 1);
    lua_remove(lua, 2);
    return lua_gettop(lua);
  }
  // As in Lua's own, a failure of memory does not reach the handler.
  if (status != LUA_ERRMEM) {
    lua_pushvalue(lua, 2);
    lua_insert(lua, -2);
    if (lua_pcall(lua, 1, 1, 0) != 0) {
      lua_pop(lua, 1);
      lua_pushliteral(lua, "error in error handling");
    }
  }
  lua_pushboolean(lua, 0);
  lua_insert(lua, -2);
  return 2;
}

/// Lua's own `table.sort`, which the one below hands its work to.
lua_CFunction luaSort = nullptr;

/// The order of `table.sort` without a function of the script's: Lua's own, looking at the clock now and then,
/// since sorting a table of millions takes seconds in native code, where no hook looks.
int lessThan(lua_State* lua) {
  static unsigned compared = 0;
  if (++compared % STEPS_A_LOOK == 0) ScriptState::checkTime(lua);
  lua_pushboolean(lua, lua_lessthan(lua, 1, 2));
  return 1;
}

int sortWithClock(lua_State* lua) {
  if (lua_gettop(lua) >= 1 && lua_isnoneornil(lua, 2)) {
    lua_settop(lua, 1);
    lua_pushcfunction(lua, lessThan);
  }
  // Called as it is, so that its errors name "sort".
  return luaSort(lua);
}

/// Lua's own `os.date`, which the one below hands its work to.
lua_CFunction luaDate = nullptr;
/// Of a date's format: far more than any date is written with, and few enough that the library's one call, which no
/// hook cuts into, stays well within a call's time. Millions of conversions took a quarter of a second.
constexpr std::size_t MOST_DATE_FORMAT = 4096;

int dateOfBoundedFormat(lua_State* lua) {
  std::size_t size = 0;
  if (lua_type(lua, 1) == LUA_TSTRING && (lua_tolstring(lua, 1, &size), size > MOST_DATE_FORMAT))
    return luaL_error(lua, "bad argument #1 to 'date' (a format longer than %d bytes)",
                      static_cast<int>(MOST_DATE_FORMAT));
  return luaDate(lua);
}

/// Lua's own `unpack` counts in an `int`, which the ends of a range overflow.
int unpackWhole(lua_State* lua) {
  luaL_checktype(lua, 1, LUA_TTABLE);
  const lua_Integer first = luaL_optinteger(lua, 2, 1);
  const lua_Integer last =
      lua_isnoneornil(lua, 3) ? static_cast<lua_Integer>(lua_objlen(lua, 1)) : luaL_checkinteger(lua, 3);
  if (first > last) return 0;
  // The width in unsigned arithmetic, which no pair of ends overflows.
  const auto width = static_cast<unsigned long long>(last) - static_cast<unsigned long long>(first);
  if (width >= static_cast<unsigned long long>(LUAI_MAXCSTACK) || !lua_checkstack(lua, static_cast<int>(width) + 1))
    return luaL_error(lua, "too many results to unpack");
  for (unsigned long long at = 0; at <= width; ++at) {
    lua_pushnumber(lua, static_cast<lua_Number>(first + static_cast<lua_Integer>(at)));
    lua_rawget(lua, 1);
  }
  return static_cast<int>(width) + 1;
}

/// Lua's own `table.insert`, looking at the clock while it moves the elements: a position far below the table's
/// start moves billions of them in native code.
int insertWithClock(lua_State* lua) {
  luaL_checktype(lua, 1, LUA_TTABLE);
  const int end = static_cast<int>(lua_objlen(lua, 1)) + 1;
  int position = end;
  switch (lua_gettop(lua)) {
    case 2:
      break;
    case 3: {
      position = luaL_checkint(lua, 2);
      unsigned steps = 0;
      for (int at = std::max(end, position); at > position; --at) {
        if (++steps % STEPS_A_LOOK == 0) ScriptState::checkTime(lua);
        lua_rawgeti(lua, 1, at - 1);
        lua_rawseti(lua, 1, at);
      }
      break;
    }
    default:
      return luaL_error(lua, "wrong number of arguments to 'insert'");
  }
  lua_rawseti(lua, 1, position);
  return 0;
}

/// `print` writes to the log, never to the terminal that may carry a driver's commands.
int printToLog(lua_State* lua) {
  const int count = lua_gettop(lua);
  lua_getglobal(lua, "tostring");
  const int tostring = lua_gettop(lua);
  luaL_Buffer line;
  luaL_buffinit(lua, &line);
  for (int at = 1; at <= count; ++at) {
    lua_pushvalue(lua, tostring);
    lua_pushvalue(lua, at);
    lua_call(lua, 1, 1);
    if (!lua_isstring(lua, -1)) return luaL_error(lua, "'tostring' must return a string to 'print'");
    if (at > 1) luaL_addchar(&line, '\t');
    luaL_addvalue(&line);
  }
  luaL_pushresult(&line);
  lua_pushliteral(lua, "[LUA] ");
  lua_insert(lua, -2);
  lua_concat(lua, 2);
  logLine(lua_tostring(lua, -1));
  return 0;
}

// The JSON encoder builds its text in memory of its own, outside the state's limit, and ends the program when
// that runs out. So an encoding is first measured from above, in script code that the time limit stops: a value
// whose text could pass what the state has left is refused as any allocation past it is. The guard keeps the
// functions that it was opened with, whatever a script later puts in their place, and reads the encoder's own
// settings: a table taken for a sparse array is written with a null for every missing index. The encoder writes all
// of a value in one call too, which no look at the clock cuts into, so the values that it would write are counted on
// the way, and past their bound it is refused. The decoder makes all of a text in one call: a text is weighed first,
// and refused past its bounds.
constexpr char GUARD_JSON[] = R"(
local json, memoryLeft, outOfMemory, decodable, mostValues = ...
local type, next, select, floor, huge, error = type, next, select, math.floor, math.huge, error
local tooMany = "bad argument #1 to 'encode' (a value of more than " .. mostValues .. ' values)'
local function guard(module)
  local encode, decode, new, sparse = module.encode, module.decode, module.new, module.encode_sparse_array
  local counted = 0
  local function bound(value, depth, budget)
    counted = counted + 1
    if counted > mostValues then error(tooMany, 0) end
    local kind = type(value)
    if kind == 'string' then return 6 * #value + 2 end
    if kind ~= 'table' or depth > 8000 then return 32 end
    local size, count, most, array = 2, 0, 0, true
    for key, item in next, value do
      count = count + 1
      if type(key) == 'number' and key >= 1 and key < huge and floor(key) == key then
        if key > most then most = key end
      else
        array = false
      end
      size = size + (type(key) == 'string' and 6 * #key + 2 or 32) + 2 + bound(item, depth + 1, budget - size)
      if size > budget then return size end
    end
    if array and most > count then
      local convert, ratio, safe = sparse()
      -- Written as an array unless the encoder takes it for too sparse, when it refuses it or writes an object.
      if not (ratio > 0 and most > safe and most > count * ratio) then size = size + 5 * (most - count) end
    end
    return size + 5 * (count + 10)
  end
  module.encode = function(...)
    if select('#', ...) == 1 then
      local left = memoryLeft()
      counted = 0
      if bound(..., 0, left) > left then outOfMemory() end
    end
    return encode(...)
  end
  module.decode = function(...)
    decodable((...))
    return decode(...)
  end
  module.new = function() return guard(new()) end
  return module
end
guard(json)
)";

/// Refuses a text to decode that is longer than a decode may take or would make more than it may, before the decoder
/// starts; the weighing looks at the clock. A value that is no text is left for the decoder to refuse.
int decodable(lua_State* lua) {
  std::size_t size = 0;
  const char* text =
      lua_type(lua, 1) == LUA_TSTRING || lua_type(lua, 1) == LUA_TNUMBER ? lua_tolstring(lua, 1, &size) : nullptr;
  if (!text) return 0;
  const ScriptLimits& limits = ScriptState::of(lua)->limits();
  const auto told = [](std::size_t bound) { return static_cast<int>(std::min<std::size_t>(bound, INT32_MAX)); };
  if (size > limits.decodedText)
    return luaL_error(lua, "bad argument #1 to 'decode' (a text longer than %d bytes)", told(limits.decodedText));
  bool cut = false, tooMany = false;
  {
    const DecodeCost cost =
        decodeCost({text, size}, limits.decodedValues, [lua] { return !ScriptState::outOfTime(lua); });
    cut = cost.cut;
    tooMany = cost.total() > limits.decodedValues;
  }
  if (cut) ScriptState::checkTime(lua);
  if (tooMany)
    return luaL_error(lua, "bad argument #1 to 'decode' (a text of more than %d values)", told(limits.decodedValues));
  return 0;
}

/// What the state may still take before its memory limit.
int memoryLeft(lua_State* lua) {
  const ScriptState* state = ScriptState::of(lua);
  const std::size_t limit = state->limits().memory, used = state->memoryUsed();
  lua_pushnumber(lua, static_cast<lua_Number>(used < limit ? limit - used : 0));
  return 1;
}

enum class Found { Chunk, Missing, Refused };

/// Pushes the loaded chunk of a file, or the text that says why there is none.
Found loadScript(lua_State* lua, const ScriptState& state, std::string_view path) {
  if (!isScriptName(path)) {
    lua_pushfstring(lua, "'%s' is not a script name", std::string(path).c_str());
    return Found::Refused;
  }
  if (!files().find(path)) {
    lua_pushfstring(lua, "\n\tno file '%s' on the search paths", std::string(path).c_str());
    return Found::Missing;
  }
  const ScriptSource source = state.source(path);
  const std::string chunkName = "@" + std::string(path);
  if (!source.error.empty()) {
    lua_pushfstring(lua, "cannot load '%s': %s", std::string(path).c_str(), source.error.c_str());
    return Found::Refused;
  }
  if (loadSliced(lua, source.text.data(), source.text.size(), chunkName.c_str()) != 0) return Found::Refused;
  return Found::Chunk;
}

/// The one entry of `package.loaders`: "a.b" is "a/b.lua" along the search paths.
int searchScripts(lua_State* lua) {
  const char* name = luaL_checkstring(lua, 1);
  Found found = Found::Missing;
  {
    std::string path = name;
    std::replace(path.begin(), path.end(), '.', '/');
    path += ".lua";
    found = loadScript(lua, *ScriptState::of(lua), path);
  }
  if (found == Found::Refused) return lua_error(lua);
  return 1;
}

void openLibrary(lua_State* lua, lua_CFunction open, const char* name) {
  lua_pushcfunction(lua, open);
  lua_pushstring(lua, name);
  lua_call(lua, 1, 0);
}

void setGlobalNil(lua_State* lua, const char* name) {
  lua_pushnil(lua);
  lua_setglobal(lua, name);
}

/// Lua's own `coroutine.resume`, which the state's hands its work to.
lua_CFunction luaResume = nullptr;

/// Puts `ours` in the place of the field `name` of the table on top of the stack; gives the library's own back.
lua_CFunction replaceFunction(lua_State* lua, const char* name, lua_CFunction ours) {
  lua_getfield(lua, -1, name);
  const lua_CFunction theirs = lua_tocfunction(lua, -1);
  lua_pop(lua, 1);
  lua_pushcfunction(lua, ours);
  lua_setfield(lua, -2, name);
  return theirs;
}

}  // namespace

/// Opens the libraries that a game may use, in their reduced form.
int ScriptState::openLibraries(lua_State* lua) {
  openLibrary(lua, luaopen_base, "");
  // Lua's own coroutines, but the thread that runs is known to the watch, and a stop goes through every resume.
  lua_getglobal(lua, "coroutine");
  luaResume = replaceFunction(lua, "resume", resume);
  replaceFunction(lua, "wrap", wrap);
  lua_pop(lua, 1);
  lua_register(lua, "unpack", unpackWhole);
  openLibrary(lua, luaopen_table, LUA_TABLIBNAME);
  lua_getglobal(lua, LUA_TABLIBNAME);
  luaSort = replaceFunction(lua, "sort", sortWithClock);
  replaceFunction(lua, "insert", insertWithClock);
  lua_pop(lua, 1);
  openLibrary(lua, luaopen_string, LUA_STRLIBNAME);
  lua_getglobal(lua, LUA_STRLIBNAME);
  openPatterns(lua);
  lua_pop(lua, 1);
  openLibrary(lua, luaopen_math, LUA_MATHLIBNAME);
  openLibrary(lua, luaopen_package, LUA_LOADLIBNAME);

  // Nor a userdata of its own, whose collection would run script code where no hook stops it.
  for (const char* name : {"dofile", "loadfile", "newproxy"}) setGlobalNil(lua, name);
  lua_register(lua, "loadstring", loadSourceString);
  lua_register(lua, "load", loadSourcePieces);
  lua_register(lua, "print", printToLog);
  lua_register(lua, "xpcall", callWithHandler);

  // Of os, only the clock.
  openLibrary(lua, luaopen_os, LUA_OSLIBNAME);
  lua_getglobal(lua, LUA_OSLIBNAME);
  luaDate = replaceFunction(lua, "date", dateOfBoundedFormat);
  lua_newtable(lua);
  for (const char* name : {"time", "clock", "date"}) {
    lua_getfield(lua, -2, name);
    lua_setfield(lua, -2, name);
  }
  lua_setglobal(lua, LUA_OSLIBNAME);
  lua_pop(lua, 1);

  // The package library finds scripts through our searcher alone, and never native code.
  lua_getglobal(lua, LUA_LOADLIBNAME);
  lua_getfield(lua, -1, "loaded");
  lua_getglobal(lua, LUA_OSLIBNAME);
  lua_setfield(lua, -2, LUA_OSLIBNAME);
  lua_pushcfunction(lua, luaopen_cjson);
  lua_call(lua, 0, 1);
  luaL_loadbuffer(lua, GUARD_JSON, sizeof GUARD_JSON - 1, "=json");
  lua_pushvalue(lua, -2);
  lua_pushcfunction(lua, memoryLeft);
  lua_pushcfunction(lua, ScriptState::outOfMemory);
  lua_pushcfunction(lua, decodable);
  lua_pushnumber(lua, static_cast<lua_Number>(ScriptState::of(lua)->limits().encodedValues));
  lua_call(lua, 5, 0);
  lua_setfield(lua, -2, "cjson");
  lua_pop(lua, 1);
  lua_newtable(lua);
  lua_pushcfunction(lua, searchScripts);
  lua_rawseti(lua, -2, 1);
  lua_setfield(lua, -2, "loaders");
  lua_pushnil(lua);
  lua_setfield(lua, -2, "loadlib");
  for (const char* name : {"path", "cpath"}) {
    lua_pushliteral(lua, "");
    lua_setfield(lua, -2, name);
  }
  lua_pop(lua, 1);
  return 0;
}

bool isScriptName(std::string_view name) { return updates::isSafeRelativePath(name); }

struct ScriptState::Call {
  const std::string* name = nullptr;
  int reference = LUA_NOREF;
  const std::vector<ScriptArg>* args = nullptr;
  // Results.
  CallResult result = CallResult::Done;
  std::string error;
};

struct ScriptState::RunFrame {
  const ScriptState* state = nullptr;
  std::string_view path;
  std::string_view text;
  std::string_view name;
  bool isFile = false;
  int status = 0;
  std::string error;
};

namespace {

std::chrono::nanoseconds timeOf(clockid_t clock) {
  timespec spent{};
  clock_gettime(clock, &spent);
  return std::chrono::seconds(spent.tv_sec) + std::chrono::nanoseconds(spent.tv_nsec);
}

}  // namespace

/// Looks at the processor time of the thread that owns the state while a call is under way, and once the call's
/// time is up makes the thread that runs the scripts, and the main one, fail at their next instruction or call. A
/// hook is only a few fields of the thread, which Lua reads at every instruction and call.
struct ScriptState::Watch {
  std::mutex mutex;
  std::condition_variable wake;
  bool quit = false;
  /// A call is under way, until its deadline in the owner's processor time.
  bool active = false;
  std::chrono::nanoseconds deadline{};
  /// The hooks are set to fail; the owner sets them back once the call is over.
  bool armed = false;
  lua_State* main = nullptr;
  lua_State* running = nullptr;
  clockid_t clock{};
  std::thread thread;

  static void armThread(lua_State* lua) { lua_sethook(lua, onCount, ARMED, 1); }
  /// With the mutex held.
  void armAll() {
    armThread(main);
    if (running && running != main) armThread(running);
    armed = true;
  }
  void run() {
    std::unique_lock lock(mutex);
    while (!quit) {
      if (!active || armed) {
        wake.wait(lock);
        continue;
      }
      const std::chrono::nanoseconds now = timeOf(clock);
      if (now >= deadline) {
        armAll();
        continue;
      }
      // A thread's processor time runs no faster than real time, so this wakes no later than the deadline.
      wake.wait_for(lock, deadline - now);
    }
  }
};

ScriptState::ScriptState(std::optional<CipherKey> key, ErrorHandler onError, ScriptLimits limits)
    : limits_(limits), key_(key), onError_(std::move(onError)), watch_(std::make_unique<Watch>()) {
  lua_ = lua_newstate(allocate, this);
  watch_->main = watch_->running = lua_;
  if (pthread_getcpuclockid(pthread_self(), &watch_->clock) != 0) watch_->clock = CLOCK_THREAD_CPUTIME_ID;
  open();
}

ScriptState::~ScriptState() {
  {
    std::lock_guard lock(watch_->mutex);
    watch_->quit = true;
  }
  watch_->wake.notify_one();
  if (watch_->thread.joinable()) watch_->thread.join();
  releaseAll();
  if (lua_) lua_close(lua_);
}

void ScriptState::open() {
  lua_atpanic(lua_, panic);
  lua_sethook(lua_, onCount, LUA_MASKCOUNT, COUNT_EVERY);
  if (lua_cpcall(lua_, openLibraries, nullptr) != 0) {
    log("[LUA ERROR] {}", errorText(lua_, -1));
    lua_pop(lua_, 1);
  }
}

ScriptState* ScriptState::of(lua_State* lua) {
  void* self = nullptr;
  lua_getallocf(lua, &self);
  return static_cast<ScriptState*>(self);
}

void* ScriptState::allocate(void* self, void* block, std::size_t oldSize, std::size_t newSize) {
  auto* state = static_cast<ScriptState*>(self);
  if (newSize == 0) {
    std::free(block);
    state->used_ -= oldSize;
    return nullptr;
  }
  // The program's own work between calls is never refused, so that it cannot fail where nothing catches it.
  if (newSize > oldSize && state->depth_ > 0 &&
      state->used_ + state->held_ - oldSize + newSize > state->limits_.memory) {
    state->stop(Stop::Memory);
    return nullptr;
  }
  void* moved = std::realloc(block, newSize);
  if (moved) state->used_ = state->used_ - oldSize + newSize;
  return moved;
}

ScriptState::Clock::time_point ScriptState::Clock::now() {
  timespec spent{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spent);
  return time_point(std::chrono::seconds(spent.tv_sec) + std::chrono::nanoseconds(spent.tv_nsec));
}

void ScriptState::onCount(lua_State* lua, lua_Debug*) { checkTime(lua); }

void ScriptState::checkTime(lua_State* lua) {
  ScriptState* state = of(lua);
  if (!state || state->depth_ == 0) return;
  if (state->stop_ == Stop::None && !state->halted_) {
    if (Clock::now() < state->deadline_) {
      // A thread that was set to fail in an earlier call, and waited since, looks at the clock as seldom as ever.
      if (lua_gethookmask(lua) & LUA_MASKCALL) {
        std::lock_guard lock(state->watch_->mutex);
        if (!state->watch_->armed) lua_sethook(lua, onCount, LUA_MASKCOUNT, COUNT_EVERY);
      }
      return;
    }
    state->stop(Stop::Time);
  }
  // Whatever a script catches, the next instruction or call fails again, so the error reaches the program.
  Watch::armThread(lua);
  luaL_error(lua, state->stop_ == Stop::Memory ? TOO_BIG : state->stop_ == Stop::Time ? TOO_LONG : HALTED);
}

bool ScriptState::outOfTime(lua_State* lua) {
  ScriptState* state = of(lua);
  if (!state || state->depth_ == 0) return false;
  if (state->stop_ == Stop::None && !state->halted_ && Clock::now() >= state->deadline_) state->stop(Stop::Time);
  return state->stop_ != Stop::None || state->halted_;
}

int ScriptState::outOfMemory(lua_State* lua) {
  if (ScriptState* state = of(lua)) state->stop(Stop::Memory);
  checkTime(lua);
  return luaL_error(lua, TOO_BIG);
}

void ScriptState::stop(Stop why) {
  if (stop_ == Stop::None) stop_ = why;
  // At once: not even the function that the script calls next runs.
  arm();
}

void ScriptState::halt() {
  if (depth_ == 0) return;
  halted_ = true;
  arm();
}

void ScriptState::arm() {
  std::lock_guard lock(watch_->mutex);
  watch_->armAll();
}

/// `coroutine.resume`, telling the watch which thread runs.
int ScriptState::resume(lua_State* lua) {
  lua_State* thread = lua_tothread(lua, 1);
  luaL_argcheck(lua, thread, 1, "coroutine expected");
  ScriptState* state = of(lua);
  lua_pushcfunction(lua, luaResume);
  lua_insert(lua, 1);
  // From here on nothing raises until the protected call is back, so the watch never holds a thread that is gone.
  lua_State* previous = nullptr;
  {
    std::lock_guard lock(state->watch_->mutex);
    previous = std::exchange(state->watch_->running, thread);
    // A thread made before the time was up fails as the one that resumes it.
    if (lua_gethookmask(lua) & LUA_MASKCALL) Watch::armThread(thread);
  }
  const int status = lua_pcall(lua, lua_gettop(lua) - 1, LUA_MULTRET, 0);
  {
    std::lock_guard lock(state->watch_->mutex);
    state->watch_->running = previous;
  }
  if (status != 0) return lua_error(lua);
  // What stopped the scripts inside the thread, or a time that ran out there, stops the one that resumed it.
  checkTime(lua);
  return lua_gettop(lua);
}

/// The function that `coroutine.wrap` gives: it resumes its thread, and raises what the thread raised.
int ScriptState::resumeWrapped(lua_State* lua) {
  lua_pushcfunction(lua, resume);
  lua_insert(lua, 1);
  lua_pushvalue(lua, lua_upvalueindex(1));
  lua_insert(lua, 2);
  lua_call(lua, lua_gettop(lua) - 1, LUA_MULTRET);
  if (!lua_toboolean(lua, 1)) {
    lua_settop(lua, 2);
    if (lua_isstring(lua, 2)) {
      luaL_where(lua, 1);
      lua_insert(lua, -2);
      lua_concat(lua, 2);
    }
    return lua_error(lua);
  }
  lua_remove(lua, 1);
  return lua_gettop(lua);
}

int ScriptState::wrap(lua_State* lua) {
  luaL_argcheck(lua, lua_isfunction(lua, 1) && !lua_iscfunction(lua, 1), 1, "Lua function expected");
  lua_State* thread = lua_newthread(lua);
  lua_pushvalue(lua, 1);
  lua_xmove(lua, thread, 1);
  lua_pushcclosure(lua, resumeWrapped, 1);
  return 1;
}

bool ScriptState::watched() {
  return startUnlessRunning(watch_->thread, [watch = watch_.get()] { watch->run(); });
}

void ScriptState::enter() {
  if (depth_++ > 0) return;
  // Unwatched, a script's time would not hold: the call fails at once, as one whose time is up.
  if (!watched()) {
    logLine("[LUA ERROR] no thread is to be had to watch the scripts' time");
    stop(Stop::Time);
  }
  began_ = Clock::now();
  const auto now = std::chrono::steady_clock::now();
  while (!recent_.empty() && recent_.front().first < now - limits_.window) {
    recentSum_ -= recent_.front().second;
    recent_.pop_front();
  }
  const Clock::duration left = std::max<Clock::duration>(limits_.inWindow - recentSum_, Clock::duration::zero());
  deadline_ = began_ + std::min<Clock::duration>(limits_.call, left);
  {
    std::lock_guard lock(watch_->mutex);
    watch_->active = true;
    watch_->deadline = deadline_.time_since_epoch();
    watch_->running = lua_;
  }
  watch_->wake.notify_one();
}

void ScriptState::leave() {
  if (--depth_ > 0) return;
  {
    std::lock_guard lock(watch_->mutex);
    watch_->active = false;
    watch_->running = lua_;
    halted_ = false;
    if (watch_->armed && stop_ == Stop::None) {
      watch_->armed = false;
      lua_sethook(lua_, onCount, LUA_MASKCOUNT, COUNT_EVERY);
    }
  }
  const Clock::duration spent = Clock::now() - began_;
  recent_.emplace_back(std::chrono::steady_clock::now(), spent);
  recentSum_ += spent;
  if (stop_ != Stop::None && !stopTold_) {
    stopTold_ = true;
    log("[LUA ERROR] the scripts were stopped: {}", stop_ == Stop::Time ? "they ran too long" : "out of memory");
    if (onStop_) onStop_(stop_);
  }
}

ScriptSource ScriptState::source(std::string_view path) const {
  const auto found = files().find(path);
  const auto content = found ? readFile(*found, fileBounds().packageFile) : std::nullopt;
  if (!content) return {.error = "it cannot be read"};
  if (fileCheck_) {
    if (std::string why = fileCheck_(*found, *content); !why.empty()) return {.error = why};
  }
  return scriptSource(*content, key_);
}

void ScriptState::report(const ScriptError& error) const {
  if (onError_) onError_(error);
}

int ScriptState::protectedRun(lua_State* lua) {
  auto* frame = static_cast<ScriptState::RunFrame*>(lua_touserdata(lua, 1));
  lua_settop(lua, 0);
  lua_pushcfunction(lua, traceback);
  if (frame->isFile) {
    if (loadScript(lua, *frame->state, frame->path) != Found::Chunk) {
      frame->status = LUA_ERRFILE;
      frame->error = errorText(lua, -1);
      return 0;
    }
  } else if (isCompiled(frame->text.data(), frame->text.size())) {
    frame->status = LUA_ERRSYNTAX;
    frame->error = "compiled chunks are not loaded";
    return 0;
  } else {
    const std::string name = "=" + std::string(frame->name);
    frame->status = loadSliced(lua, frame->text.data(), frame->text.size(), name.c_str());
    if (frame->status != 0) {
      frame->error = errorText(lua, -1);
      return 0;
    }
  }
  frame->status = lua_pcall(lua, 0, 0, 1);
  if (frame->status != 0) frame->error = errorText(lua, -1);
  return 0;
}

int ScriptState::runFile(std::string_view path) {
  RunFrame frame{.state = this, .path = path, .isFile = true};
  return run(frame);
}

int ScriptState::runText(std::string_view text, std::string_view name) {
  RunFrame frame{.state = this, .text = text, .name = name};
  return run(frame);
}

int ScriptState::run(RunFrame& frame) {
  if (stop_ != Stop::None) return LUA_ERRRUN;
  enter();
  if (lua_cpcall(lua_, protectedRun, &frame) != 0) {
    frame.status = LUA_ERRRUN;
    frame.error = errorText(lua_, -1);
    lua_pop(lua_, 1);
  }
  // A game that left within the run ended it as it meant to.
  if (halted_) frame.status = 0;
  if (frame.status != 0) report(splitError(frame.error));
  leave();
  return frame.status;
}

int ScriptState::protectedCall(lua_State* lua) {
  auto* frame = static_cast<Call*>(lua_touserdata(lua, 1));
  lua_settop(lua, 0);
  lua_pushcfunction(lua, traceback);
  if (frame->name) {
    lua_getglobal(lua, frame->name->c_str());
  } else {
    lua_rawgeti(lua, LUA_REGISTRYINDEX, frame->reference);
  }
  if (!lua_isfunction(lua, -1)) {
    frame->result = CallResult::Missing;
    return 0;
  }
  for (const ScriptArg& arg : *frame->args) {
    switch (arg.kind) {
      case ScriptArg::Nil:
        lua_pushnil(lua);
        break;
      case ScriptArg::Boolean:
        lua_pushboolean(lua, arg.boolean);
        break;
      case ScriptArg::Number:
        lua_pushnumber(lua, arg.number);
        break;
      case ScriptArg::String:
        lua_pushlstring(lua, arg.text.data(), arg.text.size());
        break;
    }
  }
  if (lua_pcall(lua, static_cast<int>(frame->args->size()), 0, 1) != 0) {
    frame->result = CallResult::Failed;
    frame->error = errorText(lua, -1);
  }
  return 0;
}

CallResult ScriptState::call(Call& call) {
  if (stop_ != Stop::None) return CallResult::Failed;
  enter();
  if (lua_cpcall(lua_, protectedCall, &call) != 0) {
    call.result = CallResult::Failed;
    call.error = errorText(lua_, -1);
    lua_pop(lua_, 1);
  }
  if (halted_) call.result = CallResult::Done;
  if (call.result == CallResult::Failed) report(splitError(call.error));
  leave();
  return call.result;
}

CallResult ScriptState::callGlobal(const std::string& name, const std::vector<ScriptArg>& args) {
  Call frame{.name = &name, .args = &args};
  return call(frame);
}

CallResult ScriptState::callKept(int reference, const std::vector<ScriptArg>& args) {
  if (std::find(kept_.begin(), kept_.end(), reference) == kept_.end()) return CallResult::Missing;
  Call frame{.reference = reference, .args = &args};
  return call(frame);
}

int ScriptState::keep(int index) {
  lua_pushvalue(lua_, index);
  const int reference = luaL_ref(lua_, LUA_REGISTRYINDEX);
  kept_.push_back(reference);
  return reference;
}

void ScriptState::drop(int reference) {
  const auto held = std::find(kept_.begin(), kept_.end(), reference);
  if (held == kept_.end()) return;
  kept_.erase(held);
  luaL_unref(lua_, LUA_REGISTRYINDEX, reference);
}

void ScriptState::unload(const std::string& module) {
  // Raw access cannot run a script's metamethods, so nothing here can raise.
  lua_getfield(lua_, LUA_REGISTRYINDEX, "_LOADED");
  if (lua_istable(lua_, -1)) {
    lua_pushlstring(lua_, module.data(), module.size());
    lua_pushnil(lua_);
    lua_rawset(lua_, -3);
  }
  lua_pop(lua_, 1);
}

void ScriptState::releaseAll() {
  for (int reference : std::exchange(kept_, {})) luaL_unref(lua_, LUA_REGISTRYINDEX, reference);
  for (const auto& release : releases_) release();
}

}  // namespace engine::script
