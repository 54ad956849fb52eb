// A script game run by the host: the stand-ins' enciphered game draws, talks to its server and leaves with the new
// balances; launches that must not run, a game ended by the system, scripts that call the system wrongly, and games
// that hang, hoard, reach beyond their hosts and events, or leave the hall's container spoilt.
#include <gmock/gmock.h>

#include <chrono>
#include <lua.hpp>

#include "Core/AppView.h"
#include "Core/ScreenRequests.h"
#include "Features/SideGames/Attached/AttachedGameList.h"
#include "Features/SideGames/Scripts/LuaHelper.h"
#include "Models/AppModel.h"
#include "Models/OnlineParams.h"
#include "Models/RoomModel.h"
#include "Models/SideGames/AttachedGameModel.h"
#include "Models/UserModel.h"
#include "Net/Socket/Protocol/pelmarProtocol.pb.h"
#include "Platform/Engine/Base/Files.h"
#include "Platform/Engine/Base/Log.h"
#include "Platform/Engine/Graphics/Image.h"
#include "Platform/Engine/Host/Director.h"
#include "Platform/Engine/Scene/Sprite.h"
#include "Platform/Engine/Script/ScriptState.h"
#include "Platform/Engine/Updates/Zip.h"
#include "Platform/Settings/Settings.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/HandEvents.h"
#include "Support/Hostile.h"
#include "Support/Manifests.h"
#include "Support/ProcessorTime.h"
#include "Support/ReadFile.h"
#include "Support/ScriptSweep.h"
#include "Support/ScriptedWebServer.h"
#include "Support/Servers/OnlineTest.h"

namespace {

namespace fs = std::filesystem;
using luahelper::LuaHelper;
using testing::HasSubstr;

constexpr int GAME = 101;
constexpr char TITLE[] = "翻牌小游戏";

ZZATTACHEDGAMEINFO flipcard(std::string main = "main.lua", std::string packageName = "flipcard/") {
  return {.id = GAME,
          .version = 1,
          .name = "翻牌",
          .main = std::move(main),
          .package_name = std::move(packageName),
          .active = true};
}

struct ScriptGames : support::OnlineTest {
  explicit ScriptGames(engine::Size size = support::SCREEN_SIZES[0]) {
    launchLoggedIn({.size = size});
    onlineParams().onCheckVarsFinish(true, {{"show_small_game", "1"}});
    engine::observeLog([this](std::string_view line) {
      if (line.starts_with("[LUA ERROR]")) scriptErrors.emplace_back(line);
    });
    install();
    openList();
  }
  ~ScriptGames() override { engine::observeLog(nullptr); }

  fs::path local() const { return engine::files().dataFolder() / "smallgame" / "flipcard"; }
  /// The package as the downloader leaves it, and the folders that the update check finds in its manifest.
  void install() {
    const fs::path archive = support::buildRoot() / "smallgame/flipcard/flipcard-1.zip";
    ASSERT_EQ(engine::updates::unpack(archive, engine::files().dataFolder() / "smallgame", "flipcard"), "");
    AttachedGameModel* model = models().getAttachedGameModel();
    model->setAttachedGameConfig({flipcard()});
    model->setUpdateSearchPath(GAME, {(local() / "src/").string()});
  }
  void openList() {
    models().getRoomModel()->setCurSelectType(ROME_SELECT_TYPE::Attached);
    changeScene(SCENE_TYPE::Room, ROOMTYPE::Attached);
    until("找刺激");
  }
  /// As the controller does once the web server has granted access.
  bool launch(const ZZATTACHEDGAMEINFO& game = flipcard()) {
    models().getAttachedGameModel()->setRunningGameId(game.id);
    models().getAttachedGameModel()->setAttachedGameSession("stand-in-token");
    searchPathsBefore = engine::files().searchPaths();
    const bool launched = LuaHelper::getInstance()->launch(game);
    wait(0.5);
    return launched;
  }
  void play() {
    ASSERT_TRUE(launch());
    until(TITLE);
  }
  /// Runs a chunk in the game's state; the script error's message if it failed.
  std::string run(const std::string& chunk) {
    scriptErrors.clear();
    LuaHelper::getInstance()->executeLuaScript(chunk);
    return scriptErrors.empty() ? "" : scriptErrors.front();
  }
  bool running() const { return models().getAttachedGameModel()->isGameRunning(); }
  SCENE_TYPE scene() const { return models().getSceneType(); }
  /// How many messages the games have sent to their server so far.
  std::size_t messagesSent() const { return gameServer.requests(MsgId::AttachedMsg).size(); }
  /// The hall answers: the Back key leads home, and the list opens again.
  void backThroughTheHome() {
    back();
    until([&] { return scene() == SCENE_TYPE::Home; }, "the home");
    openList();
  }
  void expectBackOnTheList() {
    until([&] { return scene() == SCENE_TYPE::Room && !all<AttachedGameList>().empty(); }, "the list");
    EXPECT_FALSE(running());
    EXPECT_EQ(models().getAttachedGameModel()->getRunningGameId(), AttachedGameModel::NO_GAME);
    EXPECT_EQ(engine::files().searchPaths(), searchPathsBefore) << "the application's own folders again";
    EXPECT_FALSE(shows(TITLE)) << "the game's views are gone";
  }

