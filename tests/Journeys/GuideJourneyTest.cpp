// The guide for new players, by taps, against the stand-in servers: from the help's practice to the result and its
// award, left half-way, and offered by the hall's invitation.
#include <gmock/gmock.h>

#include "Core/View/WindowUtil.h"
#include "Features/Novice/Guide/GuideOverlays.h"
#include "Features/Novice/Guide/NewUserResultDialog.h"
#include "Features/Novice/Hall/NewUserStartDialog.h"
#include "Features/Store/Purchase/MoneyNotEnough.h"
#include "Journeys/Journey.h"
#include "Models/AppModel.h"
#include "Models/Config/GameConfig.h"
#include "Models/GameModel.h"
#include "Models/RemoteModel.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Widgets/Menu.h"
#include "Records/Events/HallEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/NoviceEvents.h"
#include "Records/Events/PopUpEvents.h"
#include "Records/Events/SceneEvents.h"
#include "Records/Events/TableEvents.h"
#include "Support/EventLog.h"
#include "Support/Servers/OnlineTest.h"
#include "Table/Layers/GameCommonLayer.h"
#include "Table/Layers/GameLayer.h"
#include "Table/Widgets/Cards/Card.h"
#include "Table/Widgets/PlayerCard/UserInfoLayer.h"
#include "Table/Widgets/Seat/Role.h"
#include "UI/Numbers/Num.h"
#include "UI/Players/Head.h"
#include "UI/Players/RoleLevelNode.h"

namespace {

using testing::ElementsAre;

// A button of the home screen; waiting for it is how the tests know that a way out has led home.
constexpr char HOME[] = "home/btn_more_plays.png";
constexpr char REWARD[] = "/guide/getreward";
// The values that the two counters of the remote model have reached when the guide is played to
// its end. A change to the number of lessons or introductions must be carried over here.
constexpr int GUIDE_DIALOGS = 10, DESCRIPTIONS = 15;

// Plays the guide in a loop: pause() names what the guide waits for, act() gives the tap that
// answers it, and guideUntil() alternates the two until a test's condition holds. A test calls
// logIn() first, since that makes the player that act() uses, then startFromTheHelp(). Each test
// runs once for every entry of SCREEN_SIZES.
class GuideJourney : public Journey<support::OnlineTest>, public testing::WithParamInterface<engine::Size> {
 protected:
  void logIn() {
    launchLoggedIn({.size = GetParam()});
    wait(2);
    player.emplace(*this);
  }

  // Has to begin at the home, where the settings button is. It returns with the introduction open
  // and untouched, so guideDialog() is still 1.
  void startFromTheHelp() {
    tapWhenThere("common/btn_icon_set.png");
    tapWhenThere("button/btn_rule_help.png");
    tapWhenThere("经典玩法");
    tapWhenThere("点击练习");
    until([this] { return top<NewUserGuideDialog>() != nullptr; }, "the introduction");
    wait(0.5);
  }

  // The counters tell how far the guide has come, not whether an overlay is in sight; pause()
  // therefore asks for the overlay first and uses the count only to tell one from the next.
  static int guideDialog() { return models().getRemoteModel()->getNewUserLayerCount(); }
  static int description() { return models().getRemoteModel()->getNewUserDesLayerCount(); }

  /// What the guide waits for now, if anything.
  std::string pause() const {
    // The overlays are looked for in the same order as in act(), so that the name given here
    // belongs to the tap made there. Between two pauses the answer is empty.
    const RemoteModel* remote = models().getRemoteModel();
    if (top<NewUserGuideDialog>()) return fmt::format("dialog_{}", guideDialog());
    if (top<NewUserEmotionDialog>()) return fmt::format("emotion_{}", remote->getNewUserEmotionClick());
    if (top<NewUserGuideDescripOne>()) return fmt::format("description_{}", description());
    return "";
  }

