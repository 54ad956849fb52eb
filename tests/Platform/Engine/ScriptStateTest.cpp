// The script state of the attached games: what a downloaded script can reach, how its files are found and loaded,
// the calls into it, the time and memory it may take, its patterns, the "pb" module and the node bindings.
#include <gmock/gmock.h>

#include <chrono>
#include <lua.hpp>

#include "Platform/Engine/Base/Files.h"
#include "Platform/Engine/Script/NodeBindings.h"
#include "Platform/Engine/Script/Pb.h"
#include "Platform/Engine/Script/ScriptState.h"
#include "Platform/Engine/Text/Label.h"
#include "Support/Harness/ScreenTest.h"
#include "Support/NoThreadToSpare.h"
#include "Support/ProcessorTime.h"
#include "Support/ScriptCipher.h"

namespace {

using namespace engine::script;
using testing::HasSubstr;

// Runs small Lua chunks in a ScriptState and judges them by the status or CallResult handed back,
// the errors the state's callback collected, and asserts inside the chunks. The fixture Scripts
// owns the folder for script files, the error list and one state; Limits makes further states with
// limits of their own and records why they stopped; Bindings puts a node on the screen and gives
// it to the script as the global container. Globals outlive a chunk, so later chunks in a test
// lean on what earlier ones defined.
constexpr std::string_view KEY = "pelmarx";

class Scripts : public support::ScreenTest {
 protected:
  Scripts() {
    engine::files().setSearchPaths({folder.path(), support::buildRoot() / "package"});
    openNodeBindings(state);
    // lua_cpcall opens the module in protected mode, since an error raised with no protected call
    // around it would end the program. It drops what the function returns, so scripts reach the
    // module through the global pb.
    lua_cpcall(state.lua(), luaopen_pb, nullptr);
  }

  // A failing ASSERT_TRUE leaves this function, not the test that called it, and it needs a
  // function that returns void.
  void write(const std::string& name, const std::string& content) {
    std::filesystem::create_directories((folder.path() / name).parent_path());
    ASSERT_TRUE(engine::writeFile(folder.path() / name, content));
  }
  /// Runs the chunk and tells the first error, empty when it ran.
  std::string run(const std::string& chunk) {
    // Errors of an earlier chunk are dropped, so front() belongs to this one.
    errors.clear();
    const int status = state.runText(chunk, "test");
    if (status == 0) return {};
    // A failure that reported nothing must not return the empty text, which the callers read as
    // success.
    return errors.empty() ? "failed without a report" : errors.front().message;
  }
  void expectRuns(const std::string& chunk) { EXPECT_EQ(run(chunk), "") << chunk; }
  int stackTop() const { return lua_gettop(state.lua()); }