  std::vector<std::string> scriptErrors;
  std::vector<fs::path> searchPathsBefore;
};

TEST_F(ScriptGames, TheGameDrawsTalksToItsServerAndLeavesWithTheNewBalances) {
  const std::int64_t beansBefore = account.player().beans;
  play();
  EXPECT_EQ(scene(), SCENE_TYPE::AttachedGame);
  EXPECT_TRUE(shows("翻牌小游戏") && shows("翻一张") && shows("离开"));
  EXPECT_THAT(scriptErrors, testing::IsEmpty());

  tap("翻一张");
  until("赢得 1000 豆");  // an answer cut short names no prize
  EXPECT_TRUE(shows("翻到 方块 A")) << "the card turned";
  const auto sent = gameServer.requests(MsgId::AttachedMsg);
  ASSERT_EQ(sent.size(), 1u);
  AttachedMsg turn;
  ASSERT_TRUE(turn.ParseFromString(sent[0]));
  EXPECT_EQ(turn.msgid(), 1);
  EXPECT_EQ(turn.gameid(), GAME);
  EXPECT_EQ(turn.msg(), std::string("\x08\x01", 2));
  const std::int64_t beans = beansBefore + support::GameStandIn::ATTACHED_PRIZE;
  EXPECT_EQ(account.player().beans, beans);
  EXPECT_TRUE(shows(fmt::format("游戏豆 {}  星柚币 {}", beans, account.player().coins)));

  tap("离开");
  expectBackOnTheList();
  EXPECT_EQ(models().getUserModel()->getMyGameInfo().money, beans);
  EXPECT_EQ(models().getUserModel()->getMyUserInfo().coin, static_cast<std::uint64_t>(account.player().coins));

  // The main module was let go, so the next launch runs it afresh.
  play();
  EXPECT_EQ(scene(), SCENE_TYPE::AttachedGame);
  tap("离开");
  expectBackOnTheList();
}

TEST_F(ScriptGames, ALaunchThatMustNotRunStaysOnTheListWithAToast) {
  fs::create_directories(local() / "src");
  const std::string broken =
      "getAttachedGameContainer():add(engine.Label('半截', 30))\n"
      "error('the board is missing')";
  ASSERT_TRUE(engine::writeFile(local() / "src/broken.lua", broken));
  const fs::path manifest = local() / "src/manifest/project.manifest";
  ASSERT_TRUE(engine::writeFile(manifest, support::withAsset(support::readFile(manifest).value(), "src/broken.lua",
                                                             support::assetEntry(broken))));
  ASSERT_TRUE(engine::writeFile(local() / "src/sneaky.lua", "x = 1"));
  const struct {
    ZZATTACHEDGAMEINFO game;
    const char* toast;
  } cases[] = {
      {flipcard("/etc/passwd"), "无效的游戏id"},
      {flipcard("../flipcard/src/main.lua"), "无效的游戏id"},
      {flipcard("main.lua", "../x"), "无效的游戏id"},
      {flipcard("main.lua", "a/b"), "无效的游戏id"},
      {flipcard("absent.lua"), "游戏文件不完整，请重新下载"},
      // A file of the application is no file of the game.
      {flipcard("bg/bg_room_bottom.jpg"), "游戏文件不完整，请重新下载"},
      {flipcard("broken.lua"), "游戏启动失败，请稍后重试"},
  };
  for (const auto& [game, toast] : cases) {
    SCOPED_TRACE(game.main + " in " + game.package_name);
    EXPECT_FALSE(launch(game));
    EXPECT_TRUE(shows(toast));
    expectBackOnTheList();
    EXPECT_FALSE(shows("半截")) << "what a failed main drew is gone";
    wait(3.5);
  }
  EXPECT_THAT(scriptErrors, testing::Contains(HasSubstr("the board is missing")));
  play();
  EXPECT_EQ(scene(), SCENE_TYPE::AttachedGame) << "a sound game still runs";
}

TEST_F(ScriptGames, ACutConnectionEndsTheGameAndAGameThatDoesNotLeaveIsLeftForIt) {
  play();
  gameServer.misbehave(support::GameFault::Refuse);
  until("游戏服务已断开，请检查网络后重试");
  EXPECT_FALSE(running()) << "the game left when it was told, before any forced end";
  expectBackOnTheList();
  EXPECT_THAT(scriptErrors, testing::IsEmpty()) << "the game had its \"ReceiveDestroyGame\"";

  // A game that ignores the end.
  gameServer.misbehave(support::GameFault::None);
  play();
  EXPECT_EQ(run("function ReceiveDestroyGame() destroyed = true end"), "");
  dispatchEvent(NTF_CLOSE_ATTACHED_GAME, std::string("已在其他设备登录"));
  wait(2);
  EXPECT_EQ(scene(), SCENE_TYPE::AttachedGame) << "the game has its time to leave";
  EXPECT_TRUE(running());
  expectBackOnTheList();
  // An end while nothing runs does nothing, and a late timer harms nothing.
  dispatchEvent(NTF_CLOSE_ATTACHED_GAME, std::string());
  wait(4);
  EXPECT_EQ(scene(), SCENE_TYPE::Room);
}

TEST_F(ScriptGames, ScriptsThatCallTheSystemWronglyGetAScriptErrorAndTheGameGoesOn) {
  play();
  const std::pair<const char*, const char*> cases[] = {
      {"leaveAttachedGame(-1, 0, true)", "invalid arguments in function 'leaveAttachedGame'"},
      {"leaveAttachedGame(2^63, 0, true)", "invalid arguments in function 'leaveAttachedGame'"},
      {"leaveAttachedGame(0, 0/0, true)", "invalid arguments in function 'leaveAttachedGame'"},
      {"leaveAttachedGame(1, 2)", "leaveAttachedGame has wrong number of arguments: 2, was expecting 3"},
      {"leaveAttachedGame('1', 2, false)", "invalid arguments in function 'leaveAttachedGame'"},
      {"sendTcpMessage(2^32, 'x', 101)", "invalid arguments in function 'sendTcpMessage'"},
      {"sendTcpMessage(-1, 'x', 101)", "invalid arguments in function 'sendTcpMessage'"},
      {"sendTcpMessage(1, 'x', 2^31)", "invalid arguments in function 'sendTcpMessage'"},
      {"sendTcpMessage(1, 5, 101)", "invalid arguments in function 'sendTcpMessage'"},
      // Longer than a frame of the protocol.
      {"sendTcpMessage(1, string.rep('x', 2^16), 101)", "invalid arguments in function 'sendTcpMessage'"},
      {"sendTcpMessage(1, string.rep('x', 2^24), 101)", "invalid arguments in function 'sendTcpMessage'"},
      {"payment(99)", "invalid arguments in function 'payment'"},
      {"playEffectMusic('/etc/passwd')", "invalid arguments in function 'playEffectMusic'"},
      {"my.ImageLoader:getInstance():loadImage(getAttachedGameContainer())",
       "ImageLoader:loadImage has wrong number of arguments: 1, was expecting 2"},
      {"my.ImageLoader:getInstance():loadImage(1, 'http://x/y.png')",
       "invalid arguments in function 'ImageLoader:loadImage'"},
      {"my.WebImageDownloader:getInstance():loadImage(engine.Node(), 'u', {x = 1}, 'a.png')",
       "invalid arguments in function 'WebImageDownloader:loadImage'"},
      {"engine.Label()", "engine.Label has wrong number of arguments: 0, was expecting 2"},
  };
  for (const auto& [chunk, error] : cases) EXPECT_THAT(run(chunk), HasSubstr(error)) << chunk;
  // An error of any length is told by its start.
  const std::string told = run("collectgarbage() error(string.rep('x', 2^22))");
  EXPECT_THAT(told, HasSubstr(": xxxx"));
  EXPECT_LT(told.size(), 5000u);
  // And is cut before a whole character, wherever the cut falls.
  for (const char* before : {"", "a", "aa"})
    EXPECT_THAT(run(fmt::format("collectgarbage() error('{}' .. string.rep('好', 2^20))", before)), HasSubstr("好..."))
        << before;
  EXPECT_TRUE(gameServer.requests(MsgId::AttachedMsg).empty());
  EXPECT_TRUE(running());
  // What fits a frame goes.
  EXPECT_EQ(run("sendTcpMessage(1, string.rep('x', 65000), 101)"), "");
  until([&] { return !gameServer.requests(MsgId::AttachedMsg).empty(); }, "the long message");
  AttachedMsg sent;
  ASSERT_TRUE(sent.ParseFromString(gameServer.requests(MsgId::AttachedMsg).front()));
  EXPECT_EQ(sent.msg(), std::string(65000, 'x'));
  const std::string picture = "http://" + webServer.host() + "/pictures/bg/bg_room_bottom.jpg";
  EXPECT_EQ(run(fmt::format(R"(
    local frame = engine.Node()
    getAttachedGameContainer():add(frame)
    my.ImageLoader:getInstance():loadImage(frame, '{0}', {{x = 1, y = 2}}, 'bg/bg_room_bottom.jpg')
    local downloader = my.WebImageDownloader:getInstance()
    downloader:loadImage(frame, '{0}', {{x = 0, y = 0}}, '', {{width = 60, height = 40}}, 'NTF_SCRIPT_PICTURE')
    downloader:clear()
  )",
                            picture)),
            "");
  EXPECT_EQ(scene(), SCENE_TYPE::AttachedGame);

