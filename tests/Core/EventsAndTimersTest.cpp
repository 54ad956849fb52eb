// The rules of events, timers and lifetime that every handler in the game leans on.
#include "Core/EventWrapper.h"
#include "Core/TimeTick.h"
#include "Support/RunTest.h"

namespace {

constexpr Event<> PING{"PING"};
constexpr Event<int> NUMBER{"DATA"};
constexpr Event<std::string> TEXT{"DATA"};

struct Actor : engine::Object, EventWrapper, TimeTick {
  void count() { ++calls; }
  void add(int amount) { calls += amount; }
  void countAndRearm(float) {
    ++calls;
    unTickAll();
    tickOnce(&Actor::countAndRearm, this, 1);
  }
  int calls = 0;
};

using EventsAndTimers = support::RunTest;

TEST_F(EventsAndTimers, DispatchNestsAndSeesOnlyListenersThatWereAndStillAreRegistered) {
  EventWrapper first, removed, late, nested;
  std::string order;
  first.addEventListener(PING, [&] { order += "replaced "; });
  first.addEventListener(PING, [&] {
    first.removeAllEventListeners();
    removed.removeEventListener(PING);
    late.addEventListener(PING, [&] { order += "late "; });
    dispatchEvent(NUMBER, 1);
    order += "first ";
  });
  removed.addEventListener(PING, [&] { order += "removed "; });
  nested.addEventListener(NUMBER, [&] { order += "nested "; });

  dispatchEvent(PING);
  dispatchEvent(PING);
  EXPECT_EQ(order, "nested first late ");
}

TEST_F(EventsAndTimers, AListenerGetsOnlyItsOwnTypeAndCanTellAbsentData) {
  auto actor = create<Actor>();
  std::string heard;
  actor->addEventListener(NUMBER, &Actor::add);
  actor->addEventListener(TEXT, [&](const std::string* text) { heard += text ? *text : "absent"; });

  dispatchEvent(NUMBER, 5);
  dispatchEvent(TEXT, "text ");
  dispatchEvent(NUMBER);
  EXPECT_EQ(actor->calls, 5);
  EXPECT_EQ(heard, "text absent");

  engine::events().dispatchLoosely("DATA", "7");
  EXPECT_EQ(actor->calls, 12);
}

TEST_F(EventsAndTimers, AnObjectThatLostItsLastReferenceIsDeafButLivesToTheEndOfTheFrame) {
  auto held = create<Actor>();
  Actor* actor = held;
  WeakRef<Actor> watch = actor;
  actor->tick(&Actor::count, actor, 0);
  actor->addEventListener(PING, [&] {
    held = nullptr;
    actor->count();
  });
  std::size_t objects = engine::Object::liveCount();

  dispatchEvent(PING);
  dispatchEvent(PING);
  engine::scheduler().advance(1);
  EXPECT_EQ(actor->calls, 1);
  EXPECT_FALSE(watch);
  wait(0);
  EXPECT_EQ(engine::Object::liveCount(), objects - 1);
}

TEST_F(EventsAndTimers, ArmingAgainKeepsTheElapsedTimeButRearmingFromTheCallbackStartsAnew) {
  auto actor = create<Actor>();
  actor->tickOnce(&Actor::countAndRearm, actor.get(), 5);
  wait(1.5);
  actor->tickOnce(&Actor::countAndRearm, actor.get(), 2);
  wait(0.5);
  EXPECT_EQ(actor->calls, 1);
  wait(0.9);
  EXPECT_EQ(actor->calls, 1);
  wait(2.1);
  EXPECT_EQ(actor->calls, 4);
  actor->unTick(&Actor::countAndRearm, actor.get());
  wait(3);
  EXPECT_EQ(actor->calls, 4);
}

TEST(Value, ConvertsLooselyAndRoundTripsThroughJson) {
  Value map{{"id", 1LL << 40}, {"count", "12"}, {"on", true}, {"list", ValueList{1, "two", 2.5}}};
  EXPECT_EQ(map["count"].asInt(), 12);
  EXPECT_EQ(map["id"].asString(), "1099511627776");
  EXPECT_FALSE(map.has("other") || map["other"].asBool());
  EXPECT_EQ(Value::parse(map.toJson()).value(), map);
  EXPECT_FALSE(Value::parse("<html>").has_value());
  EXPECT_TRUE(Value::parse(std::string(100000, '[') + std::string(100000, ']')).has_value());
}

}  // namespace
