// Replays by taps: a hand played against the stand-ins heads the list, and watched again it shows, trick by trick,
// the hands that the server dealt and saw played, whether it plays on, is stepped or is swept through.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <map>

#include "Features/Replay/List/VideoLayer.h"
#include "Features/Replay/Table/VideoControls.h"
#include "Features/Replay/Table/VideoGameLayer.h"
#include "Journeys/OnlineJourney.h"
#include "Models/Replay/GameVideoModel.h"
#include "Platform/Engine/Views.h"
#include "Rules/Cards/CardUtil.h"
#include "Table/Widgets/Cards/Card.h"
#include "Table/Widgets/Cards/CardSet.h"
#include "Table/Widgets/Seat/Role.h"
#include "UI/Messages/WaitingLayer.h"

namespace {

constexpr char MORE[] = "button/btn_more_function.png", REPLAYS[] = "button/btn_video.png";

GameVideoModel& video() { return *models().getGameVideoModel(); }

/// Each seat's cards, sorted, by real seat.
using Hands = support::CardsBySeat;

class ReplayJourney : public OnlineJourney, public testing::WithParamInterface<Room> {
 protected:
  /// Plays a hand by taps and notes the four hands before each lead, as the server holds them.
  void playAHand() {
    // This deal of the river room leaves a partner short of trumps, who hands over five cards.
    if (GetParam().id == RIVER.id) gameServer.options.seed = 3;
    sitDown(GetParam());
    everyFrame([this](float) {
      if (!live_) return;
      const support::HandState& server = gameServer.hand();
      if (server.turn != TOKEN_TYPE::Lead || serverHands_.contains(server.tricksPlayed)) return;
      Hands hands = server.cards;
      for (CardIds& cards : hands) std::ranges::sort(cards);
      serverHands_[server.tricksPlayed] = hands;
    });
    tap("准 备");
    player->playHand();
    until([&] { return gameServer.handsFinished() == 1; }, "the server's result");
    live_ = false;
    finalPoints_ = gameServer.hand().totalPoints();
    until("继 续");
  }

  void openTheList() {
    tapWhenThere(MORE);
    tapWhenThere(REPLAYS);
    until([this] { return top<VideoLayer>() != nullptr; }, "the list of replays");
    until([] { return !WaitingLayer::sharedInstance()->isShowing(); }, "no overlay");
    wait(0.5);
  }

  /// The four hands of the replay as its table holds them.
  static Hands replayHands() {
    Hands hands;
    for (int seat = 0; seat < card::kSeats; ++seat) {
      hands[seat] = game::CardUtil::getCardIdsFromSeqs(hand().getHandSeqs(seat).seqs);
      std::ranges::sort(hands[seat]);
    }
    return hands;
  }

  /// The leads that the frames before the cursor hold.
  static int leadsBefore(int cursor) {
    const std::vector<ZZPLAYFRAME> frames = video().getPlayFrame();
    return static_cast<int>(
        std::count_if(frames.begin(), frames.begin() + std::min<int>(cursor, frames.size()),
                      [](const ZZPLAYFRAME& frame) { return frame.msgtype == MsgId::NTFPlayCards; }));
  }

  /// Whether the next frame that moves cards is a lead: then every trick before it is complete. Scores and
  /// chats before it come with it in one tick.
  static bool beforeALead() {
    const std::vector<ZZPLAYFRAME> frames = video().getPlayFrame();
    int at = video().getCurNum();
    if (at < 0) return false;
    while (at < static_cast<int>(frames.size()) &&
           (frames[at].msgtype == MsgId::NTFScoreChange || frames[at].msgtype == MsgId::NTFChat))
      ++at;
    return at < static_cast<int>(frames.size()) && frames[at].msgtype == MsgId::NTFPlayCards;
  }

