#include "Platform/Engine/Script/NodeBindings.h"

#include <algorithm>
#include <cmath>
#include <lua.hpp>
#include <memory>
#include <new>
#include <optional>
#include <set>
#include <vector>

#include "Platform/Engine/Graphics/Assets.h"
#include "Platform/Engine/Host/Director.h"
#include "Platform/Engine/Scene/Sprite.h"
#include "Platform/Engine/Script/ScriptState.h"
#include "Platform/Engine/Text/Label.h"
#include "Platform/Engine/Widgets/Menu.h"

namespace engine::script {
namespace {

constexpr char NODE_TYPE[] = "engine.Node";
constexpr char NODES_KEY[] = "pelmar.Nodes";
constexpr double COORDINATE_LIMIT = 1e6, SCALE_LIMIT = 1e3, Z_LIMIT = 1e6;
constexpr double MIN_FONT = 1, MAX_FONT = 300;
constexpr float CAPTION_SIZE = 30, CAPTION_MARGIN = 24;
/// What a game's objects hold outside the state, which counts against the state's memory limit: some bytes for a
/// node, a label's or a caption's text as it is held once drawn, and the pixels of every picture that its nodes show,
/// once for each picture however many show it. A character of a label holds its place, its glyph and what the label
/// recorded of its drawing, each in a list that may have grown to twice its length: 160 to 220 bytes, measured with
/// the allocator's count over labels of Latin text drawn between frames, on or off the screen, in lines and scaled
/// down; a character of more than one byte holds no more. Each byte of the text counts as such a character.
constexpr std::size_t NODE_BYTES = 512, TEXT_BYTES_A_BYTE = 256, PIXEL_BYTES = 4;
/// A button is a node with its picture twice, a caption, an item and a menu.
constexpr std::size_t BUTTON_NODES = 6;

std::size_t textWeight(std::size_t textSize) { return textSize * TEXT_BYTES_A_BYTE; }

std::size_t pixelWeight(const Texture* texture) {
  if (!texture) return 0;
  const Size size = texture->size();
  return static_cast<std::size_t>(std::max(size.width, 0.0f)) * static_cast<std::size_t>(std::max(size.height, 0.0f)) *
         PIXEL_BYTES;
}

/// How deep a game's nodes may lie in the scene, counted from its root: far more than a board needs, and little
/// enough for whatever walks the scene.
constexpr int MOST_LEVELS = 100;

/// The pictures that the nodes of a tree show; a tree already seen is not walked again.
void texturesOf(const Node* root, std::set<const Texture*>& found, std::set<const Node*>& seen) {
  std::vector<const Node*> left{root};
  while (!left.empty()) {
    const Node* node = left.back();
    left.pop_back();
    if (!seen.insert(node).second) continue;
    if (const auto* sprite = dynamic_cast<const Sprite*>(node); sprite && sprite->picture())
      found.insert(sprite->picture().texture.get());
    for (const RefPtr<Node>& child : node->children()) left.push_back(child.get());
  }
}

/// The levels of a tree, itself included.
int levelsOf(const Node* root) {
  int most = 0;
  std::vector<std::pair<const Node*, int>> left{{root, 1}};
  while (!left.empty()) {
    const auto [node, level] = left.back();
    left.pop_back();
    most = std::max(most, level);
    for (const RefPtr<Node>& child : node->children()) left.emplace_back(child.get(), level + 1);
  }
  return most;
}

enum class Kind { Plain, Sprite, Label, Button, Container };

struct Handle {
  RefPtr<Node> node;
  Kind kind = Kind::Plain;
};

/// The container as the program had it when a game first took it.
struct FoundContainer {
  RefPtr<Node> node;
  bool visible = true;
  Point position;
  float scaleX = 1, scaleY = 1;
};

/// The objects of one state, and the run that their tap functions belong to.
struct LiveNodes : std::enable_shared_from_this<LiveNodes> {
  ScriptState* state = nullptr;
  std::set<Handle*> handles;
  int run = 0;
  std::optional<FoundContainer> container;
  /// What the game put straight into the container, whether or not it still holds their objects.
  std::vector<RefPtr<Node>> placed;
  /// What the game made, while it is held, and what each counts without its pictures.
  std::vector<std::pair<WeakRef<Node>, std::size_t>> made;
  std::size_t weight = 0;
  /// The pictures that the game's nodes show, and their pixels.
  std::set<const Texture*> textures;
  std::size_t pixels = 0;
  /// What the nodes weighed when they were last collected and weighed afresh.
  std::size_t weighedAt = 0;

