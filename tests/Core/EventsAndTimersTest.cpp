// The rules of events, timers and lifetime that every handler in the game leans on.
#include "Core/EventWrapper.h"
#include "Core/TimeTick.h"
#include "Platform/Engine/Base/Log.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/WidgetEvents.h"
#include "Support/RunTest.h"

namespace {

constexpr Event<> PING{"PING"};
// NUMBER and TEXT share one name, so a dispatch reaches listeners of both and the type must sort
// them out.
constexpr Event<int> NUMBER{"DATA"};
constexpr Event<std::string> TEXT{"DATA"};

struct Actor : engine::Object, EventWrapper, TimeTick {
  void count() { ++calls; }
  void add(int amount) { calls += amount; }
  // Dropping the timer before arming it makes the next call come a full second later; arming alone
  // would keep the time already elapsed.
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
  // The same wrapper registers for PING again below, which replaces this listener, so its word
  // must not turn up.
  first.addEventListener(PING, [&] { order += "replaced "; });
  first.addEventListener(PING, [&] {
    // The listener removes itself while it runs and still uses its captures afterwards, so the
    // dispatcher has to keep it alive until it returns.
    first.removeAllEventListeners();
    removed.removeEventListener(PING);
    // Added during a dispatch, it waits for the next one. The first PING gives "nested first ",
    // the second finds only this listener and adds "late ".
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

TEST_F(EventsAndTimers, AnEventIsHeardWhileALiveListenerOrAnObserverWouldGetIt) {
  EXPECT_FALSE(engine::events().heard(PING.name));
  auto actor = create<Actor>();
  actor->addEventListener(PING, &Actor::count);
  EXPECT_TRUE(engine::events().heard(PING.name));
  EXPECT_FALSE(engine::events().heard(NUMBER.name));
  actor->removeEventListener(PING);
  EXPECT_FALSE(engine::events().heard(PING.name));

  actor->addEventListener(PING, &Actor::count);
  // The listener is still registered here; its owner's death alone must make the event unheard.
  actor = nullptr;
  EXPECT_FALSE(engine::events().heard(PING.name)) << "its owner is no longer alive";

  // An observer is shown events that have no listener, so even NUMBER counts as heard while one is
  // set.
  engine::events().setObserver([](std::string_view, const engine::Payload&) {});
  EXPECT_TRUE(engine::events().heard(NUMBER.name));
  engine::events().setObserver(nullptr);
  EXPECT_FALSE(engine::events().heard(NUMBER.name));
}

TEST_F(EventsAndTimers, AListenerGetsOnlyItsOwnTypeAndCanTellAbsentData) {
  auto actor = create<Actor>();
  std::string heard;
  actor->addEventListener(NUMBER, &Actor::add);
  // Taking a pointer lets the listener hear a dispatch without data, as null. A listener that
  // takes a value, like add, is skipped then.
  actor->addEventListener(TEXT, [&](const std::string* text) { heard += text ? *text : "absent"; });

  dispatchEvent(NUMBER, 5);
  dispatchEvent(TEXT, "text ");
  dispatchEvent(NUMBER);
  EXPECT_EQ(actor->calls, 5);
  EXPECT_EQ(heard, "text absent");

  // A loose dispatch knows only the name, so the text is converted to what the listener takes: "7"
  // adds 7 to the 5 from before.
  engine::events().dispatchLoosely("DATA", "7");
  EXPECT_EQ(actor->calls, 12);
}

TEST_F(EventsAndTimers, LooseDataIsReadIntoItsRecordOrRefusedWithAMessageThatNamesTheKey) {
  EventWrapper ears;
  std::string heard;
  ears.addEventListener(NTF_BOTTOM_ANIMATION, [&](const BottomFlight& flight) {
    heard = fmt::format("{} {}", flight.realSeat, flight.towardsSeat);
  });
  ears.addEventListener(VIEW_CLICK_BUTTON, [&](const ButtonClick& click) {
    heard = fmt::format("{} {} [{}]", click.name, click.type, click.net);
  });
  std::string logged;
  engine::observeLog([&](std::string_view line) { logged = line; });

  // A case holds the event, its loose data and either what the listener makes of it or the refusal
  // in the log. Seat 2 passes, while 4 and -1 lie outside the range. An absent "net" reads as
  // empty, but one of the wrong type is refused. Refusals print the keys in sorted order, whatever
  // the order they came in.
  const std::tuple<std::string_view, const char*, const char*> cases[] = {
      {NTF_BOTTOM_ANIMATION.name, R"({"pos":2,"dir":true})", "2 true"},
      {NTF_BOTTOM_ANIMATION.name, R"({"pos":4,"dir":true})",
       R"(NTF_BOTTOM_ANIMATION: refused {"dir":true,"pos":4}: "pos" is out of range)"},
      {NTF_BOTTOM_ANIMATION.name, R"({"pos":-1,"dir":true})",
       R"(NTF_BOTTOM_ANIMATION: refused {"dir":true,"pos":-1}: "pos" is out of range)"},
      {NTF_BOTTOM_ANIMATION.name, R"({"dir":true})", R"(NTF_BOTTOM_ANIMATION: refused {"dir":true}: "pos" is missing)"},
      {NTF_BOTTOM_ANIMATION.name, R"({"pos":"2","dir":true})",
       R"(NTF_BOTTOM_ANIMATION: refused {"dir":true,"pos":"2"}: "pos" is no whole number)"},
      {NTF_BOTTOM_ANIMATION.name, R"([2,true])", R"(NTF_BOTTOM_ANIMATION: refused [2,true]: the data is no map)"},
      {VIEW_CLICK_BUTTON.name, R"({"name":"SwitchNetLayer","type":1})", "SwitchNetLayer 1 []"},
      {VIEW_CLICK_BUTTON.name, R"({"name":"SwitchNetLayer","type":1,"net":"10.0.0.2"})", "SwitchNetLayer 1 [10.0.0.2]"},
      {VIEW_CLICK_BUTTON.name, R"({"name":"SwitchNetLayer","type":1,"net":5})",
       R"(VIEW_CLICK_BUTTON: refused {"name":"SwitchNetLayer","net":5,"type":1}: "net" is no text)"},
  };
  for (const auto& [event, json, expected] : cases) {
    heard.clear();
    logged.clear();
    engine::events().dispatchLoosely(event, *Value::parse(json));
    EXPECT_EQ(heard.empty() ? logged : heard, expected) << json;
    // Data is either delivered or refused with a message, so both at once would be an error.
    EXPECT_TRUE(heard.empty() || logged.empty()) << json;
  }
  engine::observeLog(nullptr);
}

TEST_F(EventsAndTimers, AnObjectThatLostItsLastReferenceIsDeafButLivesToTheEndOfTheFrame) {
  auto held = create<Actor>();
  // A plain pointer that does not keep the object alive. It stays usable after the last reference
  // is dropped, but only until the frame ends.
  Actor* actor = held;
  WeakRef<Actor> watch = actor;
  actor->tick(&Actor::count, actor, 0);
  actor->addEventListener(PING, [&] {
    // Drops the last reference in the middle of the object's own listener; the next line still
    // works on it because the memory lasts out the frame.
    held = nullptr;
    actor->count();
  });
  std::size_t objects = engine::Object::liveCount();

  dispatchEvent(PING);
  dispatchEvent(PING);
  // Neither the second PING nor this tick may reach the object now, so the count stays at the 1
  // from the first PING.
  engine::scheduler().advance(1);
  EXPECT_EQ(actor->calls, 1);
  EXPECT_FALSE(watch);
  // Lets the frame end, which is when the object is really freed.
  wait(0);
  EXPECT_EQ(engine::Object::liveCount(), objects - 1);
}

TEST_F(EventsAndTimers, ArmingAgainKeepsTheElapsedTimeButRearmingFromTheCallbackStartsAnew) {
  auto actor = create<Actor>();
  actor->tickOnce(&Actor::countAndRearm, actor.get(), 5);
  wait(1.5);
  // Arming the same callback again changes the interval to 2 but keeps the 1.5 seconds already
  // run, so it fires after another 0.5.
  actor->tickOnce(&Actor::countAndRearm, actor.get(), 2);
  wait(0.5);
  EXPECT_EQ(actor->calls, 1);
  wait(0.9);
  EXPECT_EQ(actor->calls, 1);
  // The callback armed itself for one second from zero. The 0.9 above was too short, and with
  // these 2.1 it makes 3.0 seconds, hence three more calls.
  wait(2.1);
  EXPECT_EQ(actor->calls, 4);
  actor->unTick(&Actor::countAndRearm, actor.get());
  wait(3);
  EXPECT_EQ(actor->calls, 4);
}

TEST(Value, ConvertsLooselyAndRoundTripsThroughJson) {
  // The id needs more than 32 bits, so it would be cut if numbers were kept as int.
  Value map{{"id", 1LL << 40}, {"count", "12"}, {"on", true}, {"list", ValueList{1, "two", 2.5}}};
  EXPECT_EQ(map["count"].asInt(), 12);
  EXPECT_EQ(map["id"].asString(), "1099511627776");
  EXPECT_FALSE(map.has("other") || map["other"].asBool());
  EXPECT_EQ(Value::parse(map.toJson()).value(), map);
  EXPECT_FALSE(Value::parse("<html>").has_value());
  // Nesting this deep would exhaust the stack of a parser that calls itself for each level.
  EXPECT_TRUE(Value::parse(std::string(100000, '[') + std::string(100000, ']')).has_value());
}

}  // namespace
