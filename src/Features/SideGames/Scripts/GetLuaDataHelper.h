// Calls a running script's functions with typed arguments given as text.
#pragma once

#include <string>
#include <vector>

namespace engine::script {
class ScriptState;
struct ScriptArg;
}  // namespace engine::script

namespace luahelper {

class GetLuaDataHelper {
 public:
  /// Null while no script state exists.
  void setState(engine::script::ScriptState* state) { state_ = state; }

  /// Calls the global function of that name in protected mode; a missing or failing function is only logged.
  void CallLuaFuncPar(const std::string& name, const std::vector<std::string>& values,
                      const std::vector<std::string>& types);
  /// The arguments: "string" as its bytes, "int" and "llu" as numbers, "bool" true for "true"; another type gives
  /// nothing, and so do empty or unequal lists.
  static std::vector<engine::script::ScriptArg> pushVal(const std::vector<std::string>& values,
                                                        const std::vector<std::string>& types);

 private:
  engine::script::ScriptState* state_ = nullptr;
};

}  // namespace luahelper