  support::TempFolder folder;
  std::vector<ScriptError> errors;
  // The callback writes to errors, so errors has to be declared before state: it is then built
  // earlier and destroyed later, and a report during the state's own destruction would still find
  // the list.
  ScriptState state{cipherKey(KEY), [this](const ScriptError& error) { errors.push_back(error); }};
};

TEST_F(Scripts, AScriptReachesNoFilesProcessesOrNativeCode) {
  // rawequal compares without metamethods. A missing os or package table would raise on being
  // indexed, so the dotted names also show that these two tables still exist. In standard Lua 5.1
  // the second loader is the one that searches package.path.
  for (const char* absent : {"io", "debug", "dofile", "loadfile", "os.execute", "os.remove", "os.rename", "os.getenv",
                             "os.exit", "os.tmpname", "package.loadlib", "package.loaders[2]", "newproxy"})
    expectRuns(std::string("assert(") + "rawequal(" + absent + ", nil), '" + absent + "')");
  expectRuns("assert(package.path == '' and package.cpath == '')");
  expectRuns("assert(os.time() > 0 and os.clock() >= 0 and #os.date('%Y') == 4)");
  expectRuns("assert(require('cjson').encode({1, 2}) == '[1,2]' and require('cjson').new().encode('a') == '\"a\"')");
  expectRuns("local t = require('cjson').decode('{\"a\":[1,2]}') assert(t.a[2] == 2)");
  expectRuns("assert(loadstring('return 1 + 1')() == 2)");
  expectRuns("assert(load(function() return nil end))");
  // No collector of a script's own, which would run where nothing stops it.
  expectRuns("assert(getmetatable(pb.new_iostring()) == 'locked' and getmetatable(engine.Node()) == 'locked')");

  // Byte code is never loaded, in whatever way it comes.
  expectRuns(R"(local f, why = loadstring(string.dump(function() return 1 end))
                assert(f == nil and why:find('compiled'), why))");
  // The reader hands over the byte code on its first call and nil on its second, which ends the
  // chunk. The refusal therefore has to work on code that arrives through a function, not just on
  // a whole string.
  expectRuns(R"(local code = string.dump(function() return 1 end)
                local given = false
                local f, why = load(function() if given then return nil end given = true return code end)
                assert(f == nil and why:find('compiled'), why))");
  write("dumped.lua", "\x1bLua\x51");
  EXPECT_NE(state.runFile("dumped.lua"), 0);
  EXPECT_THAT(errors.at(0).message, HasSubstr("compiled"));
}

TEST_F(Scripts, RequireFindsPlainAndEncipheredFilesAlongTheSearchPaths) {
  write("game/rules.lua", support::encipherScript("return { name = 'rules', answer = 42 }", KEY));
  write("game/plain.lua", "return 'plain'");
  // The dot in a module name stands for a folder, so game.rules is looked for as game/rules.lua.
  write("main.lua", support::encipherScript("local rules = require('game.rules') answer = rules.answer", KEY));
  EXPECT_EQ(state.runFile("main.lua"), 0);
  expectRuns("assert(answer == 42 and require('game.plain') == 'plain')");
  // A second load would build a new table, and tables compare by identity, so equality proves that
  // the first result was kept.
  expectRuns("assert(require('game.rules') == require('game.rules'), 'loaded once')");

  state.unload("game.rules");
  expectRuns("assert(package.loaded['game.rules'] == nil and package.loaded['game.plain'] == 'plain')");

  write("other.lua", support::encipherScript("return 1", "otherky"));
  EXPECT_THAT(run("require('other')"), HasSubstr("cannot load 'other.lua'"));
  EXPECT_THAT(run("require('missing.module')"), HasSubstr("no file 'missing/module.lua'"));
  // With dots read as slashes, '..game.rules' would become '//game/rules', a path from the root
  // and outside the search paths. Such names are refused as names, with another message than the
  // one for a missing file.
  for (const char* name : {"..", "..game.rules", "/etc/passwd"})
    EXPECT_THAT(run(std::string("require('") + name + "')"), HasSubstr("not a script name")) << name;
  EXPECT_NE(state.runFile("../main.lua"), 0);
  EXPECT_NE(state.runFile("absent.lua"), 0);
}

TEST_F(Scripts, AnEncipheredFileNeedsTheKey) {
  ScriptState keyless(std::nullopt, [this](const ScriptError& error) { errors.push_back(error); });
  write("main.lua", support::encipherScript("x = 1", KEY));
  EXPECT_NE(keyless.runFile("main.lua"), 0);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors[0].message, HasSubstr("main.lua"));
  EXPECT_THAT(errors[0].message, HasSubstr("no script key"));
}

TEST_F(Scripts, CallsPassTheirArgumentsWholeAndLeaveTheStackAsItWas) {
  expectRuns(R"(function Receive(id, bytes, flag) got = { id = id, bytes = bytes, flag = flag } end
                function Fails() error('out of beans') end)");
  const int top = stackTop();
  // The string is built with its length of 4, because a plain literal would end at the first zero
  // byte. The script then counts four bytes with #got.bytes.
  EXPECT_EQ(
      state.callGlobal("Receive", {ScriptArg::of(2.0), ScriptArg::of(std::string("a\0\0b", 4)), ScriptArg::of(true)}),
      CallResult::Done);
  expectRuns(R"(assert(got.id == 2 and got.bytes == 'a\0\0b' and #got.bytes == 4 and got.flag == true))");
  // Missing and Failed are kept apart: an absent function reports nothing, while one that raises
  // is reported once, with its traceback.
  EXPECT_EQ(state.callGlobal("Absent", {}), CallResult::Missing);
  EXPECT_TRUE(errors.empty()) << "a missing function is for the caller to log";
  EXPECT_EQ(state.callGlobal("Fails", {}), CallResult::Failed);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors[0].message, HasSubstr("out of beans"));
  EXPECT_THAT(errors[0].traceback, HasSubstr("stack traceback"));
  // A global table whose lookup raises does not escape the protected call.
  expectRuns("setmetatable(_G, { __index = function(_, name) error('no ' .. name) end })");
  // The lookup of Nowhere runs the raising __index, so the outcome is Failed and not Missing.
  EXPECT_EQ(state.callGlobal("Nowhere", {}), CallResult::Failed);
  EXPECT_EQ(stackTop(), top);
}

