// The bag: its cards from the models, and what a tap on each does.
#include <gmock/gmock.h>

#include "Core/AppView.h"
#include "Core/Registry.h"
#include "Features/Exchange/Props/UserPropLayer.h"
#include "Models/AppModel.h"
#include "Models/Exchange/PropsModel.h"
#include "Models/Match/TicketModel.h"
#include "Models/Store/VIPModel.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/HornEvents.h"
#include "Records/Events/PopUpEvents.h"
#include "Records/Events/PropEvents.h"
#include "Records/Events/TablePopUpEvents.h"
#include "Records/PropIds.h"
#include "Support/EventLog.h"
#include "Support/Harness/GameTest.h"
#include "UI/Buttons/TintButton.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

PropsModel& props() { return *models().getPropsModel(); }

ZZPROPINFO counted(int id, int num) { return {.id = id, .num = num, .type = 1}; }
// Leaves num unset: a timed prop is told by type 2 and its seconds, a counted one by type 1 and
// its number.
ZZPROPINFO timed(int id, int seconds, bool frozen = false) {
  return {.id = id, .type = 2, .time = seconds, .frozen = frozen};
}

// Passes the pauses on unchecked, as the sign matters: -1 stands for a member whose pauses are
// used up, while 0 still lets the request go out.
void makeMember(int pausesLeft) {
  models().getVIPModel()->setVIPInfo({.viplevel = 2, .viptype = 2, .pausetime = pausesLeft});
}

// The log starts after the launch to the home screen, so events sent on the way there do not reach
// the expectations. Tests fill the models before open(), then compare the cards on screen or the
// events that a tap has sent.
class Bag : public support::GameTest {
 protected:
  void SetUp() override {
    launchToHome();
    watchAll();
  }
  // Puts the layer straight on the notice layer instead of tapping through the home screen, then
  // steps twice before a test reads the cards.
  void open() {
    AppView::getInstance()->addTo(AppView::LAYER_NOTICE, registry().createAddOn("UserPropLayer"));
    step();
    step();
  }
  // Keeps the order in which the buttons are found, so comparing the result checks the order of
  // the cards as well as which are there. Untagged buttons are left out.
  std::vector<int> cardIds() const {
    std::vector<int> ids;
    for (const TintButton* button : all<TintButton>())
      if (button->tag() != engine::Node::NO_TAG) ids.push_back(button->tag());
    return ids;
  }
  void watchAll() {
    // Records without a plain text form get a formatter. It turns an offer of one prop 1009 into
    // "1009 1", which the log puts after the event's name, and the expectations compare that whole
    // string.
    events.watchData(NTF_SHOW_PROP_SHOW_DIALOG,
                     [](const PropOffer& asked) { return fmt::format("{} {}", asked.propId, asked.num); });
    events.watchData(NTF_OPEN_GETPROPDIALOG);
    events.watchData(VIEW_USE_PROP_DIALOG);
    events.watchData(NTF_SHOW_STOP_PROP_TIME);
    events.watchData(EVT_GET_EXCHANG_FEE_INFO);
    events.watchData(NTF_OPEN_CHEST_SCENE,
                     [](const ChestScene& chest) { return fmt::format("{} {}", chest.inBag, chest.chestId); });
    events.watch(NTF_SHOW_NOTICE_DIALOG, EVT_GET_SIGNINFO);
  }

  support::EventLog events;
};

TEST_F(Bag, TheFixedCardsComeFirstThenTheHeldExtrasAndTheTickets) {
  props().setPropInfos(
      {counted(PropId::Horn, 3), timed(PropId::DoubleScore, 3 * 3600 + 5 * 60 + 30), counted(PropId::VipChest, 1)});
  models().getTicketModel()->setTicketInfos({{.id = 4001, .num = 2, .type = 4, .name = "比赛门票"}});
  makeMember(2);
  open();
  // The horn and the double score that are held add no entries, having their places among the
  // fixed cards already; the chest is the one extra. The ticket's id 4001 is not expected, though
  // its card is looked for below.
  std::vector<int> expected = UserPropLayer::FIXED_PROPS;
  expected.push_back(PropId::VipChest);
  EXPECT_EQ(cardIds(), expected);
  // 3 * 3600 + 5 * 60 + 30 is 11130 seconds; the label gives hours and minutes and drops the odd
  // 30 seconds.
  EXPECT_TRUE(shows("剩余：3小时5分"));
  EXPECT_TRUE(shows("暂停2次"));
  gallery("bag");
  // Has to come before the drag: it shows that the ticket is out of view at first, so finding it
  // afterwards proves that the list scrolled.
  EXPECT_FALSE(shows("门票"));
  // The horn and the tickets lie further down.
  drag({640, 100}, {640, 700});
  wait(1);
  EXPECT_TRUE(shows("剩余3个"));
  EXPECT_TRUE(shows("门票"));
  EXPECT_TRUE(shows("剩余2个"));
  gallery("bag-end");
  tap("门票");
  EXPECT_THAT(events.take(),
              ElementsAre("NTF_OPEN_GETPROPDIALOG 比赛门票，可以用于参加更高等级比赛，请在比赛场中使用"));
}