  // What the system tells the game.
  EXPECT_EQ(run(R"(
    assert(getMainGameId() == 3 and getAttachedGameEnvVersion() == '1.1.0')
    assert(getAttachedGameSession() == 'stand-in-token')
    assert(getScriptPath():find('smallgame/flipcard$'))
    assert(#getCurrentTimeLua() >= 13 and tonumber(getCurrentTimeLua()) > 1.5e12)
    assert(getUserId() > 0 and type(getSessionKey()) == 'string' and #getServerHost() > 0)
    local shop = getShopMoneyConfig()
    assert(shop[0] and type(shop[0].payname) == 'number' and type(shop[0].goodsname) == 'string')
    assert(type(getShopCoinConfig()) == 'table')
    setEffectMusicOn(true) setBackgroundMusicOn(true)
    setSilentMode(false)
    assert(getEffectMusicOn() and getBackgroundMusicOn() and not getSilentMode())
    setSilentMode(true)
    assert(getSilentMode() and not getEffectMusicOn())
    setEffectMusicOn(true) setBackgroundMusicOn(true)
  )"),
            "");
}

TEST_F(ScriptGames, TheSystemsEventsReachTheRunningGameOnly) {
  play();
  EXPECT_EQ(run(R"(
    heard = {}
    function ReceiveOnEnterBackGround() heard[#heard + 1] = 'background' end
    function ReceiveOnEnterForeGround() heard[#heard + 1] = 'foreground' end
  )"),
            "");
  engine::director().enterBackground();
  engine::director().enterForeground();
  EXPECT_EQ(run("assert(table.concat(heard, ' ') == 'background foreground', table.concat(heard, ' '))"), "");

  support::arrangeModel([] { models().getUserModel()->updateMyMoney(std::int64_t{1} << 60 | 1); });
  dispatchEvent(NTF_MY_INFO_UPDATE);
  EXPECT_TRUE(shows(fmt::format("游戏豆 {}", std::int64_t{1} << 60))) << "a double rounds what is above 2^53";

  EXPECT_EQ(run("ReceiveMoneyChange = nil"), "");
  dispatchEvent(NTF_MY_INFO_UPDATE);
  EXPECT_THAT(scriptErrors, testing::ElementsAre("[LUA ERROR] name 'ReceiveMoneyChange' does not represent a Lua "
                                                 "function"));
  EXPECT_TRUE(running());

  // A leave in the middle of a message from the server, and a second leave after it.
  EXPECT_EQ(run("function ReceiveTcpMsg() leaveAttachedGame(0, 0, false) leaveAttachedGame(0, 0, false) end"), "");
  tap("翻一张");
  expectBackOnTheList();
  engine::director().enterBackground();
  engine::director().enterForeground();
  EXPECT_EQ(run("assert(#heard == 2, 'nothing after the game left')"), "");
}

TEST_F(ScriptGames, AGameThatHangsOrHoardsIsStoppedAndLeftWithAToastAndTheHallAnswers) {
  const struct {
    const char* chunk;
    const char* error;
  } cases[] = {
      {"while true do end", "the script ran too long"},
      {"while true do pcall(function() while true do end end) end", "the script ran too long"},
      {"string.find(string.rep('a', 40), string.rep('a?', 40) .. string.rep('a', 40))", "the script ran too long"},
      {"local t = {} while true do t[#t + 1] = string.rep('x', 2^20) .. #t end", "not enough memory"},
      {"local b = pb.new_iostring() local piece = string.rep('x', 2^20) while true do b:write(piece) end",
       "not enough memory"},
  };
  const std::int64_t callMilliseconds = settings().attachedGameScriptCall;
  for (const auto& [chunk, error] : cases) {
    SCOPED_TRACE(chunk);
    // A script that hoards has time to reach the memory's bound, under the sanitizers on a busy machine too.
    settings().attachedGameScriptCall = std::string_view(error) == "not enough memory" ? 2000 : callMilliseconds;
    play();
    // Behind a button, as a game's own work would be.
    ASSERT_EQ(run(fmt::format("getAttachedGameContainer():add(engine.Button('button/btn_more_btn.png', '卡住', "
                              "function() {} end))",
                              chunk)),
              "");
    step();
    scriptErrors.clear();
    const auto began = support::processorTime();
    tap("卡住");
    EXPECT_LT(support::processorTime() - began, std::chrono::seconds(3));
    EXPECT_THAT(scriptErrors, testing::Contains(HasSubstr(error)));
    expectBackOnTheList();
    EXPECT_TRUE(shows("游戏启动失败，请稍后重试"));
    if (chunk == cases[0].chunk) gallery("attached-game-stopped");
    step();
    ASSERT_NE(LuaHelper::getInstance()->state(), nullptr);
    EXPECT_LT(LuaHelper::getInstance()->state()->memoryUsed(), std::size_t{4} << 20) << "the scripts start afresh";
    backThroughTheHome();
    wait(3.5);
  }
  play();
  EXPECT_EQ(scene(), SCENE_TYPE::AttachedGame) << "a sound game still runs";
}

TEST_F(ScriptGames, NothingOfACallThatLeftReachesTheProgramsNodesOrTheNetwork) {
  constexpr char GOES_ON[] =
      "getAttachedGameContainer():add(engine.Label('残留', 30)) sendTcpMessage(1, 'after', 101) acted = true";
  const std::string cases[] = {
      fmt::format("leaveAttachedGame(0, 0, false) {}", GOES_ON),
      fmt::format("pcall(leaveAttachedGame, 0, 0, false) for i = 1, 3 do pcall(function() {} end) end {}", GOES_ON,
                  GOES_ON),
      fmt::format("coroutine.wrap(function() pcall(leaveAttachedGame, 0, 0, false) end)() {}", GOES_ON),
      fmt::format("xpcall(function() leaveAttachedGame(0, 0, false) end, function() {} end) {}", GOES_ON, GOES_ON),
      fmt::format("local co = coroutine.create(function() pcall({}) end) leaveAttachedGame(0, 0, false) "
                  "pcall(coroutine.resume, co)",
                  "function() " + std::string(GOES_ON) + " end"),
  };
  for (const std::string& chunk : cases) {
    SCOPED_TRACE(chunk);
    play();
    const std::size_t sent = messagesSent();
    ASSERT_EQ(run(fmt::format("acted = false getAttachedGameContainer():add(engine.Button('button/btn_more_btn.png', "
                              "'离开并继续', function() {} end))",
                              chunk)),
              "");
    step();
    scriptErrors.clear();
    tap("离开并继续");
    expectBackOnTheList();
    EXPECT_THAT(scriptErrors, testing::IsEmpty()) << "a leave is no failure";
    wait(0.5);
    EXPECT_FALSE(shows("残留"));
    EXPECT_EQ(messagesSent(), sent) << "nothing was sent after the leave";
    // The state runs the next call, and kept what the game had made before it left.
    EXPECT_EQ(run("assert(acted == false)"), "");
    backThroughTheHome();
  }
  // A leave within a message of the game server, rather than a tap, stops the game as well.
  play();
  const std::size_t sent = messagesSent();
  ASSERT_EQ(run(fmt::format("function ReceiveTcpMsg(id, bytes) local prize = require('game.wire').prize(bytes) "
                            "pcall(leaveAttachedGame, prize.beans, prize.coins, true) {} end",
                            GOES_ON)),
            "");
  scriptErrors.clear();
  tap("翻一张");
  expectBackOnTheList();
  wait(0.5);
  EXPECT_THAT(scriptErrors, testing::IsEmpty());
  EXPECT_FALSE(shows("残留"));
  EXPECT_EQ(messagesSent(), sent + 1) << "the flip alone was sent";
  backThroughTheHome();
  play();
  EXPECT_EQ(scene(), SCENE_TYPE::AttachedGame) << "a sound game still runs";
  tap("离开");
  expectBackOnTheList();
}

TEST_F(ScriptGames, WhatAGameDidToItsContainerIsUndoneWhenItLeaves) {
  const char* cases[] = {
      "c:setVisible(false)",
      "c:setPosition(1e6, -1e6)",
      "c:setScale(0)",
      "c:add(engine.Label('残留', 30)) collectgarbage()",
  };
  engine::Node* container = AppView::getInstance()->getLayer(AppView::LAYER_SCENE);
  for (const char* chunk : cases) {
    SCOPED_TRACE(chunk);
    play();
    ASSERT_EQ(run(std::string("local c = getAttachedGameContainer() ") + chunk), "");
    EXPECT_EQ(run("leaveAttachedGame(0, 0, false)"), "");
    expectBackOnTheList();
    EXPECT_TRUE(container->isVisible());
    EXPECT_EQ(container->position(), engine::Point());
    EXPECT_EQ(container->scaleX(), 1);
    EXPECT_EQ(container->scaleY(), 1);
    EXPECT_FALSE(shows("残留"));
    EXPECT_TRUE(shows("找刺激"));
  }
  // And when the main script fails before the game's scene was shown.
  ASSERT_TRUE(engine::writeFile(local() / "src/hides.lua",
                                "local c = getAttachedGameContainer() c:setVisible(false) c:setScale(0)\n"
                                "c:add(engine.Label('残留', 30)) collectgarbage() error('no board')"));
  EXPECT_FALSE(launch(flipcard("hides.lua")));
  expectBackOnTheList();
  EXPECT_TRUE(container->isVisible() && container->scaleX() == 1);
  EXPECT_FALSE(shows("残留"));
}

TEST_F(ScriptGames, AGamesPicturesComeFromItsHostsAloneAndItsEventsAreItsOwn) {
  support::ScriptedWebServer other;
  settings().attachedGameHosts = "http://" + webServer.host();
  std::vector<std::string> events;
  engine::events().setObserver([&](std::string_view name, const engine::Payload&) { events.emplace_back(name); });
  play();
  const std::size_t callsBefore = webServer.calls().size();
  const std::string own = "http://" + webServer.host() + "/pictures/bg/bg_room_bottom.jpg";
  const std::string elsewhere = "http://" + other.host() + "/x.png?session=" + "stolen";
  EXPECT_EQ(run(fmt::format(R"(
    local frame = engine.Node()
    getAttachedGameContainer():add(frame)
    local downloader = my.WebImageDownloader:getInstance()
    my.ImageLoader:getInstance():loadImage(frame, '{1}')
    downloader:loadImage(frame, '{1}', {{x = 0, y = 0}}, '', {{width = 1, height = 1}}, 'NTF_SCRIPT_PICTURE')
    for _, name in ipairs({{'EVT_EMAILBOX_UNBIND', 'EVT_GET_NEWUSER_GUIDE_AWARD', 'NTF_CHANGE_SCENE'}}) do
      downloader:loadImage(engine.Node(), '{0}', {{x = 0, y = 0}}, '', {{width = 1, height = 1}}, name)
    end
    downloader:loadImage(frame, '{0}', {{x = 0, y = 0}}, '', {{width = 1, height = 1}}, 'NTF_SCRIPT_PICTURE')
  )",
                            own, elsewhere)),
            "");
  wait(1);
  EXPECT_TRUE(other.requests().empty()) << "nothing reached another host";
  for (std::size_t at = callsBefore; at < webServer.calls().size(); ++at)
    EXPECT_THAT(webServer.calls()[at].path, testing::StartsWith("/pictures/")) << "nothing but the picture";
  EXPECT_THAT(events, testing::Contains("NTF_SCRIPT_PICTURE"));
  for (const char* refused : {"EVT_EMAILBOX_UNBIND", "EVT_GET_NEWUSER_GUIDE_AWARD"})
    EXPECT_THAT(events, testing::Not(testing::Contains(refused)));
  EXPECT_EQ(scene(), SCENE_TYPE::AttachedGame);
  engine::events().setObserver(nullptr);

  // Nor through a redirect from one of them.
  support::ScriptedWebServer beyond;
  settings().attachedGameHosts = "http://" + other.host();
  other.answer({.status = 302, .headers = {{"Location", "http://" + beyond.host() + "/y.png"}}});
  EXPECT_EQ(run("my.ImageLoader:getInstance():loadImage(engine.Node(), 'http://" + other.host() + "/moved.png')"), "");
  wait(1);
  EXPECT_FALSE(other.requests().empty());
  EXPECT_TRUE(beyond.requests().empty());
}

TEST_F(ScriptGames, AGameWaitsForAFewPicturesAtOnceAndForNoneAtAnEndlessAddress) {
  support::ScriptedWebServer pictures;
  settings().attachedGameHosts = "http://" + pictures.host();
  pictures.answer({.body = engine::Image(8, 8, engine::Color(200, 0, 0)).toPng()});
  std::size_t longestLine = 0;
  std::vector<std::string> addresses;
  engine::observeLog([&](std::string_view line) {
    longestLine = std::max(longestLine, line.size());
    if (line.starts_with("[LUA ERROR]")) scriptErrors.emplace_back(line);
    // What the test runs is told as it stands.
    if (line.find(pictures.host()) != std::string_view::npos && !line.starts_with("LuaHelper executeLuaScript"))
      addresses.emplace_back(line);
  });
  // Its asks, more than the loaders take, have time under the sanitizers too: the scripts start afresh with it.
  settings().attachedGameScriptCall = 2000;
  LuaHelper::getInstance()->initialize();
  play();
  EXPECT_EQ(run(fmt::format(R"(
    local container = getAttachedGameContainer()
    local function node() local made = engine.Node() container:add(made) return made end
    for _, loader in ipairs({{my.ImageLoader:getInstance(), my.WebImageDownloader:getInstance()}}) do
      loader:loadImage(node(), 'http://{0}/long.png?' .. string.rep('q', 2^20))
      for i = 1, 400 do loader:loadImage(node(), 'http://{0}/many' .. i .. '.png') end
    end
  )",
                            pictures.host())),
            "");
  support::finishTransfers();
  wait(1);
  support::finishTransfers();
  EXPECT_LE(pictures.requests().size(), 2u * 256) << "each loader waits for so many of the game's pictures at once";
  EXPECT_LT(longestLine, 20000u) << "nor does the address of a megabyte stay with the program";
  EXPECT_EQ(scene(), SCENE_TYPE::AttachedGame);
  // Once they have come, the game asks for more.
  const std::size_t before = pictures.requests().size();
  EXPECT_EQ(
      run(fmt::format("my.ImageLoader:getInstance():loadImage(engine.Node(), 'http://{}/later.png')", pictures.host())),
      "");
  support::finishTransfers();
  EXPECT_EQ(pictures.requests().size(), before + 1);
  // A game may have put the player's session in its addresses.
  EXPECT_EQ(addresses, std::vector<std::string>()) << "the log names none of the game's addresses";
}

// Thirty pictures of 4096 a side, small as files, that a game loads into nodes of its own by either loader weigh as
// its sprites do, as they arrive: those past its memory are not shown, and the program stays within its bounds.
TEST_F(ScriptGames, PicturesThatAGameLoadsWeighAsItsSpritesDo) {
  support::ScriptedWebServer pictures;
  settings().attachedGameHosts = "http://" + pictures.host();
  const std::string large = engine::Image(4096, 4096, engine::Color(9, 99, 9)).toPng();
  ASSERT_LT(large.size(), 256u << 10);
  pictures.answer({.body = large});
  settings().attachedGameScriptCall = 2000;
  LuaHelper::getInstance()->initialize();
  play();
  const support::MemoryPeak peak;
  const auto started = std::chrono::steady_clock::now();
  EXPECT_EQ(run(fmt::format(R"(
    local container = getAttachedGameContainer()
    for i = 1, 15 do
      for name, loader in pairs({{a = my.ImageLoader:getInstance(), b = my.WebImageDownloader:getInstance()}}) do
        local made = engine.Node()
        container:add(made)
        loader:loadImage(made, 'http://{0}/large' .. name .. i .. '.png')
      end
    end
  )",
                            pictures.host())),
            "");
  // Each is decoded as it arrives, aside, one after the other: some tenths of a second of work each, hostile as it is.
  untilInRealTime([&] { return pictures.requests().size() == 30 && !engine::http().busy(); }, "the thirty pictures",
                  60 * support::SANITIZED_TIME);
  wait(1);
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
  EXPECT_EQ(pictures.requests().size(), 30u);
  const engine::script::ScriptState& state = *LuaHelper::getInstance()->state();
  EXPECT_LE(state.memoryUsed(), state.limits().memory);
  std::size_t shownPixels = 0;
  for (const engine::Sprite* sprite : all<engine::Sprite>())
    if (sprite->picture().name.find("/cache/") != std::string::npos)
      shownPixels += static_cast<std::size_t>(sprite->picture().size().width * sprite->picture().size().height);
  EXPECT_GT(shownPixels, 0u) << "what fits is shown";
  EXPECT_LE(shownPixels * 4, state.limits().memory) << "and no more";
  EXPECT_LT(took.count(), 45.0 * support::SANITIZED_TIME) << "it took " << took.count() << " s";
  EXPECT_LT(peak.grownBytes(), (768ull << 20) * support::SANITIZED_MEMORY) << "it grew by " << peak.grownBytes();
  EXPECT_EQ(run("leaveAttachedGame(0, 0, false)"), "");
  expectBackOnTheList();
}

TEST_F(ScriptGames, AGamesPicturesGoOnlyIntoItsOwnNodesAndNotWhereItWasAfterItLeft) {
  support::ScriptedWebServer pictures;
  settings().attachedGameHosts = "http://" + pictures.host();
  // The picture comes only when the test lets it.
  pictures.answer({.body = engine::Image(8, 8, engine::Color(200, 0, 0)).toPng(), .held = true});
  const std::string url = "http://" + pictures.host() + "/late.png";
  play();
  for (const char* loader : {"ImageLoader", "WebImageDownloader"})
    EXPECT_THAT(run(fmt::format("my.{0}:getInstance():loadImage(getAttachedGameContainer(), '{1}')", loader, url)),
                HasSubstr(fmt::format("invalid arguments in function '{}:loadImage'", loader)));
  EXPECT_EQ(run(fmt::format(R"(
    local frame, other = engine.Node(), engine.Node()
    getAttachedGameContainer():add(frame)
    getAttachedGameContainer():add(other)
    my.ImageLoader:getInstance():loadImage(frame, '{0}')
    my.WebImageDownloader:getInstance():loadImage(other, '{0}')
  )",
                            url)),
            "");
  EXPECT_EQ(run("leaveAttachedGame(0, 0, false)"), "");
  expectBackOnTheList();
  pictures.release();
  wait(1);
  // The hall is whole: its list, and Back.
  EXPECT_TRUE(shows("找刺激"));
  for (const engine::Node* node : all<engine::Sprite>())
    EXPECT_THAT(node->shownPicture(), testing::Not(HasSubstr("late.png")));
  back();
  until([&] { return scene() == SCENE_TYPE::Home; }, "the home");
}

