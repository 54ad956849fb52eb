// Each function checks its arguments before anything with a destructor is alive, since a script error unwinds by
// longjmp; the work then happens in an inner block, and only pushing results follows it.
#include "Features/SideGames/Scripts/ToLuaDataHelper.h"

#include <chrono>
#include <lua.hpp>

#include "Core/App.h"
#include "Core/AppView.h"
#include "Core/EventWrapper.h"
#include "Core/Preferences/MusicUtil.h"
#include "Features/SideGames/Scripts/LuaHelper.h"
#include "Models/AppModel.h"
#include "Models/Config/ShopTables.h"
#include "Models/Developer.h"
#include "Models/RemoteModel.h"
#include "Models/SideGames/AttachedGameModel.h"
#include "Models/Store/ShopModel.h"
#include "Models/UserModel.h"
#include "Net/Socket/Services/AttachedService.h"
#include "Net/Web/Transfers/ImageLoader.h"
#include "Platform/Engine/Script/NodeBindings.h"
#include "Platform/Engine/Script/Pb.h"
#include "Platform/Engine/Script/ScriptState.h"
#include "Platform/Engine/Updates/Origin.h"
#include "Platform/Settings/Settings.h"
#include "Records/Edition.h"
#include "Records/Events/PurchaseEvents.h"

