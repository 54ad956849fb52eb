// The bounds of the script state against a hostile package: every function takes any argument, the time holds
// whatever a script calls, a stop takes effect at once, and what a game makes counts against its memory.
#include <gmock/gmock.h>
#include <malloc.h>

#include <chrono>
#include <fstream>
#include <lua.hpp>
#include <random>

#include "Platform/Engine/Base/Files.h"
#include "Platform/Engine/Graphics/DrawList.h"
#include "Platform/Engine/Graphics/Image.h"
#include "Platform/Engine/Host/Director.h"
#include "Platform/Engine/Scene/Node.h"
#include "Platform/Engine/Script/NodeBindings.h"
#include "Platform/Engine/Script/Pb.h"
#include "Platform/Engine/Script/ScriptState.h"
#include "Support/Harness/Screen.h"
#include "Support/Hostile.h"
#include "Support/ProcessorTime.h"
#include "Support/RunTest.h"
#include "Support/ScriptSweep.h"

namespace {

using namespace engine::script;
using namespace std::chrono_literals;
using support::processorTime;
using testing::HasSubstr;

/// What the process holds in memory now, in bytes.
std::size_t residentBytes() {
  std::ifstream statm("/proc/self/statm");
  std::size_t pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * 4096;
}

/// What the process holds from the allocator, in bytes.
std::size_t heapInUse() {
  const struct mallinfo2 heap = mallinfo2();
  return heap.uordblks + heap.hblkhd;
}

/// An empty scene as for widgets, where a script may ask for pictures that the package lacks.
class Bounds : public testing::Test, public support::Screen {
 protected:
  Bounds() {
    support::beginRun(data.path());
    engine::director().runScene(create<engine::ColorLayer>(engine::Color::Black));
    scene = engine::director().scene();
    engine::files().setSearchPaths({folder.path(), support::buildRoot() / "package"});
    container = create<engine::Node>(engine::director().surfaceSize());
    scene->add(container.get());
  }

  /// A state with the engine's bindings, "pb", the container as the global `container`, and `acted()`, which counts
  /// its calls as a function with an effect would act.
  std::unique_ptr<ScriptState> fresh(ScriptLimits limits = {}) {
    auto made = std::make_unique<ScriptState>(
        std::nullopt, [this](const ScriptError& error) { errors.push_back(error); }, limits);
    openNodeBindings(*made);
    lua_State* lua = made->lua();
    lua_cpcall(lua, luaopen_pb, nullptr);
    pushContainer(lua, container.get());
    lua_setglobal(lua, "container");
    lua_pushlightuserdata(lua, &acted);
    lua_pushcclosure(
        lua,
        [](lua_State* inner) {
          ++*static_cast<int*>(lua_touserdata(inner, lua_upvalueindex(1)));
          return 0;
        },
        1);
    lua_setglobal(lua, "acted");
    made->onStop([this](Stop why) { stops.push_back(why); });
    errors.clear();
    stops.clear();
    acted = 0;
    return made;
  }
  ~Bounds() override {
    engine::director().shutDown();
    engine::endRun();
  }
  std::string lastError() const { return errors.empty() ? "" : errors.back().message; }

