// The script state of the attached games: what a downloaded script can reach, how its files are found and loaded,
// the calls into it, the "pb" module and the node bindings.
#include <gmock/gmock.h>

#include <lua.hpp>

#include "Platform/Engine/Base/Files.h"
#include "Platform/Engine/Script/NodeBindings.h"
#include "Platform/Engine/Script/Pb.h"
#include "Platform/Engine/Script/ScriptState.h"
#include "Platform/Engine/Text/Label.h"
#include "Support/Harness/ScreenTest.h"
#include "Support/ScriptCipher.h"

namespace {

using namespace engine::script;
using testing::HasSubstr;

constexpr std::string_view KEY = "pelmarx";

class Scripts : public support::ScreenTest {
 protected:
  Scripts() {
    engine::files().setSearchPaths({folder.path(), support::buildRoot() / "package"});
    openNodeBindings(state);
    lua_cpcall(state.lua(), luaopen_pb, nullptr);
  }

  void write(const std::string& name, const std::string& content) {
    std::filesystem::create_directories((folder.path() / name).parent_path());
    ASSERT_TRUE(engine::writeFile(folder.path() / name, content));
  }
  /// Runs the chunk and tells the first error, empty when it ran.
  std::string run(const std::string& chunk) {
    errors.clear();
    const int status = state.runText(chunk, "test");
    if (status == 0) return {};
    return errors.empty() ? "failed without a report" : errors.front().message;
  }
  void expectRuns(const std::string& chunk) { EXPECT_EQ(run(chunk), "") << chunk; }
  int stackTop() const { return lua_gettop(state.lua()); }

  support::TempFolder folder;
  std::vector<ScriptError> errors;
  ScriptState state{cipherKey(KEY), [this](const ScriptError& error) { errors.push_back(error); }};
};

TEST_F(Scripts, AScriptReachesNoFilesProcessesOrNativeCode) {
  for (const char* absent : {"io", "debug", "dofile", "loadfile", "os.execute", "os.remove", "os.rename", "os.getenv",
                             "os.exit", "os.tmpname", "package.loadlib", "package.loaders[2]"})
    expectRuns(std::string("assert(") + "rawequal(" + absent + ", nil), '" + absent + "')");
  expectRuns("assert(package.path == '' and package.cpath == '')");
  expectRuns("assert(os.time() > 0 and os.clock() >= 0 and #os.date('%Y') == 4)");
  expectRuns("assert(require('cjson').encode({1, 2}) == '[1,2]')");
  expectRuns("assert(loadstring('return 1 + 1')() == 2)");
  expectRuns("assert(load(function() return nil end))");

  // Byte code is never loaded, in whatever way it comes.
  expectRuns(R"(local f, why = loadstring(string.dump(function() return 1 end))
                assert(f == nil and why:find('compiled'), why))");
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
  write("main.lua", support::encipherScript("local rules = require('game.rules') answer = rules.answer", KEY));
  EXPECT_EQ(state.runFile("main.lua"), 0);
  expectRuns("assert(answer == 42 and require('game.plain') == 'plain')");
  expectRuns("assert(require('game.rules') == require('game.rules'), 'loaded once')");

  state.unload("game.rules");
  expectRuns("assert(package.loaded['game.rules'] == nil and package.loaded['game.plain'] == 'plain')");

  write("other.lua", support::encipherScript("return 1", "otherky"));
  EXPECT_THAT(run("require('other')"), HasSubstr("cannot load 'other.lua'"));
  EXPECT_THAT(run("require('missing.module')"), HasSubstr("no file 'missing/module.lua'"));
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
  EXPECT_EQ(
      state.callGlobal("Receive", {ScriptArg::of(2.0), ScriptArg::of(std::string("a\0\0b", 4)), ScriptArg::of(true)}),
      CallResult::Done);
  expectRuns(R"(assert(got.id == 2 and got.bytes == 'a\0\0b' and #got.bytes == 4 and got.flag == true))");
  EXPECT_EQ(state.callGlobal("Absent", {}), CallResult::Missing);
  EXPECT_TRUE(errors.empty()) << "a missing function is for the caller to log";
  EXPECT_EQ(state.callGlobal("Fails", {}), CallResult::Failed);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors[0].message, HasSubstr("out of beans"));
  EXPECT_THAT(errors[0].traceback, HasSubstr("stack traceback"));
  // A global table whose lookup raises does not escape the protected call.
  expectRuns("setmetatable(_G, { __index = function(_, name) error('no ' .. name) end })");
  EXPECT_EQ(state.callGlobal("Nowhere", {}), CallResult::Failed);
  EXPECT_EQ(stackTop(), top);
}

TEST_F(Scripts, PbEncodesAndDecodesTheWireFormat) {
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
  state.releaseAll();
  EXPECT_TRUE(container->children().empty()) << "what the game made leaves the screen";
  tap(button->worldBox().center());
  expectRuns("assert(taps == 2, 'no tap after the game left')");
  EXPECT_THAT(run("title:setText('x')"), HasSubstr("invalid arguments in function 'Label:setText'"));
  EXPECT_THAT(run("container:add(engine.Node())"), HasSubstr("invalid arguments in function 'Node:add'"));
}

TEST_F(Bindings, WrongCountsTypesAndNumbersRaiseScriptErrors) {
  expectRuns("node = engine.Node() label = engine.Label('a', 20) container:add(node)");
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
