// Whole online hands by taps against the stand-in servers, in each variant.
#include "Journeys/OnlineJourney.h"
#include "Models/Config/Faces.h"
#include "Models/Config/Interactions.h"
#include "Models/Config/PropTable.h"
#include "Models/Exchange/PropsModel.h"
#include "Models/Replay/ReplayPackage.h"
#include "Models/RoomModel.h"
#include "Models/TableModel.h"
#include "Models/UserModel.h"
#include "Net/Socket/Protocol/pelmarProtocol.pb.h"
#include "Net/Web/Transfers/FileLoader.h"
#include "Net/Web/WebManager.h"
#include "Records/Events/SeatEvents.h"
#include "Records/Web/Replays.h"
#include "Support/Servers/Web/Replies.h"

namespace {

class OnlineHandsTest : public OnlineJourney, public testing::WithParamInterface<Room> {
 protected:
  /// The chat button ends the bar's row of buttons that show the bottom, the last trick and the points taken.
  void expectBarButtonsApart() const {
    const auto chat = find("game/btn_chat_new.png");
    ASSERT_TRUE(chat);
    for (const char* button : {"game/btn_bottom_card.png", "game/btn_see_score.png", "game/btn_last_round.png"}) {
      const auto other = find(button);
      ASSERT_TRUE(other) << button;
      EXPECT_FALSE(chat->box.intersects(other->box)) << "the chat button covers " << button;
    }
  }

  /// The message over a picked hand touches no other text; returns whether it was shown.
  bool expectHandMessageClear() const {
    const auto message = find("您选择的牌大过其他玩家");
    if (!message) return false;
    for (const support::Sight& sight : list()) {
      if (sight.isText && sight.node != message->node) {
        EXPECT_FALSE(message->box.intersects(sight.box)) << "the message over the hand touches " << sight.name;
      }
    }
    return true;
  }

