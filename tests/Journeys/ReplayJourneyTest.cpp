// Replays by taps: a hand played against the stand-ins heads the list, and watched again it shows, trick by trick,
// the hands that the server dealt and saw played, whether it plays on, is stepped or is swept through.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <limits>
#include <map>

#include "Core/Bridge/PlatformFunction.h"
#include "Features/Replay/List/VideoIdDialogs.h"
#include "Features/Replay/Table/VideoControls.h"
#include "Features/Replay/Table/VideoGameLayer.h"
#include "Journeys/ReplayJourney.h"
#include "Models/Config/ChatCatalogue.h"
#include "Models/Replay/GameVideoModel.h"
#include "Platform/Engine/Base/Clock.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/ReplayEvents.h"
#include "Records/HandResult.h"
#include "Rules/Cards/CardUtil.h"
#include "Support/CardNotation.h"
#include "Support/Servers/Web/Replies.h"
#include "Table/Widgets/Cards/Card.h"
#include "Table/Widgets/Cards/CardSet.h"
#include "Table/Widgets/Seat/Role.h"

namespace {

/// Each seat's cards, sorted, by real seat.
using Hands = support::CardsBySeat;

class ReplayJourney : public ReplayJourneyBase, public testing::WithParamInterface<Room> {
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
    liveResult_ = hand().getGameResult();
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

  /// What the replay's table shows at a step: the four hands, the trump, the multiple, the bottom and the free side's
  /// points.
  struct Step {
    Hands hands;
    /// What each seat has played in the trick on the table.
    Hands played;
    CARD_SUIT trump;
    /// As its label reads.
    std::string multiple;
    CardIds bottom;
    int points;
    /// The tip of the suit led in the trick, and the suit's picture on it.
    bool leadTip;
    std::string leadSuit;
    bool operator==(const Step&) const = default;
    friend void PrintTo(const Step& at, std::ostream* out) {
      for (const CardIds& cards : at.hands) *out << support::cardText(cards) << " | ";
      *out << "on the table ";
      for (const CardIds& cards : at.played) *out << support::cardText(cards) << " | ";
      *out << "trump " << at.trump << " " << at.multiple << " bottom " << support::cardText(at.bottom) << " points "
           << at.points << (at.leadTip ? " lead tip " + at.leadSuit : "");
    }
  };
  static CardIds shownIds(const CardSet& row) {
    Seqs seqs;
    for (const RefPtr<Card>& card : row.getCards()) seqs.push_back(card->getSeqId());
    CardIds ids = game::CardUtil::getCardIdsFromSeqs(seqs);
    std::ranges::sort(ids);
    return ids;
  }
  /// What each seat has played in the trick on the table, or before the first lead the cards it declared with.
  Hands onTheTable() const {
    Hands played;
    for (int seat = 0; seat < card::kSeats; ++seat) {
      const CardSet* cards = top<VideoGameLayer>()->roleAt(viewSeatOf(seat, SEAT))->getCurrPlayed();
      if (cards->isVisible()) played[seat] = shownIds(*cards);
    }
    return played;
  }
  std::string leadSuitShown() const {
    for (const support::Sight& sight : list())
      if (sight.name.starts_with("game/icon_tip_suit_")) return sight.name;
    return {};
  }
  Step shownNow() const {
    const VideoGameLayer* table = top<VideoGameLayer>();
    Step shown{.trump = hand().getMainSuit(),
               .bottom = shownIds(*table->bottomCards()->cards()),
               .points = hand().getScoreGrabbed() + hand().getScoreThrow() +
                         hand().getMultipleDigOut() * hand().getScoreEight()};
    for (int seat = 0; seat < card::kSeats; ++seat)
      shown.hands[seat] = shownIds(*table->roleAt(viewSeatOf(seat, SEAT))->getDeck());
    shown.played = onTheTable();
    for (const support::Sight& sight : list())
      if (sight.isText && sight.name.starts_with("倍数")) shown.multiple = sight.name;
    shown.leadTip = shows("本轮出");
    shown.leadSuit = leadSuitShown();
    return shown;
  }

