// Sharing from the tables: a won online hand shown off, and the offline table's share that unlocks for the day.
#include <gmock/gmock.h>

#include "Core/CommonWindowMediator.h"
#include "Features/Social/Sharing/OfflineShareLayer.h"
#include "Features/Social/Sharing/ShareImageLayer.h"
#include "Game/Offline/Views/OfflinePropShowDialog.h"
#include "Journeys/OfflineJourney.h"
#include "Journeys/OnlineJourney.h"
#include "Models/LocalStorageModel.h"
#include "Models/OfflineModel.h"
#include "Models/RemoteModel.h"
#include "Platform/Engine/Base/Clock.h"
#include "Platform/Engine/Base/Files.h"
#include "Platform/Java/Desktop/DesktopSide.h"
#include "Platform/Settings/Settings.h"
#include "Records/Events/ResultEvents.h"
#include "Records/Events/SeatEvents.h"
#include "Records/Events/SocialEvents.h"
#include "Support/EventLog.h"

namespace {

using testing::ElementsAre;

/// A deal of the stand-in's shuffles that the player's side wins.
constexpr std::uint64_t WON_DEAL = 6;

// The parameter says whether the platform's share is to fail, so the same journey runs once to a
// shared picture and once to a failed one.
class ShowOff : public OnlineJourney, public testing::WithParamInterface<bool> {};

TEST_P(ShowOff, AWonHandIsShownOffFromItsResultAndTheShareRewardHearsTheOutcome) {
  const bool fails = GetParam();
  // The seed has to be set before the player sits down, since it decides the deal, and the
  // show-off button awaited below belongs to the result of a won hand.
  gameServer.options.seed = WON_DEAL;
  support::EventLog events;
  // Watching starts before the share, and the log keeps the event's name with its data, so a good
  // share reads "NTF_GET_SHAREREWARD_MONEY true".
  events.watchData(NTF_GET_SHAREREWARD_MONEY);
  settings().kitsAnswer = true;
  settings().kitsShareFails = fails;
  sitDown(CLASSIC);
  tap("准 备");
  player->playHand();
  until("game/btn_show_off.png");
  wait(2);
  tap("game/btn_show_off.png");
  wait(1.5);
  EXPECT_TRUE(ShareImageLayer::getInstance()->preview());
  if (!fails) gallery("share_show_off_won_hand");
  tap("微信朋友");
  // The lines below read through lastShared(), which is empty until a share has reached the Java
  // side.
  until([] { return java::lastShared().has_value(); }, "the share");
  wait(0.5);
  EXPECT_EQ(java::lastShared()->picture, (engine::files().dataFolder() / ShareImageLayer::FILE_NAME).string());
  EXPECT_THAT(events.take(), ElementsAre(fails ? "NTF_GET_SHAREREWARD_MONEY false" : "NTF_GET_SHAREREWARD_MONEY true"));
  EXPECT_TRUE(shows("继 续")) << "the result's buttons are back";
  settings().kitsShareFails = false;
}

INSTANTIATE_TEST_SUITE_P(Outcomes, ShowOff, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Failed" : "Shared"; });

class OfflineShare : public OfflineJourney {
 protected:
  // Returns only once the dialog's title is there and has had half a second to settle, so that
  // callers can tap at once.
  void open() {
    openWindow(OfflineShareMeiator::NAME);
    until("分 享");
    wait(0.5);
  }
  // The day of the year of the last share that went through, or -1 as long as there has been none.
  static int sharedDay() { return models().getLocalStorageModel()->getOfflineShareDay(); }
  static bool viewing() { return models().getRemoteModel()->getInViewCard(); }
};

// Opens the dialog three times in one hand: a failed share, a good one and a plain closing. The
// dialog goes away each time, but only the good share may change the stored day.
TEST_F(OfflineShare, ASharedPageUnlocksTheDayAndAFailedOneOnlyClosesTheDialog) {
  startHand(CLASSIC, {.prepare = [] { settings().kitsAnswer = true; }});
  settings().kitsShareFails = true;
  open();
  gallery("share_offline_dialog");
  tap("common/btn_share_wechatfirend.png");
  until([this] { return !shows("分 享"); }, "the dialog closed");
  // The friend button shares to platform 1 and the Qzone button below to platform 3, so the number
  // tells which button's share came last.
  EXPECT_EQ(java::lastShared()->platform, 1);
  EXPECT_EQ(java::lastShared()->text, "休闲娱乐朋友场，资深玩家聚集地，快来和我一起《升级》吧");
  EXPECT_EQ(sharedDay(), -1) << "a failed share unlocks nothing";

  settings().kitsShareFails = false;
  open();
  tap("common/btn_share_qzone.png");
  until([this] { return !shows("分 享"); }, "the dialog closed");
  EXPECT_EQ(java::lastShared()->platform, 3);
  // tm_yday counts from 0 on the first of January, so a share on the first of February stores 31.
  EXPECT_EQ(sharedDay(), engine::clock().localTime().tm_yday);

  // Closed by its button without a share.
  open();
  tap("common/btn_close.png");
  until([this] { return !shows("分 享"); }, "closed by its button");
  // Still the 3 of the Qzone share before it: the closing has sent nothing to another platform.
  EXPECT_EQ(java::lastShared()->platform, 3);
}

/// Without a view-cards prop the day's first view is had for a share; once the day's share is used, the shop sells
/// the prop instead.
TEST_F(OfflineShare, TheDaysFirstViewOfTheCardsIsUnlockedByAShare) {
  startHand(CLASSIC, {.prepare = [] { settings().kitsAnswer = true; }});
  until("bg/bg_view_card_guid.png");
  wait(0.5);
  tap(engine::Point(100, 400));  // the guide to the button
  wait(0.2);
  OfflineModel* offline = models().getOfflineModel();
  // Takes away as many as the player holds, so the count is 0 whatever he began with. The model is
  // changed directly here, and the event after it announces the new number.
  offline->delProp(ZZOFFLINEPROP::ViewCards, offline->getProp(ZZOFFLINEPROP::ViewCards).count);
  dispatchEvent(NTF_VIEW_CARDS_BUTTON_NUM);

  tap("game/btn_see_deck.png");
  until("分 享");
  EXPECT_FALSE(top<OfflinePropShowDialog>()) << "the share comes before the shop";
  wait(0.5);
  gallery("share_offline_unlock");
  tap("common/btn_share_wechatfirend.png");
  until([this] { return !shows("分 享"); }, "the dialog closed");
  EXPECT_EQ(sharedDay(), engine::clock().localTime().tm_yday);
  // Checked as soon as the dialog has gone; the view has to begin within the 0.6 seconds that
  // follow.
  EXPECT_FALSE(viewing()) << "the view comes a moment after the share";
  wait(0.6);
  EXPECT_TRUE(viewing()) << "the other hands are on view";
  EXPECT_EQ(offline->getProp(ZZOFFLINEPROP::ViewCards).count, 0) << "no prop is used for it";
  // Long enough for the view to run out by itself, with no tap to end it.
  wait(30);
  EXPECT_FALSE(viewing());

  tap("game/btn_see_deck.png");
  wait(0.5);
  EXPECT_TRUE(top<OfflinePropShowDialog>()) << "today's share is used: the shop sells the prop";
  EXPECT_FALSE(shows("分 享"));
}

}  // namespace
