// The user centre and another player's card by taps alone against the stand-ins, at each of the three screens.
#include <gmock/gmock.h>

#include <fstream>

#include "Core/View/WindowUtil.h"
#include "Features/Account/UserCenter/UserCenterLayer.h"
#include "Features/Account/UserCenter/UserInfoPage.h"
#include "Journeys/OnlineJourney.h"
#include "Models/Config/Faces.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Base/Files.h"
#include "Platform/Engine/Graphics/Image.h"
#include "Platform/Engine/Widgets/EditBox.h"
#include "UI/Players/Head.h"

namespace {

std::string sizeName(engine::Size size) { return fmt::format("{}x{}", size.width, size.height); }

class UserCentreJourney : public Journey<support::OnlineTest>, public testing::WithParamInterface<engine::Size> {
 protected:
  // The records tab's label tells that the centre is open, and the further second lets the page
  // come to rest before it is tapped or pictured.
  void openByTheHead() {
    tap(top<Head>());
    until("我的战绩");
    wait(1);
  }
  // Waits half a second between tap and picture, so that the new page or dialog has settled.
  void tapAndLook(std::string_view target, std::string_view shot) {
    tapWhenThere(target);
    wait(0.5);
    gallery(shot);
  }
};

TEST_P(UserCentreJourney, EveryTabTheNicknameCardsTheAvatarDialogsAndBothWaysOut) {
  // A poor record, escapes and a negative score show all three erasers.
  account.change([](support::Person& player) {
    // 5 wins and 30 losses make 35 hands, and 5 * 100 / 35 gives 14 in whole numbers, which is the
    // "14% (5胜/30负)" expected on the records tab.
    player.wins = 5;
    player.losses = 30;
    player.record = {.lessScoreWins = 1, .banked = 12, .declared = 9, .mostPoints = 125, .longestStreak = 2};
    player.escapes = 3;
    player.score = -50;
  });
  launchLoggedIn({.size = GetParam()});
  openByTheHead();
  gallery("usercenter-info");
  EXPECT_FALSE(shows("home/btn_open_userinfo_yellow.png")) << "no account name to mask, and no button to do it";
  for (const char* eraser : {"props/icon_prop_eraser_escape_small.png", "props/icon_prop_eraser_score_small.png",
                             "props/icon_prop_eraser_record_small.png"})
    EXPECT_TRUE(shows(eraser)) << eraser;
  tapAndLook("我的特权", "usercenter-membership");
  // The page's ground reaches down to the body's bottom, 10 above the screen's, and the cards' grid lies on it.
  const auto ground = find("usercenter/bg_user_info.png"), grid = find("usercenter/bg_vip_privilege.png");
  ASSERT_TRUE(ground && grid);
  // The margin of 10 is in design units, so it is scaled to the screen before it is compared with
  // the box, with one unit of tolerance for rounding.
  EXPECT_NEAR(ground->box.y, 10 * fitScale(), 1);
  EXPECT_GE(grid->box.y, ground->box.y);
  tapAndLook("我的战绩", "usercenter-records");
  EXPECT_TRUE(shows("14% (5胜/30负)"));
  tapAndLook("我的背包", "usercenter-bag");
  tapAndLook("我的信息", "usercenter-info-again");
  tapWhenThere("复制");
  EXPECT_TRUE(shows("星柚号已复制"));
  // Lets the notice go before the next pictures are taken.
  untilGone("星柚号已复制");

  tapAndLook("修改", "usercenter-edit");
  tap(top<engine::EditBox>());
  // Emptied first, so that the five characters typed next are the whole nickname, as the later
  // checks expect.
  top<engine::EditBox>()->setText("");
  type("一二三四五");
  tap(top<UserInfoPage>()->genderBox(0));
  tap("保存");
  until("修改成功！");
  wait(0.5);
  EXPECT_TRUE(shows("一二三四五"));
  EXPECT_TRUE(shows("30天后可修改"));
  gallery("usercenter-long-nickname");

  tapAndLook("点击更换头像", "avatar-choice");
  tapAndLook("系统头像", "avatar-faces");
  tapWhenThere(config::getFaceFilename(307));
  until("修改成功！");
  tapAndLook("点击更换头像", "avatar-choice-again");
  // This player is no member, so his own picture is met with an offer, which the next tap
  // declines.
  tapAndLook("自定义头像", "avatar-members-only");
  tapWhenThere("不用了");

  // The bar's button goes home; Back slides the page out.
  tapWhenThere("common/btn_back_room.png");
  until([this] { return top<UserCenterLayer>() == nullptr; }, "the home");
  wait(1);
  // The new name and face must have reached the hall as well, not only the page on which they were
  // changed.
  EXPECT_TRUE(shows("一二三四五")) << "the hall's panel";
  EXPECT_TRUE(shows(config::getFaceFilename(307))) << "the hall's head";
  // Opened a second time because the first way out, the bar's button, has already closed it.
  openByTheHead();
  back();
  wait(1);
  EXPECT_FALSE(top<UserCenterLayer>());
}

TEST_P(UserCentreJourney, AMemberUploadsAPictureFromTheGallery) {
  // Amended before the launch, because the login's reply is what makes the player a member.
  webServer.amend("/kavrel/login/v3", {{"vipinfo", engine::ValueMap{{"viplevel", 3}, {"viptype", 1}}}});
  launchLoggedIn({.size = GetParam()});
  // This local name hides the fixture's gallery method, which is why the pictures below are taken
  // through this->gallery.
  const std::filesystem::path gallery = engine::files().dataFolder() / "pictures";
  std::filesystem::create_directories(gallery);
  // The stream is a temporary and closes at the end of the statement, so the picture is complete
  // on disk before the dialog is opened.
  std::ofstream(gallery / "photo.png", std::ios::binary) << engine::Image(280, 280, {40, 160, 90}).toPng();
  openByTheHead();
  tapWhenThere("点击更换头像");
  tapWhenThere("自定义头像");
  until("上传中…");
  this->gallery("avatar-upload");
  untilGone("上传中…");
  // The hint's going does not yet prove a new avatar; the address in the user model does.
  until([] { return !models().getUserModel()->getMyDisplayedInfo().avatarurl.empty(); }, "the new avatar");
  wait(1);
  this->gallery("avatar-uploaded");
}

TEST_P(UserCentreJourney, ABotsNicknameInAHornLineOpensItsCard) {
  launchLoggedIn({.size = GetParam()});
  gameServer.broadcastHorn(support::BOTS[2], "来一局！");
  tapWhenThere(support::BOTS[2].nick);
  until("胜率：53%(820胜)");
  wait(1);
  gallery("player-card");
  tap(top<Head>());
  wait(0.5);
  gallery("player-card-head");
  // One tap in the corner for the enlarged head and one for the card below it, with a pause for
  // each to close.
  tap(engine::Point(10, 10));
  wait(0.5);
  tap(engine::Point(10, 10));
  wait(0.5);
  EXPECT_FALSE(shows("胜率：53%(820胜)"));
}

INSTANTIATE_TEST_SUITE_P(Screens, UserCentreJourney, testing::ValuesIn(support::SCREEN_SIZES),
                         [](const auto& info) { return sizeName(info.param); });

using Records = OnlineJourney;

TEST_F(Records, TheRecordsTabCountsAnOnlineHandJustPlayed) {
  sitDown(CLASSIC);
  tap("准 备");
  player->playHand();
  until([&] { return gameServer.handsFinished() == 1; }, "the server's result");
  until("继 续");
  const support::Person after = account.player();
  // A hand ends as a win or a loss, so the sum grows by one whichever it was, and the test need
  // not know how the hand went. It also keeps the divisor below from being zero.
  ASSERT_EQ(after.wins + after.losses, support::PLAYER.wins + support::PLAYER.losses + 1);
  wait(2);
  back();
  wait(1);
  back();
  tapWhenThere("狠心离开");
  tapWhenThere("common/btn_back_room.png");
  until([] { return models().getSceneType() == SCENE_TYPE::Home; }, "the home");
  wait(2);
  tap(top<Head>());
  tapWhenThere("我的战绩");
  wait(0.5);
  // The percentage is cut off, not rounded: 2 wins in 3 hands would read 66%, since 200 / 3 is 66
  // in whole numbers.
  EXPECT_TRUE(
      shows(fmt::format("{}% ({}胜/{}负)", after.wins * 100 / (after.wins + after.losses), after.wins, after.losses)));
}

}  // namespace