TEST_F(Bag, WithNothingHeldEveryCardIsBoughtButTheTicketAndTheChest) {
  props().setPropInfos({});
  open();
  EXPECT_EQ(cardIds(), UserPropLayer::FIXED_PROPS);
  int obtained = 0;
  // Each comparison adds 0 or 1. The word on the button has a space in the middle, and without it
  // nothing would match.
  for (const engine::Label* word : all<engine::Label>()) obtained += word->text() == "获 得";
  EXPECT_EQ(obtained, 2);
}

TEST_F(Bag, APausedTimerIsShieldedAndCannotBePressed) {
  props().setPropInfos({timed(PropId::Amulet, 4000, true)});
  makeMember(1);
  open();
  EXPECT_TRUE(shows("游戏发牌恢复计时"));
  for (TintButton* button : all<TintButton>()) {
    if (button->tag() == PropId::Amulet) {
      EXPECT_FALSE(button->isEnabled());
    }
  }
  gallery("bag-shield");
  // Calls the handler directly, past the disabled button, so its own silence for a frozen timer is
  // checked too.
  UserPropLayer::OnUseProp(PropId::Amulet);
  EXPECT_THAT(events.take(), IsEmpty());
}

TEST_F(Bag, ATimerThatRunsOutRebuildsTheCardForSale) {
  props().setPropInfos({timed(PropId::DoubleScore, 3)});
  makeMember(1);
  open();
  EXPECT_TRUE(shows("暂停1次"));
  // Longer than the 3 seconds the timer holds, so the card has been rebuilt by the time it is
  // read. The use that follows then offers the prop for sale, as if it had never been held.
  wait(4.5f);
  EXPECT_FALSE(shows("暂停1次"));
  UserPropLayer::OnUseProp(PropId::DoubleScore);
  EXPECT_THAT(events.take(), ElementsAre("NTF_SHOW_PROP_SHOW_DIALOG 1009 1"));
}

TEST_F(Bag, ABagWithRepeatsUnknownsAndNegativesShowsEachIdOnceAndNothingBelowZero) {
  // The two entries for 4242 must give one card. The horn at -3 has to act like none held, and the
  // amulet at -600 seconds must read as 0 left.
  props().setPropInfos({counted(4242, 2), counted(4242, 5), counted(PropId::Horn, -3), timed(PropId::Amulet, -600),
                        counted(PropId::Bomb, 1)});
  open();
  std::vector<int> expected = UserPropLayer::FIXED_PROPS;
  expected.push_back(4242);
  EXPECT_EQ(cardIds(), expected);
  int mystery = 0, negative = 0;
  for (const engine::Label* word : all<engine::Label>()) {
    mystery += word->text() == "神秘道具";
    negative += word->text().find('-') != std::string::npos;
  }
  EXPECT_EQ(mystery, 1);
  EXPECT_EQ(negative, 0);
  EXPECT_EQ(props().getPropTimeLeft(PropId::Amulet), 0);
  UserPropLayer::OnUseProp(PropId::Horn);
  EXPECT_THAT(events.take(), ElementsAre("NTF_SHOW_PROP_SHOW_DIALOG 1010 1"));
}

// One row of the table: the props held, the id tapped, and the complete log expected, each entry
// being an event's name followed by its data.
struct Use {
  std::vector<ZZPROPINFO> held;
  int tapped;
  std::vector<std::string> sent;
};

class Using : public Bag, public testing::WithParamInterface<Use> {};