  void tell() const { state->setHeld(weight + pixels); }
  /// Whether `more` bytes, and the pixels of a picture that the game's nodes may not show yet, still fit.
  bool mayMake(lua_State* lua, std::size_t more, const Texture* texture = nullptr) {
    const auto wanted = [&] { return more + (texture && !textures.contains(texture) ? pixelWeight(texture) : 0); };
    if (state->mayHold(wanted())) return true;
    // The objects that the script dropped let go of their nodes when they are collected: worth a collection once
    // the nodes have grown by a share of the limit since the last, so that a game at its limit is not collected
    // at every node.
    if (weight + pixels <= weighedAt + state->limits().memory / 16) return false;
    lua_gc(lua, LUA_GCCOLLECT, 0);
    recount();
    weighedAt = weight + pixels;
    return state->mayHold(wanted());
  }
  /// What the nodes that the game still holds weigh, with every picture in their trees, those that a loader put
  /// there included.
  void recount() {
    std::erase_if(made, [](const auto& entry) { return !entry.first.get(); });
    weight = 0;
    textures.clear();
    std::set<const Node*> seen;
    for (const auto& [node, bytes] : made) {
      weight += bytes;
      texturesOf(node.get(), textures, seen);
    }
    pixels = 0;
    for (const Texture* texture : textures) pixels += pixelWeight(texture);
    tell();
  }
  /// Whether the pixels of a picture that the program puts into the game's nodes still fit, weighed afresh where they
  /// seem not to; they count from now on where they do.
  bool mayShow(const Texture& texture) {
    if (textures.contains(&texture)) return true;
    if (!state->mayHold(pixelWeight(&texture))) recount();
    if (!state->mayHold(pixelWeight(&texture))) return false;
    textures.insert(&texture);
    pixels += pixelWeight(&texture);
    tell();
    return true;
  }
  void add(Node* node, std::size_t bytes) {
    made.emplace_back(node, bytes);
    weight += bytes;
    if (const auto* sprite = dynamic_cast<const Sprite*>(node); sprite || !node->children().empty()) {
      std::set<const Texture*> shown;
      std::set<const Node*> seen;
      texturesOf(node, shown, seen);
      for (const Texture* texture : shown)
        if (textures.insert(texture).second) pixels += pixelWeight(texture);
    }
    tell();
  }
  void reweigh(const Node* node, std::size_t now) {
    for (auto entry = made.rbegin(); entry != made.rend(); ++entry) {
      if (entry->first.get() != node) continue;
      weight = weight - entry->second + now;
      entry->second = now;
      tell();
      return;
    }
  }

  void found(Node* node) {
    if (container) return;
    container = FoundContainer{node, node->isVisible(), node->position(), node->scaleX(), node->scaleY()};
  }
  void place(Node* child) {
    // What has left the container since is forgotten, so that the list stays as long as the container's.
    if (placed.size() >= 64 && placed.size() % 64 == 0)
      std::erase_if(placed, [this](const RefPtr<Node>& node) { return node->parent() != container->node.get(); });
    if (std::find(placed.begin(), placed.end(), child) == placed.end()) placed.emplace_back(child);
  }