  /// Does what the pause asks for.
  void act() {
    if (top<NewUserGuideDialog>()) return tap(device().center);
    // The tap goes through the hole in the overlay, wherever this screen size puts it.
    if (const NewUserEmotionDialog* emotion = top<NewUserEmotionDialog>())
      return tap(emotion->hole()->worldBox().center());
    // Step 1 picks the trump suit. After it, even steps choose cards and odd steps confirm them: 2
    // chooses the burial and 3 buries it, 4 chooses the first trick's cards and 5 plays them, and
    // so on up to 15.
    const int step = description();
    if (step == 1) return tap("game/btn_suit_main_2.png");
    if (step % 2 == 1) return tap(step == 3 ? "扣 底" : "出 牌");
    // The hint is used only from step 4, so the burial of step 2 is chosen by touch in either
    // mode.
    if (byHints && step >= 4) return tap("提 示");
    // One call taps one card at most, the first that can be touched. If the step has not moved on,
    // or no card can be touched yet, the loop in guideUntil() comes round again.
    const std::vector<Card*> cards = player->cards();
    const auto touchable = std::ranges::find_if(cards, &Card::getTouchable);
    if (touchable != cards.end()) player->tapCard(*touchable);
  }

  /// Acts until `done`, with a picture of each new pause.
  void guideUntil(const std::function<bool()>& done) {
    // The last pause pictured. It is not cleared when the guide shows nothing for a moment, so a
    // pause that comes back under the same name is neither pictured nor counted twice.
    std::string last;
    until(
        [&] {
          // Asked before acting, so the pause that fulfils the condition is left unanswered: a
          // test that stops at step 6 finds step 6 still waiting for its tap.
          if (done()) return true;
          const std::string now = pause();
          if (now.empty()) return wait(0.2f), false;
          if (now != last) {
            // Lets the overlay settle before its picture is taken and its boxes are measured.
            wait(0.8f);
            if (now.starts_with("emotion")) ++emotions;
            gallery(fmt::format("guide_{}", now));
            // The checks of a pause come before act(), whose tap may end it.
            if (now == "emotion_1") expectLightOnThePartnerAlone();
            if (now == "description_12") expectSpadesLed();
            last = now;
          }
          act();
          wait(0.4f);
          return false;
        },
        "the guide's end", 300);
  }

  /// The hint of a trick that the player cannot follow in spades stands over a trick that spades lead, not the one
  /// before it.
  static void expectSpadesLed() {
    // Looks at the cards of the seat that leads the current trick. With nothing led yet, the
    // assertion leaves this function alone, and the guide is played on with the failure noted.
    const GameModel& game = hand();
    const std::vector<int> led = game.getCurrPlaySeqs(game.getSeatFst()).seqs;
    ASSERT_FALSE(led.empty()) << "the hint of a trick without spades before its lead";
    for (const int seq : led) EXPECT_EQ(card::suit(seq), SUIT_SPADE) << "the hint of a trick without spades";
  }

  /// The light takes in the partner's head and name whole, and its hint leaves the other seats in sight.
  void expectLightOnThePartnerAlone() const {
    // Tells whether a node is the root or lies anywhere below it, by climbing the parents.
    const auto under = [](const engine::Node* node, const engine::Node* root) {
      for (; node; node = node->parent())
        if (node == root) return true;
      return false;
    };
    const engine::Rect light = top<NewUserEmotionDialog>()->hole()->worldBox();
    const auto hint = find("点击这里查看玩家信息，使用互动表情拍他！");
    ASSERT_TRUE(hint);
    const GameCommonLayer* table = top<GameCommonLayer>();
    for (const support::Sight& sight : list()) {
      if (under(sight.node, table->roleAt(ViewSeat::Partner)) && sight.name == "common/bg_head_gray_round.png") {
        // The overlap equals the panel's box only when the panel lies wholly in the light. A light
        // ending at 100 over a panel from 90 to 110 overlaps it from 90 to 100 only, and fails.
        EXPECT_EQ(light.overlap(sight.box), sight.box) << "the light cuts the partner's panel";
      }
      for (const ViewSeat seat : {ViewSeat::Left, ViewSeat::Right}) {
        // Texts of the side seats are left out; only their pictures must stay clear of the hint.
        if (under(sight.node, table->roleAt(seat)) && !sight.isText) {
          EXPECT_FALSE(hint->box.intersects(sight.box)) << "the hint covers " << sight.name;
        }
      }
    }
  }