  bool live_ = true;
  std::map<int, Hands> serverHands_;
  int finalPoints_ = 0;
};

TEST_P(ReplayJourney, TheHandPlayedIsOnTopAndPlaysBackAsTheServerSawIt) {
  playAHand();
  const int banker = gameServer.hand().banker;
  const std::int64_t beans = account.player().beans - support::PLAYER.beans;
  back();  // the result
  wait(1);
  back();
  tapWhenThere("狠心离开");
  // Back out of the room list, or the more plays of the one-deck room.
  wait(2);
  if (models().getSceneType() != SCENE_TYPE::Home) back();
  until([] { return models().getSceneType() == SCENE_TYPE::Home; }, "the home");

  openTheList();
  gallery("replay_list_" + std::to_string(GetParam().id));
  const std::vector<VideoCell*> rows = all<VideoCell>();
  ASSERT_THAT(rows, testing::SizeIs(2)) << "the new hand and the one still uploading";
  VideoCell* row = *std::ranges::min_element(rows, {}, [](VideoCell* cell) { return -cell->worldBox().origin().y; });
  const ZZPLAYBACKCONFIG entry = row->getData();
  EXPECT_EQ(entry.status, 0) << "the new hand is on top, and ready";
  EXPECT_EQ(entry.roominfo.roomid, GetParam().id);
  EXPECT_EQ(entry.bankerseat, banker);
  EXPECT_EQ(entry.users.at(support::PLAYER.id).moneychg, beans);

  tap(row);
  until([this] { return top<VideoGameLayer>() != nullptr; }, "the replay's table");
  VideoGameLayer* table = top<VideoGameLayer>();
  EXPECT_EQ(video().getMySeatId(), SEAT) << "the player sits at the bottom";
  const auto framesOf = [](MsgId id) { return std::ranges::count(video().getPlayFrame(), id, &ZZPLAYFRAME::msgtype); };
  const std::map<int, MsgId> special{
      {FRYING.id, MsgId::NTFButtomUpCover}, {RIVER.id, MsgId::NTFMain5River}, {ONE_DECK.id, MsgId::NTFSingleCoverCard}};
  if (special.contains(GetParam().id)) {
    EXPECT_GT(framesOf(special.at(GetParam().id)), 0) << "the fry, the exchange or the one deck's burial";
  }

  // Before each lead the hands on the table are those that the server held then.
  std::map<int, bool> checked;
  everyFrame([&](float) {
    if (!top<VideoGameLayer>() || !beforeALead()) return;
    const int trick = leadsBefore(video().getCurNum());
    if (checked.contains(trick) || !serverHands_.contains(trick)) return;
    checked[trick] = true;
    EXPECT_EQ(replayHands(), serverHands_.at(trick)) << "trick " << trick;
    for (int seat = 0; seat < card::kSeats; ++seat) {
      Seqs seqs;
      for (const RefPtr<Card>& card : table->roleAt(viewSeatOf(seat, SEAT))->getDeck()->getCards())
        seqs.push_back(card->getSeqId());
      CardIds shown = game::CardUtil::getCardIdsFromSeqs(seqs);
      std::ranges::sort(shown);
      EXPECT_EQ(shown, serverHands_.at(trick)[seat]) << "seat " << seat << " on the table before trick " << trick;
    }
  });
  until("再看一遍", 600);
  EXPECT_EQ(checked.size(), serverHands_.size()) << "every trick was seen";
  EXPECT_TRUE(shows(fmt::format("闲家{}分", finalPoints_)));
  gallery("replay_result_" + std::to_string(GetParam().id));

  tap("返回大厅");
  until([] { return models().getSceneType() == SCENE_TYPE::Home; }, "the home again");
  until([this] { return top<VideoLayer>() != nullptr; }, "the list again");
}

INSTANTIATE_TEST_SUITE_P(Rooms, ReplayJourney, testing::Values(CLASSIC, RIVER, FRYING, ONE_DECK),
                         [](const auto& info) { return std::to_string(info.param.id); });

}  // namespace
