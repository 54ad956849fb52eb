/*
 * Checks one player's place at the table: name, money, head, played cards, stamps and multiples.
 * The fixture sets an online room and registers one guest in the user model; tests bind a Role to
 * him with setUserId and then change the models or send events to see what the seat shows. A Role
 * takes its mode when it is built, so the room type has to be set before show, and a seat is
 * removed and built again when a test changes the room.
 */
#include "Models/Config/Faces.h"
#include "Models/RemoteModel.h"
#include "Models/Replay/GameVideoModel.h"
#include "Models/RoomModel.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Http/HttpClient.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/SeatEvents.h"
#include "Table/Widgets/Cards/CardSet.h"
#include "Table/Widgets/ClothTest.h"
#include "Table/Widgets/Seat/CardSetThrowIcon.h"
#include "Table/Widgets/Seat/GameMultiplePanel.h"
#include "Table/Widgets/Seat/MoneyBar.h"
#include "Table/Widgets/Seat/Role.h"
#include "UI/Players/Head.h"
#include "UI/Players/HeadFrame.h"

namespace {

using support::cardSeqs;
using testing::ElementsAre;
using testing::IsEmpty;

class SeatTest : public ClothTest {
 protected:
  // FourSeatsKeepTheirPlaysApart counts its own user ids upward from this one, starting with the
  // guest himself.
  static constexpr std::uint64_t GUEST = 42;

  SeatTest() {
    models().setRoomType(ROOMTYPE::Online);
    users().addUser(GUEST);
    users().updateUserInfo({.id = GUEST, .nick = "老王"});
    users().updateGameInfo({.userid = GUEST, .score = 600, .money = 8800});
  }

