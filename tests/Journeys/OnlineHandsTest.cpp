// Whole online hands by taps against the stand-in servers, in each variant.
#include <algorithm>

#include "Models/AppModel.h"
#include "Models/GameModel.h"
#include "Rules/Cards/CardUtil.h"
#include "Support/Servers/OnlineTest.h"
#include "Support/TapPlayer.h"

namespace {

using namespace support;

struct Room {
  const char* entry;  ///< the home's tile
  const char* level;  ///< the room's name in its list; none when the tile leads straight to the table
  int id;
};

class OnlineHandsTest : public OnlineTest, public testing::WithParamInterface<Room> {
 protected:
  void TearDown() override {
    player.reset();
    OnlineTest::TearDown();
  }

  static GameModel& hand() { return *models().getGameModel(); }
  static constexpr int SEAT = 1;

  /// From the home to a seat at the room's table.
  void sitDown(const Room& room) {
    gameServer.options.thinkingSeconds = 0.2f;
    launchLoggedIn();
    until(room.entry);
    wait(1);
    tap(room.entry);
    if (room.level) {
      until(room.level);
      wait(1);
      tap(room.level);
    }
    until("准 备");
    wait(0.5);
    player.emplace(*this);
  }

  /// What the player holds, as the client and as the server see it, sorted.
  static CardIds clientCards() {
    CardIds ids = game::CardUtil::getCardIdsFromSeqs(hand().getHandSeqs(SEAT).seqs);
    std::ranges::sort(ids);
    return ids;
  }
  CardIds serverCards() const {
    CardIds ids = gameServer.hand().cards[SEAT];
    std::ranges::sort(ids);
    return ids;
  }

  std::optional<TapPlayer> player;
};

TEST_P(OnlineHandsTest, AHandIsPlayedByTapsAndTheClientAgreesWithTheServerAtEveryTrick) {
  sitDown(GetParam());
  int checked = 0;
  player->before = [&](std::string_view deed) {
    if (deed != "lead" && deed != "follow") return;
    if (checked++ == 4) gallery(std::string("online-table-") + std::to_string(GetParam().id));
    EXPECT_EQ(clientCards(), serverCards()) << "trick " << gameServer.hand().tricksPlayed;
    EXPECT_EQ(hand().getScoreGrabbed() + hand().getScoreThrow(),
              gameServer.hand().grabbedPoints() + gameServer.hand().throwPoints)
        << "trick " << gameServer.hand().tricksPlayed;
  };
  tap("准 备");
  player->playHand();
  until([&] { return gameServer.handsFinished() == 1; }, "the server's result");
  EXPECT_GT(checked, 0);
  EXPECT_EQ(hand().getProcess(), PROCESS::Result);

  // The next hand begins from the result.
  until("继 续");
  gallery(std::string("online-result-") + std::to_string(GetParam().id));
  tap("继 续");
  until([&] { return gameServer.hand().turn != TOKEN_TYPE::None; }, "the next deal");
}

INSTANTIATE_TEST_SUITE_P(Rooms, OnlineHandsTest,
                         testing::Values(Room{"home/btn_room_classic_new.png", "新手场", room::Classic},
                                         Room{"home/btn_room_classic_new.png", "过河场", room::River},
                                         Room{"home/btn_room_bottom_new.png", "新手场", room::Frying},
                                         Room{"home/btn_oneset_blue.png", nullptr, room::OneDeck}),
                         [](const auto& info) { return std::to_string(info.param.id); });

}  // namespace
