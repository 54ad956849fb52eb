// The bar across the top of the hall's pages: where its back button leads, and its charge buttons.
#include <gmock/gmock.h>

#include "Models/RemoteModel.h"
#include "Models/RoomModel.h"
#include "Records/Events/AccountEvents.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/HallEvents.h"
#include "Support/EventLog.h"
#include "UI/Bars/RoomTopMenu.h"
#include "UI/ToolkitTest.h"

using namespace engine;

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Logs what the bar sends as text. Each take() empties the log, so an expectation covers only what
// came since the one before.
class TopBar : public ToolkitTest {
 protected:
  TopBar() {
    // Writes the scene and the room as numbers, so a change to scene 2 with room 1 reads
    // "NTF_CHANGE_SCENE 2 1".
    events.watchData(NTF_CHANGE_SCENE, [](const SceneChange& change) {
      return fmt::format("{} {}", static_cast<int>(change.scene), static_cast<int>(change.room));
    });
    events.watchData(EVT_REPORT_ACTION);
    events.watchData(NTF_SHOW_FEEDBACK_DIALOG);
  }

  // Removes the former bar first, so that only one is there to take taps and the Back key.
  RoomTopMenu* open(TOPMENUTYPE type) {
    if (bar_) bar_->remove();
    bar_ = place(create<RoomTopMenu>(type)).anchor(Anchor::Left).at(0, 674).in(scene);
    return bar_;
  }

  support::EventLog events;

 private:
  RoomTopMenu* bar_ = nullptr;
};

TEST_F(TopBar, BackLeadsWhereThePageSaysAndOnlyOnceInHalfASecond) {
  open(TOPMENUTYPE::Offline);
  tap("common/btn_back_room.png");
  wait(0.3);
  // Ignored, as only 0.3 seconds have passed since the first tap.
  tap("common/btn_back_room.png");
  EXPECT_THAT(events.take(), ElementsAre("NTF_CHANGE_SCENE 2 1"));
  EXPECT_EQ(models().getRoomModel()->getCurSelectType(), ROME_SELECT_TYPE::More);
  wait(0.3);
  // Now 0.6 seconds after the tap that counted but 0.3 after the ignored one: an ignored tap does
  // not start the half second again.
  back();
  EXPECT_THAT(events.take(), ElementsAre("NTF_CHANGE_SCENE 2 1"));
  EXPECT_EQ(reachedBelow, 0);

  open(TOPMENUTYPE::Online);
  // Accepted without a wait, so the half second belongs to each bar and not to all of them.
  back();
  EXPECT_THAT(events.take(), ElementsAre("EVT_REPORT_ACTION 2213", "NTF_CHANGE_SCENE 1 1"));
}

TEST_F(TopBar, ChargingNeedsALoginAndTheShopOpenedFromTheUserCentreLeadsBackToIt) {
  open(TOPMENUTYPE::Online);
  tap("common/btn_charge_new_room.png");
  EXPECT_THAT(events.take(), ElementsAre("NTF_SHOW_FEEDBACK_DIALOG 0"));

  models().getRemoteModel()->setOnline(true);
  // Watched from here on only; the offline part above does not log these two.
  events.watch(NTF_SHOW_USERCENTER, NTF_OPEN_SHOP_WINDOW);
  open(TOPMENUTYPE::UserCenter);
  tap("common/btn_charge_new_room.png");
  EXPECT_THAT(events.take(), ElementsAre("NTF_OPEN_SHOP_WINDOW"));
  // A new bar object, so the way back to the user centre is remembered outside the bar.
  open(TOPMENUTYPE::Shop);
  back();
  EXPECT_THAT(events.take(), ElementsAre("EVT_REPORT_ACTION 2213", "NTF_SHOW_USERCENTER"));
}

}  // namespace