  bool live_ = true;
  std::map<int, Hands> serverHands_;
  int finalPoints_ = 0;
  ZZGAMERESULT liveResult_;
};

TEST_P(ReplayJourney, TheHandPlayedIsOnTopAndPlaysBackAsTheServerSawIt) {
  playAHand();
  const int banker = gameServer.hand().banker;
  const std::int64_t beans = account.player().beans - support::PLAYER.beans;
  back();  // the result
  wait(1);
  back();
  leaveTheTable();

  openTheList();
  gallery("replay_list_" + std::to_string(GetParam().id));
  const std::vector<VideoCell*> rows = all<VideoCell>();
  ASSERT_THAT(rows, testing::SizeIs(1)) << "the new hand, the only one played";
  VideoCell* row = topRow();
  const ZZPLAYBACKCONFIG entry = row->getData();
  EXPECT_EQ(entry.status, 0) << "the new hand is on top, and ready";
  EXPECT_EQ(entry.roominfo.roomid, GetParam().id);
  EXPECT_EQ(entry.bankerseat, banker);
  EXPECT_EQ(entry.users.at(support::PLAYER.id).moneychg - support::roomWithId(GetParam().id)["cost"].asInt64(), beans)
      << "what the hand won, less the room's fee";
  EXPECT_EQ(entry.users.at(support::PLAYER.id).scorechg, liveResult_.items.at(0).scoreChange);
  EXPECT_EQ(entry.bankerGrade > 0, liveResult_.bankerLost == 0) << "the outcome";
  EXPECT_EQ(entry.bankerface, gameServer.hand().faces[banker % 2]) << "the banker's level";
  EXPECT_TRUE(row->isSeatWin(SEAT) == (liveResult_.items.at(0).lost == 0));

  tap(row);
  until([this] { return top<VideoGameLayer>() != nullptr; }, "the replay's table");
  VideoGameLayer* table = top<VideoGameLayer>();
  EXPECT_EQ(video().getMySeatId(), SEAT) << "the player sits at the bottom";
  const int decks = GetParam().id == ONE_DECK.id ? 1 : 2;
  EXPECT_EQ(hand().getPokerSet(), decks);
  const auto framesOf = [](MsgId id) { return std::ranges::count(video().getPlayFrame(), id, &ZZPLAYFRAME::msgtype); };
  const std::map<int, MsgId> special{
      {FRYING.id, MsgId::NTFButtomUpCover}, {RIVER.id, MsgId::NTFMain5River}, {ONE_DECK.id, MsgId::NTFSingleCoverCard}};
  if (special.contains(GetParam().id)) {
    EXPECT_GT(framesOf(special.at(GetParam().id)), 0) << "the fry, the exchange or the one deck's burial";
  }

  // Before each lead the hands on the table are those that the server held then. What each step shows playing
  // is noted for the steps back.
  std::map<int, bool> checked;
  std::map<int, Step> played;
  bool firstPass = true;
  // Before the hand's start the table shows what the live table left in the model.
  const std::vector<ZZPLAYFRAME> frames = video().getPlayFrame();
  const int begun =
      static_cast<int>(std::ranges::find(frames, MsgId::NTFGameInit, &ZZPLAYFRAME::msgtype) - frames.begin());
  everyFrame([&](float) {
    if (!top<VideoGameLayer>()) return;
    const int at = video().getCurNum();
    if (at > begun && !played.contains(at)) played.emplace(at, shownNow());
    // A failed throw shows its attempt for a moment: the trick is noted as it stands when the next frame comes.
    if (firstPass && played.contains(at)) {
      played.at(at).played = onTheTable();
      played.at(at).leadTip = shows("本轮出");
      played.at(at).leadSuit = leadSuitShown();
    }
    if (!beforeALead()) return;
    const int trick = leadsBefore(video().getCurNum());
    if (checked.contains(trick) || !serverHands_.contains(trick)) return;
    checked[trick] = true;
    EXPECT_EQ(replayHands(), serverHands_.at(trick)) << "trick " << trick;
    for (int seat = 0; seat < card::kSeats; ++seat) {
      EXPECT_EQ(shownIds(*table->roleAt(viewSeatOf(seat, SEAT))->getDeck()), serverHands_.at(trick)[seat])
          << "seat " << seat << " on the table before trick " << trick;
    }
  });
  until("再看一遍", 600);
  firstPass = false;
  EXPECT_EQ(checked.size(), serverHands_.size()) << "every trick was seen";
  for (ViewSeat seat : VIEW_SEATS) {
    EXPECT_THAT(table->roleAt(seat)->getCurrPlayed()->getCards(), testing::IsEmpty())
        << "the last trick gives way to the bottom";
  }
  EXPECT_TRUE(shows(fmt::format("闲家{}分", finalPoints_)));
  // The winner and every seat's changes are those of the live result, seen from the same seat.
  const ZZGAMERESULT replayed = hand().getGameResult();
  EXPECT_EQ(replayed.bankerLost, liveResult_.bankerLost);
  EXPECT_EQ(replayed.scoreTotal, liveResult_.scoreTotal);
  for (int seat = 0; seat < card::kSeats; ++seat) {
    EXPECT_EQ(replayed.items.at(seat).userId, liveResult_.items.at(seat).userId) << "view seat " << seat;
    EXPECT_EQ(replayed.items.at(seat).moneyPlayChange, liveResult_.items.at(seat).moneyPlayChange);
    EXPECT_EQ(replayed.items.at(seat).scoreChange, liveResult_.items.at(seat).scoreChange);
  }
  gallery("replay_result_" + std::to_string(GetParam().id));

  // Stepped back from the end, every step shows what it showed playing; a swipe arrives where the steps did.
  tap("button/btn_arrow_back_yellow.png");
  wait(0.5);
  tap("button/btn_video_stop.png");
  int compared = 0;
  while (video().getCurNum() > 0) {
    tap("button/btn_video_back.png");
    step();
    if (!played.contains(video().getCurNum())) continue;
    ++compared;
    EXPECT_EQ(shownNow(), played.at(video().getCurNum())) << "stepped back to step " << video().getCurNum();
  }
  EXPECT_GT(compared, static_cast<int>(played.size()) / 2);
  const engine::Rect screen = table->worldBox();
  drag({screen.x + screen.width * 0.2f, screen.center().y}, {screen.x + screen.width * 0.7f, screen.center().y});
  wait(1);
  ASSERT_GT(video().getCurNum(), 0);
  if (played.contains(video().getCurNum())) {
    EXPECT_EQ(shownNow(), played.at(video().getCurNum())) << "after the swipe";
  }

  // Played again from the result in mid-hand, the hand starts at step 0 with the bar at the left.
  tap("button/btn_video_result.png");
  until("再看一遍");
  EXPECT_TRUE(shows(fmt::format("闲家{}分", finalPoints_))) << "the final points in mid-hand";
  tap("再看一遍");
  step();
  EXPECT_EQ(video().getCurNum(), 0);
  EXPECT_EQ(hand().getPokerSet(), decks) << "played again";
  EXPECT_LE(table->options()->bar()->progressWidth(), table->options()->bar()->width() * 0.1f);
  until([&] { return video().getCurNum() > begun + 1 && played.contains(video().getCurNum()); }, "the hand again");
  const int again = video().getCurNum();
  wait(0.6f);  // past a failed throw's attempt
  if (video().getCurNum() == again) {
    EXPECT_EQ(shownNow(), played.at(again)) << "played again";
  }
  until("再看一遍", 600);

  // A record whose frames leave the player on no seat steps without a fall.
  video().setLocalUserId(std::numeric_limits<std::uint64_t>::max());
  dispatchEvent(UPDATE_VIDEO_TIMES, {begun + 1, static_cast<int>(frames.size())});
  video().updateLocalUserId();

  tap("返回大厅");
  until([] { return models().getSceneType() == SCENE_TYPE::Home; }, "the home again");
  until([this] { return top<VideoLayer>() != nullptr; }, "the list again");
}

INSTANTIATE_TEST_SUITE_P(Rooms, ReplayJourney, testing::Values(CLASSIC, RIVER, FRYING, ONE_DECK),
                         [](const auto& info) { return std::to_string(info.param.id); });

/// The screens of a replay, on each screen size: the list, the table at each stage of a river hand, its controls,
/// the report, the result, and another player's replay reached by the copied report or by a typed id.
class ReplayLooks : public ReplayJourneyBase, public testing::WithParamInterface<engine::Size> {
 protected:
  static constexpr int PHRASE = 15, EXPRESSION = 3009;