  support::TempFolder data, folder;
  engine::Node* scene = nullptr;
  RefPtr<engine::Node> container;
  std::vector<ScriptError> errors;
  std::vector<Stop> stops;
  int acted = 0;
};

TEST_F(Bounds, EveryFunctionAndMethodTakesArgumentsOfEveryKind) {
  support::SweepMarks marks;
  int states = 0;
  // A call that stops the scripts leaves the state; a fresh one goes on after it.
  while (marks.total < 0 && states < 2000) {
    ++states;
    auto state = fresh({.call = 50ms, .inWindow = 1000s, .window = 1000s});
    lua_State* lua = state->lua();
    ASSERT_EQ(luaL_loadbuffer(lua, support::SCRIPT_SWEEP, sizeof support::SCRIPT_SWEEP - 1, "=sweep"), 0);
    lua_setglobal(lua, "sweep");
    lua_pushlightuserdata(lua, &marks);
    lua_pushcclosure(lua, support::markSweep, 1);
    lua_setglobal(lua, "mark");
    const long from = marks.last + 1;
    state->runText(fmt::format("sweep(mark, {}, nil, container)", from), "sweep");
    if (marks.total < 0 && marks.last < from) FAIL() << "the sweep stops before its first call, at " << from;
  }
  ASSERT_GE(marks.total, 0) << "the sweep ended after " << states << " states at " << marks.last << ", "
                            << marks.function;
  EXPECT_GT(marks.total, 100000);
  for (const char* name : {"unpack",
                           "select",
                           "setfenv",
                           "table.sort",
                           "table.insert",
                           "table.concat",
                           "string.rep",
                           "string.format",
                           "string.byte",
                           "coroutine.resume",
                           "coroutine.wrap",
                           "os.date",
                           "pb.new_iostring",
                           "pb.struct_pack",
                           "object:write",
                           "object:sub",
                           "object:__tostring",
                           "object:setText",
                           "engine.Button",
                           "engine.Sprite",
                           "package.loaders.1",
                           "package.loaded.cjson.encode",
                           "package.loaded.cjson.encode_sparse_array"})
    EXPECT_THAT(" " + marks.names + " ", HasSubstr(" " + std::string(name) + " ")) << "swept " << name;
  // A collector and the other metamethods are no fields of an object.
  for (const char* metamethod : {"object:__gc", "object:__index", "object:__eq", "object:__metatable"})
    EXPECT_THAT(" " + marks.names + " ", testing::Not(HasSubstr(" " + std::string(metamethod) + " ")));

  // The program goes on: a fresh state runs, and the container is the program's.
  auto after = fresh();
  EXPECT_EQ(after->runText("container:add(engine.Label('still here', 20))", "after"), 0) << lastError();
  step();
  EXPECT_TRUE(shows("still here"));
}

TEST_F(Bounds, CallsThatOnceCrashedAreScriptErrorsAndTheFunctionsStillWork) {
  const std::pair<const char*, const char*> cases[] = {
      {"pb.new_iostring().__gc('x')", "attempt to call field '__gc'"},
      {"local b = pb.new_iostring() b.__gc(container)", "attempt to call field '__gc'"},
      {"unpack({}, -2^31, 2^31 - 1)", "too many results to unpack"},
      {"unpack({}, -2^62, 2^62)", "too many results to unpack"},
      {"unpack({}, 1, 1e7)", "too many results to unpack"},
      {"coroutine.wrap(function() error('inside') end)()", "inside"},
      {"coroutine.wrap(print)", "Lua function expected"},
      {"coroutine.resume(1)", "coroutine expected"},
      // Nodes nested without end, which whatever walks the scene would follow.
      {"local n = container for i = 1, 1e5 do local m = engine.Node() n:add(m) n = m end",
       "invalid arguments in function 'Node:add'"},
      {"local top = engine.Node() local n = top for i = 1, 60 do local m = engine.Node() n:add(m) n = m end "
       "local other = engine.Node() n = other for i = 1, 60 do local m = engine.Node() n:add(m) n = m end "
       "n:add(top)",
       "invalid arguments in function 'Node:add'"},
  };
  for (const auto& [chunk, message] : cases) {
    auto state = fresh();
    EXPECT_NE(state->runText(chunk, "test"), 0) << chunk;
    EXPECT_THAT(lastError(), HasSubstr(message)) << chunk;
    EXPECT_EQ(state->stopped(), Stop::None) << chunk;
  }
  auto state = fresh();
  EXPECT_EQ(state->runText(R"(
    local a, b, c = unpack({1, 2, 3})
    assert(a == 1 and c == 3 and select('#', unpack({1, 2, 3})) == 3)
    assert(select('#', unpack({}, 1, 3)) == 3 and select('#', unpack({}, 3, 1)) == 0)
    local far = {[2^40] = 'far'}
    assert(unpack(far, 2^40, 2^40) == 'far')
    local t = {1, 2}
    table.insert(t, 'end') table.insert(t, 1, 'first') table.insert(t, 9, 'far')
    assert(table.concat(t, ',', 1, 4) == 'first,1,2,end' and t[9] == 'far')
    local b = pb.new_iostring() b:write('ab') assert(tostring(b) == 'ab' and #b == 2 and b:__tostring() == 'ab')
    local co = coroutine.wrap(function(x) local y = coroutine.yield(x + 1) return y * 2 end)
    assert(co(1) == 2 and co(5) == 10)
    local ok, got = coroutine.resume(coroutine.create(function() return 'done' end))
    assert(ok and got == 'done')
    local n = container
    for i = 1, 40 do local m = engine.Node() n:add(m) n = m end
  )",
                           "test"),
            0)
      << lastError();
}

TEST_F(Bounds, NativeWorkIsStoppedOnTimeWhateverTheScriptCalls) {
  const char* cases[] = {
      // A sort whose order is a native function runs no instruction, and neither do its comparisons.
      "local t = {} for i = 1, 1e6 do t[i] = 0 end while true do pcall(table.sort, t, coroutine.running) end",
      "local t = {} for i = 1, 2e4 do t[i] = 0 end while true do pcall(table.sort, t, coroutine.running) end",
      // Few instructions, each of them long.
      "while true do local s = string.rep('x', 2^22) end",
      "string.gsub(string.rep('a', 2^22), '.', type)",
      // A loop of the library's own that calls nothing.
      "table.insert({}, -2^31, 1)",
      // Inside threads, which have hooks of their own.
      "coroutine.wrap(function() local t = {} for i = 1, 1e5 do t[i] = 0 end "
      "while true do pcall(table.sort, t, coroutine.running) end end)()",
      "local co = coroutine.create(function() while true do pcall(string.rep, 'x', 2^22) end end) "
      "coroutine.resume(co)",
      // Decodes as large as their bounds let them be, each one call that no look at the clock cuts into.
      "local json, t = require('cjson'), '[' .. string.rep('0,', 99990) .. '0]' while true do json.decode(t) end",
      "local json, t = require('cjson'), '[' .. string.rep('\"' .. string.rep('x', 255) .. '\",', 3900) .. '0]' "
      "while true do json.decode(t) end",
  };
  constexpr auto LIMIT = 200ms;
  for (const char* chunk : cases) {
    auto state = fresh({.call = LIMIT});
    const auto began = processorTime();
    EXPECT_NE(state->runText(chunk, "test"), 0) << chunk;
    const auto spent = processorTime() - began;
    EXPECT_LT(spent, LIMIT + 40ms) << chunk;
    EXPECT_THAT(lastError(), HasSubstr("ran too long")) << chunk;
    EXPECT_THAT(stops, testing::ElementsAre(Stop::Time)) << chunk;
  }

  // A thread that was stopped in time in one call runs as fast as any in the next.
  auto state = fresh({.call = LIMIT});
  ASSERT_EQ(state->runText("co = coroutine.wrap(function() while true do for i = 1, 1e5 do end coroutine.yield() "
                           "end end) co()",
                           "test"),
            0)
      << lastError();
  const auto began = processorTime();
  for (int call = 0; call < 20; ++call) ASSERT_EQ(state->callGlobal("co", {}), CallResult::Done) << lastError();
  EXPECT_LT(processorTime() - began, LIMIT);
}

// What one call of the library does where the clock cannot cut into it is bounded where the call enters.
TEST_F(Bounds, ALibraryCallThatTheClockCannotCutIsBoundedWhereItEnters) {
  // Each format is made first, so that only the call is timed: making 16 MiB takes its own while under the sanitizers.
  const std::pair<const char*, const char*> cases[] = {
      {"format = string.rep('%c', 2^20)", "os.date(format)"},
      {"format = '!' .. string.rep('%c', 2^20)", "os.date(format, 0)"},
      {"format = string.rep('x', 2^24)", "os.date(format)"},
  };
  constexpr auto LIMIT = 200ms;
  for (const auto& [making, chunk] : cases) {
    auto state = fresh({.call = LIMIT, .inWindow = 10s});
    ASSERT_EQ(state->runText(making, "test"), 0) << making << ": " << lastError();
    const auto began = processorTime();
    EXPECT_NE(state->runText(chunk, "test"), 0) << making;
    EXPECT_LT(processorTime() - began, LIMIT / 4) << making;
    EXPECT_THAT(lastError(), HasSubstr("format longer than")) << making;
    EXPECT_EQ(state->stopped(), Stop::None) << making;
  }
  // A date as a game writes it.
  auto state = fresh();
  EXPECT_EQ(state->runText(R"(
    assert(#os.date('%Y-%m-%d %H:%M:%S') == 19 and os.date('*t').year >= 2000)
    assert(os.date('!%Y', 0) == '1970' and #os.date(string.rep('%Y', 1000)) == 4000)
  )",
                           "test"),
            0)
      << lastError();
}

/// A JSON list of strings of 256 bytes, each told by its first eight: the script engine's hash reads only every
/// ninth byte of such a string, past them, so all fall into one chain. Or, unlike, strings of random letters.
std::string listOfStrings(int count, bool alike, bool keys = false) {
  std::mt19937 random(count);
  std::string text = keys ? "{" : "[";
  for (int at = 0; at < count; ++at) {
    std::string item = fmt::format("{:08x}", at) + std::string(248, 'x');
    if (!alike)
      for (char& letter : item) letter = static_cast<char>('a' + random() % 26);
    text += fmt::format("{}\"{}\"{}", at ? "," : "", item, keys ? ":0" : "");
  }
  return text + (keys ? "}" : "]");
}

std::string listOfZeros(int count) {
  std::string text = "[0";
  for (int at = 1; at < count; ++at) text += ",0";
  return text + "]";
}

// An encoding is counted before the encoder writes it in one call, which no look at the clock cuts into: each number
// it writes takes a conversion of its own.
TEST_F(Bounds, AnEncodeIsCountedBeforeItRunsAndAValueThatWouldHoldTheCallIsRefused) {
  const std::chrono::milliseconds LIMIT = 200ms * support::SANITIZED_TIME;
  const struct {
    const char* making;
    const char* refusal;  // Empty: encoded.
  } cases[] = {
      {"value = {} for i = 1, 6e5 do value[i] = i + 0.123456789 end", "more than 100000 values"},
      {"local t = {} for i = 1, 2e4 do t[i] = i + 0.5 end value = {t, t, t, t, t, t}", "more than 100000 values"},
      {"value = {} for i = 1, 1.2e5 do value['k' .. i] = true end", "more than 100000 values"},
      {"value = {} for i = 1, 99990 do value[i] = i + 0.123456789 end", ""},
  };
  for (const auto& [making, refusal] : cases) {
    SCOPED_TRACE(making);
    // The clock's bound is wide, so that a busy machine cuts neither the making nor the encoding: the encoding is held
    // to the call's bound by the processor time that it takes.
    auto state = fresh({.call = 10s, .inWindow = 1000s, .window = 1000s});
    ASSERT_EQ(state->runText(making, "test"), 0) << lastError();
    const auto began = processorTime();
    const int status = state->runText("text = require('cjson').encode(value)", "test");
    const auto spent = processorTime() - began;
    EXPECT_LT(spent, LIMIT + 40ms);
    std::printf("%s: %.1f ms\n", making, std::chrono::duration<double, std::milli>(spent).count());
    EXPECT_EQ(state->stopped(), Stop::None) << lastError();
    if (*refusal) {
      EXPECT_NE(status, 0);
      EXPECT_THAT(lastError(), HasSubstr(refusal));
    } else {
      EXPECT_EQ(status, 0) << lastError();
      EXPECT_EQ(state->runText("assert(text:find('^%[1.123456789,2.123456789,') and text:find(',99990.123456789%]$'))",
                               "test"),
                0)
          << lastError();
    }
  }
  // An encoder of its own settings is counted too, and what a game writes reads as ever.
  auto state = fresh();
  EXPECT_EQ(state->runText(R"(
    local json = require('cjson')
    local t = {} for i = 1, 100001 do t[i] = 0 end
    local ok, why = pcall(json.new().encode, t)
    assert(not ok and why:find('more than 100000 values'), why)
    assert(json.encode({a = {1, 2.5, 'x', true}}) == '{"a":[1,2.5,"x",true]}')
  )",
                           "test"),
            0)
      << lastError();
}

// A JSON text is weighed before the decoder makes it in one call, which no look at the clock cuts into.
TEST_F(Bounds, ADecodeIsWeighedBeforeItRunsAndATextThatWouldHoldTheCallIsRefused) {
  const ScriptLimits limits;
  const struct {
    const char* what;
    std::string text;
    const char* refusal;  // Empty: decoded.
  } cases[] = {
      {"60,000 strings of one chain, 15.5 MB", listOfStrings(60000, true), "a text longer than 1048576 bytes"},
      {"40,000 strings of one chain", listOfStrings(40000, true), "a text longer than"},
      {"3,900 strings of one chain", listOfStrings(3900, true), "a text of more than 100000 values"},
      {"3,900 keys of one chain", listOfStrings(3900, true, true), "a text of more than 100000 values"},
      {"the same count of strings unlike each other", listOfStrings(3900, false), ""},
      {"and of keys", listOfStrings(3900, false, true), ""},
      {"a list of 200,000 numbers", listOfZeros(200000), "a text of more than 100000 values"},
      {"a list of 99,990 numbers", listOfZeros(99990), ""},
      {"lists nested 200,000 deep", std::string(200000, '['), "a text of more than 100000 values"},
  };
  for (const auto& [what, text, refusal] : cases) {
    SCOPED_TRACE(what);
    auto state = fresh();
    lua_pushlstring(state->lua(), text.data(), text.size());
    lua_setglobal(state->lua(), "text");
    const auto began = processorTime();
    const int status = state->runText("decoded = require('cjson').decode(text)", "test");
    const auto spent = processorTime() - began;
    if (*refusal) {
      EXPECT_NE(status, 0);
      EXPECT_THAT(lastError(), HasSubstr(refusal));
      EXPECT_LT(spent, 20ms * support::SANITIZED_TIME) << "refused before it runs";
    } else {
      EXPECT_EQ(status, 0) << lastError();
      EXPECT_EQ(state->runText("assert(next(decoded) ~= nil)", "test"), 0) << lastError();
      EXPECT_LT(spent, 50ms * support::SANITIZED_TIME) << "decoded within a call's time";
    }
    std::printf("%s: %.1f ms\n", what, std::chrono::duration<double, std::milli>(spent).count());
    EXPECT_EQ(state->stopped(), Stop::None) << "a refusal is an error that the script may catch";
    EXPECT_LE(state->memoryUsed(), limits.memory);
  }
  // A decoder of its own settings is weighed too, and what a game decodes reads as ever.
  auto state = fresh();
  EXPECT_EQ(state->runText(R"(
    local json = require('cjson')
    local ok, why = pcall(json.new().decode, '[' .. string.rep('0,', 100000) .. '0]')
    assert(not ok and why:find('more than 100000 values'), why)
    local t = json.decode('{"a": [1, 2.5, "x\\u00e9\\ud83d\\ude00", true, null], "b": {"c": -1e3}}')
    assert(t.a[2] == 2.5 and t.a[3] == 'x\195\169\240\159\152\128' and t.a[5] == json.null and t.b.c == -1000)
    assert(json.decode('7') == 7 and json.decode(7) == 7)
    assert(not pcall(json.decode) and not pcall(json.decode, '[1,'))
  )",
                           "test"),
            0)
      << lastError();
}

