// Props thrown at an online table by taps: from the player card to another seat, and a bot's bundle at the player,
// drawn from the server's notices, with the charm floating up once they have landed.
#include "Features/Social/Expressions/CIExpression.h"
#include "Journeys/OnlineJourney.h"
#include "Records/MessageIds.h"

namespace {

constexpr int BOMB = 1002, BRICK = 1016;
constexpr const char* PARTNER = "一对小王";

class ThrowsJourney : public OnlineJourney {
 protected:
  std::size_t flying() const { return all<CIExpression>().size(); }
};

TEST_F(ThrowsJourney, ABombFromThePlayerCardFliesLandsAndTheCharmFloatsUp) {
  sitDown(CLASSIC);
  const auto nick = find(PARTNER);
  ASSERT_TRUE(nick);
  tap(nick->box.center() + engine::Point(0, 60));
  until("props/icon_prop_bomb.png");
  gallery("throw-player-card");
  tap("props/icon_prop_bomb.png");
  until([&] { return gameServer.requests(MsgId::REQUseProp).size() == 1; }, "the throw");
  until([&] { return flying() == 1; }, "the flight");
  wait(1.2f);
  gallery("throw-in-flight");
  wait(1.2f);
  gallery("throw-landing");
  until("-1");
  EXPECT_TRUE(shows("+1"));
  gallery("throw-charm");
  untilGone("-1");
  EXPECT_EQ(flying(), 0u);
}

TEST_F(ThrowsJourney, ABotsThreeBricksAtThePlayerFlyOneAfterAnother) {
  sitDown(CLASSIC);
  gameServer.botThrow(0, SEAT, BRICK, 3);
  until([&] { return flying() == 1; }, "the first brick");
  wait(0.25f);
  EXPECT_GE(flying(), 2u);
  until([&] { return flying() == 3; }, "the third brick");
  until("-3");
  EXPECT_TRUE(shows("+3"));
}

}  // namespace
