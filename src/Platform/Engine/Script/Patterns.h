// The string functions of the script state that match patterns: find, match, gmatch and gsub, and rep.
//
// They speak Lua 5.1's patterns exactly, but a pattern may nest at most `MAX_PATTERN_DEPTH` items deep ("pattern too
// complex" beyond), so that no pattern can exhaust the native stack, and a long match looks at the clock of the
// call under way, so that a pattern that backtracks without end is stopped like a script that loops.
#pragma once

struct lua_State;

namespace engine::script {

inline constexpr int MAX_PATTERN_DEPTH = 200;

/// Replaces those functions in the string table on the top of the stack.
void openPatterns(lua_State* lua);

}  // namespace engine::script
