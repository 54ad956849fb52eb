// Everything here raises script errors by longjmp, so it holds nothing with a destructor: plain structs and
// pointers into strings that the stack keeps alive.
#include "Platform/Engine/Script/Patterns.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstring>
#include <lua.hpp>

#include "Platform/Engine/Script/ScriptState.h"

namespace engine::script {
namespace {

constexpr char ESCAPE = '%';
constexpr char SPECIALS[] = "^$*+?.([%-";
constexpr int MAX_CAPTURES = 32;
constexpr std::ptrdiff_t UNFINISHED = -1, POSITION = -2;
/// Steps between two looks at the clock.
constexpr unsigned CLOCK_EVERY = 1u << 12;

struct Capture {
  const char* init;
  std::ptrdiff_t length;
};

struct Match {
  const char* sourceBegin;
  const char* sourceEnd;
  lua_State* lua;
  int level;
  int depth;
  unsigned steps;
  Capture captures[MAX_CAPTURES];
};

void start(Match& match, lua_State* lua, const char* source, std::size_t size) {
  match.sourceBegin = source;
  match.sourceEnd = source + size;
  match.lua = lua;
  match.level = 0;
  match.depth = 0;
  match.steps = 0;
}

void step(Match& match, unsigned cost = 1) {
  const unsigned before = match.steps;
  match.steps += cost;
  if (before / CLOCK_EVERY != match.steps / CLOCK_EVERY) ScriptState::checkTime(match.lua);
}

unsigned char byteAt(const char* at) { return static_cast<unsigned char>(*at); }

bool matchesClass(int c, int kind) {
  bool result = false;
  switch (std::tolower(kind)) {
    case 'a':
      result = std::isalpha(c);
      break;
    case 'c':
      result = std::iscntrl(c);
      break;
    case 'd':
      result = std::isdigit(c);
      break;
    case 'l':
      result = std::islower(c);
      break;
    case 'p':
      result = std::ispunct(c);
      break;
    case 's':
      result = std::isspace(c);
      break;
    case 'u':
      result = std::isupper(c);
      break;
    case 'w':
      result = std::isalnum(c);
      break;
    case 'x':
      result = std::isxdigit(c);
      break;
    case 'z':
      result = c == 0;
      break;
    default:
      return kind == c;
  }
  return std::isupper(kind) ? !result : result;
}

/// `at` is the '[' of a set whose ']' is at `last`.
bool matchesSet(int c, const char* at, const char* last) {
  bool wanted = true;
  if (at[1] == '^') {
    wanted = false;
    ++at;
  }
  while (++at < last) {
    if (*at == ESCAPE) {
      ++at;
      if (matchesClass(c, byteAt(at))) return wanted;
    } else if (at[1] == '-' && at + 2 < last) {
      at += 2;
      if (byteAt(at - 2) <= c && c <= byteAt(at)) return wanted;
    } else if (byteAt(at) == c) {
      return wanted;
    }
  }
  return !wanted;
}

/// Where the single-character item at `at` ends.
const char* itemEnd(Match& match, const char* at) {
  switch (*at++) {
    case ESCAPE:
      if (*at == '\0') luaL_error(match.lua, "malformed pattern (ends with '%%')");
      return at + 1;
    case '[':
      if (*at == '^') ++at;
      do {
        if (*at == '\0') luaL_error(match.lua, "malformed pattern (missing ']')");
        if (*(at++) == ESCAPE && *at != '\0') ++at;
      } while (*at != ']');
      return at + 1;
    default:
      return at;
  }
}

bool matchesItem(int c, const char* item, const char* end) {
  switch (*item) {
    case '.':
      return true;
    case ESCAPE:
      return matchesClass(c, byteAt(item + 1));
    case '[':
      return matchesSet(c, item, end - 1);
    default:
      return byteAt(item) == c;
  }
}

/// Whether the source at `at` holds a character and the item takes it.
bool takes(const Match& match, const char* at, const char* item, const char* end) {
  return at < match.sourceEnd && matchesItem(byteAt(at), item, end);
}

const char* balanced(Match& match, const char* at, const char* pattern) {
  if (pattern[0] == '\0' || pattern[1] == '\0') luaL_error(match.lua, "unbalanced pattern");
  if (at >= match.sourceEnd || *at != *pattern) return nullptr;
  const char open = pattern[0], close = pattern[1];
  int depth = 1;
  while (++at < match.sourceEnd) {
    step(match);
    if (*at == close) {
      if (--depth == 0) return at + 1;
    } else if (*at == open) {
      ++depth;
    }
  }
  return nullptr;
}

int checkCapture(Match& match, int digit) {
  const int index = digit - '1';
  if (index < 0 || index >= match.level || match.captures[index].length == UNFINISHED)
    return luaL_error(match.lua, "invalid capture index");
  return index;
}

const char* sameAsCapture(Match& match, const char* at, int digit) {
  const Capture& capture = match.captures[checkCapture(match, digit)];
  if (capture.length < 0) return nullptr;
  const auto length = static_cast<std::size_t>(capture.length);
  step(match, static_cast<unsigned>(length / 64));
  if (static_cast<std::size_t>(match.sourceEnd - at) >= length && std::memcmp(capture.init, at, length) == 0)
    return at + length;
  return nullptr;
}

const char* matchAt(Match& match, const char* at, const char* pattern);

const char* longest(Match& match, const char* at, const char* item, const char* end) {
  std::ptrdiff_t count = 0;
  while (takes(match, at + count, item, end)) {
    ++count;
    step(match);
  }
  for (; count >= 0; --count) {
    if (const char* found = matchAt(match, at + count, end + 1)) return found;
  }
  return nullptr;
}

const char* shortest(Match& match, const char* at, const char* item, const char* end) {
  for (;;) {
    if (const char* found = matchAt(match, at, end + 1)) return found;
    if (!takes(match, at, item, end)) return nullptr;
    ++at;
  }
}

const char* openCapture(Match& match, const char* at, const char* pattern, std::ptrdiff_t what) {
  const int level = match.level;
  if (level >= MAX_CAPTURES) luaL_error(match.lua, "too many captures");
  match.captures[level] = {at, what};
  match.level = level + 1;
  const char* found = matchAt(match, at, pattern);
  if (!found) --match.level;
  return found;
}

const char* closeCapture(Match& match, const char* at, const char* pattern) {
  int level = match.level - 1;
  while (level >= 0 && match.captures[level].length != UNFINISHED) --level;
  if (level < 0) luaL_error(match.lua, "invalid pattern capture");
  match.captures[level].length = at - match.captures[level].init;
  const char* found = matchAt(match, at, pattern);
  if (!found) match.captures[level].length = UNFINISHED;
  return found;
}

/// The end of what the pattern matches from `at`, or null. Each level of depth is one item that may take back.
const char* matchAt(Match& match, const char* at, const char* pattern) {
  if (++match.depth > MAX_PATTERN_DEPTH) luaL_error(match.lua, "pattern too complex");
  const char* found = nullptr;
  for (;;) {
    step(match);
    if (*pattern == '(') {
      found = pattern[1] == ')' ? openCapture(match, at, pattern + 2, POSITION)
                                : openCapture(match, at, pattern + 1, UNFINISHED);
      break;
    }
    if (*pattern == ')') {
      found = closeCapture(match, at, pattern + 1);
      break;
    }
    if (*pattern == '\0') {
      found = at;
      break;
    }
    if (*pattern == '$' && pattern[1] == '\0') {
      found = at == match.sourceEnd ? at : nullptr;
      break;
    }
    if (*pattern == ESCAPE && pattern[1] == 'b') {
      at = balanced(match, at, pattern + 2);
      if (!at) break;
      pattern += 4;
      continue;
    }
    if (*pattern == ESCAPE && pattern[1] == 'f') {
      pattern += 2;
      if (*pattern != '[') luaL_error(match.lua, "missing '[' after '%%f' in pattern");
      const char* end = itemEnd(match, pattern);
      const int previous = at == match.sourceBegin ? 0 : byteAt(at - 1);
      const int next = at < match.sourceEnd ? byteAt(at) : 0;
      if (matchesSet(previous, pattern, end - 1) || !matchesSet(next, pattern, end - 1)) break;
      pattern = end;
      continue;
    }
    if (*pattern == ESCAPE && std::isdigit(byteAt(pattern + 1))) {
      at = sameAsCapture(match, at, byteAt(pattern + 1));
      if (!at) break;
      pattern += 2;
      continue;
    }
    // A single-character item, and what may follow it.
    const char* end = itemEnd(match, pattern);
    const bool taken = takes(match, at, pattern, end);
    if (*end == '?') {
      if (taken && (found = matchAt(match, at + 1, end + 1))) break;
      pattern = end + 1;
      continue;
    }
    if (*end == '*') {
      found = longest(match, at, pattern, end);
      break;
    }
    if (*end == '+') {
      found = taken ? longest(match, at + 1, pattern, end) : nullptr;
      break;
    }
    if (*end == '-') {
      found = shortest(match, at, pattern, end);
      break;
    }
    if (!taken) break;
    ++at;
    pattern = end;
  }
  --match.depth;
  return found;
}

void pushCapture(Match& match, int index, const char* begin, const char* end) {
  if (index >= match.level) {
    if (index != 0) luaL_error(match.lua, "invalid capture index");
    lua_pushlstring(match.lua, begin, static_cast<std::size_t>(end - begin));
    return;
  }
  const Capture& capture = match.captures[index];
  if (capture.length == UNFINISHED) luaL_error(match.lua, "unfinished capture");
  if (capture.length == POSITION) {
    lua_pushinteger(match.lua, capture.init - match.sourceBegin + 1);
  } else {
    lua_pushlstring(match.lua, capture.init, static_cast<std::size_t>(capture.length));
  }
}

/// The captures, or the whole match when there are none and `begin` is given.
int pushCaptures(Match& match, const char* begin, const char* end) {
  const int count = match.level == 0 && begin ? 1 : match.level;
  luaL_checkstack(match.lua, count, "too many captures");
  for (int index = 0; index < count; ++index) pushCapture(match, index, begin, end);
  return count;
}

/// A position from the script, counted from 1 and from the end when negative.
std::ptrdiff_t relative(std::ptrdiff_t position, std::size_t size) {
  if (position < 0) position += static_cast<std::ptrdiff_t>(size) + 1;
  return position >= 0 ? position : 0;
}

const char* findPlain(Match& match, const char* source, std::size_t size, const char* wanted, std::size_t length) {
  if (length == 0) return source;
  if (length > size) return nullptr;
  const char* const last = source + (size - length);
  for (const char* at = source; at <= last; ++at) {
    at = static_cast<const char*>(std::memchr(at, *wanted, static_cast<std::size_t>(last - at) + 1));
    if (!at) return nullptr;
    step(match, static_cast<unsigned>(length / 64 + 1));
    if (std::memcmp(at + 1, wanted + 1, length - 1) == 0) return at;
  }
  return nullptr;
}

int findOrMatch(lua_State* lua, bool find) {
  std::size_t size = 0, length = 0;
  const char* source = luaL_checklstring(lua, 1, &size);
  const char* pattern = luaL_checklstring(lua, 2, &length);
  std::ptrdiff_t init = relative(luaL_optinteger(lua, 3, 1), size) - 1;
  if (init < 0) {
    init = 0;
  } else if (static_cast<std::size_t>(init) > size) {
    init = static_cast<std::ptrdiff_t>(size);
  }
  Match match;
  start(match, lua, source, size);
  if (find && (lua_toboolean(lua, 4) || !std::strpbrk(pattern, SPECIALS))) {
    const char* at = findPlain(match, source + init, size - static_cast<std::size_t>(init), pattern, length);
    if (at) {
      lua_pushinteger(lua, at - source + 1);
      lua_pushinteger(lua, at - source + static_cast<std::ptrdiff_t>(length));
      return 2;
    }
  } else {
    const bool anchored = *pattern == '^';
    if (anchored) ++pattern;
    const char* at = source + init;
    do {
      match.level = 0;
      match.depth = 0;
      if (const char* end = matchAt(match, at, pattern)) {
        if (!find) return pushCaptures(match, at, end);
        lua_pushinteger(lua, at - source + 1);
        lua_pushinteger(lua, end - source);
        return pushCaptures(match, nullptr, nullptr) + 2;
      }
    } while (at++ < match.sourceEnd && !anchored);
  }
  lua_pushnil(lua);
  return 1;
}

int find(lua_State* lua) { return findOrMatch(lua, true); }
int matchFirst(lua_State* lua) { return findOrMatch(lua, false); }

int nextMatch(lua_State* lua) {
  std::size_t size = 0;
  const char* source = lua_tolstring(lua, lua_upvalueindex(1), &size);
  const char* pattern = lua_tostring(lua, lua_upvalueindex(2));
  Match match;
  start(match, lua, source, size);
  for (const char* at = source + lua_tointeger(lua, lua_upvalueindex(3)); at <= match.sourceEnd; ++at) {
    match.level = 0;
    match.depth = 0;
    if (const char* end = matchAt(match, at, pattern)) {
      lua_Integer next = end - source;
      if (end == at) ++next;  // An empty match moves on by one.
      lua_pushinteger(lua, next);
      lua_replace(lua, lua_upvalueindex(3));
      return pushCaptures(match, at, end);
    }
  }
  return 0;
}

int matchAll(lua_State* lua) {
  luaL_checkstring(lua, 1);
  luaL_checkstring(lua, 2);
  lua_settop(lua, 2);
  lua_pushinteger(lua, 0);
  lua_pushcclosure(lua, nextMatch, 3);
  return 1;
}

void addReplacementText(Match& match, luaL_Buffer* buffer, const char* begin, const char* end) {
  std::size_t length = 0;
  const char* text = lua_tolstring(match.lua, 3, &length);
  for (std::size_t at = 0; at < length; ++at) {
    if (text[at] != ESCAPE) {
      luaL_addchar(buffer, text[at]);
      continue;
    }
    ++at;  // At the end this is the terminating zero, which is added as it is.
    const unsigned char next = byteAt(text + at);
    if (!std::isdigit(next)) {
      luaL_addchar(buffer, static_cast<char>(next));
    } else if (next == '0') {
      luaL_addlstring(buffer, begin, static_cast<std::size_t>(end - begin));
    } else {
      pushCapture(match, next - '1', begin, end);
      luaL_addvalue(buffer);
    }
  }
}

void addReplacement(Match& match, luaL_Buffer* buffer, const char* begin, const char* end) {
  lua_State* lua = match.lua;
  switch (lua_type(lua, 3)) {
    case LUA_TNUMBER:
    case LUA_TSTRING:
      return addReplacementText(match, buffer, begin, end);
    case LUA_TFUNCTION: {
      lua_pushvalue(lua, 3);
      const int count = pushCaptures(match, begin, end);
      lua_call(lua, count, 1);
      break;
    }
    default:  // A table.
      pushCapture(match, 0, begin, end);
      lua_gettable(lua, 3);
      break;
  }
  if (!lua_toboolean(lua, -1)) {
    lua_pop(lua, 1);
    lua_pushlstring(lua, begin, static_cast<std::size_t>(end - begin));
  } else if (!lua_isstring(lua, -1)) {
    luaL_error(lua, "invalid replacement value (a %s)", luaL_typename(lua, -1));
  }
  luaL_addvalue(buffer);
}

int replace(lua_State* lua) {
  std::size_t size = 0;
  const char* source = luaL_checklstring(lua, 1, &size);
  const char* pattern = luaL_checkstring(lua, 2);
  const int type = lua_type(lua, 3);
  const int most = luaL_optint(lua, 4, static_cast<int>(size + 1));
  luaL_argcheck(lua, type == LUA_TNUMBER || type == LUA_TSTRING || type == LUA_TFUNCTION || type == LUA_TTABLE, 3,
                "string/function/table expected");
  const bool anchored = *pattern == '^';
  if (anchored) ++pattern;
  luaL_Buffer buffer;
  luaL_buffinit(lua, &buffer);
  Match match;
  start(match, lua, source, size);
  int count = 0;
  while (count < most) {
    match.level = 0;
    match.depth = 0;
    const char* end = matchAt(match, source, pattern);
    if (end) {
      ++count;
      addReplacement(match, &buffer, source, end);
    }
    if (end && end > source) {
      source = end;
    } else if (source < match.sourceEnd) {
      luaL_addchar(&buffer, *source++);
    } else {
      break;
    }
    if (anchored) break;
  }
  luaL_addlstring(&buffer, source, static_cast<std::size_t>(match.sourceEnd - source));
  luaL_pushresult(&buffer);
  lua_pushinteger(lua, count);
  return 2;
}

/// As Lua's, but made by doubling, so that its time goes with the length of the result. The copy is the state's
/// memory, so a result beyond the state's limit fails as any other allocation does.
int repeat(lua_State* lua) {
  std::size_t length = 0;
  const char* text = luaL_checklstring(lua, 1, &length);
  const int count = luaL_checkint(lua, 2);
  if (length == 0 || count <= 0) {
    lua_pushliteral(lua, "");
    return 1;
  }
  if (length > static_cast<std::size_t>(-1) / 2 / static_cast<std::size_t>(count))
    luaL_error(lua, "resulting string too large");
  const std::size_t total = length * static_cast<std::size_t>(count);
  auto* bytes = static_cast<char*>(lua_newuserdata(lua, total));
  std::memcpy(bytes, text, length);
  for (std::size_t done = length; done < total; done *= 2)
    std::memcpy(bytes + done, bytes, std::min(done, total - done));
  lua_pushlstring(lua, bytes, total);
  return 1;
}

constexpr luaL_Reg FUNCTIONS[] = {{"find", find},    {"match", matchFirst}, {"gmatch", matchAll},
                                  {"gsub", replace}, {"rep", repeat},       {nullptr, nullptr}};

}  // namespace

void openPatterns(lua_State* lua) {
  for (const luaL_Reg* function = FUNCTIONS; function->name; ++function) {
    lua_pushcfunction(lua, function->func);
    lua_setfield(lua, -2, function->name);
  }
}

}  // namespace engine::script