  /// The clock of the turn leaves the corners of the cards on the table in sight.
  void expectClockClearOfCards() const {
    const auto clock = find("game/icon_clock.png");
    if (!clock) return;
    for (const support::Sight& sight : list()) {
      if (sight.name.starts_with("card_face_") || sight.name.ends_with("_tiny.png")) {
        EXPECT_FALSE(clock->box.intersects(sight.box))
            << "the clock covers " << sight.name << " clock " << clock->box.x << "," << clock->box.y << " "
            << clock->box.width << "x" << clock->box.height << " card " << sight.box.x << "," << sight.box.y << " "
            << sight.box.width << "x" << sight.box.height;
      }
    }
  }
};

TEST_P(OnlineHandsTest, AHandIsPlayedByTapsAndTheClientAgreesWithTheServerAtEveryTrick) {
  sitDown(GetParam());
  int checked = 0, messages = 0;
  player->before = [&](std::string_view deed) {
    if (deed != "lead" && deed != "follow") return;
    messages += expectHandMessageClear();
    expectClockClearOfCards();
    if (checked++ == 4) {
      gallery(std::string("online-table-") + std::to_string(GetParam().id));
      expectBarButtonsApart();
    }
    EXPECT_EQ(clientCards(), serverCards()) << "trick " << gameServer.hand().tricksPlayed;
    EXPECT_EQ(clientPoints(), serverPoints()) << "trick " << gameServer.hand().tricksPlayed;
  };
  // Nor does any other seat's clock cover the cards of the last trick as that seat leads the next.
  int frames = 0;
  everyFrame([&](float) {
    if (++frames % 6 == 0 && gameServer.handsFinished() == 0) expectClockClearOfCards();
  });
  tap("准 备");
  player->playHand();
  until([&] { return gameServer.handsFinished() == 1; }, "the server's result");
  EXPECT_GT(checked, 0);
  EXPECT_GT(messages, 0) << "no pick was the biggest";
  EXPECT_EQ(hand().getProcess(), PROCESS::Result);

  // The stand-ins recorded the hand: it heads the game's list of replays, and its package reads back.
  std::optional<GetGameVideoListResult> list;
  webManager().doGetGameVideoList([&](const GetGameVideoListResult& result) { list = result; });
  until([&] { return list.has_value(); }, "the list of replays");
  ASSERT_THAT(list->configs, testing::SizeIs(1)) << "the hand played, and no other";
  const ZZPLAYBACKCONFIG& entry = list->configs.front();
  EXPECT_EQ(entry.roominfo.roomid, GetParam().id);
  EXPECT_EQ(entry.bankerseat, gameServer.hand().banker);
  EXPECT_EQ(entry.users.at(support::PLAYER.id).seatid, SEAT);
  const std::int64_t fee = support::roomWithId(GetParam().id)["cost"].asInt64();
  EXPECT_EQ(entry.users.at(support::PLAYER.id).moneychg - fee, account.player().beans - support::PLAYER.beans)
      << "what the hand won, less the room's fee";
  FileLoader& files = *FileLoader::getInstance();
  files.loadFile(entry.url, Event<std::string>("replay arrived"), Event<std::string>("replay lost"));
  until([&] { return files.isFileInNative(entry.url); }, "the replay's package");
  const auto replay = parsePlayBackPackage(files.getFileDataFromPath(entry.url, MAX_REPLAY_PACKAGE_BYTES));
  ASSERT_TRUE(replay);
  EXPECT_EQ(replay->playbackid, entry.playbackid);
  EXPECT_EQ(replay->frames.back().msgtype, MsgId::NTFResult);

  // The next hand begins from the result.
  until("继 续");
  wait(2);
  gallery(std::string("online-result-") + std::to_string(GetParam().id));
  tap("继 续");
  until([&] { return gameServer.hand().turn != TOKEN_TYPE::None; }, "the next deal");
}

INSTANTIATE_TEST_SUITE_P(Rooms, OnlineHandsTest, testing::Values(CLASSIC, RIVER, FRYING, ONE_DECK),
                         [](const auto& info) { return std::to_string(info.param.id); });

using FloatingStakes = OnlineJourney;

// Such a room has no 准备: the table that the server finds starts its hand, and the next hand follows the result.
TEST_F(FloatingStakes, TheTableTheServerFindsDealsAndPlaysAHandFromTheHome) {
  gameServer.options.thinkingSeconds = 0.2f;
  launchLoggedIn();
  tapWhenThere(CLASSIC.entry);
  tapWhenThere("初级场");
  until([&] { return gameServer.hand().turn != TOKEN_TYPE::None; }, "the deal");
  EXPECT_EQ(models().getRoomModel()->getCurrentRoomId(), support::room::Floating);
  player.emplace(*this);
  player->playHand();
  until([&] { return gameServer.handsFinished() == 1; }, "the server's result");
  for (const support::Person& bot : support::BOTS) EXPECT_TRUE(find(bot.nick)) << bot.nick << "'s seat";
  until("继 续");
  gallery("online-result-floating");
  tap("继 续");
  until([&] { return gameServer.handsFinished() == 1 && gameServer.hand().turn != TOKEN_TYPE::None; }, "the next deal");
}

// Too rich for the novices' room, the player is led to the room of floating stakes, and told so.
TEST_F(FloatingStakes, ATooRichPlayerIsLedThereWithAWord) {
  account.setBeans(390'000);
  launchLoggedIn();
  tapWhenThere(CLASSIC.entry);
  tapWhenThere(CLASSIC.level);
  until("尊贵的玩家，已为您匹配到合适房间");
  until([&] { return gameServer.hand().turn != TOKEN_TYPE::None; }, "the deal");
  EXPECT_EQ(models().getRoomModel()->getCurrentRoomId(), support::room::Floating);
}

using SeatedFigures = OnlineJourney;

// The game server tells the figures of the people at the table; the player's own portrait and charm come home with
// him as they were.
TEST_F(SeatedFigures, ThePlayersPortraitAndCharmSurviveATable) {
  launchLoggedIn();
  const ZZUSERINFO before = models().getUserModel()->getMyUserInfo();
  ASSERT_FALSE(before.avatar.empty());
  EXPECT_EQ(models().getUserModel()->getMyGameInfo().charm, support::PLAYER.charm);
  tapWhenThere(CLASSIC.entry);
  tapWhenThere(CLASSIC.level);
  until("准 备");
  wait(0.5);
  const ZZUSERINFO seated = models().getUserModel()->getMyUserInfo();
  EXPECT_EQ(seated.avatar, before.avatar);
  EXPECT_EQ(seated.face, before.face);
  EXPECT_EQ(models().getUserModel()->getMyGameInfo().charm, support::PLAYER.charm);
  EXPECT_EQ(models().getUserModel()->getUserInfo(support::BOTS[0].id).face,
            config::FIRST_FACE_ID + support::BOTS[0].portrait);
}

using PlayerCard = OnlineJourney;

TEST_F(PlayerCard, APropIsThrownAtThePlayerWhoseCardItCameFrom) {
  sitDown(CLASSIC);
  const TableModel& table = *models().getTableModel();
  const std::uint64_t me = models().getUserModel()->getMyUserId();
  until([&] { return table.getUsers().size() > 1; }, "another player");
  const std::uint64_t other = table.getUsers().front() != me ? table.getUsers().front() : table.getUsers().back();
  const int prop = config::getSortCharmConfig().front().propId;
  models().getPropsModel()->setPropInfos({{.id = prop, .num = 20}});

  dispatchEvent(VIEW_USERINFO, ZZDETAILINFO{.info = models().getUserModel()->getDisplayedInfo(other),
                                            .seatId = slotOf(table.getUserTopoSeat(other))});
  until(config::getPropIconFile(prop));
  tap(config::getPropIconFile(prop));
  until([&] { return !gameServer.requests(MsgId::REQUseProp).empty(); }, "the thrown prop");
  REQUseProp thrown;
  ASSERT_TRUE(thrown.ParseFromString(gameServer.requests(MsgId::REQUseProp).front()));
  EXPECT_EQ(static_cast<std::uint64_t>(thrown.to_user_id()), other);
  EXPECT_EQ(thrown.prop_id(), prop);
}

}  // namespace
