// Props thrown at the table: each kind's flight and landing, bundles thrown one after another, super throws that
// shake the screen, and the charm that floats up once they have landed.
#include <gtest/gtest.h>

#include "Core/AppView.h"
#include "Core/Preferences/MusicUtil.h"
#include "Core/View/WindowUtil.h"
#include "Features/Social/Expressions/CIExpression.h"
#include "Features/Social/Expressions/ExpressionAnimation.h"
#include "Models/AppModel.h"
#include "Models/Config/GameConfig.h"
#include "Models/Replay/GameVideoModel.h"
#include "Models/Store/VIPModel.h"
#include "Models/TableModel.h"
#include "Platform/Engine/Scene/Animation.h"
#include "Platform/Engine/Views.h"
#include "Platform/Java/JavaSide.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/ReplayEvents.h"
#include "Records/PropIds.h"
#include "Support/Harness/ScreenTest.h"
#include "Support/TableModes.h"

using namespace engine;

namespace {

// STRANGER lies above 2,147,483,647, so an id squeezed into a signed 32-bit number on its way
// through the event would no longer match. The fixture never seats it at the table.
constexpr std::uint64_t ME = 700, PARTNER = 701, STRANGER = 3'000'000'000;
// Props 1015, 1016 and 1002 to 1005 are the six with a flight of their own. The tests also use
// 1010, which has none, to check what remains of a throw when nothing can fly.
constexpr int KISS = 1015, BRICK = 1016, BOMB = 1002, SLIPPER = 1003, ROSE = 1004, COCK = 1005;

// Seats the player at 2 and a partner at 0, then places the layer under test. Throws reach it as
// events, as they would in play, so its listening and seat lookup are tested along with the
// animation. Results are read back from the node tree: a bundle is a child of the layer, and its
// single throws are children of the bundle.
struct Throws : support::ScreenTest {
  Throws() {
    models().initialize();
    models().setRoomType(ROOMTYPE::Online);
    game::GameConfig::initialize();
    TableModel* table = models().getTableModel();
    table->setMyTableUserId(ME);
    table->updateUserSeated(ME, 2);
    table->updateUserSeated(PARTNER, 0);
    layer = place(create<ExpressionAnimation>()).in(scene);
    java::observeCalls([this](const java::Method& method, const ValueList&) {
      if (std::string_view(method.name) == "shake") ++vibrations;
    });
  }
  // The observer captures this fixture, so it must be taken off before the fixture goes; a later
  // call would otherwise count into a destroyed object.
  ~Throws() override { java::observeCalls(nullptr); }

  /// The super throw's price at the player's level.
  void priceSuperThrows(int rate) {
    ZZVIPCONFIGINFO config;
    // The rate is the number of props that one play of a super throw costs: at a rate of 5,
    // fifteen props play three times.
    config.detail[1] = {{.privilegeid = PrivilegeId::SuperExpression, .rate = rate}};
    models().getVIPModel()->setVIPConfigInfo(config);
  }
  // The event's values are read by position: thrower, target, prop, count, and 1 for a super throw
  // or 0 for an ordinary one.
  void throwAt(std::uint64_t from, std::uint64_t to, int prop, int count, int super = 0) {
    dispatchEvent(NTF_EXEC_EXPRESSION, {from, to, prop, count, super});
  }
  // Finds the first bundle still on the layer, or null once it has removed itself. Charm labels
  // and hearts are also children of the layer, hence the check of the type.
  AnimExpNode* bundle() const {
    for (Node* child : layer->children())
      if (auto* node = dynamic_cast<AnimExpNode*>(child)) return node;
    return nullptr;
  }
  // Needs a bundle with at least one child, so call it right after a throw that is expected to
  // fly. The result is null if that first child is not a throw.
  CIExpression* firstThrow() const { return dynamic_cast<CIExpression*>(bundle()->children().front().get()); }
  // Counts over all bundles, looking only at their direct children; each cast that succeeds adds
  // one.
  int flying() const {
    int count = 0;
    for (Node* child : layer->children())
      for (Node* thrown : child->children()) count += dynamic_cast<CIExpression*>(thrown) != nullptr;
    return count;
  }

