// Another player's card, opened from a nickname in a horn line.
#include <gmock/gmock.h>

#include "Features/Account/Profiles/PersonalInfoLayer.h"
#include "Support/Servers/OnlineTest.h"
#include "UI/Players/Head.h"

namespace {

// The same person sends the horn line and owns the card, so the id and the figures below are this
// bot's.
const support::Person& BOT = support::BOTS.front();

class PlayerCard : public support::OnlineTest {
 protected:
  PersonalInfoLayer* card() const { return top<PersonalInfoLayer>(); }
  // Takes the way a player would: the server broadcasts the line, the nickname appears in it and
  // is tapped. The last wait lets the card settle, so that the next tap meets it in its final
  // place.
  void openFromHorn() {
    gameServer.broadcastHorn(BOT, "今晚谁来打牌");
    until(BOT.nick);
    tap(BOT.nick);
    until([this] { return card() != nullptr; }, "the card");
    wait(0.5);
  }
};

TEST_F(PlayerCard, ABotsNicknameInAHornLineOpensItsFiguresAndAnyTapOrBackClosesIt) {
  launchLoggedIn();
  openFromHorn();
  EXPECT_EQ(card()->getUserId(), BOT.id);
  for (const char* line : {"7000101", "胜率：53%(412胜)", "积分：3420", "逃跑：2", "等级：高级经理(7级)", "35"})
    EXPECT_TRUE(shows(line)) << line;

  tap(engine::Point(20, 20));
  wait(0.5);
  EXPECT_FALSE(card()) << "a tap beside it";
  openFromHorn();
  // The point is taken from the card's own box, so it stays on the card wherever the layout puts
  // it.
  tap(card()->children().front()->worldBox().center() + engine::Point(150, -60));
  wait(0.5);
  EXPECT_FALSE(card()) << "a tap on the card itself";
  openFromHorn();
  back();
  wait(0.5);
  EXPECT_FALSE(card());

  openFromHorn();
  // The head is the exception to closing on a tap: it opens the large picture and the card stays
  // beneath.
  tap(top<Head>());
  wait(0.5);
  EXPECT_TRUE(top<LargeAvatar>()) << "the head enlarges";
  EXPECT_TRUE(card());
}

TEST_F(PlayerCard, FiguresOutOfRangeShowWhatCanBeShown) {
  launchLoggedIn();
  // Doubled braces are fmt's way to write a single one, and the lone {} takes the bot's id. With 3
  // wins and 1 loss the rate is 3 of 4, the 75% expected below.
  webServer.answer("/get/user/info", fmt::format(R"({{"code":0,"userid":{},"nick":"怪人","gender":9,"frame":7,
      "avatar":"face_999","avatarurl":"","score":-7,"money":-40,"charm":-1,"win":3,"lose":1,"escape":0}})",
                                                 BOT.id));
  openFromHorn();
  for (const char* line : {"怪人", "积分：-7", "等级：临时工(1级)", "胜率：75%(3胜)", "0"})
    EXPECT_TRUE(shows(line)) << line;
  // Gender 9 is none of the known values, so no icon is drawn, not even the one for a secret
  // gender.
  for (const char* icon : {"icon/icon_boy.png", "icon/icon_girl.png", "icon/icon_sex_secret.png"})
    EXPECT_FALSE(shows(icon)) << icon;
}

}  // namespace