TEST_F(Scripts, ErrorObjectsOfAnyKindAreReportedAndTheStateGoesOn) {
  // Reporting must not raise in its turn, so tables whose __tostring or __index raises get the
  // plain wording by type. Lua's error puts the position before text and numbers, but not before
  // other values: error(12) ends as 'test:1: 12', error(true) has no position.
  const std::pair<const char*, const char*> cases[] = {
      {"error({})", "(error object is a table value)"},
      {"error()", "(error object is a nil value)"},
      {"error(true)", "(error object is a boolean value)"},
      {"error(print)", "(error object is a function value)"},
      {"error(coroutine.create(function() end))", "(error object is a thread value)"},
      {"error(engine.Node())", "(error object is a userdata value)"},
      {"error(setmetatable({}, { __tostring = function() error('again') end }))", "(error object is a table value)"},
      {"xpcall(function() error({}) end, function() error({}) end) error(12)", "test:1: 12"},
      {"error(setmetatable({}, { __index = function() error({}) end }))", "(error object is a table value)"},
  };
  for (const auto& [chunk, message] : cases) EXPECT_EQ(run(chunk), message) << chunk;
  // A long first value, and then more.
  expectRuns("print(string.rep('x', 10000), 'y')");

  // The program's own lookup of a function runs into the script's metamethods, outside the script's call.
  const int top = stackTop();
  for (const char* thrown : {"{}", "nil", "print", "12"}) {
    // setmetatable and error are present in _G, so they are found without __index and the chunk
    // can replace the metatable that the last round left.
    expectRuns(std::string("setmetatable(_G, { __index = function() error(") + thrown + ") end })");
    errors.clear();
    EXPECT_EQ(state.callGlobal("Nowhere", {}), CallResult::Failed) << thrown;
    ASSERT_EQ(errors.size(), 1u) << thrown;
    EXPECT_THAT(errors[0].message, testing::AnyOf(HasSubstr("error object is a"), HasSubstr("12"))) << thrown;
  }
  EXPECT_EQ(stackTop(), top);
  expectRuns("setmetatable(_G, nil) assert(1 + 1 == 2)");
}

/// The results of a chunk as text, the same way in any state.
std::string outcome(lua_State* lua, const std::string& expression) {
  // show receives the results of pcall, the success flag first, and lists the values with their
  // types: string.find('hello world', 'o w') gives 'true, number 5, number 7'. select('#', ...)
  // counts nils, so a trailing nil is not lost. An expression should not yield a table or
  // function, since tostring would show an address that differs between two states.
  const std::string chunk =
      "local function show(ok, ...)\n"
      "  local out = { tostring(ok) }\n"
      "  for i = 1, select('#', ...) do local v = select(i, ...) out[#out + 1] = type(v) .. ' ' .. "
      "tostring(v) end\n"
      "  return (table.concat(out, ', '):gsub('%[string \"[^\"]*\"%]:%d+: ', ''))\n"
      "end\n"
      "outcome = show(pcall(function() return " +
      expression + " end))";
  if (luaL_loadbuffer(lua, chunk.data(), chunk.size(), "=outcome") != 0 || lua_pcall(lua, 0, 0, 0) != 0) {
    std::string why = lua_tostring(lua, -1);
    lua_pop(lua, 1);
    return "failed: " + why;
  }
  lua_getglobal(lua, "outcome");
  std::string text = lua_tostring(lua, -1);
  lua_pop(lua, 1);
  return text;
}

