// The engine's bindings for scripts: the least that a game needs to draw, take taps and leave.
//
// A global table `engine` makes nodes: `Node()`, `Sprite(picture)`, `Label(text, size [, r, g, b])`,
// `Button(picture, caption, onTap)`, and tells `screenSize()`. Every node object has `add(child [, z])`,
// `remove()`, `setPosition(x, y)`, `getPosition()`, `setVisible(shown)`, `setScale(scale)` and `getSize()`;
// labels also `setText(text)`. Each object holds its node until the game leaves, when every node and tap function
// that the game took is let go, and the container is put back as the program had it. The nodes that a game holds,
// with the text of its labels and captions and the pixels of the pictures that they show, count against the state's
// memory limit: past it the scripts are stopped as for memory.
#pragma once

#include <functional>

struct lua_State;

namespace engine {
class Node;
class Texture;
}  // namespace engine

namespace engine::script {

class ScriptState;

void openNodeBindings(ScriptState& state);
/// Pushes the node that a game builds its views in: it takes children but cannot be removed.
void pushContainer(lua_State* lua, Node* container);
/// The live node of a node object, or null.
Node* toNode(lua_State* lua, int index);
/// The live node of a node object that the game made itself, or null: never the container.
Node* toMadeNode(lua_State* lua, int index);
/// The one way for the pixels of a picture that the program puts into the game's nodes, as a loader does: it weighs
/// them as `engine.Sprite` does and counts them where they fit. Once the game has left, nothing fits.
std::function<bool(const Texture&)> pixelRoom(lua_State* lua);
/// Weighs the game's nodes afresh, with the pictures that others put into them, and stops the scripts as for
/// memory when they are past the state's limit. Call it where nothing with a destructor is alive.
void checkHeld(lua_State* lua);

/// Raise the errors that scripts expect of a binding called wrongly. Call them where nothing with a destructor is
/// alive; they do not return.
int raiseCountError(lua_State* lua, const char* function, int count, int expected);
int raiseTypeError(lua_State* lua, const char* function);
/// Raises the count error unless `min` to `max` arguments came; returns their count.
int checkCount(lua_State* lua, const char* function, int min, int max, int first = 1);
/// A finite number within the bounds, or the type error.
double checkNumber(lua_State* lua, int index, const char* function, double min, double max);

}  // namespace engine::script