namespace luahelper {
namespace {

using engine::script::checkCount;
using engine::script::checkNumber;
using engine::script::raiseTypeError;

// Each power of two is exact as a double, while the largest 64-bit integers are not:
// 9223372036854775807 turns into 9223372036854775808. A range that ends at such an integer is
// therefore tested against the power itself, and the power is refused.
constexpr double TWO_32 = 4294967296.0, TWO_63 = 9223372036854775808.0, TWO_64 = 18446744073709551616.0;
// Applies to both signs. A float just below this limit still has steps of 0.0625, so narrowing a
// checked coordinate to float costs no visible precision.
constexpr double COORDINATE_LIMIT = 1e6;
/// The longest address of a picture, as web servers commonly take.
constexpr std::size_t MOST_ADDRESS_BYTES = 8192;

// Takes only a real string. A number is refused although Lua could convert it, which would also
// change the value in its stack slot. The text belongs to Lua and is valid while the argument
// stays on the stack; it may hold zero bytes, so binary data needs `size`.
const char* checkText(lua_State* lua, int index, const char* function, std::size_t* size = nullptr) {
  if (lua_type(lua, index) != LUA_TSTRING) raiseTypeError(lua, function);
  return lua_tolstring(lua, index, size);
}

// Nil and numbers are refused instead of being read by Lua's truth rule, under which even 0 counts
// as true.
bool checkBoolean(lua_State* lua, int index, const char* function) {
  if (!lua_isboolean(lua, index)) raiseTypeError(lua, function);
  return lua_toboolean(lua, index) != 0;
}

/// A package path for a sound or a picture: the game reaches its own files, not the device's.
const char* checkPackagePath(lua_State* lua, int index, const char* function) {
  // The pointer that comes back is the one in the argument's slot, so nothing has to be freed when
  // a later check raises.
  const char* path = checkText(lua, index, function);
  if (!engine::script::isScriptName(path)) raiseTypeError(lua, function);
  return path;
}

/// A field of a table argument that must be a finite number within the limit.
double checkField(lua_State* lua, int index, const char* key, const char* function) {
  // The field is pushed on top, read at -1 and popped again, so the arguments keep their slots for
  // the next check. A field that is missing reads as nil, which is no number.
  lua_getfield(lua, index, key);
  const double value = checkNumber(lua, -1, function, -COORDINATE_LIMIT, COORDINATE_LIMIT);
  lua_pop(lua, 1);
  return value;
}

/// A placeholder picture of the package; empty for none.
const char* checkPlaceholder(lua_State* lua, int index, const char* function) {
  // Empty text passes before the path check. As arguments go by position, this lets a script give
  // a size or a finish event without choosing a placeholder.
  if (lua_type(lua, index) == LUA_TSTRING && lua_objlen(lua, index) == 0) return "";
  return checkPackagePath(lua, index, function);
}

// The table test comes first because reading a field of nil or of a number would raise Lua's own
// error, not the one that names the function.
engine::Point checkPoint(lua_State* lua, int index, const char* function) {
  if (!lua_istable(lua, index)) raiseTypeError(lua, function);
  const double x = checkField(lua, index, "x", function), y = checkField(lua, index, "y", function);
  return {static_cast<float>(x), static_cast<float>(y)};
}

// Both fields are required and have the same limits as a point's coordinates.
engine::Size checkSize(lua_State* lua, int index, const char* function) {
  if (!lua_istable(lua, index)) raiseTypeError(lua, function);
  const double width = checkField(lua, index, "width", function);
  const double height = checkField(lua, index, "height", function);
  return {static_cast<float>(width), static_cast<float>(height)};
}

// The length goes along, so text with zero bytes arrives whole. Lua makes its own copy, which lets
// a caller pass a temporary.
void pushText(lua_State* lua, const std::string& text) { lua_pushlstring(lua, text.data(), text.size()); }

// ---- The global functions ----

int sendTcpMessage(lua_State* lua) {
  // With the count fixed first, the checks below can rely on slots 1 to 3.
  checkCount(lua, "sendTcpMessage", 3, 3);
  const double msgId = checkNumber(lua, 1, "sendTcpMessage", 0, TWO_32 - 1);
  std::size_t size = 0;
  const char* bytes = checkText(lua, 2, "sendTcpMessage", &size);
  const double gameId = checkNumber(lua, 3, "sendTcpMessage", INT32_MIN, INT32_MAX);
  // Carries the result out of the block: the copy of the message is destroyed at the block's end,
  // before the error below may jump.
  bool sent = false;
  {
    // The way from double to int leads through the unsigned type, because a double above
    // 2147483647 has no defined conversion to int. An id of 4294967295 arrives as -1, with the
    // same 32 bits.
    const auto id = static_cast<std::uint32_t>(msgId);
    sent =
        app->attachedService->sendAttachedMsg(static_cast<int>(id), std::string(bytes, size), static_cast<int>(gameId));
  }
  // A message longer than a frame carries is not sent.
  if (!sent) raiseTypeError(lua, "sendTcpMessage");
  return 0;
}

int getUserId(lua_State* lua) {
  checkCount(lua, "getUserId", 0, 0);
  // With Lua's usual double numbers, an id is exact up to 2 to the power of 53.
  lua_pushnumber(lua, static_cast<lua_Number>(models().getUserModel()->getMyUserId()));
  return 1;
}

int getSessionKey(lua_State* lua) {
  checkCount(lua, "getSessionKey", 0, 0);
  pushText(lua, models().getRemoteModel()->getGameSession());
  return 1;
}

int getServerHost(lua_State* lua) {
  checkCount(lua, "getServerHost", 0, 0);
  pushText(lua, developer::getServerHost());
  return 1;
}

int getScriptPath(lua_State* lua) {
  checkCount(lua, "getScriptPath", 0, 0);
  pushText(lua, models().getAttachedGameModel()->getScriptPath());
  return 1;
}

int leaveAttachedGame(lua_State* lua) {
  checkCount(lua, "leaveAttachedGame", 3, 3);
  // The flag is the last argument but is read first, since it decides how strictly the two
  // balances before it are checked.
  const bool update = checkBoolean(lua, 3, "leaveAttachedGame");
  // The balances are checked only when they are taken.
  if (lua_type(lua, 1) != LUA_TNUMBER || lua_type(lua, 2) != LUA_TNUMBER) raiseTypeError(lua, "leaveAttachedGame");
  // Without an update both stay 0, whatever numbers the script gave, so a negative balance raises
  // no error then.
  double beans = 0, coins = 0;
  if (update) {
    beans = checkNumber(lua, 1, "leaveAttachedGame", 0, TWO_63);
    coins = checkNumber(lua, 2, "leaveAttachedGame", 0, TWO_64);
    // The range above still admits its upper end, but casting exactly 2 to the power of 63 or 64
    // to the integer type would be undefined. A script's 9223372036854775807 is already rounded up
    // to that power and is refused here.
    if (beans >= TWO_63 || coins >= TWO_64) raiseTypeError(lua, "leaveAttachedGame");
  }
  LuaHelper::getInstance()->leave(update, static_cast<std::int64_t>(beans), static_cast<std::uint64_t>(coins));
  return 0;
}

int playEffectMusic(lua_State* lua) {
  checkCount(lua, "playEffectMusic", 1, 1);
  util::MusicUtil::PlayEffectMusic(checkPackagePath(lua, 1, "playEffectMusic"));
  return 0;
}

int playBackgroundMusic(lua_State* lua) {
  checkCount(lua, "playBackgroundMusic", 2, 2);
  const char* path = checkPackagePath(lua, 1, "playBackgroundMusic");
  util::MusicUtil::PlayBackgroundMusic(path, checkBoolean(lua, 2, "playBackgroundMusic"));
  return 0;
}

int stopBackgroundMusic(lua_State* lua) {
  checkCount(lua, "stopBackgroundMusic", 0, 0);
  util::MusicUtil::StopBackgroundMusic();
  return 0;
}

int payment(lua_State* lua) {
  checkCount(lua, "payment", 1, 1);
  // The range runs between two enum values, so their order in `GoodsName` decides what a game can
  // ask for: goods placed between them become available to scripts, and goods outside stay
  // refused.
  const double goods =
      checkNumber(lua, 1, "payment", static_cast<int>(GoodsName::Beans10K), static_cast<int>(GoodsName::Coins20K));
  // The purchase is left to whoever listens to the event; the script gets no result from this
  // call.
  dispatchEvent(EVT_PAY_GOODS, static_cast<GoodsName>(static_cast<int>(goods)));
  return 0;
}

/// The shop's items by their place, counted from 0.
void pushShop(lua_State* lua, const std::vector<ZZSHOPITEMINFO>& items) {
  const std::vector<ZZATTACHEDGAMESHOPINFO> shop = ShopModel::getAttachedGameShopInfo(items);
  // The size is given for the hash part, since the keys start at 0. With three items the keys are
  // 0, 1 and 2, and a script's `ipairs` would start at 1 and miss the first item.
  lua_createtable(lua, 0, static_cast<int>(shop.size()));
  for (std::size_t at = 0; at < shop.size(); ++at) {
    const ZZATTACHEDGAMESHOPINFO& item = shop[at];
    // The key goes on the stack before its item, as `lua_rawset` expects the value on top and the
    // key right below it.
    lua_pushnumber(lua, static_cast<lua_Number>(at));
    // Room for the nine fields set below; a further field still works but makes the table grow.
    lua_createtable(lua, 0, 9);
    pushText(lua, item.name);
    lua_setfield(lua, -2, "goodsname");
    // A plain number, the form in which `payment` takes its goods.
    lua_pushnumber(lua, static_cast<int>(item.goodsName));
    lua_setfield(lua, -2, "payname");
    lua_pushnumber(lua, item.price);
    lua_setfield(lua, -2, "price");
    lua_pushnumber(lua, item.amount);
    lua_setfield(lua, -2, "goodsnum");
    lua_pushnumber(lua, item.bonus);
    lua_setfield(lua, -2, "extraNum");
    lua_pushnumber(lua, item.style);
    lua_setfield(lua, -2, "style");
    lua_pushnumber(lua, item.zhekou);
    lua_setfield(lua, -2, "discount");
    pushText(lua, item.desc);
    lua_setfield(lua, -2, "goodsDesc");
    pushText(lua, item.cuxiao);
    lua_setfield(lua, -2, "promotion");
    // Takes the key and the item off the stack, so the shop table is on top again for the next
    // round and, at the end, as the caller's result.
    lua_rawset(lua, -3);
  }
}

int getShopMoneyConfig(lua_State* lua) {
  checkCount(lua, "getShopMoneyConfig", 0, 0);
  // `pushShop` leaves exactly one table, which is the single result returned here and in
  // `getShopCoinConfig`.
  pushShop(lua, config::getMoneyShopConfig());
  return 1;
}

int getShopCoinConfig(lua_State* lua) {
  checkCount(lua, "getShopCoinConfig", 0, 0);
  pushShop(lua, config::getZemLoShopConfig());
  return 1;
}

// Gives milliseconds since 1970 as decimal text, not as a number. It is the device's wall clock,
// so a later reading can be smaller than an earlier one when the clock is set back.
int getCurrentTimeLua(lua_State* lua) {
  checkCount(lua, "getCurrentTimeLua", 0, 0);
  const auto now =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch());
  pushText(lua, std::to_string(now.count()));
  return 1;
}

// Differs from `getSessionKey`, which reads the remote model's game session; this one is kept by
// the attached game's model.
int getAttachedGameSession(lua_State* lua) {
  checkCount(lua, "getAttachedGameSession", 0, 0);
  pushText(lua, models().getAttachedGameModel()->getAttachedGameSession());
  return 1;
}

int getMainGameId(lua_State* lua) {
  checkCount(lua, "getMainGameId", 0, 0);
  lua_pushnumber(lua, ZEMLO_GAME_ID);
  return 1;
}

int setEffectMusicOn(lua_State* lua) {
  checkCount(lua, "setEffectMusicOn", 1, 1);
  util::MusicUtil::set_is_effect_music_on(checkBoolean(lua, 1, "setEffectMusicOn"));
  return 0;
}

int getEffectMusicOn(lua_State* lua) {
  checkCount(lua, "getEffectMusicOn", 0, 0);
  lua_pushboolean(lua, util::MusicUtil::is_effect_music_on());
  return 1;
}

int setBackgroundMusicOn(lua_State* lua) {
  checkCount(lua, "setBackgroundMusicOn", 1, 1);
  util::MusicUtil::set_is_background_music_on(checkBoolean(lua, 1, "setBackgroundMusicOn"));
  return 0;
}

int getBackgroundMusicOn(lua_State* lua) {
  checkCount(lua, "getBackgroundMusicOn", 0, 0);
  lua_pushboolean(lua, util::MusicUtil::is_bg_music_on());
  return 1;
}

// Silent means that both switches are off: with effects off and background music on, this gives
// false.
int getSilentMode(lua_State* lua) {
  checkCount(lua, "getSilentMode", 0, 0);
  lua_pushboolean(lua, !util::MusicUtil::is_effect_music_on() && !util::MusicUtil::is_bg_music_on());
  return 1;
}

// Only true acts. False leaves both switches as they are, and sound comes back through
// `setEffectMusicOn` and `setBackgroundMusicOn`.
int setSilentMode(lua_State* lua) {
  checkCount(lua, "setSilentMode", 1, 1);
  if (checkBoolean(lua, 1, "setSilentMode")) {
    util::MusicUtil::set_is_background_music_on(false);
    util::MusicUtil::set_is_effect_music_on(false);
  }
  return 0;
}

int getAttachedGameEnvVersion(lua_State* lua) {
  checkCount(lua, "getAttachedGameEnvVersion", 0, 0);
  lua_pushstring(lua, ATTACHED_GAME_ENV_VERSION);
  return 1;
}

// The names are what the games' scripts call, so renaming one breaks installed games. The pair of
// nulls ends the loop in `openFunctions` and has to stay last.
constexpr luaL_Reg FUNCTIONS[] = {{"sendTcpMessage", sendTcpMessage},
                                  {"getUserId", getUserId},
                                  {"getSessionKey", getSessionKey},
                                  {"getServerHost", getServerHost},
                                  {"getScriptPath", getScriptPath},
                                  {"leaveAttachedGame", leaveAttachedGame},
                                  {"playEffectMusic", playEffectMusic},
                                  {"playBackgroundMusic", playBackgroundMusic},
                                  {"stopBackgroundMusic", stopBackgroundMusic},
                                  {"payment", payment},
                                  {"getShopMoneyConfig", getShopMoneyConfig},
                                  {"getShopCoinConfig", getShopCoinConfig},
                                  {"getCurrentTimeLua", getCurrentTimeLua},
                                  {"getAttachedGameSession", getAttachedGameSession},
                                  {"getMainGameId", getMainGameId},
                                  {"setEffectMusicOn", setEffectMusicOn},
                                  {"getEffectMusicOn", getEffectMusicOn},
                                  {"setBackgroundMusicOn", setBackgroundMusicOn},
                                  {"getBackgroundMusicOn", getBackgroundMusicOn},
                                  {"getSilentMode", getSilentMode},
                                  {"setSilentMode", setSilentMode},
                                  {"getAttachedGameEnvVersion", getAttachedGameEnvVersion},
                                  {nullptr, nullptr}};

// ---- Module "my" ----

constexpr char IMAGE_LOADER[] = "ImageLoader:loadImage", WEB_IMAGE_DOWNLOADER[] = "WebImageDownloader:loadImage";

/// The class table, which stands for its only instance.
int getInstance(lua_State* lua) {
  // Upvalue 1 is the class table that `addClass` bound to this function. Arguments are ignored, so
  // a call with a dot and one with a colon give the same.
  lua_pushvalue(lua, lua_upvalueindex(1));
  return 1;
}

// Compares identity without metamethods. It catches a method called with a dot: `loadImage(node,
// url, point)` has enough arguments to pass the count, but slot 1 then holds the node and not the
// class table.
void checkInstance(lua_State* lua, const char* function) {
  if (!lua_rawequal(lua, 1, lua_upvalueindex(1))) raiseTypeError(lua, function);
}

/// A picture comes from the hosts of the attached games, as their packages do; another address is refused, as is one
/// longer than web servers take, and only the placeholder shows. The address is not logged, since a game may have put
/// the player's session in it.
std::string pictureAddress(const char* url, std::size_t size, const char* function) {
  // Exactly 8192 bytes still pass. Refusal gives empty text and no script error, so strings and
  // the origin rule may live in this function without a jump skipping their destructors.
  if (size > MOST_ADDRESS_BYTES) {
    engine::log("{} >>> refused a picture whose address is longer than a web server takes", function);
    return {};
  }
  // The rule is built from the settings at each call, so the hosts are those set at that moment.
  if (engine::updates::OriginRule(settings().attachedGameHosts).allows(url)) return url;
  engine::log("{} >>> refused a picture that is not on a host of the attached games", function);
  return {};
}

int imageLoaderLoad(lua_State* lua) {
  // The last argument is the slot where counting starts, so the instance in slot 1 is left out.
  // For `loader:loadImage(node, url)` the count is 2 with three values on the stack; a third
  // argument, the position, is in slot 4.
  const int count = checkCount(lua, IMAGE_LOADER, 2, 4, 2);
  checkInstance(lua, IMAGE_LOADER);
  // Only into a node that the game made: a picture replaces what its node holds.
  engine::Node* node = engine::script::toMadeNode(lua, 2);
  // Null covers a value that is no node as well as a node that the game did not make; both end in
  // a script error.
  if (!node) raiseTypeError(lua, IMAGE_LOADER);
  std::size_t urlSize = 0;
  const char* url = checkText(lua, 3, IMAGE_LOADER, &urlSize);
  // An optional argument that is left out gets its default, but one that is present must be valid;
  // nil is not taken as absent.
  const engine::Point position = count >= 3 ? checkPoint(lua, 4, IMAGE_LOADER) : engine::Point();
  const char* placeholder = count >= 4 ? checkPlaceholder(lua, 5, IMAGE_LOADER) : "";
  // The pictures that earlier requests put into the game's nodes count before another comes.
  engine::script::checkHeld(lua);
  // The request is made for a refused address too, with empty text in its place, because the
  // placeholder still has to appear.
  ImageLoader::getInstance()->loadImage(node, pictureAddress(url, urlSize, IMAGE_LOADER), position, placeholder, {}, {},
                                        ImageAsker::attachedGame(engine::script::pixelRoom(lua)));
  return 0;
}

int webImageDownloaderLoad(lua_State* lua) {
  // Arguments go by position, so a finish event, the sixth, needs all five before it: node,
  // address, position, placeholder and size. It is then found in slot 7.
  const int count = checkCount(lua, WEB_IMAGE_DOWNLOADER, 2, 6, 2);
  checkInstance(lua, WEB_IMAGE_DOWNLOADER);
  // Only into a node that the game made: a picture replaces what its node holds.
  engine::Node* node = engine::script::toMadeNode(lua, 2);
  if (!node) raiseTypeError(lua, WEB_IMAGE_DOWNLOADER);
  std::size_t urlSize = 0;
  const char* url = checkText(lua, 3, WEB_IMAGE_DOWNLOADER, &urlSize);
  const engine::Point position = count >= 3 ? checkPoint(lua, 4, WEB_IMAGE_DOWNLOADER) : engine::Point();
  const char* placeholder = count >= 4 ? checkPlaceholder(lua, 5, WEB_IMAGE_DOWNLOADER) : "";
  const engine::Size size = count >= 5 ? checkSize(lua, 6, WEB_IMAGE_DOWNLOADER) : engine::Size();
  const char* finishEvent = count >= 6 ? checkText(lua, 7, WEB_IMAGE_DOWNLOADER) : "";
  // The finish event is the game's own; one that the program listens to is refused.
  if (*finishEvent && !isAttachedGameEvent(finishEvent)) {
    engine::log("{} >>> refused the finish event {}: it is the program's", WEB_IMAGE_DOWNLOADER, finishEvent);
    // Only the event is dropped; the picture is still loaded and the script sees no error.
    finishEvent = "";
  }
  engine::script::checkHeld(lua);
  WebImageDownloader::getInstance()->loadImage(engine::script::pixelRoom(lua), node,
                                               pictureAddress(url, urlSize, WEB_IMAGE_DOWNLOADER), position,
                                               placeholder, size, Event<>{finishEvent});
  return 0;
}

int webImageDownloaderClear(lua_State* lua) {
  // No arguments besides the instance, which the start slot of 2 leaves out of the count.
  checkCount(lua, "WebImageDownloader:clear", 0, 0, 2);
  checkInstance(lua, "WebImageDownloader:clear");
  // Acts on the one downloader that `webImageDownloaderLoad` uses, so it is not limited to a
  // single node or request.
  WebImageDownloader::getInstance()->clear();
  return 0;
}

/// my.<name> = {getInstance, and the methods}, each method knowing its class table.
void addClass(lua_State* lua, const char* name, std::initializer_list<luaL_Reg> methods) {
  lua_newtable(lua);
  // An absolute slot, since the pushes below move the top and a relative index would point
  // elsewhere after each.
  const int table = lua_gettop(lua);
  lua_pushvalue(lua, table);
  lua_pushcclosure(lua, getInstance, 1);
  lua_setfield(lua, table, "getInstance");
  for (const luaL_Reg& method : methods) {
    // The pushed copy is taken off as the closure's upvalue, and `lua_setfield` takes the closure,
    // so each round leaves the stack as it found it.
    lua_pushvalue(lua, table);
    lua_pushcclosure(lua, method.func, 1);
    lua_setfield(lua, table, method.name);
  }
  // Expects the table of the module right below the class table, as `openMy` leaves it, and pops
  // the class table.
  lua_setfield(lua, -2, name);
}

int getAttachedGameContainer(lua_State* lua) {
  checkCount(lua, "getAttachedGameContainer", 0, 0);
  engine::Node* layer = AppView::getInstance()->getLayer(AppView::LAYER_SCENE);
  // A script has to be ready for nil, which it gets when the scene layer does not exist.
  if (layer) {
    engine::script::pushContainer(lua, layer);
  } else {
    lua_pushnil(lua);
  }
  return 1;
}

int openModules(lua_State* lua) {
  engine::script::luaopen_pb(lua);
  // The value that opening the module leaves is not needed here.
  lua_pop(lua, 1);
  return 0;
}

int openMy(lua_State* lua) {
  constexpr luaL_Reg NONE[] = {{nullptr, nullptr}};
  // With an empty list this only finds or creates the global table `my` and leaves it on the
  // stack, where `addClass` needs it.
  luaL_register(lua, "my", NONE);
  addClass(lua, "ImageLoader", {{"loadImage", imageLoaderLoad}});
  addClass(lua, "WebImageDownloader", {{"loadImage", webImageDownloaderLoad}, {"clear", webImageDownloaderClear}});
  // Removes `my` after the last class; a further `addClass` has to come before this line.
  lua_pop(lua, 1);
  lua_register(lua, "getAttachedGameContainer", getAttachedGameContainer);
  return 0;
}

int openFunctions(lua_State* lua) {
  for (const luaL_Reg* function = FUNCTIONS; function->name; ++function)
    lua_register(lua, function->name, function->func);
  return 0;
}

// Runs `open` in protected mode. An error raised outside it, such as running out of memory, would
// reach Lua's panic handler and end the program; here it is logged and the caller goes on.
void protectedOpen(lua_State* lua, lua_CFunction open) {
  if (lua_cpcall(lua, open, nullptr) == 0) return;
  engine::log("[LUA ERROR] {}", lua_tostring(lua, -1));
  // A failed call leaves its error value on the stack, which has to go so that the next step
  // starts level.
  lua_pop(lua, 1);
}

}  // namespace

// A step that fails in `protectedOpen` does not stop the next one, so a script may find some
// modules there and others missing; the log tells which error came up.
void ToLuaDataHelper::registerScriptModules(engine::script::ScriptState& state) {
  protectedOpen(state.lua(), openModules);
  engine::script::openNodeBindings(state);
  protectedOpen(state.lua(), openMy);
}

// Separate from the modules, so that either set can be registered without the other.
void ToLuaDataHelper::registerFunction(engine::script::ScriptState& state) {
  protectedOpen(state.lua(), openFunctions);
}

}  // namespace luahelper