TEST_F(ScriptGames, TheScriptsBoundsAreTheSettings) {
  settings().attachedGameScriptMemory = 8 << 20;
  settings().attachedGameScriptCall = 50;
  LuaHelper::getInstance()->initialize();
  const struct {
    const char* chunk;
    const char* error;
  } cases[] = {
      {"local t = {} while true do t[#t + 1] = string.rep('x', 2^16) .. #t end", "not enough memory"},
      {"local t = os.clock() while os.clock() - t < 0.15 do end", "the script ran too long"},
  };
  for (const auto& [chunk, error] : cases) {
    SCOPED_TRACE(chunk);
    play();
    // Both run within the defaults.
    EXPECT_THAT(run(chunk), HasSubstr(error));
    EXPECT_LE(LuaHelper::getInstance()->state()->memoryUsed(), std::size_t{8} << 20);
    expectBackOnTheList();
    step();
  }
  // A decode past its bounds is an error of the script, which goes on.
  settings().attachedGameScriptDecodeText = 64;
  settings().attachedGameScriptDecodeValues = 10;
  settings().attachedGameScriptEncodeValues = 10;
  LuaHelper::getInstance()->initialize();
  play();
  EXPECT_THAT(run("require('cjson').decode('[' .. string.rep('0,', 10) .. '0]')"), HasSubstr("more than 10 values"));
  EXPECT_THAT(run("require('cjson').encode({0, 1, 2, 3, 4, 5, 6, 7, 8, 9})"), HasSubstr("more than 10 values"));
  EXPECT_EQ(run("assert(require('cjson').encode({0, 1, 2, 3, 4, 5, 6, 7, 8}) == '[0,1,2,3,4,5,6,7,8]')"), "");
  EXPECT_THAT(run("require('cjson').decode('\"' .. string.rep('x', 63) .. '\"')"), HasSubstr("longer than 64 bytes"));
  EXPECT_EQ(run("assert(#require('cjson').decode('[0, 1, 2, 3, 4, 5, 6, 7, 8]') == 9)"), "");
  EXPECT_TRUE(running());
}