  bool showsExpression(int id) const {
    for (int frame = 0; frame < config::getChatExpFrames(id); ++frame)
      if (shows(config::getChatExpFrameFile(id, frame))) return true;
    return false;
  }
  bool isLeftOfMiddle(const std::string& text) const {
    for (const support::Sight& sight : list())
      if (sight.name == text) return sight.box.center().x < top<VideoGameLayer>()->worldBox().center().x;
    return false;
  }
};

TEST_P(ReplayLooks, EveryScreenOfAReplay) {
  gameServer.options.thinkingSeconds = 0.2f;
  gameServer.options.seed = 3;
  launchLoggedIn({.size = GetParam()});
  engine::clock().setZone(0);  // a player far from the servers' Beijing
  tapWhenThere(RIVER.entry);
  tapWhenThere(RIVER.level);
  until("准 备");
  wait(0.5);
  player.emplace(*this);
  tap("准 备");
  // Two players speak in the hand: a phrase and an expression, which the replay shows again.
  player->playUntil([&] { return gameServer.hand().turn == TOKEN_TYPE::Lead; }, "the first lead");
  gameServer.botChat(0, PHRASE);
  gameServer.botChat(2, EXPRESSION);
  player->playHand();
  until([&] { return gameServer.handsFinished() == 1; }, "the server's result");
  const int points = gameServer.hand().totalPoints();
  until("继 续");
  back();
  wait(1);
  back();
  leaveTheTable();

  openTheList();
  gallery("replay_list");
  // The times are those of the device's clock, as at the table, though the server tells Beijing's.
  const std::tm played = engine::clock().localTime(account.recordings.newestFirst().front().playedAt);
  EXPECT_TRUE(
      shows(fmt::format("{:02}-{:02} {:02}:{:02}", played.tm_mon + 1, played.tm_mday, played.tm_hour, played.tm_min)));
  tap(topRow());
  until([this] { return top<VideoGameLayer>() != nullptr; }, "the replay's table");
  wait(0.5);
  gallery("replay_start");
  untilTaken(MsgId::NTFDealCards, "the deal");
  wait(0.5);
  gallery("replay_deal");
  untilTaken(MsgId::NTFShowMain, "a declaration");
  wait(0.5);
  gallery("replay_declaring");
  untilTaken(MsgId::NTFBottom, "the bottom");
  wait(0.5);
  gallery("replay_bottom");
  untilTaken(MsgId::NTFMain5River, "the river");
  wait(0.5);
  wait(0.5);
  gallery("replay_river");
  until([&] { return shows(config::getChatText(PHRASE)) && showsExpression(EXPRESSION); }, "the recorded chat", 600);
  gallery("replay_chat");
  EXPECT_TRUE(isLeftOfMiddle(config::getChatText(PHRASE))) << "the phrase by the speaker's seat, at the left";
  untilTaken(MsgId::NTFFollowCards, "a trick under way");
  wait(0.5);
  tap("button/btn_video_stop.png");
  gallery("replay_trick");
  // The led suit stands clear of every card, the open hands too.
  const auto leadTip = find("本轮出");
  ASSERT_TRUE(leadTip);
  for (const support::Sight& sight : list()) {
    if (sight.name.starts_with("card_")) {
      EXPECT_FALSE(leadTip->box.intersects(sight.box)) << "the led suit lies over a card";
    }
  }
  // The first step shows how to swipe.
  tap("button/btn_video_advance.png");
  until("左右滑动可快退快进");
  wait(0.6f);
  gallery("replay_swipe_hint");
  wait(2.5f);
  tap("button/btn_close_card.png");
  wait(0.5);
  gallery("replay_hands_closed");
  tap("button/btn_open_card.png");
  wait(VideoOptionLayer::FADE_SECONDS + 1);
  gallery("replay_faded_controls");

  // The report, whose copy names this replay.
  tap("button/btn_video_copy.png");
  until("复制牌局信息");
  wait(0.5);
  gallery("replay_report");
  EXPECT_TRUE(shows(fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", played.tm_year + 1900, played.tm_mon + 1,
                                played.tm_mday, played.tm_hour, played.tm_min, played.tm_sec)));
  tap("复制牌局信息");
  until("牌局信息复制成功");
  const std::string copied = PlatformFunction::getCopyText();
  const std::string replayId = video().getCurPlayBack().playbackid;
  EXPECT_THAT(copied, testing::HasSubstr(replayId));
  back();
  wait(0.5);

