/*
 * Checks the models behind tournaments, private rooms and replays without a server: the tests fill
 * the models through their setters and read back what they conclude. The tournament tests combine
 * the match model with the user, room, props and ticket models, which together decide whether a
 * fee can be paid. The private-room tests pass lists of finished hands to one static function. The
 * replay tests build a protobuf package frame by frame, parse it from its serialized bytes and
 * hand the result to the video model.
 */
#include "Models/Exchange/PropsModel.h"
#include "Models/Features/FeatureFixture.h"
#include "Models/Match/MatchModel.h"
#include "Models/Match/TicketModel.h"
#include "Models/Privy/PrivyModel.h"
#include "Models/Protocol/PlayBack.pb.h"
#include "Models/Replay/GameVideoModel.h"
#include "Models/Replay/ReplayPackage.h"
#include "Models/RoomModel.h"
#include "Net/Socket/Protocol/pelmarProtocol.pb.h"
#include "Records/Events/ReplayEvents.h"

using testing::ElementsAre;

namespace {

class Tournament : public FeatureModelTest {
 protected:
  // Can be bound here because the base class's constructor has already initialized the models.
  MatchModel& match = *models().getMatchModel();
};

TEST_F(Tournament, TakesTheOwnRankFromTheStandings) {
  match.setMatchGameInfo({.playInfos = {{1}, {ME}, {3}}});
  EXPECT_EQ(match.getCurrRank(), 2);
  match.setMatchGameInfo({.playInfos = {{1}, {2}, {3}}});
  // A player missing from the standings gets the last place, here 3 of 3, and does not keep the
  // earlier rank 2. With no standings at all the rank is 1, not 0.
  EXPECT_EQ(match.getCurrRank(), 3);
  match.setMatchGameInfo({});
  EXPECT_EQ(match.getCurrRank(), 1);
}

TEST_F(Tournament, SigningUpTakesEveryPartOfTheFee) {
  PKROOM room{
      .roomid = 9,
      .matchinfo = {.cost = {{{PropId::Beans, 500}, {PropId::ExchangeCoupon, 2}}, {{7, 1}}, {{"", 1, "手机"}}}}};
  room.matchinfo.matchid = 9;
  models().getRoomModel()->setCurrentMatchRoom(room);
  // The first row has exactly the fee: 500 beans, 2 coupons and one ticket of id 7. Each other row
  // is one short in a single part. The third kind of cost, the one given by name, does not stop
  // the sign-up.
  for (auto [beans, coupons, tickets, enough] :
       {std::tuple{500, 2, 1, true}, {499, 2, 1, false}, {500, 1, 1, false}, {500, 2, 0, false}}) {
    models().getUserModel()->updateMyMoney(beans);
    models().getPropsModel()->setPropInfos({{PropId::ExchangeCoupon, coupons}});
    models().getTicketModel()->setTicketInfos({{7, tickets}});
    EXPECT_EQ(match.judgeSignSatisfy(), enough) << beans << " " << coupons << " " << tickets;
  }
}

TEST_F(Tournament, WordsAPrize) {
  // The parts are joined without a separator, and the ticket appears by its name without a count.
  EXPECT_EQ(MatchModel::getMatchReward({{{PropId::Horn, 1}}, {{.num = 1, .name = "门票"}}, {{"", 2, "手机"}}}),
            "喇叭 x1门票手机 x2");
}

TEST_F(Tournament, KeepsOneRankingForEachKindAndDay) {
  match.refreshMatchRankInfo({1, {.dayid = 20, .rank = 5}});
  match.refreshMatchRankInfo({2, {.dayid = 20, .rank = 6}});
  match.refreshMatchRankInfo({1, {.dayid = 20, .rank = 7}});
  match.setCurrSelectMatchType(1);
  // One entry for each pair of kind and day: the third call replaced rank 5 by 7, and kind 2 kept
  // its own entry. The lookup by day then answers for the selected kind, so 7 and not 6.
  EXPECT_EQ(match.getRankDaysInfo().size(), 2u);
  EXPECT_EQ(match.getRankInfoByDayId(20).rank, 7);
  EXPECT_FALSE(match.judgeMatchDayInfoExist(21));
}

/// Seat 0 is the banker; each player wins as many beans as the user id.
ZZPRIVYHISTORY hand(int bankerFace, int freeFace, int grade, std::array<std::uint64_t, 4> seated) {
  ZZPRIVYHISTORY hand{.bankerGrade = grade, .bankerface = bankerFace, .freeface = freeFace};
  for (int seat = 0; seat < 4; ++seat)
    hand.users[seated[seat]] = {.seatid = seat, .userid = seated[seat], .money_chg = static_cast<int>(seated[seat])};
  return hand;
}

TEST(PrivySummary, LevelsStopAtTheAceAndDefendersClimbNoneFromTheTwo) {
  // Hands come newest first: the begin faces are those of the last in the list. Player 3 sits
  // opposite the banker and shares his side. Grade 3 would lift face 11 to 14, but the ace, 12,
  // ends the climb after one level. The negative grade is a win for the defenders, whose climb
  // from face 0 counts no levels.
  auto room = PrivyModel::getPrivyRoomInfo({hand(11, 2, 3, {1, 2, 3, 4}), hand(11, 0, -2, {1, 2, 3, 4})}, 3);
  EXPECT_EQ(std::tuple(room.ownWins, room.ownBeginFace, room.ownEndFace, room.ownLevels), std::tuple(1, 11, 12, 1));
  EXPECT_EQ(std::tuple(room.oppWins, room.oppBeginFace, room.oppEndFace, room.oppLevels), std::tuple(1, 0, 2, 0));
}

TEST(PrivySummary, SkipsTheHandsThatAPlayerMissed) {
  // Player 2 sat in the middle hand alone, as a defender: grade -2 lifts his side from 4 to 6.
  // Wins and faces come from that hand, but the beans are summed over all three, so player 3 has 3
  // + 3 + 3 = 9.
  auto room = PrivyModel::getPrivyRoomInfo(
      {hand(3, 6, 1, {1, 9, 3, 5}), hand(3, 4, -2, {1, 2, 3, 4}), hand(1, 4, 2, {1, 8, 3, 4})}, 2);
  EXPECT_EQ(std::tuple(room.ownWins, room.ownBeginFace, room.ownEndFace, room.ownLevels), std::tuple(1, 4, 6, 2));
  EXPECT_EQ(std::tuple(room.oppWins, room.oppBeginFace, room.oppEndFace, room.oppLevels), std::tuple(0, 3, 3, 0));
  EXPECT_EQ(room.userinfo.at(3).money_chg, 9);
  EXPECT_EQ(room.userinfo.at(5).money_chg, 5);
}

TEST(PrivySummary, FacesGradesAndBeansAtTheEndsOfAnIntMakeNoClimbBeyondTheAceAndSumsOfAnAmount) {
  constexpr int MOST = std::numeric_limits<int>::max(), LEAST = std::numeric_limits<int>::min();
  // Adding a grade to MOST, or negating LEAST, would overflow an int, so faces and grades have to
  // be limited before the sums. The oldest hand accounts for all 12 levels, from the two to the
  // ace. Three times MOST_AMOUNT stays at MOST_AMOUNT.
  std::vector<ZZPRIVYHISTORY> hands{hand(MOST, LEAST, 3, {1, 2, 3, 4}), hand(0, MOST, LEAST, {1, 2, 3, 4}),
                                    hand(LEAST, 0, MOST, {1, 2, 3, 4})};
  for (ZZPRIVYHISTORY& each : hands) each.users[3].money_chg = wire::MOST_AMOUNT;
  auto room = PrivyModel::getPrivyRoomInfo(hands, 3);
  EXPECT_EQ(std::tuple(room.ownWins, room.ownEndFace, room.ownLevels), std::tuple(2, 12, 12));
  EXPECT_EQ(std::tuple(room.oppWins, room.oppEndFace, room.oppLevels), std::tuple(1, LEAST, 0));
  EXPECT_EQ(room.userinfo.at(3).money_chg, wire::MOST_AMOUNT);
}

class Replay : public FeatureModelTest {
 protected:
  Replay() {
    // Users 10 to 13 sit in seats 0 to 3. There are no frames yet, so a test has to record one
    // before parse() gives a package.
    for (int seat = 0; seat < 4; ++seat) {
      PlayBackAbstractItem* player = package.mutable_abs()->add_item_list();
      player->set_userid(10 + seat);
      player->set_seatid(seat);
    }
  }

