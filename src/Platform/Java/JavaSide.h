// The one door to the application's Java side: methods are called by class path, name and signature.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "Platform/Engine/Base/Value.h"

namespace java {

struct Method {
  const char* classPath;
  const char* name;
  const char* signature;
};

/// What a method returned: an empty value for void or null, and nothing when the method is missing.
using Result = std::optional<engine::Value>;

class Side {
 public:
  virtual ~Side() = default;
  virtual Result callStatic(const Method& method, const engine::ValueList& arguments) = 0;
  /// Calls an instance method on the object that the class's static `rtnObject` returns.
  virtual Result callSingleton(const Method& method, const engine::ValueList& arguments) = 0;

  using SignalSafeCall = void (*)();
  /// A function that a signal handler may use to have the static `method` called; null when there is none.
  virtual SignalSafeCall prepareForSignalHandler(const Method& /*method*/) { return nullptr; }
};

/// The side of this run. While there is none, every method is missing.
Side* side();
void setSide(std::unique_ptr<Side> side);

Result callStatic(const Method& method, const engine::ValueList& arguments = {});
Result callSingleton(const Method& method, const engine::ValueList& arguments = {});

/// Sees every call before it is made.
void observeCalls(std::function<void(const Method&, const engine::ValueList&)> observer);

/// The static methods of one class. A missing method reads as false, 0 or empty.
struct Class {
  const char* path;

  template <class... Arguments>
  engine::Value call(const char* name, const char* signature, const Arguments&... arguments) const {
    return callStatic({path, name, signature}, {engine::Value(arguments)...}).value_or(engine::Value());
  }
};

}  // namespace java
