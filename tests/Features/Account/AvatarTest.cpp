// A new avatar: a stock face, or a member's own picture uploaded.
#include <gmock/gmock.h>

#include <fstream>

#include "Core/CommonWindowMediator.h"
#include "Core/ScreenRequests.h"
#include "Features/Account/Profiles/AvatarDialogs.h"
#include "Models/Config/Faces.h"
#include "Platform/Engine/Base/Clock.h"
#include "Platform/Engine/Base/Files.h"
#include "Platform/Engine/Graphics/Image.h"
#include "Records/Events/AccountEvents.h"
#include "Records/Events/SeatEvents.h"
#include "Support/EventLog.h"
#include "Support/Servers/Web/WebStandIn.h"
#include "UI/Players/Avatar.h"
#include "UserCentreFixture.h"

namespace {

using testing::ElementsAre;

// The stock faces are told from the uploaded picture by this side alone, so the pictures that are
// uploaded and the search in centreShowsPictureOf must use the same value.
constexpr int PICTURE_SIDE = 256;

class Avatars : public UserCentre {
 protected:
  // Returns only once the choice is on screen, so a test can tap one of its entries straight away.
  void openChoice() {
    openCentre();
    tap("点击更换头像");
    until([this] { return top<AvatarTypeDialog>() != nullptr; }, "the choice of avatar");
  }
  /// The newest file of the gallery is what the desktop's picker hands back.
  static void putInGallery(const std::string& name, const std::string& bytes) {
    // The folder is created on demand, and a file of the same name is overwritten, so a test needs
    // no gallery prepared beforehand.
    const std::filesystem::path gallery = engine::files().dataFolder() / "pictures";
    std::filesystem::create_directories(gallery);
    std::ofstream(gallery / name, std::ios::binary) << bytes;
  }
  // Membership is read from the login's answer, so this has to run before launchLoggedIn; amending
  // the answer after the login would leave the player a non-member.
  void becomeMember() {
    webServer.amend("/kavrel/login/v3", {{"vipinfo", engine::ValueMap{{"viplevel", 2}, {"viptype", 2}}}});
  }
  /// Whether the avatar of the user centre shows a picture of that side.
  bool centreShowsPictureOf(int side) const {
    // Climbs from each sprite to the root and looks for an Avatar among its ancestors. The sprite
    // itself doesn't count, so an Avatar that is a sprite can't match through its own picture,
    // only through one inside it.
    for (engine::Sprite* shown : all<engine::Sprite>()) {
      bool inAvatar = false;
      for (engine::Node* node = shown; node; node = node->parent())
        inAvatar |= dynamic_cast<Avatar*>(node) && node != shown;
      if (inAvatar && shown->picture().size() == engine::Size(side, side)) return true;
    }
    return false;
  }
};

TEST_F(Avatars, AStockFaceIsWornInTheCentreAndTheHallAndTheWornOneSendsNothing) {
  launchLoggedIn();
  openChoice();
  tap("系统头像");
  until([this] { return top<SetFaceLayer>() != nullptr; }, "the faces");
  wait(0.5);
  // The grid's ids start at FIRST_FACE_ID while the player's portrait counts from zero, hence the
  // sum.
  EXPECT_EQ(top<SetFaceLayer>()->selectedFace(), config::FIRST_FACE_ID + support::PLAYER.portrait);
  EXPECT_TRUE(top<SetFaceLayer>()->isMarkShown());

  // Tapping the face already worn answers with a message on the spot, which is why no wait stands
  // before the check that no request went out.
  tap(config::getFaceFilename(config::FIRST_FACE_ID + support::PLAYER.portrait));
  EXPECT_TRUE(shows("头像没有改变哦"));
  EXPECT_TRUE(webServer.calls("/modify/avatar/internal").empty());

  const int chosen = 309;
  tap(config::getFaceFilename(chosen));
  until("修改成功！");
  // An assertion rather than an expectation, since back() on an empty list of calls would be
  // undefined.
  ASSERT_EQ(webServer.calls("/modify/avatar/internal").size(), 1u);
  EXPECT_EQ(webServer.calls("/modify/avatar/internal").back()["avatar"], config::getFaceAvatarName(chosen));
  wait(0.5);
  EXPECT_FALSE(top<SetFaceLayer>());
  EXPECT_FALSE(isWaiting());
  // The model now holds the avatar's name, while the hall below is checked by the face's file
  // name; the two come from different functions of config.
  EXPECT_EQ(users().getMyDisplayedInfo().avatar, config::getFaceAvatarName(chosen));
  back();
  wait(1);
  EXPECT_FALSE(centre());
  EXPECT_TRUE(shows(config::getFaceFilename(chosen))) << "the hall's head";
}

TEST_F(Avatars, AFaceOutsideTheStockStartsTheGridOnTheFirstFace) {
  launchLoggedIn();
  openCentre();
  // Three values without a place in the grid. Each is written straight into the model and the
  // window is opened afresh, so that the selection is worked out again from the new face.
  for (const int face : {0, config::OFFLINE_FACE_ID, 316}) {
    users().updateFace(users().getMyUserId(), face);
    openWindow(SetFaceLayer::MEDIATOR);
    wait(0.5);
    EXPECT_EQ(top<SetFaceLayer>()->selectedFace(), config::FIRST_FACE_ID) << face;
    closeWindow(SetFaceLayer::MEDIATOR);
    wait(0.5);
  }
}

TEST_F(Avatars, ANonMemberIsOfferedTheMembershipInstead) {
  launchLoggedIn();
  support::EventLog asked;
  // The log appends what the function returns to the event's name, so an offer of one piece of
  // prop 3001 reads "NTF_SHOW_BUY_VIP 3001 1".
  asked.watchData(NTF_SHOW_BUY_VIP, [](const PropOffer& wish) { return fmt::format("{} {}", wish.propId, wish.num); });
  openChoice();
  tap("自定义头像");
  until("只有尊贵会员才能上传自定义头像，");
  // The offer replaces the choice of avatar instead of lying on top of it.
  EXPECT_FALSE(top<AvatarTypeDialog>());
  tap("购买会员");
  wait(0.5);
  EXPECT_THAT(asked.take(), ElementsAre("NTF_SHOW_BUY_VIP 3001 1"));
  EXPECT_FALSE(top<UploadFaceDialog>());
}

TEST_F(Avatars, AMembersNewestPictureIsUploadedAndWornAfterThreeSecondsAtLeast) {
  becomeMember();
  launchLoggedIn();
  putInGallery("me.png", engine::Image(PICTURE_SIDE, PICTURE_SIDE, engine::Color::Red).toPng());
  openChoice();
  tap("自定义头像");
  until([this] { return top<UploadImageDialog>() != nullptr; }, "the upload");
  // The clock is read after the dialog was noticed, slightly later than it really opened, so the
  // lower bound below is 2900 and not the full 3000 milliseconds.
  const std::int64_t shown = engine::clock().milliseconds();
  EXPECT_TRUE(shows("上传中…"));
  until([this] { return top<UploadImageDialog>() == nullptr; }, "the end of the upload");
  EXPECT_GE(engine::clock().milliseconds() - shown, 2900);
  ASSERT_EQ(webServer.calls("/modify/avatar/custom").size(), 1u);
  // The body is the picture file itself without any form wrapping: encoding the same red square
  // again gives the same number of bytes.
  EXPECT_EQ(webServer.calls("/modify/avatar/custom").back().body.size(),
            engine::Image(PICTURE_SIDE, PICTURE_SIDE, engine::Color::Red).toPng().size());
  EXPECT_THAT(users().getMyDisplayedInfo().avatarurl, testing::EndsWith("/uploaded/avatar-1.png"));
  // The model has the address before the picture is downloaded and drawn, so the sprite has to be
  // waited for separately.
  until([this] { return centreShowsPictureOf(PICTURE_SIDE); }, "the uploaded picture in the centre");
}

TEST_F(Avatars, AFileThatIsNoPictureOpensNoUpload) {
  becomeMember();
  launchLoggedIn();
  // Only the name says PNG. The bytes are plain text, so the decision must come from decoding the
  // content and not from the extension.
  putInGallery("notes.png", "这不是图片");
  openChoice();
  tap("自定义头像");
  wait(1);
  EXPECT_FALSE(top<UploadImageDialog>());
  EXPECT_TRUE(webServer.calls("/modify/avatar/custom").empty());
}

TEST_F(Avatars, TheServersRefusalOfAnUploadIsToastedAndTheOldFaceStays) {
  becomeMember();
  launchLoggedIn();
  putInGallery("me.png", engine::Image(PICTURE_SIDE, PICTURE_SIDE, engine::Color::Red).toPng());
  // A well-formed answer with code 0 and a reason but no address: the server's own words are
  // shown, not the general network message.
  webServer.answer("/modify/avatar/custom", R"({"code":0,"reason":"图片太大了"})");
  openChoice();
  tap("自定义头像");
  until("图片太大了");
  EXPECT_EQ(users().getMyDisplayedInfo().avatar, config::getCommonAvatarName(support::PLAYER.portrait));
}

TEST_F(Avatars, LeavingWithTheirDialogsOpenOrThePickerPendingLeavesNothing) {
  becomeMember();
  launchLoggedIn();
  putInGallery("me.png", engine::Image(PICTURE_SIDE, PICTURE_SIDE, engine::Color::Red).toPng());
  openChoice();
  // The scene changes while the choice is open; it must go with the scene, although nobody closed
  // it.
  changeScene(SCENE_TYPE::Home, ROOMTYPE::Online);
  wait(1);
  EXPECT_FALSE(top<AvatarTypeDialog>());

  openChoice();
  tap("系统头像");
  until([this] { return top<SetFaceLayer>() != nullptr; }, "the faces");
  changeScene(SCENE_TYPE::Home, ROOMTYPE::Online);
  wait(1);
  EXPECT_FALSE(top<SetFaceLayer>());

  openChoice();
  // Calling the handler directly, instead of tapping, lets the removal follow at once, before the
  // picker has had a frame in which to answer.
  top<AvatarTypeDialog>()->onMenuClick(AvatarTypeDialog::Custom);
  dispatchEvent(NTF_REMOVE_USERCENTER);
  // Longer than the three seconds that an upload stays on screen, so a late answer would have had
  // time to show itself.
  wait(4);
  EXPECT_FALSE(centre());
  EXPECT_FALSE(top<UploadImageDialog>()) << "the picker's late answer found no page";
  EXPECT_TRUE(webServer.calls("/modify/avatar/custom").empty());
}

TEST_F(Avatars, EveryBrokenAnswerGivesOneMessageAndLeavesNothingInTheWay) {
  becomeMember();
  launchLoggedIn();
  putInGallery("me.png", engine::Image(PICTURE_SIDE, PICTURE_SIDE, engine::Color::Red).toPng());
  openCentre();
  // The faults go from no connection at all to an answer without content. Each is tried on both
  // paths, eight rounds in one session, so anything that a round leaves behind would disturb the
  // next.
  const support::WebFault faults[] = {support::WebFault::Refuse, support::WebFault::Cut, support::WebFault::Garble,
                                      support::WebFault::Empty};
  for (const char* path : {"/modify/avatar/internal", "/modify/avatar/custom"}) {
    for (const support::WebFault fault : faults) {
      SCOPED_TRACE(fmt::format("{} {}", path, static_cast<int>(fault)));
      // The fault is tied to one path, so the rest of the game's requests go on being answered.
      webServer.misbehave(fault, path);
      tap("点击更换头像");
      wait(0.5);
      if (std::string_view(path) == "/modify/avatar/custom") {
        tap("自定义头像");
      } else {
        tap("系统头像");
        until([this] { return top<SetFaceLayer>() != nullptr; }, "the faces");
        wait(0.5);
        tap(config::getFaceFilename(312));
      }
      until("哎呀，网络实在太差啦，多试几次吧！");
      EXPECT_FALSE(isWaiting());
      EXPECT_FALSE(top<UploadImageDialog>());
      // After every round the player still wears the face of the login, which shows that no failed
      // change was stored even for a moment longer than the message.
      EXPECT_EQ(users().getMyDisplayedInfo().avatar, config::getCommonAvatarName(support::PLAYER.portrait));
      tap("确 定");
      wait(0.5);
      // A failed stock face leaves the grid open, whereas the upload closes its own dialog, so
      // only the first path needs a step back before the next round.
      if (top<SetFaceLayer>()) back();
      wait(0.5);
      webServer.behave();
    }
  }
  // With the server well again the same session must manage a change; a busy flag left by one of
  // the failures would swallow this tap.
  tap("点击更换头像");
  wait(0.5);
  tap("系统头像");
  until([this] { return top<SetFaceLayer>() != nullptr; }, "the faces");
  wait(0.5);
  tap(config::getFaceFilename(312));
  until("修改成功！");
}

}  // namespace