  // Sums the listeners of six events as a sign of whether a hand of the guide is alive. At the
  // home, after the guide, the sum must be 0.
  static std::size_t guideListeners() {
    std::size_t count = 0;
    for (const Event<> event : {EVT_START_GUIDANCE, EVT_SET_NEWUSERGUIDE_AIQUICK, EVT_ROUND_OVER, EVT_PLAY_AGAIN})
      count += engine::events().listenerCount(event.name);
    return count + engine::events().listenerCount(EVT_PLAY.name) + engine::events().listenerCount(EVT_FOLLOW.name);
  }

  int emotions = 0;
  /// The cards of each trick are asked of the hint rather than touched.
  bool byHints = false;
};

TEST_P(GuideJourney, TheWholeGuideByTapsEndsWithTheAwardAndLeadsHome) {
  logIn();
  const std::int64_t beans = models().getUserModel()->getMyGameInfo().money;
  support::EventLog events;
  // NTF_SCORE_BREAK is watched so that its absence counts: the exact list below fails if it ever
  // comes.
  events.watch(NTF_MAIN_STATUS, NTF_COVER_END, NTF_SCORE_BREAK);
  events.watchData(NTF_DIGOUT);
  startFromTheHelp();
  gallery("guide_dialog_1");
  guideUntil([this] { return top<NewUserResultDialog>() != nullptr; });

  EXPECT_EQ(guideDialog(), GUIDE_DIALOGS);
  EXPECT_EQ(description(), DESCRIPTIONS);
  EXPECT_EQ(emotions, 2) << "the partner's head, then the interaction";
  EXPECT_THAT(events.take(), ElementsAre("NTF_MAIN_STATUS", "NTF_COVER_END", "NTF_DIGOUT 0"));
  EXPECT_EQ(hand().getMainSuit(), SUIT_HEART);
  EXPECT_EQ(hand().getScoreGrabbed(), 70) << "the defenders";
  EXPECT_TRUE(hand().isDeckAllOut());

  // The request goes out at the result without a tap. The count is taken again at the home, to
  // show that closing the windows asks for no second award.
  until([this] { return webServer.calls(REWARD).size() == 1; }, "the award's request");
  wait(2);
  gallery("guide_award");
  EXPECT_EQ(models().getUserModel()->getMyGameInfo().money, beans + 3000);
  EXPECT_TRUE(shows("x3000")) << "the award";
  // Closes the award, so that the result behind it can be pictured and searched.
  tap("确 定");
  wait(1);
  gallery("guide_result");
  for (const support::Sight& sight : list())
    EXPECT_FALSE(sight.name.starts_with("底牌") && sight.name.ends_with("分"))
        << "the turned-up bottom shows through the result: " << sight.name;
  tap("继 续");
  until(HOME);
  wait(1);
  EXPECT_FALSE(top<GameLayer>());
  EXPECT_EQ(guideListeners(), 0u);
  EXPECT_EQ(webServer.calls(REWARD).size(), 1u);
}

TEST_P(GuideJourney, ThePartnersSeatShowsTheLevelThatHisCardNames) {
  logIn();
  startFromTheHelp();
  // Stops at the first emotion pause before guideUntil() pictures or taps it, hence the wait of
  // its own here and the act() further down.
  guideUntil([this] { return pause().starts_with("emotion"); });
  wait(0.8f);
  const Head* head = top<GameLayer>()->roleAt(ViewSeat::Partner)->getHead();
  std::string badge;
  // The badge is found by place: a visible level node centred in the partner's head, then the
  // number centred in that node. If none is found, the text stays empty and the last check fails.
  for (const RoleLevelNode* level : all<RoleLevelNode>()) {
    if (!level->isVisible() || !head->worldBox().contains(level->worldBox().center())) continue;
    for (const Num* number : all<Num>())
      if (level->worldBox().contains(number->worldBox().center())) badge = number->shownText();
  }
  act();  // the partner's head
  until([this] { return top<UserInfoLayer>() != nullptr; }, "the partner's card");
  wait(0.5f);
  gallery("guide_partner_card");
  EXPECT_TRUE(shows("等级：高级业务员(4级)"));
  EXPECT_EQ(badge, "4") << "the badge on his seat";
}

// The hint of each trick offers the cards of its lesson, a tractor too, and the steps and their texts keep pace
// with the tricks.
TEST_P(GuideJourney, TheHintOffersEachLessonsCardsAndTheGuideKeepsPace) {
  logIn();
  startFromTheHelp();
  byHints = true;
  // The counter alone does not say that the overlay is up, so both are asked for before the hint
  // is tapped by hand.
  guideUntil([this] { return description() == 4 && top<NewUserGuideDescripOne>() != nullptr; });
  wait(0.5);
  tap("提 示");
  wait(0.5);
  const std::vector<Card*> cards = player->cards();
  // A card counts as raised when the place it moves to is higher than the one it started from.
  EXPECT_EQ(std::ranges::count_if(cards, [](const Card* card) { return card->getTarget().y > card->getInitY(); }), 4)
      << "the tractor raised";
  EXPECT_EQ(description(), 5) << "the finger on the button";
  guideUntil([this] { return top<NewUserResultDialog>() != nullptr; });
  EXPECT_EQ(description(), DESCRIPTIONS);
  EXPECT_EQ(hand().getScoreGrabbed(), 70) << "the defenders";
}

TEST_P(GuideJourney, LeftInTheSecondTrickTheGuideEndsWithoutAwardAndStartsAfresh) {
  logIn();
  startFromTheHelp();
  // Steps 4 and 5 are the first trick, so 6 is the choice of cards in the second.
  guideUntil([] { return description() == 6; });
  EXPECT_GT(guideListeners(), 0u);
  tapWhenThere("common/btn_cross.png");
  tapWhenThere("common/btn_common_back_new.png");
  until("确认离开吗？");
  gallery("guide_exit");
  tap("确 定");
  until(HOME);
  wait(1);
  EXPECT_EQ(guideListeners(), 0u) << "the guide's hand is gone";
  EXPECT_TRUE(webServer.calls(REWARD).empty());

  startFromTheHelp();
  EXPECT_EQ(guideDialog(), 1) << "the introduction again";
  // A hand left over from the first start would make this 2.
  EXPECT_EQ(engine::events().listenerCount(EVT_START_GUIDANCE.name), 1u) << "one hand answers";
}

TEST_P(GuideJourney, TheBarsTopUpOpensNoPurchaseOverTheGuide) {
  logIn();
  startFromTheHelp();
  guideUntil([] { return description() == 6; });
  // Kept for comparison: the tap on the bar must neither open a purchase nor move the guide on.
  const std::string waitingFor = pause();
  tap("common/btn_charge_new_room.png");
  wait(1);
  EXPECT_FALSE(top<MoneyNotEnoughDialog>()) << "the guide's table offers no purchase";
  EXPECT_EQ(pause(), waitingFor);
}

TEST_P(GuideJourney, GoingHomeByAnotherRoadEndsTheGuidesHandToo) {
  logIn();
  startFromTheHelp();
  tap(device().center);
  wait(0.5);
  ASSERT_GT(hand().getDealCards(0).cardIds.size(), 0u) << "the deal is under way";
  // A weak reference, since a strong one would itself keep the table alive.
  const WeakRef<GameLayer> table = top<GameLayer>();
  support::EventLog dealt;
  dispatchEvent(EVT_ENTER_HOME);
  // Watched only after the leaving, so the log holds nothing of the deal before it; the five
  // seconds below give a leftover timer the time to show itself.
  dealt.watch(NTF_DEAL_REFRESH, EVT_ADD_NEW_USER_DESCRIPTION);
  until(HOME);
  wait(5);
  EXPECT_TRUE(table.isFreed());
  EXPECT_EQ(guideListeners(), 0u) << "the guide's hand is gone";
  EXPECT_TRUE(dealt.take().empty()) << "no timer of the hand went on";
}

TEST_P(GuideJourney, TheInvitationStartsTheGuideOnceOrGoesAway) {
  logIn();
  support::EventLog events;
  events.watch(EVT_CREARE_NEWUSERGUIDEGAME, EVT_AUTO_START_VIEWS);
  dispatchEvent(EVT_GET_NEWUSER_GUIDE_CONFIG);
  until("立即开始");
  wait(0.5);
  gallery("guide_invitation");
  EXPECT_THAT(events.take(), ElementsAre()) << "the hall's other windows wait for the invitation";
  tap("我是高手，不用了");
  untilGone("立即开始");
  EXPECT_FALSE(top<NewUserStartDialog>());
  EXPECT_THAT(events.take(), ElementsAre("EVT_AUTO_START_VIEWS")) << "declined, the hall's other windows go on";

  dispatchEvent(EVT_GET_NEWUSER_GUIDE_CONFIG);
  until("立即开始");
  wait(0.5);
  // The first press takes the hall away at once, so the second comes before the dialog is gone.
  const RefPtr<NewUserStartDialog> dialog = top<NewUserStartDialog>();
  // Dialog and button are held, so that the second activate() still has a live object to call
  // after the first has taken the hall away.
  const RefPtr<engine::MenuItem> start = player->button("立即开始");
  ASSERT_TRUE(dialog && start);
  start->activate();
  start->activate();
  until([this] { return top<NewUserGuideDialog>() != nullptr; }, "the introduction");
  wait(1);
  // Two presses, yet one event: the guide's game is asked for once.
  EXPECT_THAT(events.take(), ElementsAre("EVT_CREARE_NEWUSERGUIDEGAME"));
  EXPECT_EQ(engine::events().listenerCount(EVT_START_GUIDANCE.name), 1u);
}

INSTANTIATE_TEST_SUITE_P(Screens, GuideJourney, testing::ValuesIn(support::SCREEN_SIZES));

/// What "/guide/getinfo" answers, and what the hall does then.
class GuideOffer : public Journey<support::OnlineTest> {};

TEST_F(GuideOffer, TypeOneStartsTheGuideAtOnceAndADoneGuideOpensNothing) {
  launchLoggedIn();
  wait(2);
  struct Case {
    int type, status;
    bool invites, starts;
  };
  // The case that starts the guide stands last, because its introduction stays open and would be
  // found by any case after it.
  const Case cases[] = {{0, 1, false, false}, {1, 1, false, false}, {2, 0, false, false}, {1, 0, false, true}};
  support::EventLog events;
  events.watch(EVT_AUTO_START_VIEWS);
  for (const Case& test : cases) {
    SCOPED_TRACE(fmt::format("type {}, status {}", test.type, test.status));
    webServer.amend("/guide/getinfo", {{"guide_type", test.type}, {"guide_status", test.status}});
    // Empties the log of what the login or the case before left in it.
    events.take();
    dispatchEvent(EVT_GET_NEWUSER_GUIDE_CONFIG);
    wait(2);
    EXPECT_EQ(shows("立即开始"), test.invites);
    EXPECT_EQ(top<NewUserGuideDialog>() != nullptr, test.starts);
    // Where the welcome gift leads to no guide, the hall's other windows of the entry go on.
    EXPECT_EQ(events.take().size(), test.invites || test.starts ? 0u : 1u);
  }
}

TEST_F(GuideOffer, AFailedOrEmptyAwardIsSilentAndChangesNoBeans) {
  launchLoggedIn();
  wait(2);
  const std::int64_t beans = models().getUserModel()->getMyGameInfo().money;
  // Each answer is set just before its own request, by calling the function in the loop. The award
  // is asked for by its event directly, without playing the guide.
  const std::function<void()> replies[] = {[this] {
                                             webServer.amend(REWARD, {{"code", 3}});
                                           },
                                           [this] {
                                             webServer.amend(REWARD, {{"money", 0}});
                                           },
                                           [this] {
                                             webServer.amend(REWARD, {{"code", -10}});
                                           }};
  for (const auto& reply : replies) {
    reply();
    dispatchEvent(EVT_GET_NEWUSER_GUIDE_AWARD);
    wait(2);
    EXPECT_EQ(models().getUserModel()->getMyGameInfo().money, beans);
    EXPECT_FALSE(shows("确 定")) << "no error dialog";
  }
  webServer.behave();
  webServer.misbehave(support::WebFault::Garble, "/guide/getinfo");
  support::EventLog events;
  events.watch(EVT_AUTO_START_VIEWS);
  dispatchEvent(EVT_GET_NEWUSER_GUIDE_CONFIG);
  wait(3);
  EXPECT_FALSE(shows("立即开始"));
  EXPECT_FALSE(shows("确 定")) << "no error dialog";
  EXPECT_THAT(events.take(), ElementsAre("EVT_AUTO_START_VIEWS")) << "nor a hall whose windows stop";
}

}  // namespace