// The compiler makes a string of every constant in native code; it is handed a chunk in slices, between which the
// clock is looked at.
TEST_F(Bounds, AChunkOfStringsOfOneChainIsCompiledWithinTheCallsTime) {
  std::string source = "return {" + listOfStrings(20000, true).substr(1);
  source.back() = '}';
  const char* cases[] = {
      "loadstring(text)", "load(function() local given = given_ given_ = true return not given and text or nil end)",
      nullptr,  // The text run as a game's chunk.
  };
  constexpr auto LIMIT = 200ms;
  for (const char* chunk : cases) {
    SCOPED_TRACE(chunk ? chunk : "run");
    auto state = fresh({.call = LIMIT});
    lua_pushlstring(state->lua(), source.data(), source.size());
    lua_setglobal(state->lua(), "text");
    const auto began = processorTime();
    EXPECT_NE(chunk ? state->runText(chunk, "test") : state->runText(source, "flood"), 0);
    // The compiler's own table of a function's constants grows in one step, which no slice cuts: past the time, the
    // step under way ends first, tens of milliseconds at these counts. Whole, the chunk took 1.4 s.
    EXPECT_LT(processorTime() - began, 2 * LIMIT);
    EXPECT_THAT(lastError(), HasSubstr("ran too long"));
    EXPECT_THAT(stops, testing::ElementsAre(Stop::Time));
  }
  // A long chunk, whole or in pieces, compiles as it is.
  auto state = fresh();
  EXPECT_EQ(state->runText(R"(
    local long = 'return ' .. string.rep('1 + ', 20000) .. '1'
    assert(loadstring(long)() == 20001)
    local given = false
    assert(load(function() if given then return nil end given = true return long end)() == 20001)
    local at = 0
    assert(load(function() at = at + 1 return long:sub(at, at) end)() == 20001)
  )",
                           "test"),
            0)
      << lastError();
}