  void record(MsgId type, const std::string& content = "") {
    PlayFrame* frame = package.mutable_dat()->add_frame_list();
    frame->set_msgtype(static_cast<int>(type));
    frame->set_msgcontent(content);
  }
  void recordRiver(int step, bool withCards = true) {
    NTFMain5River river;
    river.set_type(step);
    if (withCards) river.add_rivercards(3);
    record(MsgId::NTFMain5River, river.SerializeAsString());
  }
  std::optional<ZZPLAYBACKPACKAGE> parse() const { return parsePlayBackPackage(package.SerializeAsString()); }

  PlayBackPackage package;
  GameVideoModel& video = *models().getGameVideoModel();
};

TEST_F(Replay, APackageNeedsPlayersAndFrames) {
  EXPECT_FALSE(parsePlayBackPackage(""));
  EXPECT_FALSE(parse());
  record(MsgId::NTFResult, "result");
  EXPECT_TRUE(parse());
  std::string bytes = package.SerializeAsString();
  // Bytes cut short are refused as a whole; the frames before the cut are not kept.
  EXPECT_FALSE(parsePlayBackPackage(bytes.substr(0, bytes.size() - 1)));
  package.clear_abs();
  EXPECT_FALSE(parse());
}

TEST_F(Replay, PlaysEachRiverStepOnce) {
  recordRiver(1, false);
  recordRiver(1);
  recordRiver(2);
  recordRiver(1);
  record(MsgId::NTFDealCards);
  record(MsgId::NTFDealCards);
  recordRiver(2);
  // A step without cards is not played and does not use the step up, so the first step 1 with
  // cards still plays. The repeated step 1 is skipped, while step 2 plays again once cards have
  // been dealt.
  EXPECT_THAT(column(parse()->frames, &ZZPLAYFRAME::play), ElementsAre(false, true, true, false, true, true, true));
}

TEST_F(Replay, SeatsTurnRoundThePointOfView) {
  record(MsgId::NTFResult);
  video.setPlayBackPgeInfo(*parse(), "a");
  video.updateLocalUserId();
  // The logged-in player is not in this package, and the view is that of user 10 in seat 0.
  EXPECT_EQ(video.getMyUserId(), 10u);
  video.setLocalUserId(12);
  video.updateLocalUserId();
  // Seats are counted from the viewer's: with user 12 in seat 2, user 11 moves from seat 1 to (1 -
  // 2 + 4) % 4 = 3.
  EXPECT_EQ(video.getSeatIdByUserId(11), 3);
  EXPECT_EQ(video.getSeatIdByUserId(10), 2);
  EXPECT_EQ(video.getSeatIdByUserId(99), NO_SEAT);
  EXPECT_EQ(video.getDisplayedInfo(99).userid, 99u);
}

TEST_F(Replay, ASecondPackageReplacesTheFirst) {
  EventCounter stored(EVT_PROCESS_SAVERESULT);
  record(MsgId::NTFResult);
  video.setPlayBackPgeInfo(*parse(), "a");
  video.setResultVo(MsgId::NTFResult, std::make_shared<NTFResult>());
  video.setPlayBackPgeInfo(*parse(), "a");
  EXPECT_EQ(stored.count, 1);

  package.mutable_abs()->mutable_item_list(1)->set_userid(77);
  video.setPlayBackPgeInfo(*parse(), "b");
  // The "real" lookups use the seats as the package has them, not turned. Nothing of the first
  // package is left: user 11 has no seat, and the stored result is gone.
  EXPECT_EQ(video.getRealUserId(1), 77u);
  EXPECT_EQ(video.getRealSeatId(11), NO_SEAT);
  EXPECT_FALSE(video.getResultVo());
}

}  // namespace
