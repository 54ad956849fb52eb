/*
 * Drives the mailbox in a running client against a test web server whose answers can be stalled or
 * replaced path by path. The Mail tests log in, open the list by event, open a mail by tapping its
 * title, then compare the models, the widgets and the calls made to the Java side. The helpers
 * depend on that order, because each one needs the layer that the step before left on top. The
 * last test needs no client: it gives encoded bytes straight to the inner link reader.
 */
#include <gmock/gmock.h>

#include "Core/Mediator.h"
#include "Core/ScreenRequests.h"
#include "Features/Social/Mail/MailListLayer.h"
#include "Features/Social/Mail/MailShowLayer.h"
#include "Features/Social/Rankings/RankLayer.h"
#include "LocalStorage/Base64.h"
#include "Models/AppModel.h"
#include "Models/RemoteModel.h"
#include "Models/Social/MailModel.h"
#include "Models/UserModel.h"
#include "Net/Socket/Protocol/InnerLinks.h"
#include "Platform/Engine/Widgets/TableView.h"
#include "Platform/Java/JavaSide.h"
#include "Records/Events/HallEvents.h"
#include "Records/Events/SocialEvents.h"
#include "Records/Events/StoreEvents.h"
#include "Support/EventLog.h"
#include "Support/Servers/OnlineTest.h"
#include "UI/Buttons/LabelButton.h"
#include "UI/Messages/WaitingLayer.h"

namespace {

using testing::ElementsAre;

class Mail : public support::OnlineTest {
 protected:
  void logIn() {
    launchLoggedIn({.prepare = [this] {
      // Addresses handed to openURL are collected here, so a test can check where a mail leads
      // without a browser. Building a std::string compares characters, which holds even if the
      // name is a C string.
      java::observeCalls([this](const java::Method& method, const engine::ValueList& arguments) {
        if (method.name == std::string("openURL")) opened.push_back(arguments.front().asString());
      });
    }});
    settle();
  }
  // The fixed second comes first because a request just started may not have raised its overlay
  // yet. Without it the condition could hold at once and the test would go on before the answer.
  void settle() {
    wait(1);
    until([] { return !WaitingLayer::sharedInstance()->isShowing(); }, "no overlay");
  }
  void openList() {
    dispatchEvent(EVT_MAIL_UPDATE_LIST);
    until([this] { return top<MailListLayer>() != nullptr; }, "the mailbox");
    wait(0.5);
  }
  /// From the list, by its row.
  MailShowLayer* openMail(const std::string& title) {
    // The row must be in sight, since it is found by its text. The returned pointer belongs to the
    // scene and is good only while this mail is open: after closeMail, take the pointer from a new
    // call.
    tap(title);
    until([this] { return top<MailShowLayer>() != nullptr; }, "the mail");
    settle();
    return top<MailShowLayer>();
  }
  void closeMail() {
    tap("common/btn_close_blue.png");
    until([this] { return top<MailListLayer>() != nullptr; }, "the mailbox again");
    settle();
  }
  // Beans are signed and coins unsigned; the tests keep each in its own type so that sums and
  // comparisons do not mix signs.
  std::int64_t beans() const { return models().getUserModel()->getMyGameInfo().money; }
  std::uint64_t coins() const { return models().getUserModel()->getMyUserInfo().coin; }
  int unread() const { return models().getMailModel()->getUnread(); }

