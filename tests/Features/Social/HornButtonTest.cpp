// The horn button of the tables that share their room: its count badge, its wiggle and where a tap leads.
#include <gmock/gmock.h>

#include "Features/Social/Horns/HornButton.h"
#include "Models/AppModel.h"
#include "Models/Exchange/PropsModel.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/HornEvents.h"
#include "Records/Events/StoreEvents.h"
#include "Records/Events/TablePopUpEvents.h"
#include "Records/PropIds.h"
#include "Support/EventLog.h"
#include "Support/Harness/ScreenTest.h"

using namespace engine;

namespace {

using testing::ElementsAre;

// Three horns are held before any button exists, so a new button has to read its first count from
// the model, not wait for the event.
struct HornButton : support::ScreenTest {
  HornButton() {
    models().initialize();
    hold(3);
  }
  // The model is changed before the event goes out, because a button that hears the event reads
  // the count from there.
  static void hold(int horns) {
    models().getPropsModel()->setPropInfos({{.id = PropId::Horn, .num = horns}});
    dispatchEvent(NTF_UPDATE_HORN_COUNT);
  }
  Horn* add(bool shakes) { return place(create<Horn>(shakes)).at(200, 200).in(scene); }
};

TEST_F(HornButton, ALongCountWidensTheBadgeAndAShortOneBringsItBack) {
  Horn* horn = add(true);
  EXPECT_TRUE(findWhole("3"));
  // The natural size is the yardstick: one digit leaves the badge at it, six digits stretch it,
  // and going back to one digit must restore it exactly.
  EXPECT_EQ(horn->badge()->size(), horn->naturalBadgeSize());
  hold(123456);
  EXPECT_TRUE(findWhole("123456"));
  EXPECT_GT(horn->badge()->width(), horn->naturalBadgeSize().width);
  gallery("social/horn_button_long_count");
  hold(5);
  EXPECT_EQ(horn->badge()->size(), horn->naturalBadgeSize());
}

TEST_F(HornButton, OnlyAShakingButtonMovesAndLeavingPutsItBack) {
  Horn* still = add(false);
  Horn* shaking = add(true);
  bool moved = false;
  // Watches for 0.4 seconds in small steps, since a single look could catch the wiggle just as it
  // passes its resting point.
  for (int frame = 0; frame < 20; ++frame) {
    wait(0.02f);
    EXPECT_EQ(still->position(), Point(200, 200));
    moved = moved || shaking->position() != Point(200, 200);
  }
  EXPECT_TRUE(moved);
  // Keeps the button alive after its removal, so that its position can still be read.
  RefPtr<Horn> kept(shaking);
  shaking->remove();
  EXPECT_EQ(shaking->position(), Point(200, 200));
}

TEST_F(HornButton, InAHiddenStripItStaysStillSoThatTheTableCanRest) {
  // The button itself is visible and told to shake; only its parent is hidden, and that alone must
  // keep it still.
  Node* strip = place(group()).hidden().in(scene);
  Horn* horn = place(create<Horn>(true)).at(50, 50).in(strip);
  wait(0.3f);
  EXPECT_EQ(horn->position(), Point(50, 50));
}

TEST_F(HornButton, ATapOpensTheRoomsHornDialogOrOffersHorns) {
  support::EventLog events;
  events.watch(NTF_SHOW_PRIVY_NOTICE_DIALOG, NTF_SHOW_PROP_SHOW_DIALOG);
  add(false);
  tap("game/icon_privy_prop_horn.png");
  // With horns in hand the tap opened the dialog; with none the same tap must offer them.
  hold(0);
  tap("game/icon_privy_prop_horn.png");
  EXPECT_THAT(events.take(), ElementsAre("NTF_SHOW_PRIVY_NOTICE_DIALOG", "NTF_SHOW_PROP_SHOW_DIALOG"));
}

}  // namespace
