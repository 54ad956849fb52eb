// What the system offers to the scripts of an attached game: the global functions, the picture loaders of the
// module "my" and the game's container.
#pragma once

namespace engine::script {
class ScriptState;
}

namespace luahelper {

class ToLuaDataHelper {
 public:
  /// The modules, in their order: "pb", the engine's bindings, "my", then `getAttachedGameContainer`.
  void registerScriptModules(engine::script::ScriptState& state);
  /// The global functions that the games call.
  void registerFunction(engine::script::ScriptState& state);
};

}  // namespace luahelper
