/*
 * Follows the daily sign-in from the hall to its rewards: signing today, making up a missed day
 * with a card, and claiming the rewards for several days. One button in the dialog serves the
 * first two, and its label tells which is due. Each successful claim raises an award overlay that
 * must be closed before the dialog can be used again. Results are compared on the client's models,
 * on the account held by the test server, and in the list of requests that server received.
 */
#include <gmock/gmock.h>

#include "Features/Hall/Navigate/NavigateBanner.h"
#include "Features/Rewards/Awards/GetAwardAnimateLayer.h"
#include "Features/Rewards/SignIn/SignLayer.h"
#include "Models/AppModel.h"
#include "Models/Exchange/PropsModel.h"
#include "Models/Rewards/SignModel.h"
#include "Models/UserModel.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/PopUpEvents.h"
#include "Records/Events/RewardEvents.h"
#include "Records/Events/TablePopUpEvents.h"
#include "Records/PropIds.h"
#include "Support/EventLog.h"
#include "Support/Servers/OnlineTest.h"
#include "UI/Buttons/LabelButton.h"
#include "UI/Messages/WaitingLayer.h"

namespace {

using testing::ElementsAre;

// Prop id of the card that one make-up uses. It is also the id the client names when it asks the
// store for a card.
constexpr int RESIGN_CARD = 1006;

class SignIn : public support::OnlineTest {
 protected:
  SignLayer* dialog() const { return top<SignLayer>(); }
  // Needs an open dialog, since dialog() is null otherwise. The label stands for the state: sign,
  // make up, or nothing missed.
  std::string action() const { return dialog()->actionButton()->getButtonLabel()->text(); }
  std::int64_t beans() const { return models().getUserModel()->getMyDisplayedInfo().money; }
  bool waits() const { return WaitingLayer::sharedInstance()->isShowing(); }
  // Waits for the overlay before tapping its button, as it comes only with the server's reply. The
  // short wait afterwards lets it leave before the next tap.
  void closeOverlay() {
    until([this] { return top<GetAwardAnimateLayer>() != nullptr; }, "the award overlay");
    tap(top<GetAwardAnimateLayer>()->okButton());
    wait(0.3);
  }
};

TEST_F(SignIn, SigningInPaysShowsTheOverlayThenAReSignUsesACardAndAStepPaysItsReward) {
  support::EventLog events;
  events.watchData(NTF_SHOW_PROP_SHOW_DIALOG, [](const PropOffer& offer) { return offer.propId; });
  // The day is moved before the login, so that the client logs in on Wednesday.
  daysLater(2);  // a Wednesday: Monday signed, Tuesday missed
  launchLoggedIn();
  untilGone("凯岚账号登录成功！");
  tap("home/btn_sign.png");
  until([this] { return dialog() != nullptr; }, "the sign-in dialog");
  wait(0.5);
  gallery("sign_in_before");
  EXPECT_EQ(action(), "签到500豆");
  EXPECT_TRUE(shows("会员多领"));

  // Payments are checked as differences from this balance, in running total: 500 for today, 1000
  // with Tuesday, 2000 with the first step.
  const std::int64_t before = beans();
  tap(dialog()->actionButton());
  closeOverlay();
  EXPECT_EQ(beans(), before + 500);
  EXPECT_TRUE(models().getSignModel()->getSigned());
  EXPECT_EQ(action(), "补 签") << "Tuesday was missed";
  EXPECT_TRUE(shows("补签卡:"));
  EXPECT_FALSE(all<NavigateBanner>().front()->signRedDot()->isVisible());
  EXPECT_FALSE(waits());
  gallery("sign_in_overlay");

  PropsModel* props = models().getPropsModel();
  // Takes away as many cards as the model holds, so the test starts from none whatever the account
  // was given.
  props->decreasePropNum(RESIGN_CARD, props->getPropNum(RESIGN_CARD));
  tap(dialog()->actionButton());  // no card: the store is asked for one
  wait(0.5);
  EXPECT_THAT(events.take(), ElementsAre(fmt::format("NTF_SHOW_PROP_SHOW_DIALOG {}", RESIGN_CARD)));
  // The client itself stops at the missing card: the server received no make-up request.
  EXPECT_TRUE(webServer.calls("/retroactive/v1").empty());
  back();  // the store's window
  wait(0.5);
  ASSERT_TRUE(dialog());

  props->increasePropNum(RESIGN_CARD, 1);
  tap(dialog()->actionButton());
  closeOverlay();
  EXPECT_EQ(beans(), before + 1000);
  EXPECT_EQ(action(), "无漏签");
  // With Monday to Wednesday all signed nothing is left to do, so the button is disabled as well
  // as renamed.
  EXPECT_FALSE(dialog()->actionButton()->isEnabled());
  EXPECT_EQ(props->getPropNum(RESIGN_CARD), 0) << "the card is used";
  EXPECT_TRUE(shows("0张"));

  // The steps are indexed below, so their number is asserted first. Three signed days reach the
  // first two, but not the third.
  ASSERT_EQ(dialog()->steps().size(), 3u);
  tap(dialog()->steps()[2]);  // seven days are not reached: nothing is asked
  wait(0.5);
  EXPECT_TRUE(webServer.calls("/GetStepSignAward").empty());
  // Empties the log before the new watch, so the list below holds only what the step's claim
  // raises.
  events.take();
  events.watch(NTF_SIGN_BEGIN);
  tap(dialog()->steps()[0]);
  closeOverlay();
  EXPECT_THAT(events.take(), ElementsAre("NTF_SIGN_BEGIN")) << "the overlay waits for the step's reward";
  EXPECT_EQ(beans(), before + 2000);
  EXPECT_FALSE(static_cast<engine::MenuItem*>(dialog()->steps()[0])->isEnabled()) << "claimed";
  gallery("sign_in_step_claimed");
  const int horns = props->getPropNum(PropId::Horn);
  tap(dialog()->steps()[1]);  // three days: a horn
  closeOverlay();
  EXPECT_EQ(props->getPropNum(PropId::Horn), horns + 1) << "the bag as fetched again";
  // The client's bag and the account must agree, which a count raised on the client alone would
  // not ensure.
  EXPECT_EQ(account.player().hold(PropId::Horn).num, horns + 1);

  back();
  wait(0.5);
  EXPECT_TRUE(dialog()) << "the Back key leaves it open";
  tap("common/btn_blue_close.png");
  wait(0.5);
  EXPECT_FALSE(dialog());
}

// The dialog adds the bonus of the member's level, and the server pays it.
TEST_F(SignIn, AMembersSignInPaysTheBonusThatItsButtonPromises) {
  account.change([](support::Person& player) {
    player.membership = {.type = 2, .level = 1, .growth = 10, .end = "2024-07-03 12:00:00"};
  });
  launchLoggedIn();
  untilGone("凯岚账号登录成功！");
  tap("home/btn_sign.png");
  until([this] { return dialog() != nullptr; }, "the sign-in dialog");
  wait(0.5);
  // The button shows 500 for a player without membership, so 500 of these 1000 beans are the bonus
  // at level 1.
  EXPECT_EQ(action(), "签到1000豆");
  const std::int64_t before = beans();
  tap(dialog()->actionButton());
  closeOverlay();
  EXPECT_EQ(account.player().beans, before + 1000);
  EXPECT_EQ(beans(), before + 1000) << "the balance shown is the one paid";
  EXPECT_TRUE(shows("连签1天，明日1005豆")) << "tomorrow's beans and the bonus";

  // Opened again, the dialog tells the same of tomorrow.
  tap("common/btn_blue_close.png");
  wait(0.5);
  tap("home/btn_sign.png");
  until([this] { return dialog() != nullptr; }, "the sign-in dialog again");
  wait(0.5);
  EXPECT_TRUE(shows("连签1天，明日1005豆"));
}

TEST_F(SignIn, ASecondSignInTheSameDayIsToldAndAReSignWithoutMissedDaysIsRefusedAtHome) {
  daysLater(2);  // a Wednesday, with Tuesday to make up
  launchLoggedIn();
  untilGone("凯岚账号登录成功！");
  dispatchEvent(EVT_GET_SIGNINFO);
  until([this] { return dialog() != nullptr; }, "the sign-in dialog");
  // The event is sent directly because the button cannot repeat it: after the first sign-in it
  // offers the make-up instead.
  dispatchEvent(EVT_SIGN);
  closeOverlay();
  dispatchEvent(EVT_SIGN);
  until("您今天已经签到了！");
  EXPECT_FALSE(waits());

  support::EventLog errors;
  errors.watchData(EVT_COMMON_ERROR_CODE, [](int code) { return code; });
  webServer.misbehave(support::WebFault::Empty, "/sign/v1");
  dispatchEvent(EVT_SIGN);
  // A fixed wait leaves time for a second error to show up, which the exact list below would
  // catch.
  wait(2);
  EXPECT_THAT(errors.take(), ElementsAre("EVT_COMMON_ERROR_CODE -10")) << "the error dialog, not an empty toast";
  EXPECT_FALSE(waits());
  back();  // the error dialog

  // Every day of the week is signed: nothing to make up, and nothing is sent.
  webServer.behave();
  // One card lets the first make-up through, which fills Tuesday. The second attempt is the one to
  // be refused.
  models().getPropsModel()->increasePropNum(RESIGN_CARD, 1);
  dispatchEvent(EVT_RESIGN);
  closeOverlay();
  // The count is taken after the accepted make-up. If it stays the same, the client refused the
  // next one without asking the server.
  const std::size_t resigns = webServer.calls("/retroactive/v1").size();
  dispatchEvent(EVT_RESIGN);
  until("本月最多补签10次，您的补签次数已用完");
  EXPECT_EQ(webServer.calls("/retroactive/v1").size(), resigns);
}

// A step's days keep to its tab whatever the server counts: an ordinary count is drawn as it is, a long one is
// squeezed across, still whole.
TEST_F(SignIn, AStepsDaysKeepToItsTab) {
  launchLoggedIn();
  // The second count is the largest 32-bit signed value, ten digits long, and so the widest
  // positive text an int can give.
  for (const auto& [days, squeezed] : {std::pair{7, false}, {2'147'483'647, true}}) {
    const RefPtr<SignStepReward> step = create<SignStepReward>(ZZSIGNSTEPAWARDDATA{.step = days});
    const engine::Label* shown = step->dayLabel();
    EXPECT_EQ(shown->text(), fmt::format("连续{}天", days));
    EXPECT_EQ(shown->scaleX() < 1, squeezed) << days;
    const engine::Rect box = shown->box();
    // The text keeps ten units from both edges, so being squeezed must not push it off centre or
    // cut it.
    EXPECT_GE(box.x, 10) << days;
    EXPECT_LE(box.right(), step->width() - 10) << days;
  }
}

TEST_F(SignIn, ALoginNotSignedTodayMeetsTheDialogInThePopUpQueue) {
  signInMetBefore = false;  // the stand-in's login says that today is not signed, as its sign-in record does
  launchLoggedIn();
  // Nothing is tapped or dispatched here: the login alone must bring the dialog.
  until([this] { return dialog() != nullptr; }, "the sign-in dialog");
  EXPECT_EQ(action(), "签到500豆");
  EXPECT_TRUE(all<NavigateBanner>().front()->signRedDot()->isVisible());
  tap(dialog()->actionButton());
  closeOverlay();
  EXPECT_FALSE(all<NavigateBanner>().front()->signRedDot()->isVisible());
}

// Adds the screen size to the same fixture, so only the test of looks is repeated for each size
// and the others run once.
struct SignInLooks : SignIn, testing::WithParamInterface<engine::Size> {};

TEST_P(SignInLooks, UnsignedAndSigned) {
  launchLoggedIn({.size = GetParam()});
  untilGone("凯岚账号登录成功！");
  dispatchEvent(EVT_GET_SIGNINFO);
  until([this] { return dialog() != nullptr; }, "the sign-in dialog");
  wait(0.5);
  gallery("sign_in_unsigned");
  // The gift's panel as the sheet draws it, within its border; the sheet's origin is at its lower left.
  const engine::Node* sheet = find("sign/bg_sign.png")->node;
  // The panel's corners are given in the sheet's own units and turned into world points, so the
  // check holds at whatever scale a screen draws the sheet.
  const engine::Point low = sheet->toWorld({42, 24}), high = sheet->toWorld({288, 416});
  const auto caption = find("sign/txt_tovipday.png");
  ASSERT_TRUE(caption);
  const engine::Rect box = caption->box;
  EXPECT_TRUE(box.x >= low.x && box.y >= low.y && box.x + box.width <= high.x && box.y + box.height <= high.y)
      << "the caption lies outside the gift's panel";
  // The days before the members' gift stand before the words, on their line.
  for (const support::Sight& sight : list()) {
    // The days are drawn as digit images, recognised by the start of their names. Everything else
    // on the screen is passed over.
    if (!sight.name.starts_with("num/num_sign_yellow_")) continue;
    EXPECT_NEAR(sight.box.center().y, box.center().y, box.height / 4) << "the days stand off the caption's line";
    // One unit of overlap is allowed, so touching edges do not fail by rounding.
    EXPECT_LE(sight.box.right(), box.x + 1) << "the days stand over the caption's words";
  }
  tap(dialog()->actionButton());
  closeOverlay();
  gallery("sign_in_signed");
}

INSTANTIATE_TEST_SUITE_P(Screens, SignInLooks, testing::ValuesIn(support::SCREEN_SIZES));

}  // namespace