  ExpressionAnimation* layer;
  int vibrations = 0;
};

// Minus one stands for no kind, and 1017 checks the number just past the brick. The styles -1, 0
// and 7 border the valid range of 1 to 6 and must yield no expression.
TEST(ThrowStyles, EachThrownPropHasItsKindAndOthersNone) {
  const struct {
    unsigned prop;
    int style;
  } cases[] = {{1015, 1}, {1016, 2}, {1002, 3}, {1003, 4}, {1004, 5}, {1005, 6}, {1010, -1}, {0, -1}, {1017, -1}};
  for (const auto& row : cases) EXPECT_EQ(CIntExpStyleFactory::getStyleByID(row.prop), row.style) << row.prop;
  for (int style : {-1, 0, 7}) EXPECT_FALSE(CIExpressionManager::sharedManager()->getIExpression(style)) << style;
}

TEST_F(Throws, EveryKindFliesLandsAndRemovesItself) {
  for (int prop : {KISS, BRICK, BOMB, SLIPPER, ROSE, COCK}) {
    // Each round needs an empty layer, or the count of one would include the previous prop. The
    // 8.5 seconds waited below, and the check that the bundle is gone, ensure that.
    throwAt(PARTNER, ME, prop, 1);
    ASSERT_EQ(flying(), 1) << prop;
    wait(1.5f);
    if (prop == KISS) gallery("social/throw_kiss_in_flight");
    wait(7);
    EXPECT_EQ(flying(), 0) << prop;
    EXPECT_FALSE(bundle()) << prop;
  }
}

TEST_F(Throws, TheCocksLandingShowsAtTheTargetForTheWholeFlightAndOthersOnlyWhenTheyLand) {
  for (int prop : {COCK, ROSE}) {
    throwAt(PARTNER, ME, prop, 1);
    const auto* thrown = firstThrow();
    // A landing is a visible animation standing exactly on the throw's target. The thrown prop
    // itself is elsewhere while it flies, so it isn't counted before it arrives.
    const auto landings = [&] {
      int shown = 0;
      for (Node* part : thrown->children())
        if (auto* animation = dynamic_cast<Animation*>(part))
          shown += animation->isVisible() && animation->position() == thrown->to();
      return shown;
    };
    // At 0.8 seconds the prop is still in flight, where only the cock has its landing on show. At
    // 1.8 seconds both props have landed, and the throw must still exist, since its parts are read
    // through the same pointer.
    wait(0.8f);
    EXPECT_EQ(landings(), prop == COCK ? 1 : 0) << prop;
    wait(1.0f);
    EXPECT_EQ(landings(), 1) << prop << " after landing";
    if (prop == COCK) gallery("social/throw_cock_landing");
    wait(8);
  }
}

TEST_F(Throws, ABundleFliesOneAfterAnotherAndItsCharmRisesFourSecondsAfterTheLast) {
  throwAt(PARTNER, ME, BRICK, 3);
  EXPECT_EQ(flying(), 1);
  // Throws follow each other 0.2 seconds apart, so the second is out at 0.21 and the third at
  // 0.41.
  wait(0.21f);
  EXPECT_EQ(flying(), 2);
  wait(0.2f);
  EXPECT_EQ(flying(), 3);
  EXPECT_EQ(bundle()->plays(), 3);
  // This reaches 3.91 seconds. The last brick left at about 0.4, so its charm is due at about 4.4:
  // not yet here, but on show after the next 0.6 seconds, at 4.51.
  wait(3.5f);
  EXPECT_FALSE(shows("-3"));
  wait(0.6f);
  EXPECT_TRUE(shows("+3")) << "the thrower gains";
  EXPECT_TRUE(shows("-3")) << "the brick's target loses";
  gallery("social/throw_charm");
  wait(2);
  EXPECT_FALSE(shows("-3"));
}

TEST_F(Throws, ARoseRaisesBothSidesAndAnUnknownPropOnlyTheThrower) {
  throwAt(PARTNER, ME, ROSE, 2);
  // The second rose leaves at 0.2 seconds and the charm follows four seconds later. By five
  // seconds the bundle is gone, which leaves just the charm's four nodes on the layer.
  wait(5);
  EXPECT_EQ(layer->children().size(), 4u) << "two labels and two hearts";
  wait(2);
  // Nothing can fly for a prop without a kind, yet the thrower's charm still rises after the usual
  // four seconds.
  throwAt(PARTNER, ME, 1010, 1);
  EXPECT_EQ(flying(), 0);
  wait(4.1f);
  EXPECT_TRUE(shows("+1"));
}

TEST_F(Throws, TheCharmOfAnyCountIsWrittenExactly) {
  // Negating the smallest 32-bit number gives 2147483648, one more than a signed 32-bit number can
  // hold, so the target's label needs wider arithmetic. The thrower's plus sign is put before the
  // count as it stands, hence "+-".
  throwAt(PARTNER, ME, BRICK, INT32_MIN);
  wait(4.1f);
  EXPECT_TRUE(findWhole("2147483648")) << "the brick's target, minus times the count";
  EXPECT_TRUE(findWhole("+-2147483648")) << "the thrower, who gains the count";
}

TEST_F(Throws, ASuperThrowPlaysOncePerPriceAndWithoutAPriceOnce) {
  // Plays are the count divided by the price: 5 / 5 is one and 15 / 5 is three. A price of zero or
  // below can't divide anything, and the throw then plays once whatever its count.
  const struct { int price, count, plays; } cases[] = {{5, 5, 1}, {5, 15, 3}, {0, 10, 1}, {-1, 3, 1}};
  for (const auto& row : cases) {
    priceSuperThrows(row.price);
    throwAt(PARTNER, ME, BOMB, row.count, 1);
    wait(1);
    ASSERT_TRUE(bundle()) << row.price;
    EXPECT_EQ(bundle()->plays(), row.plays) << row.price << " " << row.count;
    wait(9);
  }
}

// No player throws more than ten props at once, each at a super throw's dearest price: a hostile server's count
// plays that often and no more, and the charm still tells the whole count.
TEST_F(Throws, ACountBeyondAnyThrowPlaysAsOftenAsTheLargestThrow) {
  // The largest throw is ten props times the price, with a price of 0 taken as one: at price 5 the
  // limit is 50 plays. A super throw divides first, so 50 props at price 5 play ten times, while
  // the largest count is still far above the limit after division and stops at 50.
  const struct {
    int price, count, super, plays;
  } cases[] = {{0, INT32_MAX, 0, 10}, {5, INT32_MAX, 0, 50}, {5, INT32_MAX, 1, 50}, {5, 50, 1, 10}, {5, 10, 0, 10}};
  for (const auto& row : cases) {
    priceSuperThrows(row.price);
    throwAt(PARTNER, ME, BRICK, row.count, row.super);
    int plays = 0;
    // The bundle removes itself at the end, so its plays are noted on every step while it exists
    // and the last value is kept. Fifty throws at 0.2 seconds apart need about ten seconds, plus
    // four until the charm, well within the limit of 30.
    until(
        [&] {
          if (bundle()) plays = bundle()->plays();
          return !bundle();
        },
        "the throw's end", 30);
    EXPECT_EQ(plays, row.plays) << row.price << " " << row.count;
    wait(0.1f);
    EXPECT_TRUE(findWhole(std::to_string(-std::int64_t{row.count}))) << row.count;
    // The first three rows share one count, so a label left over from one row would satisfy the
    // check of the next. The wait lets it vanish first.
    wait(3);
  }
}

TEST_F(Throws, OnlyASuperThrowShakesTheScreenAndVibratesWhenVibrationIsOn) {
  // The shake moves the view's layer container, so the view has to be set up on this scene before
  // there is anything to watch.
  AppView::getInstance()->initialize(scene);
  Node* screen = AppView::getInstance()->getLayerContainer();
  // Samples the position every 0.05 seconds, because a shake can pass through its resting point.
  // It waits out the full time even after seeing a movement, so the caller can then check that the
  // screen has come to rest.
  const auto jolted = [&](float seconds) {
    bool moved = false;
    for (float t = 0; t < seconds; t += 0.05f) {
      wait(0.05f);
      moved = moved || screen->position() != Point();
    }
    return moved;
  };
  // At a price of 1 a single prop is one whole super throw, which should give exactly one
  // vibration.
  priceSuperThrows(1);
  util::MusicUtil::set_is_effect_shake_on(false);
  throwAt(PARTNER, ME, KISS, 1, 0);
  EXPECT_FALSE(jolted(5));
  throwAt(PARTNER, ME, BOMB, 1, 1);
  EXPECT_TRUE(jolted(5));
  EXPECT_EQ(screen->position(), Point()) << "the shake comes to rest";
  EXPECT_EQ(vibrations, 0);
  util::MusicUtil::set_is_effect_shake_on(true);
  throwAt(PARTNER, ME, SLIPPER, 1, 1);
  wait(5);
  EXPECT_EQ(vibrations, 1);
}

TEST_F(Throws, SeatsAreTurnedToThePlayersAndAStrangerShowsNothing) {
  const auto& table = game::GameConfig::get();
  throwAt(PARTNER, ME, KISS, 1);
  EXPECT_EQ(bundle()->children().size(), 1u);
  const auto* thrown = firstThrow();
  // Seats 0 and 2 face each other, so the thrower starts from the partner's place. The player's
  // own end has a position of its own, apart from the other roles' places.
  EXPECT_EQ(thrown->from(), table.posRoleGames[slotOf(ViewSeat::Partner)]);
  EXPECT_EQ(thrown->to(), table.posLocalInGame);
  wait(8);
  // Without a seat there is no place to fly from or to, so neither direction may create a bundle.
  throwAt(STRANGER, ME, KISS, 1);
  throwAt(ME, STRANGER, KISS, 1);
  EXPECT_FALSE(bundle());
}

TEST_F(Throws, AReplaysThrowFliesBetweenTheRecordedSeatsAsTheWatchedSeatSeesThem) {
  // Watched from seat 1, the thrower in seat 3 sits on the left, and the target in seat 1 is the player's own.
  GameVideoModel* video = models().getGameVideoModel();
  video->addUser(STRANGER, 3);
  video->addUser(ME + 50, 1);
  // The watched user is deliberately not ME, who sits at seat 2 of the live table. Seats taken
  // from the table instead of the recording would put the throw in the wrong places.
  video->setLocalUserId(ME + 50);
  dispatchEvent(NTF_VIDEO_EXEC_EXPRESSION, {STRANGER, ME + 50, KISS, 1, 0});
  ASSERT_TRUE(bundle());
  const auto& table = game::GameConfig::get();
  EXPECT_EQ(firstThrow()->from(), table.posRoleGames[slotOf(viewSeatOf(3, 1))]);
  EXPECT_EQ(firstThrow()->to(), table.posLocalInGame);
}

TEST_F(Throws, APrivateRoomThrowsBetweenTheEmptyTablesSeatsUntilTheHandStarts) {
  models().setTableMode(support::tableModeOf(ROOMTYPE::Privy));
  // The layer is made anew under the private room's mode, since the fixture's one was created for
  // an online room.
  layer->remove();
  layer = place(create<ExpressionAnimation>()).in(scene);
  const auto& table = game::GameConfig::get();
  EXPECT_FALSE(layer->isInGame());
  throwAt(ME, PARTNER, ROSE, 1);
  // Before the hand starts the target is the partner's seat at the empty table, not the place used
  // during play. The two events below switch the layer to the hand and back.
  EXPECT_EQ(firstThrow()->to(), table.posRoleSeats[slotOf(ViewSeat::Partner)]);
  dispatchEvent(NTF_GAME_START);
  EXPECT_TRUE(layer->isInGame());
  dispatchEvent(NTF_CHAT_POS);
  EXPECT_FALSE(layer->isInGame());
}

TEST_F(Throws, AThrowToTheSeatStraightAcrossBowsToTheLeft) {
  // Both ends share the same x, so a straight flight would never leave 600. Half a second in, the
  // prop must be more than 50 scaled units to the left.
  const Point from{600, 100}, to{600, 600};
  auto flying = place(group()).at(from).in(scene);
  flying->run(CIExpression::moveWithParabola(1, from, to));
  wait(0.5f);
  EXPECT_LT(flying->position().x, from.x - 50 * fitScale());
}

}  // namespace