TEST_F(Scripts, PatternsAndXpcallWorkAsLuasOwnAndAPatternTooDeepIsAnErrorNotACrash) {
  // Lua's own string library, to compare with.
  lua_State* reference = luaL_newstate();
  luaL_openlibs(reference);
  // The expected results are taken from the reference state, so a new row needs just its
  // expression. Bounds are covered as well as syntax: find('abc', 'b', -1) starts at 'c' and finds
  // nothing, while -10 is clamped to the start and finds 2, 2. For malformed patterns the wording
  // of the error has to match too.
  const char* cases[] = {
      "string.find('hello world', 'o w')",
      "string.find('hello', 'l+')",
      "string.find('hello', '^h')",
      "string.find('hello', '^e')",
      "string.find('a.b', '.', 1, true)",
      "string.find('a+b', '+', 1, true)",
      "string.find('a+b', 'a+b')",
      "string.find('abc', 'b', -1)",
      "string.find('abc', 'b', -10)",
      "string.find('abc', '', 10)",
      "string.find('abc', '', 4)",
      "string.find('abc', '()b()')",
      "string.find('key = value', '(%w+)%s*=%s*(%w+)')",
      "string.find('THE (quick) fox', '%((%a+)%)')",
      "string.find('f(a(b)c)d', '%b()')",
      "string.find('f(a(b)c', '%b()')",
      "string.find('THE (quick) fox', '%f[%a]%a+', 5)",
      "string.find('aaa', 'a-b')",
      "string.find('aaab', 'a-b')",
      "string.find(']', '[]]')",
      "string.find('x]', '[%]]')",
      "string.find('a-z', '[a%-z]+')",
      "string.find('b-', '[a-]+')",
      "string.find('hello', '[^l]+', 3)",
      "string.find('abcabc', '(abc)%1')",
      "string.find('a\\0b', '%z')",
      "string.find('a\\0b', 'b\\0c')",
      "string.find('x1 y22', '%a(%d+)$')",
      "string.find('A1_b', '[%u%d_]+')",
      "string.find(' \\t\\n', '^%s+$')",
      "string.find('%', '%%')",
      "string.find('abc', '%')",
      "string.find('abc', '[a')",
      "string.find('abc', '[^')",
      "string.find('abc', '(()')",
      "string.find('abc', '%1')",
      "string.find('abc', 'a)')",
      "string.find('abc', '%f')",
      "string.find('abc', '%b')",
      "string.find('abc', '%ba')",
      "string.find('abc', string.rep('(', 33))",
      "string.find(12345, 34)",
      "string.match('2024-01-05', '(%d+)-(%d+)-(%d+)')",
      "string.match('hello', '.-(l+)(.*)')",
      "string.match('abc', '((a)(b))')",
      "string.match('  trim me  ', '^%s*(.-)%s*$')",
      "string.match('abc', '()', 4)",
      "string.match('ABC def', '%u+')",
      "string.match('a1b2', '%d', -2)",
      "string.match('x = [[y]]', '%[(%[?)(.-)%]%1%]')",
      "string.match('ab', 'a?b?c?$')",
      "string.match('hello', 'l*')",
      "string.match('#ff00cc', '^#(%x%x)(%x%x)(%x%x)$')",
      "string.match('a,b,,c', '([^,]*),([^,]*),([^,]*)')",
      "string.gsub('hello world', 'o', '0')",
      "string.gsub('hello', '', '-')",
      "string.gsub('abc', '%w', '%0%0')",
      "string.gsub('abc', '(%w)', '%1-')",
      "string.gsub('hello world', '(%w+)', '<%1>')",
      "string.gsub('abc', 'b', '%')",
      "string.gsub('abc', 'b', '%x%%')",
      "string.gsub('abc', '%w', { a = '1', b = true, c = false })",
      "string.gsub('abc', '%w', function(c) return c:upper() end)",
      "string.gsub('abc', '%w', function() return nil end)",
      "string.gsub('abc', '%w', function() return {} end)",
      "string.gsub('abc', 'x*', '-')",
      "string.gsub('abc', '^a', 'z')",
      "string.gsub('aaa', 'a', 'b', 2)",
      "string.gsub('abc', '%w', '%2')",
      "string.gsub('abc', 'b', 5)",
      "string.gsub('abc', 'b')",
      "string.gsub('a b', '%s', '%%')",
      "string.gsub('x^2', '%^', '**')",
      "string.gsub('abc', '()', '%1')",
      "('hello'):gsub('l', { l = 'L' })",
      "(function() local t = {} for w in string.gmatch('one two  three', '%a+') do t[#t + 1] = w end "
      "return table.concat(t, '|') end)()",
      "(function() local t = {} for k, v in string.gmatch('k=v, x=y', '(%w+)=(%w+)') do t[#t + 1] = k .. v end "
      "return table.concat(t, '|') end)()",
      "(function() local t = {} for w in string.gmatch('abc', '') do t[#t + 1] = '.' .. w end "
      "return table.concat(t, '|') end)()",
      "(function() local t = {} for p in string.gmatch('abc', '()') do t[#t + 1] = p end "
      "return table.concat(t, '|') end)()",
      "(function() local t = {} for w in string.gmatch('^a^a', '^a') do t[#t + 1] = w end "
      "return table.concat(t, '|') end)()",
      "string.rep('ab', 3)",
      "string.rep('', 5)",
      "string.rep('x', 0)",
      "string.rep('x', -1)",
      "string.rep()",
      "xpcall(function() return 1, 2 end, print)",
      "xpcall(function() error('x') end, function(e) return 'got ' .. e end)",
      "xpcall(function() error({}) end, function(e) return type(e) end)",
      "xpcall(function() error('x') end, function() error('y') end)",
      "xpcall(function() error('x') end)",
      "xpcall(error)",
      "(function() local t = {3, 1, 2, 1} table.sort(t) return table.concat(t, ',') end)()",
      "(function() local t = {'b', 'a', 'c'} table.sort(t, function(a, b) return a > b end) "
      "return table.concat(t, ',') end)()",
      "(function() local t = {3, 1, 2} table.sort(t, nil) return table.concat(t, ',') end)()",
      "table.sort({1, 'x'})",
      "table.sort()",
      "table.sort({3, 2, 1}, 5)",
  };
  for (const char* expression : cases) {
    const std::string expected = outcome(reference, expression);
    EXPECT_EQ(outcome(state.lua(), expression), expected) << expression;
  }
  lua_close(reference);

  // What ended the program in Lua's own matcher is a script error.
  for (const char* call : {"find(s, p)", "match(s, p)", "gmatch(s, p)()", "gsub(s, p, '')", "find(s, '(' .. p)"}) {
    // In a recursive matcher a matched 'a?' goes one level deeper for the rest of the pattern, so
    // 300000 of them against as many letters go 300000 levels deep. The pattern is sent through
    // four functions, and once more behind an open capture.
    const std::string chunk =
        std::string("local s, p = string.rep('a', 300000), string.rep('a?', 300000) .. 'b' string.") + call;
    EXPECT_THAT(run(chunk), HasSubstr("pattern too complex")) << call;
  }
  // The limit must leave room for ordinary depth: 150 items match here at the first try, without
  // backtracking.
  expectRuns("assert(string.find(string.rep('a', 150), '^' .. string.rep('a?', 150) .. '$'))");
}

