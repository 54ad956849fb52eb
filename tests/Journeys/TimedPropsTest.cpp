// The timed props at an online table, the pause that a member asks for in the bag, and horns at the table.
#include "Features/Exchange/Props/TimeProp.h"
#include "Journeys/OnlineJourney.h"
#include "Models/AppModel.h"
#include "Models/Exchange/PropsModel.h"
#include "Models/Social/HornModel.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/PropEvents.h"
#include "Records/Events/TablePopUpEvents.h"
#include "Records/PropIds.h"
#include "Support/EventLog.h"

namespace {

using support::Person;
using testing::ElementsAre;

// Gives the tests timed props in the account and reads back what the table's strips show of them.
// Only labels that can be seen count, so a used-up strip drops out of the count although its icon
// stays.
class TimedProps : public OnlineJourney {
 protected:
  // Writes the remaining seconds into the account. The tests that use it call it before they
  // launch or sit down, so the game loads these times from the start. Zero seconds leaves a prop
  // without a time label: hold(5 * 3600, 0) gives one label, not two.
  void hold(int doubleSeconds, int amuletSeconds) {
    account.change([=](Person& player) {
      player.hold(PropId::DoubleScore).seconds = doubleSeconds;
      player.hold(PropId::Amulet).seconds = amuletSeconds;
    });
  }
  /// The texts that the strips show, the double-score card's first; the game's clock runs fast, so only their
  /// kind is known.
  std::vector<const engine::Label*> stripLabels() const {
    std::vector<const engine::Label*> shown;
    for (const engine::Label* text : all<engine::Label>()) {
      bool visible = true, inStrip = false;
      // The walk goes on to the root even after it has met a TimeProp, since a node above the
      // strip can hide the label as well. One hidden ancestor is enough to drop it.
      for (const engine::Node* node = text; node; node = node->parent()) {
        visible = visible && node->isVisible();
        inStrip = inStrip || dynamic_cast<const TimeProp*>(node);
      }
      if (inStrip && visible) shown.push_back(text);
    }
    return shown;
  }
  // False when no strip shows a label, so a wait on it also covers the time before the strips
  // appear.
  bool stripReads(std::string_view part) const {
    return std::ranges::any_of(stripLabels(),
                               [&](const engine::Label* text) { return text->text().find(part) != std::string::npos; });
  }

