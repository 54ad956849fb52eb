// Changing the nickname and the gender from the user centre.
#include <gmock/gmock.h>

#include "Features/Account/Profiles/ModifyController.h"
#include "Models/Config/Faces.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/ProfileEvents.h"
#include "Support/EventLog.h"
#include "Support/Servers/Web/WebStandIn.h"
#include "UserCentreFixture.h"

namespace {

using testing::ElementsAre;

// The general message for an answer that never came or can't be read, as opposed to a refusal in
// the server's own words.
constexpr char NO_ANSWER[] = "哎呀，网络实在太差啦，多试几次吧！";

TEST(NicknameRules, TheFirstBrokenRuleIsTheMessage) {
  // A Chinese character counts as two and a letter as one, up to ten: "柚子1234" makes 2 * 2 + 4 = 8
  // and passes, while six characters make 12 and don't. The name with the tab is only eight long,
  // so the tab itself is what gets it refused. The marks in "a!b?c" are allowed.
  const struct {
    const char* nickname;
    const char* message;
  } cases[] = {
      {"", "昵称不能为空"},
      {"abcdefghijk", "昵称不能超过5个汉字或10个字符"},
      {"一二三四五六", "昵称不能超过5个汉字或10个字符"},
      {"一二三四五", ""},
      {"abcdefghij", ""},
      {"柚子1234", ""},
      {"两个 字", "昵称不能包含空格或特殊字符"},
      {"tab\there", "昵称不能包含空格或特殊字符"},
      {"柚子😀", "昵称不能包含空格或特殊字符"},
      {"a!b?c", ""},
  };
  for (const auto& [nickname, message] : cases)
    EXPECT_EQ(ModifyController::checkNickname(nickname), message) << nickname;
}

using ProfileChanges = UserCentre;

TEST_F(ProfileChanges, ANewNameAndGenderGoOutOnceAndStayWithTheirCoolDown) {
  launchLoggedIn();
  openCentre();
  editProfile("橙子同学", 0);
  tap("保存");
  // The answer may come before the second tap, and then the card has closed already.
  if (shows("保存")) tap("保存");
  until("修改成功！");
  // Asserted, because the lines after it read the last call. One call is right in either case: the
  // second tap was ignored, or the card had closed before it.
  ASSERT_EQ(webServer.calls("/modify/info").size(), 1u) << "the second tap found the request in flight";
  EXPECT_EQ(webServer.calls("/modify/info").back()["nick"], "橙子同学");
  EXPECT_EQ(webServer.calls("/modify/info").back()["gender"], "0");
  EXPECT_FALSE(info()->isEditing());
  EXPECT_FALSE(isWaiting());
  EXPECT_TRUE(shows("橙子同学"));
  EXPECT_TRUE(shows("30天后可修改"));
  // Tapping the disabled button must do nothing; otherwise the card would go into editing again.
  tap("修改");
  EXPECT_FALSE(info()->isEditing()) << "the cool-down keeps the button disabled";

  back();
  wait(1);
  EXPECT_FALSE(centre());
  EXPECT_TRUE(shows("橙子同学")) << "in the hall's player panel";

  // The second run has to learn the name and the cool-down from the login, which shows that the
  // server kept them and not just the running game.
  restart();
  until([] { return models().getUserModel()->getMyDisplayedInfo().name == "橙子同学"; }, "the login");
  wait(1);
  openCentre();
  EXPECT_TRUE(shows("30天后可修改")) << "the server reported the cool-down at the login";
}

TEST_F(ProfileChanges, ANameThatTheGameRefusesSaysWhyAndSendsNothing) {
  launchLoggedIn();
  openCentre();
  // The last nickname has nine letters and one Chinese character, 9 + 2 = 11, one over the limit.
  const struct {
    const char* nickname;
    const char* message;
  } cases[] = {
      {"两个 字", "昵称不能包含空格或特殊字符"},
      {"柚子😀", "昵称不能包含空格或特殊字符"},
      {"abcdefghi一", "昵称不能超过5个汉字或10个字符"},
  };
  for (const auto& [nickname, message] : cases) {
    editProfile(nickname, 0);
    tap("保存");
    EXPECT_TRUE(shows(message)) << nickname;
    EXPECT_FALSE(isWaiting());
    // Gives the message time to vanish. Two rows expect the same text, and a leftover from the
    // first would let the second pass without a message of its own.
    wait(3.5);
  }
  EXPECT_TRUE(webServer.calls("/modify/info").empty());
}

TEST_F(ProfileChanges, TheServersRefusalRestoresTheCardWithItsReason) {
  launchLoggedIn();
  openCentre();
  // The answer itself is sound and only its code refuses, so the reason is shown as it came.
  webServer.amend("/modify/info", {{"code", 7}, {"reason", "昵称包含敏感词"}});
  editProfile("敏感昵称", 2);
  tap("保存");
  until("昵称包含敏感词");
  // Both fields of the card return to the stored values, not only the nickname that was refused.
  EXPECT_EQ(info()->nicknameBox()->text(), support::PLAYER.nick);
  EXPECT_EQ(info()->selectedGender(), support::PLAYER.gender);
  EXPECT_EQ(users().getMyDisplayedInfo().name, support::PLAYER.nick);
  EXPECT_FALSE(isWaiting());
}

TEST_F(ProfileChanges, EveryBrokenAnswerGivesOneMessageOrNoneAndTheNextTryGoesOut) {
  launchLoggedIn();
  openCentre();
  using support::WebFault;
  // Both helpers return a function that spoils the server later, so every kind of trouble fits one
  // column of the table. The captures are by value, because the parameter is gone by the time the
  // function runs.
  const auto fault = [](WebFault kind) {
    return [kind](support::WebStandIn& web) { web.misbehave(kind, "/modify/info"); };
  };
  const auto reply = [](const char* body) {
    return [body](support::WebStandIn& web) { web.answer("/modify/info", body); };
  };
  // Answers that can't be read give the message. Those that parse but lack a field, or hold a
  // gender out of range, change nothing and say nothing, and just restore the card.
  const struct {
    const char* what;
    std::function<void(support::WebStandIn&)> spoil;
    bool saysNoAnswer;
  } cases[] = {
      {"refused", fault(WebFault::Refuse), true},
      {"cut", fault(WebFault::Cut), true},
      {"garbled", fault(WebFault::Garble), true},
      {"empty", fault(WebFault::Empty), true},
      {"without nick", reply(R"({"code":0,"gender":1,"time":9})"), false},
      {"without time", reply(R"({"code":0,"nick":"甲","gender":1})"), false},
      {"gender 9", reply(R"({"code":0,"nick":"甲","gender":9,"time":9})"), false},
  };
  for (const auto& [what, spoil, saysNoAnswer] : cases) {
    SCOPED_TRACE(what);
    spoil(webServer);
    // The calls pile up over the rows, so each round compares with its own starting count.
    const std::size_t before = webServer.calls("/modify/info").size();
    editProfile("甲", 0);
    tap("保存");
    // Both conditions are needed: before the request leaves, nothing is waiting either, and
    // isWaiting alone could end the wait too early.
    until([&] { return webServer.calls("/modify/info").size() > before && !isWaiting(); }, "the answer");
    wait(0.5);
    EXPECT_EQ(shows(NO_ANSWER), saysNoAnswer);
    EXPECT_FALSE(shows("修改成功！"));
    EXPECT_EQ(users().getMyDisplayedInfo().name, support::PLAYER.nick) << "nothing is stored in part";
    if (!saysNoAnswer) {
      EXPECT_EQ(info()->nicknameBox()->text(), support::PLAYER.nick) << "the card is restored";
    }
    // Zero means that no cool-down began. A failed change mustn't lock the button, or the next
    // round couldn't edit the card.
    EXPECT_EQ(users().getChangeNickTime(), 0);
    // Only the network message is a box that has to be confirmed; it would cover the card in the
    // next round.
    if (saysNoAnswer) tap("确 定");
    wait(0.5);
    webServer.behave();
  }
  const std::size_t before = webServer.calls("/modify/info").size();
  editProfile("甲", 0);
  tap("保存");
  until("修改成功！");
  EXPECT_EQ(webServer.calls("/modify/info").size(), before + 1) << "no busy flag was left behind";
}

TEST_F(ProfileChanges, EachChangeAnnouncesItselfAndALostLoginGoesItsOwnWay) {
  launchLoggedIn();
  support::EventLog events;
  events.watch(NTF_MODIFY_NICK_BEGIN, NTF_MODIFY_NICK_FINISH, NTF_MODIFY_GENDER_BEGIN, NTF_MODIFY_GENDER_FINISH,
               NTF_MODIFY_FACE_BEGIN, NTF_MODIFY_FACE_FINISH, NTF_MY_INFO_UPDATE, EVT_COMMON_ERROR_CODE);
  // For these two events the log adds the code or the nickname to the name, so the lists below can
  // tell which attempt an entry belongs to.
  events.watchData(EVT_COMMON_ERROR, [](const ErrorNotice& error) { return error.code; });
  events.watchData(NTF_MODIFY_NICK_FAILED, [](const ProfileRefusal& refusal) { return refusal.nickname; });

  // The two events follow each other without a frame between them, so the second arrives while the
  // first is unanswered and is dropped: one BEGIN is logged and one call is made.
  dispatchEvent(EVT_MODIFY_NICK, std::string("小柚"));
  dispatchEvent(EVT_MODIFY_NICK, std::string("大柚"));
  until([] { return models().getUserModel()->getMyDisplayedInfo().name == "小柚"; }, "the nickname");
  dispatchEvent(EVT_MODIFY_GENDER, 2);
  until([] { return models().getUserModel()->getMyDisplayedInfo().gender == 2; }, "the gender");
  // The order matters to listeners: the model is updated and announced before FINISH, so whoever
  // handles FINISH can already read the new value.
  EXPECT_THAT(events.take(), ElementsAre("NTF_MODIFY_NICK_BEGIN", "NTF_MY_INFO_UPDATE", "NTF_MODIFY_NICK_FINISH",
                                         "NTF_MODIFY_GENDER_BEGIN", "NTF_MY_INFO_UPDATE", "NTF_MODIFY_GENDER_FINISH"))
      << "the second nickname found the first in flight";
  EXPECT_EQ(webServer.calls("/modify/nick").size(), 1u);

  webServer.amend("/modify/nick", {{"code", 9}, {"reason", "不行"}});
  dispatchEvent(EVT_MODIFY_NICK, std::string("中柚"));
  // A fixed wait, because a refusal changes nothing in the model to wait for. The next nickname
  // must not start before this one is over, or it would be dropped as well.
  wait(1);
  webServer.behave();
  // From here the server treats the login as lost. The nickname then ends in EVT_COMMON_ERROR with
  // -101 and the face in EVT_COMMON_ERROR_CODE, neither with a FAILED or FINISH of its own, so a
  // listener that waits for the end of a change must know these too.
  webServer.expireLogin();
  dispatchEvent(EVT_MODIFY_NICK, std::string("老柚"));
  wait(1);
  dispatchEvent(EVT_MODIFY_FACE, config::getFaceAvatarName(302));
  wait(1);
  EXPECT_THAT(events.take(),
              ElementsAre("NTF_MODIFY_NICK_BEGIN", "NTF_MODIFY_NICK_FAILED 中柚", "NTF_MODIFY_NICK_BEGIN",
                          "EVT_COMMON_ERROR -101", "NTF_MODIFY_FACE_BEGIN", "EVT_COMMON_ERROR_CODE"));
}

}  // namespace