  static UserModel& users() { return *models().getUserModel(); }
};

TEST_F(SeatTest, ItFollowsItsOwnPlayerAndATapAsksAboutHim) {
  // Writes name, seat and waiting flag as one string, such as "小王 3 true", so a single comparison
  // covers all three.
  events.watchData(VIEW_USERINFO, [](const ZZDETAILINFO& request) {
    return fmt::format("{} {} {}", request.info.name, request.seatId, request.waiting);
  });
  Role* seat = show<Role>(ViewSeat::Left);
  // No user is bound yet, so this tap must ask for nothing; the record taken further down holds
  // just the two later taps.
  tap(seat->getHead());
  EXPECT_TRUE(shows("上家"));

  seat->setUserId(GUEST);
  users().updateNickName(GUEST, "小王");
  // A second user changes his name after the guest did. The seat must still show the guest's.
  users().addUser(43);
  users().updateNickName(43, "别人");
  EXPECT_TRUE(shows("小王") && shows("8800"));
  tap(seat->getHead());
  // start() ends the waiting, which turns the flag in the next request from true to false.
  seat->start();
  tap(seat->getHead());
  EXPECT_THAT(events.take(), ElementsAre("VIEW_USERINFO 小王 3 true", "VIEW_USERINFO 小王 3 false"));

  // A seat keeps the mode of the table it was built for; the guide's table has seats of its own.
  models().setRoomType(ROOMTYPE::NewUserGuide);
  models().getRemoteModel()->setNewUserClick(true);
  seat->remove();
  seat = show<Role>(ViewSeat::Left);
  seat->setUserId(GUEST);
  tap(seat->getHead());
  // The guide's seat asks under a name of its own, although it is bound to the same guest as
  // before.
  EXPECT_THAT(events.take(), ElementsAre("VIEW_USERINFO 韩明策 3 true"));

  seat->reset();
  EXPECT_TRUE(shows("上家"));
  EXPECT_FALSE(seat->getMoney()->isVisible());
}

TEST_F(SeatTest, InAnotherUsersReplayAProfileUpdateGivesNobodyAway) {
  GameVideoModel* video = models().getGameVideoModel();
  video->setVideoGame(true);
  video->setOtherVideo(true);
  // The number given here is what the seat shows in place of the nick: user 1 reads "1号".
  video->addUser(GUEST, 1);
  // The replay's table leaves the players of another user's record unnamed.
  TableMode replay = support::tableModeOf(models().getRoomType());
  replay.replay = replay.namesHidden = true;
  Role* seat = place(create<Role>(replay, ViewSeat::Right)).in(scene);
  seat->setUserId(GUEST);
  video->updateUserInfo({.id = GUEST, .nick = "老王", .avatarurl = "http://127.0.0.1:1/wang.png"});
  // This has to come straight after the update, with no wait between, to catch a request that has
  // just been started.
  EXPECT_FALSE(engine::http().busy()) << "the real picture is being fetched";
  EXPECT_TRUE(shows("1号"));
  EXPECT_FALSE(shows("老王") || seat->getMoney()->isVisible());
}

TEST_F(SeatTest, AnEmptySeatOfAPrivateRoomIsOfferedUntilThePlayerIsReady) {
  constexpr char SIT_DOWN[] = "game/btn_head_sitdown.png";
  events.watchData(VIEW_SIT_DOWN);
  Role* seat = show<Role>(ViewSeat::Partner);
  // Outside a private room an empty seat makes no offer to sit down.
  seat->setUserId(0);
  EXPECT_FALSE(shows(SIT_DOWN));

  models().setRoomType(ROOMTYPE::Privy);
  seat->remove();
  seat = show<Role>(ViewSeat::Partner);
  seat->setUserId(0);
  seat->reset();
  dispatchEvent(NTF_ENABLE_SITDOWN, true);
  EXPECT_FALSE(shows("对家"));
  tap(SIT_DOWN);
  EXPECT_THAT(events.take(), ElementsAre("VIEW_SIT_DOWN 2"));

  // The Ready state in the table model alone withdraws the offer. The ready picture is checked
  // after the seat is bound to user 7 and its status is updated again.
  models().getTableModel()->updateUser(7, USER_STATE::Ready);
  seat->updateSeatStatus();
  EXPECT_FALSE(shows(SIT_DOWN));
  seat->setUserId(7);
  seat->updateSeatStatus();
  EXPECT_TRUE(shows("txt/txt_ready.png"));
}

TEST_F(SeatTest, ThePreviousTrickTakesThePlaceOfTheCurrentPlayAndGivesItBack) {
  events.watchData(NTF_OPTION_BUTTON_VISBLE);
  Role* seat = show<Role>(ViewSeat::Right);
  // The same call is made twice with the same arguments: the first puts the previous trick in
  // view, the second brings the current play back.
  for (bool viewing : {true, false}) {
    seat->toggleLastPlayed(cardSeqs("SAA"), true, true);
    EXPECT_EQ(seat->getLastPlayed()->isVisible(), viewing);
    EXPECT_NE(seat->getCurrPlayed()->isVisible(), viewing);
    EXPECT_EQ(shows("txt/txt_first_play.png"), viewing);
    EXPECT_EQ(hand().getViewLastRound(), viewing);
  }
  EXPECT_THAT(events.take(), ElementsAre("NTF_OPTION_BUTTON_VISBLE true", "NTF_OPTION_BUTTON_VISBLE false"));
}

TEST_F(SeatTest, AnnouncementsPlayOnceAndGo) {
  Role* seat = show<Role>(ViewSeat::Left);
  // The statuses follow each other without a wait, so whatever does not replace its predecessor
  // would pile up. Together with the two calls below that makes eight calls, after which two such
  // animations may remain.
  for (int status = 0; status <= 5; ++status) seat->setMainStatus(static_cast<MAIN_STATUS>(status));
  seat->updatePlayStatus(PLAY_COVER_SHOOT, false);
  seat->updateThrowPlayType();
  wait(0.3);
  EXPECT_EQ(countShown("Ani_pm_bile"), 2);
  seat->updatePlayStatus(PLAY_BIGGER, false);
  EXPECT_EQ(countShown("Ani_pm_bile"), 1);
  wait(3);
  EXPECT_FALSE(shows("Ani_pm_bile") || shows("Ani_pm_shuipai"));
  // A refused fry fades and goes too: no ghost of it stays over the table.
  for (const auto decision : {BOTTOMUP_STATUS::Decision::Fried, BOTTOMUP_STATUS::Decision::Passed}) {
    // Each decision is in view at 0.5 s and has to be gone at 1.5 s.
    seat->setBottomUpStatus({.status = decision});
    wait(0.5);
    EXPECT_TRUE(shows("Ani_pm_bile"));
    wait(1);
    EXPECT_FALSE(shows("Ani_pm_bile"));
  }
}

// A ruff's or a throw's stamp and the dart on the beaten cards leave the corner of each card, its face and suit, in
// sight.
TEST_F(SeatTest, AStampOverPlayedCardsLeavesTheirCornersInSight) {
  const auto isCorner = [](const support::Sight& sight) {
    return sight.name.starts_with("card_face_") || sight.name.ends_with("_tiny.png");
  };
  for (const char* cards : {"SA", "SAAKK99", "HAAKKQQJJ"}) {
    for (ViewSeat viewSeat : VIEW_SEATS) {
      // A ruff; or a throw that is then beaten.
      for (const bool thrown : {false, true}) {
        Role* seat = show<Role>(viewSeat);
        seat->start();
        seat->updateMainStatusEnd();
        seat->getCurrPlayed()->updateSeqs(cardSeqs(cards));
        // The throw is marked before the play status, in the order of a throw that is beaten
        // afterwards.
        if (thrown) seat->updateThrowPlayType();
        seat->updatePlayStatus(PLAY_SHOOT, thrown);
        wait(0.4);
        // Stamps and corners are read from one list, so both boxes belong to the same moment.
        const std::vector<support::Sight> sights = list();
        int corners = 0, stamps = 0;
        for (const support::Sight& stamp : sights) {
          if (!stamp.name.starts_with("action/Ani_pm_bile/") && !stamp.name.starts_with("action/Ani_pm_shuipai/"))
            continue;
          ++stamps;
          for (const support::Sight& corner : sights) {
            if (!isCorner(corner)) continue;
            ++corners;
            EXPECT_FALSE(stamp.box.intersects(corner.box))
                << stamp.name << " over " << corner.name << " of " << cards << " at seat " << slotOf(viewSeat);
          }
        }
        // If the pictures were renamed, the loops above would find nothing to compare and the test
        // would pass without checking anything. These two counts prevent that.
        EXPECT_GT(stamps, 0);
        EXPECT_GT(corners, 0);
        // Without this the cards and stamps of one combination would still be listed during the
        // next and be compared with it.
        scene->removeChildren();
      }
    }
  }
}

TEST_F(SeatTest, OnlyTheLastFourNotedSuitsAreShown) {
  show<Role>(ViewSeat::Right);
  // Of the suits 0, 0, 1, 2, 3, 3 the last four are 1, 2, 3, 3. The picture number is the suit
  // plus one, so picture 1 is absent and picture 4 appears twice.
  models().getRemoteModel()->setClickedSuitInfos({{0, 0, 1, 2, 3, 3}});
  // A refresh meant for another seat must leave this one without any suits.
  dispatchEvent(NTF_REFRESH_ROLE_SUITINFO, ViewSeat::Partner);
  EXPECT_FALSE(shows("game/bg_rolesuit.png"));
  dispatchEvent(NTF_REFRESH_ROLE_SUITINFO, ViewSeat::Right);
  EXPECT_EQ(countShown("game/bg_small_suit_1.png"), 0);
  EXPECT_EQ(countShown("game/bg_small_suit_4.png"), 2);
}

TEST_F(SeatTest, AThrowIsLabelledWithItsTractorsOrElseItsPairs) {
  // In the first play AAKK and 6655 are two tractors, and the pair of nines goes unmentioned. AA,
  // QQ and 99 do not join up, so they count as three pairs. A single pair gets no label.
  const std::pair<const char*, const char*> plays[] = {
      {"SAAKK 99 6655", "拖拉机x2"}, {"SAAQQ99", "对子x3"}, {"SAA", ""}, {"SAK", ""}};
  for (const auto& [cards, badge] : plays) {
    const auto icon = create<CardSetThrowIcon>(RuleCardSet::getCardSet(cardSeqs(cards), SUIT_HEART));
    // A play without a label gives an icon with no children; otherwise the text is the last child.
    EXPECT_EQ(icon->children().empty() ? "" : icon->children().back()->shownText(), badge) << cards;
  }
}

TEST_F(SeatTest, AHigherMultipleWaitsForTheNumberThatFliesIn) {
  events.watch(NTF_MUlTIPLE_SHOW);
  GameMultiplePanel* panel = show<GameMultiplePanel>();
  dispatchEvent(NTF_MULTIPLE_VISIBLE, true);
  panel->updateCount(1);
  panel->updateCount(4);
  // The old number has to stand for 1.7 s, and the new one must replace it within the next 0.2 s.
  wait(1.7);
  EXPECT_TRUE(shows("1"));
  until("4", 0.2);

  tap(panel);
  EXPECT_THAT(events.take(), IsEmpty());
  // The first tap found no multiples to list and sent nothing; one entry is enough to make the
  // panel answer.
  hand().setMultipleInfo({{.multiple = 4}});
  tap(panel);
  EXPECT_THAT(events.take(), ElementsAre("NTF_MUlTIPLE_SHOW"));
}

TEST_F(SeatTest, AHeadHasAtMostOneFrameWhichCoversIt) {
  const auto frame = create<HeadFrame>(1, engine::Size(93, 93));
  EXPECT_FLOAT_EQ(frame->getFitScale({242, 200}), 0.605f);
  // A frame made for an empty size falls back to a scale of 1.
  EXPECT_EQ(create<HeadFrame>(1, engine::Size())->getFitScale({242, 200}), 1);
  // One frame object goes through all the kinds. Going from 2 to 3 must replace the child rather
  // than add a second, and 4, 0 and -1 must take it away.
  for (int kind : {2, 3, 4, 0, -1}) {
    frame->updateHeadFrame(kind);
    EXPECT_EQ(frame->children().size(), kind == 2 || kind == 3 ? 1u : 0u) << kind;
  }
}

TEST_F(SeatTest, FourSeatsKeepTheirPlaysApart) {
  std::vector<engine::Rect> plays;
  for (int index = 0; index < SEAT_COUNT; ++index) {
    ZZGAMEINFO game{.userid = GUEST + index, .score = 600, .money = 128'000};
    game.frame = index;
    users().addUser(game.userid);
    users().updateUserInfo({.id = game.userid, .nick = "隔壁的老王头", .avatar = config::getFaceAvatarName(index)});
    users().updateGameInfo(game);
    Role* seat = show<Role>(VIEW_SEATS[index]);
    seat->setUserId(game.userid);
    seat->start();
    seat->updateMainStatusEnd();
    seat->getMoney()->setVisible(index != 0);
    seat->getBanker()->setVisible(index == 1);
    seat->getCurrPlayed()->updateSeqs(cardSeqs("SAAKK99"));
    seat->updateCardSetDesIcon(RuleCardSet::getCardSet(cardSeqs("SAAKK99"), SUIT_HEART));
    // The new play is compared with those placed before it and is added to them afterwards, so
    // each pair of seats is checked once and none against itself.
    for (const engine::Rect& other : plays) EXPECT_FALSE(other.intersects(seat->getCurrPlayed()->worldBox())) << index;
    plays.push_back(seat->getCurrPlayed()->worldBox());
  }
  gallery("seats");
}

}  // namespace
