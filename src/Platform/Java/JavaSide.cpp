/*
 * Passes each call to the installed side through one shared `Link`, after showing it to the
 * observer. Without a side the result is empty, as for a missing method, so callers need no check
 * of their own.
 */
#include "Platform/Java/JavaSide.h"

#include "Platform/Engine/Base/Shared.h"

namespace java {
namespace {

struct Link {
  std::unique_ptr<Side> side;
  std::function<void(const Method&, const engine::ValueList&)> observer;
};

// `how` is a pointer to a virtual member, so the call still reaches the override of the installed
// side.
Result call(decltype(&Side::callStatic) how, const Method& method, const engine::ValueList& arguments) {
  const Link& link = engine::shared<Link>();
  if (link.observer) link.observer(method, arguments);
  return link.side ? (*link.side.*how)(method, arguments) : std::nullopt;
}

}  // namespace

Side* side() { return engine::shared<Link>().side.get(); }

void setSide(std::unique_ptr<Side> side) { engine::shared<Link>().side = std::move(side); }

Result callStatic(const Method& method, const engine::ValueList& arguments) {
  return call(&Side::callStatic, method, arguments);
}

Result callSingleton(const Method& method, const engine::ValueList& arguments) {
  return call(&Side::callSingleton, method, arguments);
}

void observeCalls(std::function<void(const Method&, const engine::ValueList&)> observer) {
  engine::shared<Link>().observer = std::move(observer);
}

}  // namespace java