  // The result in mid-hand, and its detail.
  tap("button/btn_video_result.png");
  until("再看一遍");
  wait(1);
  gallery("replay_result_summary");
  tap("icon/icon_yellow_arrow_detail.png");
  wait(1);
  gallery("replay_result_detail");
  EXPECT_EQ(texts(fmt::format("闲家{}分", points)), 2)
      << "the hand's final points, on the summary and on the detail, in mid-hand";
  tap("icon/icon_yellow_arrow_detail.png");
  wait(1);
  tap("返回大厅");
  until([] { return models().getSceneType() == SCENE_TYPE::Home; }, "the home");
  until([this] { return top<VideoLayer>() != nullptr; }, "the list again");
  settle();

  // The copied report leads to the same hand, now as another player's.
  tap("button/btn_other_play.png");
  until("手动输入");
  wait(0.5);
  EXPECT_TRUE(shows(replayId));
  gallery("replay_paste_dialog");
  tap("查看牌局");
  until([this] { return top<VideoGameLayer>() != nullptr; }, "another player's replay");
  wait(3);
  EXPECT_TRUE(video().getOtherVideo());
  EXPECT_EQ(video().getMySeatId(), 0) << "watched from seat 0";
  for (const char* name : {"0号", "1号", "2号", "3号"}) EXPECT_TRUE(shows(name)) << name;
  EXPECT_FALSE(shows("button/btn_video_copy.png"));
  untilTaken(MsgId::NTFPlayCards, "a lead");
  wait(0.5);
  gallery("replay_other_player");
  back();
  until([] { return models().getSceneType() == SCENE_TYPE::Home; }, "the home");
  until([this] { return top<VideoLayer>() != nullptr; }, "the list again");
  settle();

  // Without a copied report, the id is typed.
  PlatformFunction::copyToDipboard("");
  tap("button/btn_other_play.png");
  until("请输入录像编号");
  wait(0.5);
  gallery("replay_id_dialog");
  tap("查看牌局");
  until([this] { return texts("请输入录像编号") == 2; }, "the tip over the empty box");
  gallery("replay_id_dialog_empty");
  tap(top<VideoOtherDialog>()->editBox());
  type("1_2_3");
  tap("查看牌局");
  until("该录像不存在或已过期");
  EXPECT_TRUE(top<VideoOtherDialog>()) << "the dialog stays for another try";
}

INSTANTIATE_TEST_SUITE_P(Screens, ReplayLooks, testing::ValuesIn(support::SCREEN_SIZES));

}  // namespace