  support::EventLog events;
};

TEST_F(TimedProps, TheStripCountsDownAndGoesWhenUsedUp) {
  hold(5 * 3600, 200);
  sitDown(CLASSIC);
  // Both labels have to be up before the next wait. That one asks for a single label, which would
  // also hold at a moment when only the first strip had appeared.
  until([&] { return stripReads("小时") && stripLabels().size() == 2; }, "both strips");
  gallery("timeprop");
  until([&] { return stripLabels().size() == 1; }, "the amulet used up", 600);
  EXPECT_TRUE(stripReads("小时"));
  EXPECT_TRUE(shows("game/icon_game_amulet.png"));
  gallery("timeprop-used-up");
}

TEST_F(TimedProps, AMembersPauseHoldsAtTheTableUntilTheNextHand) {
  hold(3600, 0);
  gameServer.options.thinkingSeconds = 0.2f;
  launchLoggedIn();
  // The pause, as the bag asks for it.
  dispatchEvent(EVT_PAUSE_PROP_TIME, PropId::DoubleScore);
  // The request is counted only once the model reports the prop as frozen, and exactly one call
  // must have led there.
  until([] { return models().getPropsModel()->isPropForzen(PropId::DoubleScore); }, "the pause");
  EXPECT_EQ(webServer.calls("/timeprop/pause").size(), 1u);
  tapWhenThere(CLASSIC.entry);
  tapWhenThere(CLASSIC.level);
  until("准 备");
  player.emplace(*this);
  EXPECT_TRUE(shows("暂停中"));
  gallery("timeprop-paused");
  // The frozen count is the yardstick for both checks: three seconds later it must be the very
  // same number, and after the next hand begins it must fall below it.
  const int paused = models().getPropsModel()->getPropTimeLeft(PropId::DoubleScore);
  wait(3);
  EXPECT_EQ(models().getPropsModel()->getPropTimeLeft(PropId::DoubleScore), paused);
  tap("准 备");
  until([&] { return models().getPropsModel()->getPropTimeLeft(PropId::DoubleScore) < paused; }, "the count again");
  until([&] { return !shows("暂停中"); }, "the strip running");
  // The server lets it run too: the bag that it lists next has it running.
  dispatchEvent(EVT_GET_PROPS_INFO, true);
  // Gives the requested list time to arrive, so that the last check reads the state that the
  // server sent and not just the one the game had set for itself.
  wait(1);
  EXPECT_FALSE(models().getPropsModel()->isPropForzen(PropId::DoubleScore));
}

TEST_F(TimedProps, ATapOnAUsedUpStripOffersThePropAndOneWithTimeDoesNothing) {
  hold(5 * 3600, 0);
  sitDown(CLASSIC);
  until([&] { return stripLabels().size() == 1; }, "the double-score card's strip");
  events.watchData(NTF_SHOW_PROP_SHOW_DIALOG, [](const PropOffer& offer) { return offer.propId; });
  // The amulet has no seconds and thus no label, so the front label is the double-score card's,
  // with five hours to go. The log must stay empty here, or the second take would not prove which
  // tap made the offer.
  tap(stripLabels().front());
  step();
  EXPECT_TRUE(events.take().empty());
  tap("game/icon_game_amulet.png");
  step();
  // An entry is the event's name followed by the value that the function given to watchData
  // returned, here the propId of the offer.
  EXPECT_THAT(events.take(), ElementsAre("NTF_SHOW_PROP_SHOW_DIALOG 1013"));
}

TEST_F(TimedProps, LeavingTheTableTakesTheStripAway) {
  // Five hours each, so that neither prop can run out on the way and lose its label for that
  // reason.
  hold(5 * 3600, 5 * 3600);
  sitDown(CLASSIC);
  until([&] { return stripLabels().size() == 2; }, "the strips");
  tap("common/btn_cross.png");
  wait(1);
  tap("common/btn_common_back_new.png");
  until([] { return models().getSceneType() == SCENE_TYPE::Room; }, "the rooms");
  step();
  EXPECT_EQ(top<TimeProp>(), nullptr);
}

TEST_F(TimedProps, AHornFromTheTableBecomesBarrageAndOneFromElsewhereIsOnlyKept) {
  sitDown(CLASSIC);
  events.watch(NTF_SHOW_BARRAGE_HORN);
  const std::size_t before = models().getHornModel()->getCachedHorn().size();
  Person stranger = support::BOTS[0];
  // Only the id differs from the bot that was copied, so the id alone makes this sender a stranger
  // to the table.
  stranger.id = 9'000'001;
  gameServer.broadcastHorn(stranger, "路过");
  until([&] { return models().getHornModel()->getCachedHorn().size() == before + 1; }, "the stranger's horn");
  // Checked only after the horn has reached the cache. Before that, an empty log would merely mean
  // that nothing had arrived.
  EXPECT_TRUE(events.take().empty());
  gameServer.broadcastHorn(support::BOTS[1], "一起玩吧");
  until([&] { return models().getHornModel()->getCachedHorn().size() == before + 2; }, "the neighbour's horn");
  EXPECT_THAT(events.take(), ElementsAre("NTF_SHOW_BARRAGE_HORN"));
  EXPECT_FALSE(models().getHornModel()->getBarrageHornInfo().empty());
}

class TimedPropScreens : public TimedProps, public testing::WithParamInterface<engine::Size> {};

// Plays the same course at each size, with taps in place of sitDown because the launch has to be
// given the size.
TEST_P(TimedPropScreens, TheStripsStandInTheLeftMarginOfEachScreen) {
  hold(5 * 3600, 90);
  gameServer.options.thinkingSeconds = 0.2f;
  launchLoggedIn({.size = GetParam()});
  tapWhenThere(CLASSIC.entry);
  tapWhenThere(CLASSIC.level);
  until("准 备");
  until([&] { return stripLabels().size() == 2; }, "both strips");
  gallery("timeprop-screen");
  until([&] { return stripLabels().size() == 1; }, "the amulet used up", 600);
  gallery("timeprop-screen-used-up");
}

// The size makes the test's name, as 1280x720 for a width of 1280 and a height of 720. GoogleTest
// wants such names unique and made of letters, digits and underscores, so the sizes must be whole
// numbers and differ from each other.
INSTANTIATE_TEST_SUITE_P(Screens, TimedPropScreens, testing::ValuesIn(support::SCREEN_SIZES),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

}  // namespace
