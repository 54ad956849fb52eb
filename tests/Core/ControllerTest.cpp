/*
 * Checks how controllers in a manager share out events: the latest to route an event gets it, and
 * the routes end with the manager.
 */
#include <gmock/gmock.h>

#include "Core/ControllerManager.h"
#include "Platform/Engine/Base/Shared.h"

namespace {

constexpr Event<int> ASK{"ASK"};
// Shares its name with ASK, so the type of the data alone decides which route is taken.
constexpr Event<std::string> ASK_TEXT{"ASK"};
constexpr Event<> INNER{"INNER"};

using Trace = std::vector<std::string>;

class Outer : public Controller {
 public:
  explicit Outer(Trace& trace) : Controller("Outer"), trace_(trace) {
    route(ASK, &Outer::onAsk);
    route(ASK_TEXT, [this](const std::string& text) { trace_.push_back(text); });
    route(INNER, [this] { trace_.push_back("outer's inner"); });
  }

 private:
  void onAsk(int number) {
    // Runs to its end before the next line, which is why "inner" stands before "7" in the trace.
    dispatchEvent(INNER);
    trace_.push_back(std::to_string(number));
  }

  Trace& trace_;
};

class Inner : public Controller {
 public:
  explicit Inner(Trace& trace) : Controller("Inner") {
    route(INNER, [&trace] { trace.push_back("inner"); });
  }
};

TEST(Controllers, EachEventGoesToItsLatestOwnerByTypeAndNests) {
  Trace trace;
  {
    ControllerManager manager;
    manager.add(create<Outer>(trace));
    manager.add(create<Inner>(trace));
    dispatchEvent(ASK, 7);
    dispatchEvent(ASK_TEXT, "text");
  }
  // The manager is gone by now, so 8 leaves no trace.
  dispatchEvent(ASK, 8);
  EXPECT_THAT(trace, testing::ElementsAre("inner", "7", "text"));
  engine::endRun();
}

}  // namespace