TEST_F(Bounds, AStoppedScriptActsNoMore) {
  constexpr std::size_t MEMORY = std::size_t{8} << 20;
  const struct {
    const char* chunk;
    const char* error;
  } cases[] = {
      {"pcall(string.rep, 'x', 2^27) acted()", "not enough memory"},
      {"pcall(string.rep, 'x', 2^27) pcall(acted) pcall(acted)", "not enough memory"},
      {"local ok = pcall(function() local t = {} while true do t[#t + 1] = {} end end) acted()", "not enough memory"},
      {"coroutine.resume(coroutine.create(function() pcall(string.rep, 'x', 2^27) end)) acted()", "not enough memory"},
      {"coroutine.wrap(function() pcall(string.rep, 'x', 2^27) acted() end)()", "not enough memory"},
      {"pcall(require('cjson').encode, {string.rep('x', 2^21)}) acted()", "not enough memory"},
      {"pcall(function() while true do end end) acted()", "ran too long"},
      {"xpcall(function() while true do end end, acted)", "ran too long"},
      {"pcall(coroutine.wrap(function() while true do end end)) acted()", "ran too long"},
  };
  for (const auto& [chunk, error] : cases) {
    auto state = fresh({.memory = MEMORY});
    EXPECT_NE(state->runText(chunk, "test"), 0) << chunk;
    EXPECT_EQ(acted, 0) << chunk;
    EXPECT_THAT(lastError(), HasSubstr(error)) << chunk;
    EXPECT_THAT(stops, testing::SizeIs(1)) << chunk;
    EXPECT_LE(state->memoryUsed(), MEMORY) << chunk;
  }
}