class Limits : public Scripts {
 protected:
  /// A state of its own: a stopped state runs nothing more.
  std::unique_ptr<ScriptState> limited(ScriptLimits limits = {}) {
    // The callbacks hold the fixture by this, so a state made here has to go before the fixture
    // does; the tests keep it in a local. No key is needed, as the chunks are plain text.
    auto made = std::make_unique<ScriptState>(
        std::nullopt, [this](const ScriptError& error) { errors.push_back(error); }, limits);
    openNodeBindings(*made);
    lua_cpcall(made->lua(), luaopen_pb, nullptr);
    made->onStop([this](Stop why) { stops.push_back(why); });
    return made;
  }
  std::vector<Stop> stops;
};

TEST_F(Limits, AScriptThatRunsTooLongIsStoppedWhateverItCatches) {
  // A stop raised once as an ordinary error would be swallowed by the pcall loops, so it has to
  // come again until the chunk ends. In the pattern rows a match needs all forty 'a?' to take
  // nothing, which is the last of 2^40 choices. The sort is one library call that runs no script
  // instruction, so a check made between instructions would not reach it.
  const char* cases[] = {
      "while true do end",
      "while true do pcall(function() while true do end end) end",
      "while true do pcall(coroutine.wrap(function() while true do end end)) end",
      "xpcall(function() while true do end end, function() while true do end end)",
      "for i = 1, 1e9 do local ok = pcall(error, 'x') end",
      // Backtracking without end, inside the matcher.
      "string.find(string.rep('a', 40), string.rep('a?', 40) .. string.rep('a', 40))",
      "string.gsub(string.rep('a', 40), string.rep('a?', 40) .. string.rep('a', 40), '')",
      // A sort of millions, inside the library.
      "local t = {} for i = 1, 2^21 do t[i] = math.random() end table.sort(t)",
  };
  for (const char* chunk : cases) {
    auto limitedState = limited();
    errors.clear();
    stops.clear();
    const auto began = support::processorTime();
    EXPECT_NE(limitedState->runText(chunk, "test"), 0) << chunk;
    EXPECT_LT(support::processorTime() - began, std::chrono::seconds(3)) << chunk;
    ASSERT_FALSE(errors.empty()) << chunk;
    EXPECT_THAT(errors.back().message, HasSubstr("ran too long")) << chunk;
    EXPECT_THAT(stops, testing::ElementsAre(Stop::Time)) << chunk;
    EXPECT_EQ(limitedState->stopped(), Stop::Time);
    // Nothing runs any more, and the program is told only once.
    EXPECT_NE(limitedState->runText("x = 1", "test"), 0);
    // print exists, so Failed comes from the stop and not from a missing function.
    EXPECT_EQ(limitedState->callGlobal("print", {}), CallResult::Failed);
    EXPECT_THAT(stops, testing::SizeIs(1));
  }

  // A function that the program calls, as a tap does.
  auto tapped = limited();
  ASSERT_EQ(tapped->runText("function Busy() while true do end end", "test"), 0);
  EXPECT_EQ(tapped->callGlobal("Busy", {}), CallResult::Failed);
  EXPECT_EQ(tapped->stopped(), Stop::Time);
}