  std::vector<std::string> opened;
};

TEST_F(Mail, TakingTheBeansOfTheUnreadMailRaisesThemOnceAndPutsTheRedDotOut) {
  logIn();
  EXPECT_EQ(unread(), 1) << "the count after login";
  openList();
  gallery("mail_list");
  EXPECT_TRUE(shows("3天后删除")) << "three days and some hours before the unread mail goes";
  EXPECT_TRUE(shows("即将删除")) << "less than a day";

  // This mail has been read already, so opening it first shows that the fall from 1 to 0 further
  // down comes from the gift mail alone.
  openMail("本月排行开启");
  EXPECT_EQ(unread(), 1) << "a read mail leaves the count alone";
  closeMail();

  // Read before the mail is opened, so the exact sum of before + 1000 covers opening, taking and,
  // at the end, reopening.
  const std::int64_t before = beans();
  MailShowLayer* mail = openMail("端午节礼物");
  gallery("mail_detail");
  EXPECT_EQ(unread(), 0);
  ASSERT_EQ(mail->button()->getButtonLabel()->text(), "领取奖励");
  support::EventLog awards;
  awards.watch(NTF_OPEN_CONGRADULATE_AWARD);
  // The stalled answer holds the request between tap and reply, the one moment at which a client
  // that greyed the attachments too early would be caught. After behave the taking can finish, and
  // settle waits for that.
  webServer.misbehave(support::WebFault::Stall, "/mail/attach");
  tap(mail->button());
  wait(0.5);
  EXPECT_FALSE(mail->attachments()->isGrey()) << "nothing is taken before the answer";
  webServer.behave();
  settle();
  tap("确 定");  // the award overlay over the mail
  EXPECT_EQ(beans(), before + 1000);
  EXPECT_TRUE(mail->attachments()->isGrey());
  EXPECT_EQ(mail->button()->getButtonLabel()->text(), "已领取");
  EXPECT_FALSE(mail->button()->isEnabled());
  // One tap must announce the award once; the log has been watching since before the tap.
  EXPECT_EQ(awards.take().size(), 1);
  gallery("mail_taken");

  closeMail();
  EXPECT_FALSE(models().getMailModel()->getMail("m1").hasattach && !models().getMailModel()->getMail("m1").gotattach)
      << "the new list shows them taken";
  // A second visit builds the layer anew from the model, so the disabled button here proves that
  // the taking was stored and not just drawn.
  openMail("端午节礼物");
  EXPECT_FALSE(top<MailShowLayer>()->button()->isEnabled());
  EXPECT_EQ(beans(), before + 1000);
}

TEST_F(Mail, CoinsAreCreditedAndTheMailsActionFollowsThem) {
  logIn();
  openList();
  const std::uint64_t before = coins();
  MailShowLayer* mail = openMail("充值返利");
  // The one button has two duties: while there is something to take it takes it, afterwards it
  // carries the mail's own action. That is why the same widget is tapped twice in this test.
  tap(mail->button());
  settle();
  tap("确 定");  // the award overlay
  EXPECT_EQ(coins(), before + 50) << "coins are no prop";
  ASSERT_EQ(mail->button()->getButtonLabel()->text(), "查看公告");
  tap(mail->button());
  EXPECT_THAT(opened, ElementsAre("https://pelmar.example/notice"));

  closeMail();
  mail = openMail("活动公告");
  EXPECT_EQ(mail->button()->getButtonLabel()->text(), "立即前往") << "the default caption";
}

TEST_F(Mail, AnInnerLinkLeadsToTheRankingsAndABrokenOneStaysWithAToast) {
  logIn();
  openList();
  support::EventLog rankings;
  rankings.watch(NTF_OPEN_RANK_WINDOW);
  MailShowLayer* mail = openMail("本月排行开启");
  EXPECT_EQ(mail->button()->getButtonLabel()->text(), "立即查看");
  // The log has to be watching before this tap, since the link opens the rankings through the
  // announced event.
  tap(mail->button());
  wait(0.5);
  EXPECT_FALSE(top<MailShowLayer>()) << "the mail closes";
  // The link's announcement opens the window, which then asks for the board of its tab.
  ASSERT_EQ(rankings.take().front(), "NTF_OPEN_RANK_WINDOW");
  EXPECT_TRUE(top<RankLayer>());

  webServer.amend("/mail/detail", engine::Value{{"id", "m4"}, {"type", 2}, {"extra", "%%%"}});
  openList();
  mail = openMail("活动公告");
  // The replaced detail carries "%%%" as its extra, which cannot be read as a link. The button
  // must then show the toast, leave the mail open and announce no rankings window.
  tap(mail->button());
  until("您的游戏版本过低，请更新后再来吧");
  EXPECT_TRUE(top<MailShowLayer>()) << "it stays open";
  EXPECT_TRUE(rankings.take().empty());
}

TEST_F(Mail, TheListReopensAtItsPlaceUnlessTheCountChanged) {
  logIn();
  openList();
  engine::TableView* list = top<MailListLayer>()->list();
  const engine::Point start = list->offset();
  drag(list->worldBox().center(), list->worldBox().center() + engine::Point{0, 200});
  // The list may glide on after the finger is lifted, so the offset is read once it has had time
  // to rest. The ASSERT_NE below matters as well: had nothing moved, finding the same offset later
  // would prove nothing.
  wait(2);
  const engine::Point scrolled = list->offset();
  ASSERT_NE(scrolled.y, start.y);
  back();
  wait(0.5);
  openList();
  // The layer is looked up again because the earlier list pointer belongs to the mailbox that back
  // closed.
  EXPECT_EQ(top<MailListLayer>()->list()->offset().y, scrolled.y);

  back();
  // The count is changed while the mailbox is closed and the mails are left alone, so a return to
  // the starting offset is owed to the count.
  models().getRemoteModel()->setMailCount(99);
  openList();
  EXPECT_EQ(top<MailListLayer>()->list()->offset().y, start.y) << "another count, the top";
}

TEST_F(Mail, AMailClosedWhileItsAttachmentsAreAskedForTakesTheAnswerHarmlessly) {
  logIn();
  openList();
  MailShowLayer* mail = openMail("端午节礼物");
  webServer.misbehave(support::WebFault::Stall, "/mail/attach");
  tap(mail->button());
  wait(0.5);
  // From here the mail pointer must not be used, as its layer is being removed while the request
  // is still open. The checks that follow go through the models, which have to take the answer
  // without the layer.
  dispatchEvent(NTF_REMOVE_MAIL_DETAIL);
  wait(0.5);
  EXPECT_FALSE(top<MailShowLayer>());
  const std::int64_t before = beans();
  webServer.behave();
  settle();
  EXPECT_EQ(beans(), before + 1000);
  EXPECT_TRUE(models().getMailModel()->getMail("m1").gotattach);
}

TEST_F(Mail, RefusedRequestsChangeNothing) {
  logIn();
  webServer.amend("/mail/list", engine::Value{{"code", 3}, {"reason", "邮箱维护中"}});
  dispatchEvent(EVT_MAIL_UPDATE_LIST);
  until("邮箱维护中");
  EXPECT_FALSE(top<MailListLayer>());
  // Puts the usual answers back; with the refusal still in place the mailbox would not open for
  // the second half.
  webServer.behave();
  openList();
  webServer.amend("/mail/attach", engine::Value{{"code", 3}, {"reason", "领取失败"}});
  MailShowLayer* mail = openMail("端午节礼物");
  // A refused claim must leave the beans, the attachments and the caption as they were, so the
  // button still offers the reward.
  const std::int64_t before = beans();
  tap(mail->button());
  until("领取失败");
  settle();
  EXPECT_EQ(beans(), before);
  EXPECT_FALSE(mail->attachments()->isGrey()) << "a refusal greys nothing";
  EXPECT_EQ(mail->button()->getButtonLabel()->text(), "领取奖励");
}

TEST(InnerLinks, ReadEitherAlphabetAndRefuseWhatIsNoLink) {
  // type 3, first level 6, second level 250, extra "?>" (bytes that need both alphabets' last characters).
  const std::string bytes = std::string("\x08\x03\x10\x06\x18\xfa\x01\x22\x02?>", 11);
  for (const std::string& text : {base64::encode(bytes), base64::encode(bytes, base64::urlSafe)}) {
    const auto link = readInnerLink(text);
    ASSERT_TRUE(link) << text;
    EXPECT_EQ(link->type, INNER_TYPE::Rank);
    EXPECT_EQ(link->param, 6);
    EXPECT_EQ(link->count, 250);
    EXPECT_EQ(link->text, "?>");
  }
  // The explicit length 2 is needed: the second byte is zero, and a string built from the bare
  // literal would end before it. With just an empty text given, the type falls back to None and
  // param to -1, which tells an absent number from a given 0.
  const auto defaults = readInnerLink(base64::encode(std::string("\x22\x00", 2)));
  ASSERT_TRUE(defaults);
  EXPECT_EQ(defaults->type, INNER_TYPE::None);
  EXPECT_EQ(defaults->param, -1);
  // "/w==" is well-formed base64, unlike "%%%", so its refusal has to come from reading the
  // decoded bytes and not from the decoding.
  for (const char* broken : {"", "%%%", "/w=="}) EXPECT_FALSE(readInnerLink(broken)) << broken;
}

}  // namespace