/// A hostile game, which asks for sounds and pictures that no package has.
struct HostileScriptGames : ScriptGames {
  void TearDown() override { close(); }
};

TEST_F(HostileScriptGames, EveryFunctionOfferedToAGameTakesArgumentsOfEveryKindAndTheHallAnswers) {
  const std::int64_t beans = account.player().beans, coins = account.player().coins;
  const char* offered[] = {"sendTcpMessage",
                           "getUserId",
                           "getSessionKey",
                           "getServerHost",
                           "getScriptPath",
                           "leaveAttachedGame",
                           "playEffectMusic",
                           "playBackgroundMusic",
                           "stopBackgroundMusic",
                           "payment",
                           "getShopMoneyConfig",
                           "getShopCoinConfig",
                           "getCurrentTimeLua",
                           "getAttachedGameSession",
                           "getMainGameId",
                           "setEffectMusicOn",
                           "getEffectMusicOn",
                           "setBackgroundMusicOn",
                           "getBackgroundMusicOn",
                           "getSilentMode",
                           "setSilentMode",
                           "getAttachedGameEnvVersion",
                           "getAttachedGameContainer",
                           "my.ImageLoader.getInstance",
                           "my.ImageLoader.loadImage",
                           "my.WebImageDownloader.getInstance",
                           "my.WebImageDownloader.loadImage",
                           "my.WebImageDownloader.clear"};
  std::string only = "{";
  for (const char* name : offered) only += fmt::format("['{}'] = true, ", name);
  only += "}";
  support::SweepMarks marks;
  int launches = 0;
  // A call that stops the scripts leaves the game; the next launch goes on after it.
  while (marks.total < 0 && launches < 50) {
    ++launches;
    if (!running()) {
      step();
      openList();
      play();
    }
    lua_State* lua = LuaHelper::getInstance()->state()->lua();
    ASSERT_EQ(luaL_loadbuffer(lua, support::SCRIPT_SWEEP, sizeof support::SCRIPT_SWEEP - 1, "=sweep"), 0);
    lua_setglobal(lua, "sweep");
    lua_pushlightuserdata(lua, &marks);
    lua_pushcclosure(lua, support::markSweep, 1);
    lua_setglobal(lua, "mark");
    const long from = marks.last + 1;
    LuaHelper::getInstance()->executeLuaScript(
        fmt::format("sweep(mark, {}, {}, getAttachedGameContainer())", from, only));
    if (marks.total < 0 && marks.last < from) FAIL() << "the sweep stops before its first call, at " << from;
  }
  ASSERT_GE(marks.total, 0) << "the sweep ended after " << launches << " launches at " << marks.last << ", "
                            << marks.function;
  for (const char* name : offered)
    EXPECT_THAT(" " + marks.names + " ", HasSubstr(" " + std::string(name) + " ")) << "swept " << name;

  // The hall answers, nothing of the player's is lost, and the game runs again.
  step();
  if (running()) {
    EXPECT_EQ(run("leaveAttachedGame(0, 0, false)"), "");
  }
  expectBackOnTheList();
  back();
  until([&] { return scene() == SCENE_TYPE::Home; }, "the home");
  // What the game bought through the shop is the player's; nothing else changed.
  EXPECT_GE(account.player().beans, beans);
  EXPECT_GE(account.player().coins, coins);
  openList();
  play();
  EXPECT_EQ(scene(), SCENE_TYPE::AttachedGame);
}