// The watch of a call's time has a thread of its own. A state that cannot have it runs nothing, and is stopped as one
// whose time ran out; one that could not have it when it was made has it once it runs.
TEST_F(Limits, ScriptsThatCannotBeWatchedAreStoppedAsTheyAreWhenTheirTimeIsUp) {
  if (!support::CAN_REFUSE_THREADS) GTEST_SKIP() << support::WHY_THREADS_ARE_NOT_REFUSED;
  auto unwatched = limited();
  {
    // Threads are refused for as long as this object lives, so the block ends right after the one
    // call that has to go without.
    const support::NoThreadToSpare starved;
    EXPECT_NE(unwatched->runText("ran = true", "test"), 0);
  }
  ASSERT_FALSE(errors.empty());
  EXPECT_THAT(errors.back().message, HasSubstr("ran too long"));
  EXPECT_THAT(stops, testing::ElementsAre(Stop::Time));
  // The global is read through the C API, because a stopped state would run no chunk that looks at
  // it. The value is popped again to keep the stack level.
  lua_getglobal(unwatched->lua(), "ran");
  EXPECT_TRUE(lua_isnil(unwatched->lua(), -1)) << "not one instruction ran";
  lua_pop(unwatched->lua(), 1);
  EXPECT_EQ(unwatched->callGlobal("print", {}), CallResult::Failed);
  EXPECT_THAT(stops, testing::SizeIs(1));

  stops.clear();
  std::unique_ptr<ScriptState> madeStarved;
  {
    const support::NoThreadToSpare starved;
    madeStarved = limited();
  }
  EXPECT_EQ(madeStarved->runText("ran = true", "test"), 0);
  EXPECT_TRUE(stops.empty());
  // The endless loop shows that the watch is at work by now, not merely that chunks are let
  // through.
  EXPECT_NE(madeStarved->runText("while true do end", "test"), 0);
  EXPECT_THAT(stops, testing::ElementsAre(Stop::Time));
}

TEST_F(Limits, CallsThatEachKeepWithinTheirTimeShareALongerOne) {
  // A call of Busy spins for 100 ms, well inside the 400 ms for one call, so the stop has to come
  // from the sum. Seven such calls use up the 700 ms of the window, hence fewer than 8 can finish.
  // The loop's bound of 20 ends it if no stop comes.
  auto busy = limited({.call = std::chrono::milliseconds(400), .inWindow = std::chrono::milliseconds(700)});
  ASSERT_EQ(busy->runText("function Busy() local t = os.clock() while os.clock() - t < 0.1 do end end", "test"), 0);
  int done = 0;
  while (done < 20 && busy->callGlobal("Busy", {}) == CallResult::Done) ++done;
  EXPECT_GE(done, 1);
  EXPECT_LT(done, 8) << "the calls of a while take no more than their share";
  EXPECT_EQ(busy->stopped(), Stop::Time);
}

TEST_F(Limits, AScriptThatTakesTooMuchMemoryIsStoppedAndTheMemoryStaysBounded) {
  constexpr std::size_t LIMIT = std::size_t{8} << 20;
  // The rows differ in who holds the memory: Lua values, an iostring, the encoder's output or
  // nodes. For the encoder, t refers 3000 times to one string of 1 MiB, so the state holds little
  // while the encoded text would come to about 3000 MiB. The last row creates labels with one
  // letter and gives them 65536 later, so the count has to follow setText and not just creation.
  const char* cases[] = {
      "local t = {} while true do t[#t + 1] = string.rep('x', 65536) .. #t end",
      "local s = 'x' while true do s = s .. s end",
      "local t = {} for i = 1, 1e9 do t[i] = i end",
      "local b = pb.new_iostring() local piece = string.rep('x', 65536) while true do b:write(piece) end",
      "local t = {} while true do pcall(function() t[#t + 1] = string.rep('y', 65536) .. #t end) end",
      // Text that the encoder would build outside the state.
      "local s, t = string.rep('x', 2^20), {} for i = 1, 3000 do t[i] = s end require('cjson').encode(t)",
      "local s, t = string.rep('x', 2^20), {} for i = 1, 3000 do t[i] = s end require('cjson').new().encode(t)",
      // Nodes, whose memory is the program's.
      "local board = engine.Node() while true do board:add(engine.Label('x', 20)) end",
      "local board, text = engine.Node(), string.rep('x', 2^16) while true do board:add(engine.Label(text, 20)) end",
      "local board, text = engine.Node(), string.rep('x', 2^16) while true do local label = engine.Label('x', 20) "
      "board:add(label) label:setText(text) end",
  };
  for (const char* chunk : cases) {
    // Time enough that the memory runs out first, also under the sanitizers on a busy machine.
    auto limitedState =
        limited({.call = std::chrono::seconds(10), .inWindow = std::chrono::seconds(10), .memory = LIMIT});
    errors.clear();
    stops.clear();
    EXPECT_NE(limitedState->runText(chunk, "test"), 0) << chunk;
    ASSERT_FALSE(errors.empty()) << chunk;
    EXPECT_THAT(errors.back().message, HasSubstr("not enough memory")) << chunk;
    EXPECT_THAT(stops, testing::ElementsAre(Stop::Memory)) << chunk;
    EXPECT_LE(limitedState->memoryUsed(), LIMIT) << chunk;
  }
  // Nodes that a script lets go of do not count; the time is ample, as under the sanitizers.
  auto dropping = limited({.call = std::chrono::seconds(10), .inWindow = std::chrono::seconds(10), .memory = LIMIT});
  errors.clear();
  // 30000 nodes in 8 MiB leave about 280 bytes for one, so a count that did not fall when nodes
  // are collected would run into the limit if a node counts for more than that.
  EXPECT_EQ(dropping->runText("for i = 1, 30000 do local node = engine.Node() end", "test"), 0);
  for (const auto& error : errors) ADD_FAILURE() << error.message;
}

