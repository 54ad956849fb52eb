// The rules of the scene that the views lean on: lifetime, coordinates, touches, actions.
#include "Core/EventWrapper.h"
#include "Platform/Engine/Host/Input.h"
#include "Platform/Engine/Views.h"
#include "Support/Harness/ScreenTest.h"

namespace {
using namespace engine;
using Scene = support::ScreenTest;

// Small node trees are built in the harness's scene, driven by taps, back presses and waits, and
// mostly judged by a string that hooks and listeners append to as they run. Comparing that string
// once checks both which callbacks ran and in what order, and a callback that must stay silent
// shows by its absence. The string is a local held by reference, so it must outlast the nodes and
// listeners that write to it.
constexpr Event<> PING{"PING"};

struct Probe : Node, EventWrapper {
  explicit Probe(std::string& log) : log(log) {
    addEventListener(PING, [&log] { log += "ping "; });
  }
  void onEnter() override { log += "enter "; }
  void onExit() override { log += "exit "; }
  void tick() { log += "tick "; }
  std::string& log;
};

// The touch is logged before the answer is given, so a listener that refuses still leaves its "+";
// a "-" appears only if the end of the touch is delivered to it.
TouchListener recording(std::string& log, std::string name, bool claims, bool swallows) {
  return {.began = [=, &log](const Touch&) { return log += name + "+ ", claims; },
          .ended = [=, &log](const Touch&) { log += name + "- "; },
          .swallows = swallows};
}

TEST_F(Scene, AButtonMayRemoveItsOwnDialogWhoseChildrenAreThenDeaf) {
  std::string log;
  // Counted before the dialog exists, so the equal count after the tap shows that the dialog, its
  // menu and the probe are all freed, although the removal came from inside the item's own
  // callback.
  const std::size_t objects = Object::liveCount();
  Node* dialog = place(group()).in(scene);
  Probe* child = place(create<Probe>(log)).in(dialog);
  place(create<MenuItem>(Size(50, 50),
                         [&] {
                           // Scheduled just before the removal: neither "tick" nor "ping" may
                           // reach the log afterwards.
                           child->schedule(&Probe::tick);
                           dialog->remove();
                           dispatchEvent(PING);
                           // Goes through the removed child, so the dialog's subtree must stay in
                           // memory until this callback returns.
                           child->log += "survived";
                         }))
      .at(100, 100)
      .inMenuOf(dialog);

  tap(Point(100, 100));
  EXPECT_EQ(log, "enter exit survived");
  EXPECT_EQ(Object::liveCount(), objects);
}

TEST_F(Scene, ANodeLivesWhileHeldByAnythingButAParentThatIsNotAlive) {
  RefPtr<Node> root = group();
  Node* upper = place(group()).in(root);
  Node* middle = place(group()).in(upper);
  Node* leaf = place(group()).in(middle);
  // A second owner in the middle of the chain: dropping the root ends upper, while middle and its
  // child leaf live on until this is cleared.
  RefPtr<Node> heldMiddle = middle;
  EXPECT_TRUE(leaf->isAlive());

  root = nullptr;
  EXPECT_FALSE(upper->isAlive()) << "its parent is gone";
  EXPECT_TRUE(middle->isAlive()) << "it is held elsewhere";
  EXPECT_TRUE(leaf->isAlive()) << "its parent is held elsewhere";
  heldMiddle = nullptr;
  EXPECT_FALSE(middle->isAlive());
  EXPECT_FALSE(leaf->isAlive());
}

TEST_F(Scene, TimersAndActionsWaitForTheSceneRunWhileHiddenAndEndWithRemoval) {
  std::string log;
  auto probe = create<Probe>(log);
  probe->setVisible(false);
  probe->schedule(&Probe::tick, 1);
  // One second in the scene covers half of this two-second move, hence x of 100 at the end; the
  // waits before adding and after the second adding contribute nothing.
  probe->run(act::moveBy(2, {200, 0}));
  probe->listenToTouches(recording(log, "touch", false, false));
  wait(5);
  scene->add(probe);
  wait(1);
  probe->remove();
  // A repeated removal does nothing: the log holds a single "exit".
  probe->remove();
  tap(Point(1, 1));
  scene->add(probe);
  wait(5);
  // Unlike the timer and the move, the touch listener survives removal and works again once the
  // node is back, even though the node is hidden.
  tap(Point(1, 1));
  EXPECT_EQ(log, "enter tick exit enter touch+ ");
  EXPECT_NEAR(probe->x(), 100, 0.01);
  probe->remove();  // before the log goes
}

TEST_F(Scene, TouchesGoTopmostFirstToAllWhoClaimUntilOneSwallows) {
  std::string log;
  Node* parent = place(group()).in(scene);
  parent->listenToTouches(recording(log, "parent", true, true));
  place(group()).z(-1).in(parent)->listenToTouches(recording(log, "behind", true, true));
  place(group()).z(2).hidden().in(parent)->listenToTouches(recording(log, "hidden", true, false));
  place(group()).in(parent)->listenToTouches(recording(log, "refuses", false, true));
  Node* leaving = place(group()).z(1).in(parent);
  leaving->listenToTouches(recording(log, "leaving", true, false));

  // Order is z 2, 1, 0, then the parent, then z -1. The swallow flag of "refuses" has no effect
  // because it does not claim; the parent claims and swallows, so "behind" hears nothing.
  input().touchDown({5, 5});
  // Removed between down and up, so it gets no "leaving-" though it claimed the touch.
  leaving->remove();
  input().touchUp({5, 5});
  EXPECT_EQ(log, "hidden+ leaving+ refuses+ parent+ hidden- parent- ");
}

TEST_F(Scene, BackGoesTopmostFirstUntilItIsStopped) {
  std::string log;
  for (auto [name, stops] : {std::pair{"low ", true}, {"middle ", true}, {"top ", false}})
    place(group()).hidden().in(scene)->listenToBack([&log, name = name, stops = stops] { return log += name, stops; });
  back();
  EXPECT_EQ(log, "top middle ");
}

TEST_F(Scene, AMenuTakesTheLaterOfItsVisibleEnabledItems) {
  std::string log;
  auto item = [&](const char* name) {
    return place(create<MenuItem>(Size(40, 40), [&log, name] { log += name; })).get();
  };
  MenuItem *first = item("first "), *second = item("second "), *third = item("third ");
  Menu* items = place(create<Menu>()).in(scene);
  for (MenuItem* each : {first, second, third}) items->add(each);
  const Point centre{640, 360};

  tap(centre);
  third->setEnabled(false);
  second->setVisible(false);
  tap(centre);
  // Ends 60 to the right of the press, outside the 40-wide items, so nothing is chosen.
  drag(centre, {700, 360});
  scene->setVisible(false);
  tap(centre);
  EXPECT_EQ(log, "third first ");
}

TEST_F(Scene, ChildrenArePlacedFromTheParentsCornerAndRotationIsClockwise) {
  Node* parent = place(group({100, 50})).anchor(Anchor::Center).at(200, 100).scale(2).in(scene);
  // Twice 100 by 50 is 200 by 100, and centring that on (200, 100) puts the corner at (100, 50).
  EXPECT_EQ(parent->box(), Rect(100, 50, 200, 100));
  // The sprite's centre sits on that corner and the parent's scale doubles its size to 20, so its
  // box starts at (90, 40).
  EXPECT_EQ(place(create<Sprite>(Size(10, 10))).in(parent)->worldBox(), Rect(90, 40, 20, 20));

  Node* hand = place(group()).rotation(90).in(scene);
  // With y pointing up, a clockwise quarter turn takes (0, 10) to (10, 0); the other direction
  // would give x of -10.
  EXPECT_NEAR(hand->toWorld({0, 10}).x, 10, 1e-4);

  Layer* layer = place(create<Layer>()).at(10, 0).scale(0.5).in(scene);
  EXPECT_EQ(layer->box(), Rect(330, 180, 640, 360));
}

TEST_F(Scene, ComposedActionsEndExactlyAndMakeEachCallOnce) {
  int calls = 0, rounds = 0;
  Node* node = place(group()).in(scene);
  // Calls add up to 1 + 3 + 1 = 5, the last one made after the node has removed itself. The
  // sequence takes 3 * 0.1 + 0.5 = 0.8 seconds, as the spawn lasts as long as its longer part.
  node->run(act::sequence([&] { ++calls; }, act::repeat(3, act::sequence(act::moveBy(0.1, {10, 0}), [&] { ++calls; })),
                          act::spawn(act::eased(ease::elasticOut(), act::scaleTo(0.2, 2)), act::fadeOut(0.5)),
                          act::removeSelf(), [&] { ++calls; }));
  node->run(act::moveBy(0.2, {0, 7}));
  scene->run(act::forever(act::after(0.25, [&] { ++rounds; })));
  // Keeps the node alive past removeSelf, so that its final state can be read below.
  RefPtr<Node> held = node;

  wait(1.1);
  EXPECT_EQ(calls, 5);
  EXPECT_EQ(rounds, 4);
  EXPECT_NEAR((node->position() - Point(30, 7)).length(), 0, 1e-3);
  EXPECT_EQ(node->scaleX(), 2);
  EXPECT_EQ(node->opacity(), 0);
  EXPECT_FALSE(node->parent());
}

TEST_F(Scene, PausingStopsActionsButNotInput) {
  std::string log;
  Node* node = place(group()).run(act::moveBy(1, {60, 0})).in(scene);
  node->listenToTouches(recording(log, "touch", false, false));
  director().pause();
  tap(Point(1, 1));
  EXPECT_EQ(log, "touch+ ");
  EXPECT_EQ(node->x(), 0);
}

}  // namespace