TEST_F(ScriptGames, AGameStoppedForItsMemorySendsNothingMore) {
  play();
  const std::size_t before = messagesSent();
  run("pcall(string.rep, 'x', 100 * 2^20) sendTcpMessage(1, 'after', 101)");
  EXPECT_THAT(scriptErrors, testing::Contains(HasSubstr("not enough memory")));
  expectBackOnTheList();
  wait(0.5);
  EXPECT_EQ(messagesSent(), before) << "no frame after the stop";
}

struct ScriptGameGallery : ScriptGames, testing::WithParamInterface<engine::Size> {
  ScriptGameGallery() : ScriptGames(GetParam()) {}
};

TEST_P(ScriptGameGallery, TheTestGamesScene) {
  play();
  tap("翻一张");
  until("赢得 1000 豆");  // an answer cut short names no prize
  gallery("attached-script-game");
  // The background covers the screen, so its edges are cut; nothing else may be.
  std::vector<std::string> faults = layoutFaults(engine::director().scene());
  std::erase_if(faults, [](const std::string& fault) { return fault.starts_with("bg/bg_room_bottom.jpg is cut"); });
  EXPECT_THAT(faults, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Screens, ScriptGameGallery, testing::ValuesIn(support::SCREEN_SIZES),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

}  // namespace