TEST_F(Bounds, WhatAGameMakesCountsAgainstItsMemoryWhateverItIsMadeOf) {
  // A picture that is small as a file and large once drawn.
  ASSERT_TRUE(
      engine::writeFile(folder.path() / "huge.png", engine::Image(4096, 4096, engine::Color(9, 99, 9)).toPng()));
  const char* cases[] = {
      "local c = string.rep('x', 2^24) for i = 1, 200 do engine.Button('button/btn_more_btn.png', c, function() end) "
      "end",
      "local c, board = string.rep('x', 2^20), engine.Node() for i = 1, 200 do "
      "board:add(engine.Button('button/btn_more_btn.png', c .. i, function() end)) end",
      "local board = engine.Node() for i = 1, 100 do board:add(engine.Sprite('huge.png')) end",
      // The encoder's guard measures with the state's own functions, whatever the script put in their place.
      "type = function() return 'number' end local s, t = string.rep('x', 2^20), {} for i = 1, 3000 do t[i] = s end "
      "require('cjson').encode(t)",
      "next = function() return nil end local s, t = string.rep('x', 2^20), {} for i = 1, 3000 do t[i] = s end "
      "require('cjson').encode(t)",
      "select = function() return 2 end local s, t = string.rep('x', 2^20), {} for i = 1, 3000 do t[i] = s end "
      "require('cjson').encode(t)",
      // A sparse array is written with a null for every index up to its largest.
      "local cjson = require('cjson') cjson.encode_sparse_array(false, 0) cjson.encode({[2^29] = true})",
      "local cjson = require('cjson').new() cjson.encode_sparse_array(false, 0) cjson.encode({[2^29] = true})",
      "local cjson = require('cjson') cjson.encode_sparse_array(false, 1, 2^29) "
      "cjson.encode({[2^29] = true, [1] = 1})",
  };
  constexpr std::size_t MEMORY = std::size_t{64} << 20;
  for (const char* chunk : cases) {
    // The time is ample, as under the sanitizers.
    auto state = fresh({.call = 10s, .inWindow = 10s, .memory = MEMORY});
    const std::size_t before = residentBytes();
    EXPECT_NE(state->runText(chunk, "test"), 0) << chunk;
    EXPECT_THAT(lastError(), HasSubstr("not enough memory")) << chunk;
    EXPECT_THAT(stops, testing::ElementsAre(Stop::Memory)) << chunk;
    EXPECT_LE(state->memoryUsed(), MEMORY) << chunk;
    // The one picture that was read stays with the assets.
    EXPECT_LT(residentBytes(), before + 3 * MEMORY) << chunk;
  }

  // What a board needs still fits: one picture for many sprites, and the encoder as it was.
  auto state = fresh({.memory = MEMORY});
  EXPECT_EQ(state->runText(R"(
    local board = engine.Node()
    container:add(board)
    for i = 1, 60 do board:add(engine.Sprite('button/btn_more_btn.png')) end
    for i = 1, 20 do board:add(engine.Button('button/btn_more_btn.png', '出牌' .. i, function() end)) end
    local cjson = require('cjson')
    assert(cjson.encode({1, 2, {a = 'b'}}) == '[1,2,{"a":"b"}]')
    local ok, why = pcall(cjson.encode, {[1000] = true})
    assert(not ok and why:find('sparse'), why)
    cjson.encode_sparse_array(true)
    assert(cjson.encode({[2^29] = true}) == '{"536870912":true}')
    type = function() return 'nil' end
    assert(cjson.encode({'a'}) == '["a"]')
  )",
                           "test"),
            0)
      << lastError();
  EXPECT_EQ(state->stopped(), Stop::None);
}