// The bag is never opened here, since the handler works from the models alone. Comparing the whole
// log also fails a tap that sends something extra.
TEST_P(Using, ACardsTapDoesWhatItsPropDoes) {
  props().setPropInfos(GetParam().held);
  UserPropLayer::OnUseProp(GetParam().tapped);
  EXPECT_EQ(events.take(), GetParam().sent);
}

// The first two rows hold nothing: a missing horn is offered for sale, a missing coupon brings a
// hint on where to get one. The other rows hold the prop they tap, among them the unknown id 4242,
// which is answered with a message.
INSTANTIATE_TEST_SUITE_P(
    Props, Using,
    testing::Values(
        Use{{}, PropId::Horn, {"NTF_SHOW_PROP_SHOW_DIALOG 1010 1"}},
        Use{{}, PropId::ExchangeCoupon, {"NTF_OPEN_GETPROPDIALOG 兑换劵可在礼包场获取到哦"}},
        Use{{counted(PropId::KickCard, 1)}, PropId::KickCard, {"NTF_OPEN_GETPROPDIALOG 请在游戏准备阶段使用"}},
        Use{{counted(PropId::Horn, 1)}, PropId::Horn, {"NTF_SHOW_NOTICE_DIALOG"}},
        Use{{counted(PropId::RecordEraser, 1)}, PropId::RecordEraser, {"VIEW_USE_PROP_DIALOG 1011"}},
        Use{{counted(PropId::ResignCard, 1)}, PropId::ResignCard, {"EVT_GET_SIGNINFO"}},
        Use{{counted(PropId::Chest, 1)}, PropId::Chest, {"NTF_OPEN_CHEST_SCENE true 1101"}},
        Use{{counted(PropId::VipChest, 1)}, PropId::VipChest, {"NTF_OPEN_CHEST_SCENE true 1102"}},
        Use{{counted(PropId::ExchangeCoupon, 3)}, PropId::ExchangeCoupon, {"EVT_GET_EXCHANG_FEE_INFO 0"}},
        Use{{counted(PropId::Kiss, 2)}, PropId::Kiss, {"NTF_OPEN_GETPROPDIALOG 互动表情只能在对局时使用哦！"}},
        Use{{counted(4242, 1)}, 4242, {"NTF_OPEN_GETPROPDIALOG 当前版本无法使用"}},
        Use{{counted(PropId::Amulet, 1)},
            PropId::Amulet,
            {"NTF_OPEN_GETPROPDIALOG 道具时间生效中，快快去玩游戏吧。"}}));

TEST_F(Bag, OnlyAMemberMayPauseAndZeroPausesLeaveItToTheServer) {
  props().setPropInfos({timed(PropId::DoubleScore, 600)});
  UserPropLayer::OnUseProp(PropId::DoubleScore);
  EXPECT_TRUE(shows("亲，会员才可以暂停哦！"));
  makeMember(-1);
  UserPropLayer::OnUseProp(PropId::DoubleScore);
  EXPECT_TRUE(shows("亲，本周的暂停次数已经用完！"));
  makeMember(0);
  UserPropLayer::OnUseProp(PropId::DoubleScore);
  // The log is taken once, after all three uses, so this also proves that the non-member's attempt
  // and the one at -1 sent no event.
  EXPECT_THAT(events.take(), ElementsAre("NTF_SHOW_STOP_PROP_TIME 1009"));
}

TEST_F(Bag, TheHornsAnswerIsToldWhileTheBagIsOpen) {
  props().setPropInfos({counted(PropId::Horn, 2)});
  open();
  const std::pair<int, const char*> answers[] = {{1, "喇叭数量不足"}, {2, "账号被冻结 喇叭不可用"}, {4, "您已被禁言"}};
  for (const auto& [result, text] : answers) {
    dispatchEvent(NTF_USE_HORN_RESULT, result);
    EXPECT_TRUE(shows(text)) << result;
  }
  // The controller counts the horn, and the bag shows the new count.
  dispatchEvent(NTF_USE_HORN_RESULT, 0);
  step();
  int horns = 0;
  // Two horns were held and one is used, leaving 1. No other prop was put in the bag, so exactly
  // one label may read so.
  for (const engine::Label* count : all<engine::Label>()) horns += count->text() == "剩余1个";
  EXPECT_EQ(horns, 1);
}

}  // namespace