TEST_F(Scripts, PbEncodesAndDecodesTheWireFormat) {
  // Positions count from 1, and a decoder returns the value and the position after it. 300 is 2 *
  // 128 + 44, so the low seven bits go first as 44 + 128 = 172, then 2. A signed -1 is written as
  // 64 one bits, seven to a byte, which takes 10 bytes. Tag 8 is field 1 with wire type 0. The 'x'
  // before a packed value makes the unpacking start at 2. Zigzag maps -1 to 1, 1 to 2 and -2 to 3.
  expectRuns(R"(
    local buf = pb.new_iostring()
    pb.varint_encoder(buf, 300)
    assert(tostring(buf) == '\172\002' and #buf == 2)
    assert(select(1, pb.varint_decoder(tostring(buf), 1)) == 300 and select(2, pb.varint_decoder(tostring(buf), 1)) == 3)
    buf:clear()
    pb.signed_varint_encoder(buf, -1)
    assert(#buf == 10)
    assert(pb.signed_varint_decoder(tostring(buf), 1) == -1)
    buf:clear()
    buf:write('\008\150\001')
    local tag, at = pb.read_tag(tostring(buf), 1)
    assert(tag == 8 and at == 2)
    assert(pb.varint_decoder(tostring(buf), at) == 150)
    assert(buf:sub(2) == '\150\001' and buf:sub(-1) == '\001' and buf:sub(2, 2) == '\150' and buf:sub(4) == '')
    for _, case in ipairs({ {'i', -5}, {'I', 4000000000}, {'q', -2^40}, {'Q', 2^52}, {'f', 0.5}, {'d', 1/3} }) do
      local packed = pb.new_iostring()
      packed:write('x')
      pb.struct_pack(packed, case[1], case[2])
      assert(pb.struct_unpack(case[1], tostring(packed), 2) == case[2], case[1])
    end
    assert(pb.zig_zag_encode32(-1) == 1 and pb.zig_zag_encode32(1) == 2 and pb.zig_zag_decode32(3) == -2)
    assert(pb.zig_zag_encode64(-2^40) == 2^41 - 1 and pb.zig_zag_decode64(2^41 - 1) == -2^40)
    assert(pb.varint_decoder('\255\255\255\255\255\255\255\255\255\001', 1) == 2^64 - 1, 'rounded to a double')
  )");
  // Byte 128 says that another byte follows, and none does; eleven bytes are more than the ten a
  // 64-bit value can take. Five bytes ending in 127 carry 35 bits, too many for a tag. 2^64, 2^63
  // and 2^31 are one past the largest value of their types.
  const std::pair<const char*, const char*> refused[] = {
      {"pb.varint_decoder('\\128', 1)", "truncated or over-long"},
      {"pb.varint_decoder('\\255\\255\\255\\255\\255\\255\\255\\255\\255\\255\\001', 1)", "truncated or over-long"},
      {"pb.varint_decoder('\\001', 3)", "invalid arguments"},
      {"pb.read_tag('\\255\\255\\255\\255\\127', 1)", "beyond 32 bits"},
      {"pb.varint_encoder(pb.new_iostring(), 2^64)", "invalid arguments"},
      {"pb.varint_encoder(pb.new_iostring(), 0/0)", "invalid arguments"},
      {"pb.signed_varint_encoder(pb.new_iostring(), 2^63)", "invalid arguments"},
      {"pb.struct_pack(pb.new_iostring(), 'i', 2^31)", "invalid arguments"},
      {"pb.struct_pack(pb.new_iostring(), 'x', 1)", "invalid arguments"},
      {"pb.struct_unpack('d', 'abc', 1)", "end before the value"},
      {"pb.varint_encoder('not a buffer', 1)", "invalid arguments"},
      {"pb.zig_zag_encode32(2^31)", "invalid arguments"},
      {"pb.varint_encoder(pb.new_iostring())", "wrong number of arguments: 1, was expecting 2"},
  };
  for (const auto& [chunk, message] : refused) EXPECT_THAT(run(chunk), HasSubstr(message)) << chunk;
}

class Bindings : public Scripts {
 protected:
  Bindings() {
    container = create<engine::Node>(engine::director().surfaceSize());
    scene->add(container.get());
    pushContainer(state.lua(), container.get());
    lua_setglobal(state.lua(), "container");
  }
  RefPtr<engine::Node> container;
};

TEST_F(Bindings, AGameDrawsTakesTapsAndLetsGoOfEverythingWhenItLeaves) {
  // title, taps and container are used again by later chunks, so they have to be globals; the
  // locals end with this chunk. The label that is hidden and then removed must not show on the
  // screen, and setText must replace the first title.
  expectRuns(R"(
    local w, h = engine.screenSize()
    board = engine.Node()
    container:add(board)
    title = engine.Label('牌局', 40, 255, 200, 0)
    board:add(title, 2)
    title:setPosition(w / 2, h - 60)
    title:setText('翻牌')
    local x, y = title:getPosition()
    assert(x == w / 2 and y == h - 60)
    local lw, lh = title:getSize()
    assert(lw > 0 and lh > 0)
    taps = 0
    button = engine.Button('button/btn_more_btn.png', '再来', function() taps = taps + 1 end)
    board:add(button)
    button:setPosition(w / 2, h / 2)
    button:setScale(1.5)
    hidden = engine.Label('藏', 20)
    board:add(hidden)
    hidden:setVisible(false)
    hidden:remove()
  )");
  step();
  EXPECT_TRUE(shows("翻牌"));
  EXPECT_FALSE(shows("藏"));
  tap("再来");
  tap("再来");
  expectRuns("assert(taps == 2, taps)");

  const engine::Node* button = find("再来")->node;
  // Lets go of what the script made, while the state itself still runs chunks, as the next ones
  // show. The Lua variables still hold their objects, so the methods have to notice that these are
  // no longer usable and raise a script error.
  state.releaseAll();
  EXPECT_TRUE(container->children().empty()) << "what the game made leaves the screen";
  tap(button->worldBox().center());
  expectRuns("assert(taps == 2, 'no tap after the game left')");
  EXPECT_THAT(run("title:setText('x')"), HasSubstr("invalid arguments in function 'Label:setText'"));
  EXPECT_THAT(run("container:add(engine.Node())"), HasSubstr("invalid arguments in function 'Node:add'"));
}

TEST_F(Bindings, WrongCountsTypesAndNumbersRaiseScriptErrors) {
  // node is put into container here, which makes node:add(container) below an attempt to close a
  // ring in the tree.
  expectRuns("node = engine.Node() label = engine.Label('a', 20) container:add(node)");
  // Counts are checked apart from types and leave out the object before the colon:
  // node:setPosition(1) has 1 argument. A label takes two values, or five with a colour, so three
  // are refused, and so is a colour part of 300. Infinite numbers and 0/0 are refused as well. The
  // script may fill the container but not remove it.
  const std::pair<const char*, const char*> cases[] = {
      {"engine.Label('a')", "engine.Label has wrong number of arguments: 1, was expecting 2 \n"},
      {"engine.Label('a', 20, 1)", "engine.Label has wrong number of arguments: 3, was expecting 2"},
      {"engine.Label('a', 0/0)", "invalid arguments in function 'engine.Label'"},
      {"engine.Label('a', 20, 1, 2, 300)", "invalid arguments in function 'engine.Label'"},
      {"engine.Sprite(7)", "invalid arguments in function 'engine.Sprite'"},
      {"engine.Sprite('/etc/passwd')", "invalid arguments in function 'engine.Sprite'"},
      {"engine.Button('a.png', 'b')", "engine.Button has wrong number of arguments: 2, was expecting 3"},
      {"engine.Button('a.png', 'b', 'not a function')", "invalid arguments in function 'engine.Button'"},
      {"node:setPosition(1)", "Node:setPosition has wrong number of arguments: 1, was expecting 2"},
      {"node:setPosition(1, 1/0)", "invalid arguments in function 'Node:setPosition'"},
      {"node.setPosition({}, 1, 2)", "invalid arguments in function 'Node:setPosition'"},
      {"node:add(node)", "invalid arguments in function 'Node:add'"},
      {"node:add(container)", "invalid arguments in function 'Node:add'"},
      {"node:setText('x')", "invalid arguments in function 'Label:setText'"},
      {"node:setVisible(1)", "invalid arguments in function 'Node:setVisible'"},
      {"container:remove()", "invalid arguments in function 'Node:remove'"},
  };
  for (const auto& [chunk, message] : cases) EXPECT_THAT(run(chunk), HasSubstr(message)) << chunk;
  // The game goes on.
  expectRuns("label:setText('b') node:add(label)");
  step();
  EXPECT_TRUE(shows("b"));
}

}  // namespace