TEST_F(Bounds, ALabelCountsWhatItHoldsOnceDrawn) {
  // Texts that a label takes, or that stop the script, whatever their length: on the screen and off it, in lines,
  // scaled down, replaced, and as a caption.
  const char* cases[] = {
      "container:add(engine.Label(string.rep('x', 2^16), 20))",
      "container:add(engine.Label(string.rep('x', 3 * 2^16), 20))",
      "container:add(engine.Label(string.rep('x', 2^18), 20))",
      "container:add(engine.Label(string.rep('x', 2^19 + 1000), 20))",
      "container:add(engine.Label(string.rep('x', 2^20 - 1000), 20))",
      "container:add(engine.Label(string.rep('xyzab', 2^17), 20))",
      "local l = engine.Label(string.rep('x', 2^20), 20) l:setScale(0.001) container:add(l)",
      "local l = engine.Label(string.rep('x\\n', 2^19), 1) l:setScale(0.001) container:add(l)",
      "local l = engine.Label('x', 20) container:add(l) l:setText(string.rep('y', 2^20 - 1000))",
      "container:add(engine.Button('button/btn_more_btn.png', string.rep('x', 2^20 - 1000), function() end))",
  };
  constexpr std::size_t MEMORY = std::size_t{64} << 20;
  auto drawn = [this] {
    for (int frame = 0; frame < 3; ++frame) {
      engine::DrawList list;
      engine::director().buildDrawList(list);
      step();
    }
  };
  for (const char* chunk : cases) {
    drawn();
    const std::size_t before = heapInUse();
    {
      auto state = fresh({.call = 10s, .inWindow = 10s, .memory = MEMORY});
      state->runText(chunk, "test");
      drawn();
      // Between frames, what the label holds is within what it counted.
      EXPECT_LE(heapInUse(), before + MEMORY) << chunk;
      EXPECT_LE(state->memoryUsed(), MEMORY) << chunk;
      container->removeChildren();
    }
  }

  // A text as long as a game shows still fits, many times over.
  auto state = fresh({.memory = MEMORY});
  EXPECT_EQ(
      state->runText("for i = 1, 200 do container:add(engine.Label(string.rep('出牌', 100) .. i, 20)) end", "test"), 0)
      << lastError();
  EXPECT_EQ(state->stopped(), Stop::None);
}

TEST_F(Bounds, AGameLetsGoOfItsManyNodesAtOnce) {
  // As many nodes as a game may make over its calls: straight in the container, made and dropped, and in a board.
  auto state = fresh({.call = 100s, .inWindow = 100s, .memory = std::size_t{1} << 30});
  ASSERT_EQ(state->runText(R"(
    for i = 1, 60000 do container:add(engine.Node()) end
    kept = {} for i = 1, 20000 do kept[i] = engine.Node() container:add(kept[i]) end
    local board = engine.Node() container:add(board)
    for i = 1, 20000 do board:add(engine.Node()) end
  )",
                           "test"),
            0)
      << lastError();
  const auto began = processorTime();
  state->releaseAll();
  // Seconds, when each left its parent's list by a walk through it.
  EXPECT_LT(processorTime() - began, 1s);
  EXPECT_THAT(container->children(), testing::IsEmpty());
}

}  // namespace
