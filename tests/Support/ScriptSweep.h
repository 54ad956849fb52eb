// Calls every function that a script state offers, its globals, the functions of its global tables and the methods
// of its objects, with arguments of every kind, each call protected. Run as a chunk with these arguments:
//   mark(at): told the number of each call before it is made, so that a stopped state can be left for a fresh one
//             that goes on after the call that stopped it (its third argument names the function); at the end,
//             mark(count, names) tells the number of calls in all and the names of the functions called, joined by
//             spaces;
//   from:     the number to begin with;
//   only:     nil for every function, else a table whose keys are the names to call;
//   ...:      further values to pass, such as the game's container.
#pragma once

#include <lua.hpp>
#include <string>

namespace support {

/// Where the sweep stands, told by its `mark`.
struct SweepMarks {
  long last = 0;
  long total = -1;
  std::string function, names;
};

/// The sweep's `mark`, a closure over its `SweepMarks`.
inline int markSweep(lua_State* lua) {
  auto* marks = static_cast<SweepMarks*>(lua_touserdata(lua, lua_upvalueindex(1)));
  marks->last = static_cast<long>(lua_tonumber(lua, 1));
  if (lua_type(lua, 3) == LUA_TSTRING) marks->function = lua_tostring(lua, 3);
  if (lua_type(lua, 2) == LUA_TSTRING) {
    marks->total = marks->last;
    marks->names = lua_tostring(lua, 2);
  }
  return 0;
}

inline constexpr char SCRIPT_SWEEP[] = R"(
local mark, from, only = ...
local extra = {select(4, ...)}
local pcall, type, pairs, tostring, select, sort, concat, rawequal = pcall, type, pairs, tostring, select,
    table.sort, table.concat, rawequal

-- Every kind of argument.
local suspended = coroutine.create(function() coroutine.yield() end)
coroutine.resume(suspended)
local dead = coroutine.create(function() end)
coroutine.resume(dead)
local raising = setmetatable({}, {__index = function() error('no such field') end})
local objects = {}
if engine then
  objects = {engine.Node(), engine.Label('x', 20)}
end
if pb then objects[#objects + 1] = pb.new_iostring() end
for _, value in pairs(extra) do objects[#objects + 1] = value end

local all, n = {}, 0
local function add(value) n = n + 1 all[n] = value end
for _, value in pairs({true, false, 0, -0.0, 1, -1, 0.5, 3, 2^31 - 1, -2^31, 2^31, 2^32, 2^53, 2^63, -2^63,
                       1/0, -1/0, '', 'x', '%', '%d%s%q%c', '*t', '!%c', 'a.b', '../x', '/etc/passwd',
                       'button/btn_more_btn.png', 'collect', 'count', string.rep('a', 300),
                       {}, {1, 2, 3}, {x = 1, y = 2, width = 1, height = 1}, raising,
                       function() end, print, suspended, dead}) do
  add(value)
end
add(nil)
add(0/0)
for _, value in pairs(objects) do add(value) end
local few, m = {}, 0
local function addFew(value) m = m + 1 few[m] = value end
for _, value in pairs({true, 0, -1, 2^31, -2^63, '', 'x', {}, function() end, suspended}) do addFew(value) end
addFew(nil)
addFew(0/0)
for _, value in pairs(objects) do addFew(value) end

-- Every function: of the globals and their tables, some levels deeper for classes and loaded modules, and of the
-- objects' fields.
local functions, known = {}, {}
-- Not the sweep's own.
known[mark] = false
if rawget(_G, 'sweep') then known[rawget(_G, 'sweep')] = false end
-- A function is called once, by the shortest of its names.
local function found(name, value)
  if type(value) ~= 'function' or known[value] == false then return end
  local entry = known[value]
  if entry then
    if #name < #entry.name then entry.name = name end
  else
    known[value] = {name = name, call = value}
  end
end
-- Breadth first, so that a table is walked by its shortest name.
local seen, queue, first = {[_G] = true}, {{'', _G, 1}}, 1
while queue[first] do
  local prefix, table, depth = queue[first][1], queue[first][2], queue[first][3]
  first = first + 1
  for key, value in pairs(table) do
    if type(key) == 'string' or type(key) == 'number' then
      found(prefix .. key, value)
      if type(value) == 'table' and not seen[value] and depth < 4 then
        seen[value] = true
        queue[#queue + 1] = {prefix .. key .. '.', value, depth + 1}
      end
    end
  end
end
local fields = {'add', 'remove', 'setPosition', 'getPosition', 'setVisible', 'setScale', 'getSize', 'setText',
                'write', 'sub', 'clear', '__tostring', '__len', '__gc', '__index', '__newindex', '__call', '__eq',
                '__lt', '__le', '__concat', '__mode', '__metatable'}
for _, object in pairs(objects) do
  for _, field in pairs(fields) do
    local ok, value = pcall(function() return object[field] end)
    if ok then found('object:' .. field, value) end
  end
end
found('string:metatable', getmetatable(''))
for _, entry in pairs(known) do
  if entry and (not only or only[entry.name]) then functions[#functions + 1] = entry end
end
sort(functions, function(a, b) return a.name < b.name end)

local at, name = 0, nil
local function try(call, ...)
  at = at + 1
  if at < from then return end
  mark(at, nil, name)
  pcall(call, ...)
end
local each = 1 + n + n * m + m * m * m
for _, entry in pairs(functions) do
  local call = entry.call
  name = entry.name
  if at + each < from then
    at = at + each
  else
    try(call)
    for a = 1, n do try(call, all[a]) end
    for a = 1, n do for b = 1, m do try(call, all[a], few[b]) end end
    for a = 1, m do for b = 1, m do for c = 1, m do try(call, few[a], few[b], few[c]) end end end
  end
end
local listed = {}
for index, entry in pairs(functions) do listed[index] = entry.name end
mark(at, concat(listed, ' '))
)";

}  // namespace support
