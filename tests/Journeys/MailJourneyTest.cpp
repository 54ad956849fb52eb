// The mailbox by taps, against the stand-in servers, on each screen.
#include <gmock/gmock.h>

#include <algorithm>

#include "Features/Social/Mail/MailListLayer.h"
#include "Features/Social/Mail/MailShowLayer.h"
#include "Features/Social/Rankings/RankLayer.h"
#include "Journeys/Journey.h"
#include "Models/AppModel.h"
#include "Models/Social/MailModel.h"
#include "Models/UserModel.h"
#include "Platform/Java/JavaSide.h"
#include "Records/Events/HallEvents.h"
#include "Support/EventLog.h"
#include "Support/Servers/OnlineTest.h"
#include "UI/Messages/WaitingLayer.h"

namespace {

using testing::ElementsAre;

constexpr char MORE[] = "button/btn_more_function.png", MAIL[] = "button/btn_mail.png";

// Each test runs once per screen size: the parameter reaches the game through logIn, which has to
// come before any other helper here.
class MailJourney : public Journey<support::OnlineTest>, public testing::WithParamInterface<engine::Size> {
 protected:
  // The observer notes the first argument of every openURL call, so a test can check which link
  // was opened by reading the list.
  void logIn() {
    launchLoggedIn({.size = GetParam(), .prepare = [this] {
                      java::observeCalls([this](const java::Method& method, const ValueList& arguments) {
                        if (std::string_view(method.name) == "openURL") opened.push_back(arguments.front().asString());
                      });
                    }});
    wait(2);
  }
  // The wait comes first because an overlay may go up a moment after the tap; checked at once, its
  // absence would pass before the request had begun.
  void settle() {
    wait(1);
    until([] { return !WaitingLayer::sharedInstance()->isShowing(); }, "no overlay");
  }
  void openMailbox() {
    tapWhenThere(MORE);
    tapWhenThere(MAIL);
    until([this] { return top<MailListLayer>() != nullptr; }, "the mailbox");
    wait(0.5);
  }
  // The title must already be on show, as the tap does not wait for it. On return the mail is on
  // top and no overlay covers its buttons.
  void read(std::string_view title) {
    tap(title);
    until([this] { return top<MailShowLayer>() != nullptr; }, "the mail");
    settle();
  }
  // Counts pictures, not mails: an unread mail with something to take has two dots, one on its
  // icon and one on its button.
  int redDots() const {
    return static_cast<int>(
        std::ranges::count(list(), std::string("mail/icon_mail_red_dot.png"), &support::Sight::name));
  }
  // Read from the client's model, so a rise shows that the award has reached the game itself.
  std::int64_t beans() const { return models().getUserModel()->getMyGameInfo().money; }

  // Never cleared within a test, so matching it against a single address also proves that nothing
  // was opened earlier.
  std::vector<std::string> opened;
};

TEST_P(MailJourney, TheBeansOfAMailAreTakenTheDotGoesOutAndTheLinksLeadOn) {
  logIn();
  EXPECT_EQ(models().getMailModel()->getUnread(), 1);
  openMailbox();
  gallery("mail_box");
  EXPECT_EQ(redDots(), 3) << "the unread mail's icon and button, and the button of the coins not taken";

  const std::int64_t before = beans();
  read("端午节礼物");
  gallery("mail_gift");
  tap("领取奖励");
  settle();
  tap("确 定");  // the award overlay over the mail
  EXPECT_EQ(beans(), before + 1000);
  EXPECT_TRUE(shows("已领取"));
  EXPECT_EQ(models().getMailModel()->getUnread(), 0) << "the hall's dot goes out";
  gallery("mail_gift_taken");

  tap("common/btn_close_blue.png");
  until([this] { return top<MailListLayer>() != nullptr; }, "the mailbox again");
  settle();
  // Of the three dots, the gift's two are gone, which leaves the one on the button of the other
  // mail's coins.
  EXPECT_EQ(redDots(), 1) << "read, and nothing left to take";

  read("充值返利");
  tap("领取奖励");
  settle();
  tap("确 定");
  tap("查看公告");
  EXPECT_THAT(opened, ElementsAre("https://pelmar.example/notice"));
  tap("common/btn_close_blue.png");
  until([this] { return top<MailListLayer>() != nullptr; }, "the mailbox again");
  settle();

  // Watching has to begin before the link is tapped, or its event would be missed and front()
  // would have nothing to return.
  support::EventLog rankings;
  rankings.watch(NTF_OPEN_RANK_WINDOW);
  read("本月排行开启");
  gallery("mail_link");
  tap("立即查看");
  wait(1);
  // The window that the link opens then asks for the board of its tab.
  EXPECT_EQ(rankings.take().front(), "NTF_OPEN_RANK_WINDOW") << "the link to the rankings";
  EXPECT_TRUE(top<RankLayer>());
  EXPECT_FALSE(top<MailShowLayer>());
  back();
  wait(0.5);
  EXPECT_FALSE(top<RankLayer>());

  openMailbox();
  back();
  wait(0.5);
  EXPECT_FALSE(top<MailListLayer>());
}

INSTANTIATE_TEST_SUITE_P(Screens, MailJourney, testing::ValuesIn(support::SCREEN_SIZES));

}  // namespace