  void release() {
    ++run;
    // The container stays; what the game made, and what it put into the container, leaves the screen. Each parent
    // lets them go from its last child on, so that a parent of many is not walked again for each.
    std::set<Node*> gone, parents;
    auto leaves = [&](Node* node) {
      gone.insert(node);
      if (Node* parent = node->parent()) parents.insert(parent);
    };
    for (Handle* handle : handles)
      if (handle->node && handle->kind != Kind::Container) leaves(handle->node.get());
    if (container)
      for (const RefPtr<Node>& node : std::exchange(placed, {}))
        if (node->parent() == container->node.get()) leaves(node.get());
    for (Node* parent : parents) {
      const std::vector<RefPtr<Node>> children = parent->children();
      for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (gone.contains(child->get()) && (*child)->parent() == parent) (*child)->remove();
    }
    for (Handle* handle : handles) handle->node = nullptr;
    made.clear();
    weight = 0;
    textures.clear();
    pixels = 0;
    weighedAt = 0;
    tell();
    // The container looks as the program left it, whatever the game did to it.
    if (container) {
      Node* node = container->node.get();
      node->setVisible(container->visible);
      node->setPosition(container->position);
      node->setScale(container->scaleX, container->scaleY);
      container.reset();
    }
  }
};

LiveNodes* liveNodes(lua_State* lua) {
  lua_getfield(lua, LUA_REGISTRYINDEX, NODES_KEY);
  auto* nodes = static_cast<LiveNodes*>(lua_touserdata(lua, -1));
  lua_pop(lua, 1);
  return nodes;
}

/// A button: a picture with a caption, tapped through its own menu.
class ScriptButton : public Node {
 public:
  ScriptButton(std::string_view picture, std::string caption, TapHandler onTap) {
    setAnchor(Anchor::Center);
    // The picture stretches round its caption.
    auto look = create<NineSlice>(picture);
    auto pressed = create<NineSlice>(picture);
    pressed->setColor(Color(200, 200, 200));
    auto label = create<Label>(std::move(caption), CAPTION_SIZE);
    const Size size(std::max(look->width(), label->width() + 2 * CAPTION_MARGIN),
                    std::max(look->height(), label->height() + CAPTION_MARGIN));
    look->setSize(size);
    pressed->setSize(size);
    auto item = create<engine::Button>(look.get(), pressed.get(), std::move(onTap));
    item->setSize(size);
    item->setPosition(size.center());
    label->setPosition(size.center());
    item->add(label.get());
    auto menu = create<Menu>();
    menu->setSize(size);
    menu->setPosition(0, 0);
    menu->add(item.get());
    add(menu.get());
    setSize(size);
  }
};

Handle* toHandle(lua_State* lua, int index) {
  void* data = lua_touserdata(lua, index);
  if (!data || !lua_getmetatable(lua, index)) return nullptr;
  luaL_getmetatable(lua, NODE_TYPE);
  const bool isNode = lua_rawequal(lua, -1, -2);
  lua_pop(lua, 2);
  return isNode ? static_cast<Handle*>(data) : nullptr;
}

/// The live node of the object at `index`, or the type error.
Handle* checkHandle(lua_State* lua, int index, const char* function) {
  Handle* handle = toHandle(lua, index);
  if (!handle || !handle->node) raiseTypeError(lua, function);
  return handle;
}

void pushHandle(lua_State* lua, Node* node, Kind kind, std::size_t weight = NODE_BYTES) {
  void* data = lua_newuserdata(lua, sizeof(Handle));
  auto* handle = new (data) Handle{.node = node, .kind = kind};
  luaL_getmetatable(lua, NODE_TYPE);
  lua_setmetatable(lua, -2);
  LiveNodes* nodes = liveNodes(lua);
  nodes->handles.insert(handle);
  if (kind != Kind::Container) nodes->add(node, weight);
}

/// Before a node is made or a label's text grows: past the state's limit, the scripts are stopped as for memory.
void checkRoom(lua_State* lua, std::size_t more = NODE_BYTES, const Texture* texture = nullptr) {
  if (!liveNodes(lua)->mayMake(lua, more, texture)) ScriptState::outOfMemory(lua);
}

int collect(lua_State* lua) {
  // Only the collector calls it, but it ends nothing that is not a node object.
  Handle* handle = toHandle(lua, 1);
  if (!handle) raiseTypeError(lua, "Node:__gc");
  if (LiveNodes* nodes = liveNodes(lua)) nodes->handles.erase(handle);
  handle->~Handle();
  return 0;
}

const char* checkText(lua_State* lua, int index, const char* function, std::size_t* size = nullptr) {
  if (lua_type(lua, index) != LUA_TSTRING) raiseTypeError(lua, function);
  return lua_tolstring(lua, index, size);
}

// ---- engine.* ----

int makeNode(lua_State* lua) {
  checkCount(lua, "engine.Node", 0, 0);
  checkRoom(lua);
  pushHandle(lua, create<Node>().get(), Kind::Plain);
  return 1;
}

int makeSprite(lua_State* lua) {
  checkCount(lua, "engine.Sprite", 1, 1);
  const char* picture = checkText(lua, 1, "engine.Sprite");
  // Pictures come from the search paths, never from anywhere else on the device.
  if (!isScriptName(picture)) raiseTypeError(lua, "engine.Sprite");
  // The picture is weighed before a node shows it; the assets keep it for the sprite.
  const Texture* texture = nullptr;
  {
    const Picture found = assets().picture(picture);
    texture = found.texture.get();
  }
  checkRoom(lua, NODE_BYTES, texture);
  pushHandle(lua, create<Sprite>(picture).get(), Kind::Sprite);
  return 1;
}

int makeLabel(lua_State* lua) {
  const int count = checkCount(lua, "engine.Label", 2, 5);
  if (count != 2 && count != 5) raiseCountError(lua, "engine.Label", count, count < 5 ? 2 : 5);
  std::size_t size = 0;
  const char* text = checkText(lua, 1, "engine.Label", &size);
  const double fontSize = checkNumber(lua, 2, "engine.Label", MIN_FONT, MAX_FONT);
  int rgb[3] = {255, 255, 255};
  for (int at = 0; count == 5 && at < 3; ++at)
    rgb[at] = static_cast<int>(checkNumber(lua, 3 + at, "engine.Label", 0, 255));
  checkRoom(lua, NODE_BYTES + textWeight(size));
  {
    auto label = create<Label>(std::string(text, size), static_cast<float>(fontSize));
    label->setColor(Color(rgb[0], rgb[1], rgb[2]));
    pushHandle(lua, label.get(), Kind::Label, NODE_BYTES + textWeight(size));
  }
  return 1;
}

int makeButton(lua_State* lua) {
  checkCount(lua, "engine.Button", 3, 3);
  const char* picture = checkText(lua, 1, "engine.Button");
  std::size_t size = 0;
  const char* caption = checkText(lua, 2, "engine.Button", &size);
  if (!isScriptName(picture) || lua_type(lua, 3) != LUA_TFUNCTION) raiseTypeError(lua, "engine.Button");
  // Its caption weighs as a label's text does, and its picture as a sprite's.
  const Texture* texture = nullptr;
  {
    const Picture found = assets().picture(picture);
    texture = found.texture.get();
  }
  const std::size_t weight = BUTTON_NODES * NODE_BYTES + textWeight(size);
  checkRoom(lua, weight, texture);
  LiveNodes* nodes = liveNodes(lua);
  const int reference = nodes->state->keep(3);
  {
    auto tap = [weak = nodes->weak_from_this(), reference, run = nodes->run] {
      // A tap after the game has left, or on a button of an earlier run, calls nothing.
      const auto live = weak.lock();
      if (live && live->run == run) live->state->callKept(reference, {});
    };
    auto button = create<ScriptButton>(picture, std::string(caption, size), std::move(tap));
    pushHandle(lua, button.get(), Kind::Button, weight);
  }
  return 1;
}

int screenSize(lua_State* lua) {
  checkCount(lua, "engine.screenSize", 0, 0);
  const Size size = director().surfaceSize();
  lua_pushnumber(lua, size.width);
  lua_pushnumber(lua, size.height);
  return 2;
}

// ---- Node methods; the counts leave the object out ----

int nodeAdd(lua_State* lua) {
  const int count = checkCount(lua, "Node:add", 1, 2, 2);
  Handle* parent = checkHandle(lua, 1, "Node:add");
  Handle* child = checkHandle(lua, 2, "Node:add");
  const double z = count == 2 ? checkNumber(lua, 3, "Node:add", -Z_LIMIT, Z_LIMIT) : 0;
  if (child->kind == Kind::Container) raiseTypeError(lua, "Node:add");
  // A node cannot go inside itself, nor deeper than the most levels.
  int levels = levelsOf(child->node.get());
  for (const Node* up = parent->node; up; up = up->parent()) {
    if (up == child->node || ++levels > MOST_LEVELS) raiseTypeError(lua, "Node:add");
  }
  if (count == 2) {
    parent->node->add(child->node, static_cast<int>(z));
  } else {
    parent->node->add(child->node);
  }
  if (parent->kind == Kind::Container) liveNodes(lua)->place(child->node.get());
  return 0;
}

int nodeRemove(lua_State* lua) {
  checkCount(lua, "Node:remove", 0, 0, 2);
  Handle* handle = checkHandle(lua, 1, "Node:remove");
  if (handle->kind == Kind::Container) raiseTypeError(lua, "Node:remove");
  handle->node->remove();
  return 0;
}

int nodeSetPosition(lua_State* lua) {
  checkCount(lua, "Node:setPosition", 2, 2, 2);
  Handle* handle = checkHandle(lua, 1, "Node:setPosition");
  const double x = checkNumber(lua, 2, "Node:setPosition", -COORDINATE_LIMIT, COORDINATE_LIMIT);
  const double y = checkNumber(lua, 3, "Node:setPosition", -COORDINATE_LIMIT, COORDINATE_LIMIT);
  handle->node->setPosition(static_cast<float>(x), static_cast<float>(y));
  return 0;
}

int nodeGetPosition(lua_State* lua) {
  checkCount(lua, "Node:getPosition", 0, 0, 2);
  Handle* handle = checkHandle(lua, 1, "Node:getPosition");
  lua_pushnumber(lua, handle->node->x());
  lua_pushnumber(lua, handle->node->y());
  return 2;
}

int nodeSetVisible(lua_State* lua) {
  checkCount(lua, "Node:setVisible", 1, 1, 2);
  Handle* handle = checkHandle(lua, 1, "Node:setVisible");
  if (!lua_isboolean(lua, 2)) raiseTypeError(lua, "Node:setVisible");
  handle->node->setVisible(lua_toboolean(lua, 2) != 0);
  return 0;
}

int nodeSetScale(lua_State* lua) {
  checkCount(lua, "Node:setScale", 1, 1, 2);
  Handle* handle = checkHandle(lua, 1, "Node:setScale");
  handle->node->setScale(static_cast<float>(checkNumber(lua, 2, "Node:setScale", -SCALE_LIMIT, SCALE_LIMIT)));
  return 0;
}

int nodeGetSize(lua_State* lua) {
  checkCount(lua, "Node:getSize", 0, 0, 2);
  Handle* handle = checkHandle(lua, 1, "Node:getSize");
  lua_pushnumber(lua, handle->node->width());
  lua_pushnumber(lua, handle->node->height());
  return 2;
}

int nodeSetText(lua_State* lua) {
  checkCount(lua, "Label:setText", 1, 1, 2);
  Handle* handle = checkHandle(lua, 1, "Label:setText");
  std::size_t size = 0;
  const char* text = checkText(lua, 2, "Label:setText", &size);
  if (handle->kind != Kind::Label) raiseTypeError(lua, "Label:setText");
  // The text that the label had still counts until it is replaced.
  checkRoom(lua, textWeight(size));
  liveNodes(lua)->reweigh(handle->node.get(), NODE_BYTES + textWeight(size));
  static_cast<Label*>(handle->node.get())->setText(std::string(text, size));
  return 0;
}

int nodeName(lua_State* lua) {
  Handle* handle = toHandle(lua, 1);
  lua_pushstring(lua, handle && handle->node ? "engine.Node" : "engine.Node (released)");
  return 1;
}

constexpr luaL_Reg ENGINE_FUNCTIONS[] = {{"Node", makeNode},     {"Sprite", makeSprite},     {"Label", makeLabel},
                                         {"Button", makeButton}, {"screenSize", screenSize}, {nullptr, nullptr}};

constexpr luaL_Reg NODE_METHODS[] = {{"add", nodeAdd},
                                     {"remove", nodeRemove},
                                     {"setPosition", nodeSetPosition},
                                     {"getPosition", nodeGetPosition},
                                     {"setVisible", nodeSetVisible},
                                     {"setScale", nodeSetScale},
                                     {"getSize", nodeGetSize},
                                     {"setText", nodeSetText},
                                     {nullptr, nullptr}};

int openBindings(lua_State* lua) {
  luaL_newmetatable(lua, NODE_TYPE);
  lua_newtable(lua);
  luaL_register(lua, nullptr, NODE_METHODS);
  lua_setfield(lua, -2, "__index");
  lua_pushcfunction(lua, collect);
  lua_setfield(lua, -2, "__gc");
  lua_pushcfunction(lua, nodeName);
  lua_setfield(lua, -2, "__tostring");
  lua_pushliteral(lua, "locked");
  lua_setfield(lua, -2, "__metatable");
  lua_pop(lua, 1);
  luaL_register(lua, "engine", ENGINE_FUNCTIONS);
  lua_pop(lua, 1);
  return 0;
}

}  // namespace

int raiseCountError(lua_State* lua, const char* function, int count, int expected) {
  return luaL_error(lua, "%s has wrong number of arguments: %d, was expecting %d \n", function, count, expected);
}

int raiseTypeError(lua_State* lua, const char* function) {
  return luaL_error(lua, "invalid arguments in function '%s'", function);
}

int checkCount(lua_State* lua, const char* function, int min, int max, int first) {
  const int count = lua_gettop(lua) - (first - 1);
  if (count < min) raiseCountError(lua, function, count, min);
  if (count > max) raiseCountError(lua, function, count, max);
  return count;
}

double checkNumber(lua_State* lua, int index, const char* function, double min, double max) {
  if (lua_type(lua, index) != LUA_TNUMBER) raiseTypeError(lua, function);
  const double value = lua_tonumber(lua, index);
  if (!std::isfinite(value) || value < min || value > max) raiseTypeError(lua, function);
  return value;
}

void openNodeBindings(ScriptState& state) {
  auto nodes = std::make_shared<LiveNodes>();
  nodes->state = &state;
  lua_State* lua = state.lua();
  lua_pushlightuserdata(lua, nodes.get());
  lua_setfield(lua, LUA_REGISTRYINDEX, NODES_KEY);
  if (lua_cpcall(lua, openBindings, nullptr) != 0) lua_pop(lua, 1);
  state.onRelease([nodes] { nodes->release(); });
}

void pushContainer(lua_State* lua, Node* container) {
  pushHandle(lua, container, Kind::Container);
  liveNodes(lua)->found(container);
}

Node* toNode(lua_State* lua, int index) {
  Handle* handle = toHandle(lua, index);
  return handle ? handle->node.get() : nullptr;
}

Node* toMadeNode(lua_State* lua, int index) {
  Handle* handle = toHandle(lua, index);
  return handle && handle->kind != Kind::Container ? handle->node.get() : nullptr;
}

std::function<bool(const Texture&)> pixelRoom(lua_State* lua) {
  LiveNodes* nodes = liveNodes(lua);
  return [weak = nodes->weak_from_this(), run = nodes->run](const Texture& texture) {
    const auto live = weak.lock();
    return live && live->run == run && live->mayShow(texture);
  };
}

void checkHeld(lua_State* lua) {
  LiveNodes* nodes = liveNodes(lua);
  nodes->recount();
  if (!nodes->state->mayHold(0)) ScriptState::outOfMemory(lua);
}

}  // namespace engine::script
