// Talking at an online table by taps: phrases, expressions and the pause between two, as the server's notices
// draw them.
#include "Core/AppView.h"
#include "Core/Mediator.h"
#include "Features/Social/Chat/ChatAllLayer.h"
#include "Journeys/OnlineJourney.h"
#include "Models/Config/ChatCatalogue.h"
#include "Models/Social/ChatModel.h"
#include "Models/Store/VIPModel.h"
#include "Models/UserModel.h"
#include "Net/Socket/Protocol/pelmarProtocol.pb.h"
#include "Platform/Engine/Host/Director.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/SeatEvents.h"
#include "Records/Events/TablePopUpEvents.h"
#include "Records/MessageIds.h"
#include "Records/PropIds.h"
#include "Records/PropOffer.h"
#include "Support/EventLog.h"
#include "Table/Widgets/Menus/ChatButton.h"

namespace {

constexpr const char* CHAT_BUTTON = "game/btn_chat_new.png";
// Besides being the phrase that the tests send, this button serves as the sign that the chat
// window is open or has closed.
constexpr const char* JOY = "button/btn_phrase_joy.png";

class ChatJourney : public OnlineJourney {
 protected:
  void openChat() {
    tapWhenThere(CHAT_BUTTON);
    until(JOY);
    wait(0.5);
  }
  // Counts from the start of the test, so a second message is awaited as a total of 2.
  std::size_t sent(MsgId id) const { return gameServer.requests(id).size(); }
  /// Whether any frame of the expression is on screen.
  bool showsExpression(int id) const {
    // The expression is animated and a single frame is visible at a time, so each frame's picture
    // has to be tried. Members' expressions keep their frame counts in a table of their own, while
    // the file names come from the same function.
    const int frames = config::isValidChatVipExp(id) ? config::getChatVipExpFrames(id) : config::getChatExpFrames(id);
    for (int frame = 0; frame < frames; ++frame)
      if (shows(config::getChatExpFrameFile(id, frame))) return true;
    return false;
  }
};

TEST_F(ChatJourney, APhraseIsDrawnFromTheNoticeAndASecondWithinFiveSecondsIsRefused) {
  sitDown(CLASSIC);
  openChat();
  gallery("chat-window");
  tap(JOY);
  until([&] { return sent(MsgId::REQChat) == 1; }, "the phrase request");
  untilGone(JOY);
  // The line enters the record with the server's notice, later than the request, so it needs a
  // wait of its own.
  until([&] { return models().getChatModel()->getChatInfo().size() == 1; }, "the recorded line");
  // The wording is taken from the record, which ties the bubble awaited below to the very line
  // that was recorded.
  const std::string said = models().getChatModel()->getChatInfo().front().text;
  EXPECT_EQ(models().getChatModel()->getChatInfo().front().userId, models().getUserModel()->getMyUserId());
  until(said);
  wait(0.3);
  gallery("chat-bubble");

  // The chat button rests meanwhile, counting down; the window still refuses a phrase opened in another way.
  ChatButton* button = top<ChatButton>();
  ASSERT_TRUE(button);
  EXPECT_FALSE(button->isEnabled());
  tap(CHAT_BUTTON);
  wait(0.5);
  EXPECT_FALSE(shows(JOY)) << "the resting button opens nothing";
  dispatchEvent(VIEW_GAME_MENU, BUTTON_TYPE::Chat);
  until(JOY);
  wait(0.5);
  // The fixed waits since the first phrase add up to 0.3 + 0.5 + 0.5 = 1.3 seconds, so this tap
  // still falls within the five.
  tap(JOY);
  until("聊天过于频繁，请稍后再试");
  wait(1);
  EXPECT_EQ(sent(MsgId::REQChat), 1u);
  EXPECT_TRUE(shows(JOY)) << "the window stays open";
}

// Seeing 5, then 3, then 1 in that order shows that the count runs downwards. The second phrase at
// the end proves that the window accepts one again too, not just that the button looks free.
TEST_F(ChatJourney, TheChatButtonCountsFiveSecondsDownAfterTheOwnMessageAndIsThenFree) {
  sitDown(CLASSIC);
  openChat();
  tap(JOY);
  untilGone(JOY);
  ChatButton* button = top<ChatButton>();
  ASSERT_TRUE(button);
  EXPECT_FALSE(button->isEnabled());
  until("num/num_face_white_5.png");
  gallery("chat-button-resting");
  for (const char* digit : {"num/num_face_white_3.png", "num/num_face_white_1.png"}) until(digit);
  until([&] { return button->isEnabled(); }, "the button free again");
  EXPECT_FALSE(shows("num/num_face_white_1.png")) << "the count is cleared";
  openChat();
  tap(JOY);
  until([&] { return sent(MsgId::REQChat) == 2; }, "the second phrase");
}

TEST_F(ChatJourney, AnExpressionPlaysOverTheOwnSeatForTwoSeconds) {
  sitDown(CLASSIC);
  openChat();
  tap("exps/3009/10001.png");
  until([&] { return sent(MsgId::REQChat) == 1; }, "the expression request");
  untilGone(JOY);
  until([&] { return showsExpression(3009); }, "the expression");
  gallery("chat-expression");
  // Slightly over the two seconds, counted from the first frame seen.
  wait(2.2f);
  EXPECT_FALSE(showsExpression(3009));
}

// No membership is set here. The refusal shows as a toast and a closed window, and the last second
// gives a request that should not exist time to turn up.
TEST_F(ChatJourney, ANonMembersVipExpressionToastsAndClosesTheWindow) {
  sitDown(CLASSIC);
  openChat();
  tap("button/btn_chat_vip_exp_normal.png");
  until("exps/4016/10005.png");
  gallery("chat-vip-expressions");
  tap("exps/4016/10005.png");
  until("成为会员，可免费使用");
  untilGone(JOY);
  wait(1);
  EXPECT_EQ(sent(MsgId::REQVipChat), 0u);
}

TEST_F(ChatJourney, TheBackKeyClosesTheWindowAndTheChatButtonOpensItAgain) {
  sitDown(CLASSIC);
  openChat();
  back();
  untilGone(JOY);
  // The key must be used up by the window: had it gone on to the table, the player would be
  // leaving the game.
  EXPECT_EQ(models().getSceneType(), SCENE_TYPE::Game);
  openChat();
  EXPECT_EQ(all<ChatAllLayer>().size(), 1u);
}

TEST_F(ChatJourney, ASecondExpressionReplacesTheFirstAndAStrangerShowsNothing) {
  sitDown(CLASSIC);
  gameServer.botChat(2, 3009);
  until([&] { return showsExpression(3009); }, "the first expression");
  wait(1.5f);
  gameServer.botChat(2, 3010);
  until([&] { return showsExpression(3010); }, "the second expression");
  EXPECT_FALSE(showsExpression(3009));
  wait(1.5f);
  EXPECT_TRUE(showsExpression(3010)) << "the second plays its own two seconds";
  wait(0.7f);
  EXPECT_FALSE(showsExpression(3010));

  // An id that belongs to nobody at the table. The notices are dispatched directly, one with an
  // expression and one with a phrase, because both ways of drawing have to cope with a speaker who
  // has no seat.
  constexpr std::uint64_t STRANGER = 3'000'000'123;
  dispatchEvent(NTF_PRESET_CHAT, {STRANGER, 3011});
  dispatchEvent(NTF_PRESET_CHAT, {STRANGER, 15});
  wait(0.5f);
  EXPECT_FALSE(showsExpression(3011));
  EXPECT_FALSE(shows(config::getChatText(15)));
}

TEST_F(ChatJourney, AMemberSendsAtOnceAndHisMembersExpressionPlaysWithTheServersNotice) {
  sitDown(CLASSIC);
  models().getVIPModel()->setVIPInfo({.viplevel = 2, .viptype = 2, .vipendtime = "2024-07-03 12:00:00"});
  // Stops here if the end date does not count as valid, as the checks below would otherwise fail
  // for a reason that has nothing to do with chat.
  ASSERT_TRUE(models().getVIPModel()->getMyVIPValid());
  openChat();
  tap(JOY);
  untilGone(JOY);
  openChat();
  tap(JOY);
  until([&] { return sent(MsgId::REQChat) == 2; }, "the second phrase at once");
  // The request count says nothing about the window, which needs a moment to close before it is
  // opened again.
  wait(1);
  openChat();
  tap("button/btn_chat_vip_exp_normal.png");
  until("exps/4016/10005.png");
  tap("exps/4016/10005.png");
  until([&] { return sent(MsgId::REQVipChat) == 1; }, "the members' expression");
  until([&] { return showsExpression(4016); }, "the members' expression over the seat");
  // 2.5 seconds is past the end of a plain expression but short of three; the next 0.7 makes 3.2,
  // past the end of this one.
  wait(2.5f);
  EXPECT_TRUE(showsExpression(4016)) << "it plays for three seconds";
  wait(0.7f);
  EXPECT_FALSE(showsExpression(4016));
}

TEST_F(ChatJourney, ABotsPhraseShowsItsBubbleAndARecordLineUnderItsNickname) {
  sitDown(CLASSIC);
  gameServer.botChat(0, 15);
  until(config::getChatText(15));
  openChat();
  tap("button/btn_chat_record_normal.png");
  until(std::string(support::BOTS[0].nick) + " 说:" + config::getChatText(15));
  gallery("chat-record");
}

// The window shows the 3 horns held. The request is parsed back from its bytes, so the typed text
// is checked as the server receives it.
TEST_F(ChatJourney, AHornTypedInTheChatIsSentAndTheWindowCloses) {
  account.change([](support::Person& player) { player.hold(PropId::Horn).num = 3; });
  sitDown(CLASSIC);
  openChat();
  EXPECT_TRUE(shows("3"));
  tap("请输入全服广播信息");
  type("大家好");
  tap("button/btn_send_messege.png");
  until([&] { return sent(MsgId::REQUseHorn) == 1; }, "the horn");
  untilGone(JOY);
  REQUseHorn horn;
  ASSERT_TRUE(horn.ParseFromString(gameServer.requests(MsgId::REQUseHorn).front()));
  EXPECT_EQ(horn.horn_type(), 1);
  EXPECT_EQ(horn.horn_content(), "大家好");
}

// Nothing is typed, and still the tap offers one horn, prop 1010, instead of sending a request.
TEST_F(ChatJourney, WithoutAHornTheSendButtonOffersOne) {
  account.change([](support::Person& player) { player.hold(PropId::Horn).num = 0; });
  sitDown(CLASSIC);
  openChat();
  support::EventLog events;
  events.watchData(NTF_SHOW_PROP_SHOW_DIALOG,
                   [](const PropOffer& offer) { return fmt::format("{} {}", offer.propId, offer.num); });
  tap("button/btn_send_messege.png");
  step();
  EXPECT_THAT(events.take(), testing::ElementsAre("NTF_SHOW_PROP_SHOW_DIALOG 1010 1"));
  EXPECT_EQ(sent(MsgId::REQUseHorn), 0u);
}

TEST_F(ChatJourney, LeavingWithTheContainerOpenAndAnExpressionRunningFreesBoth) {
  // Sits down and keeps the number of event listeners counted in the rooms, to be compared once
  // the player is back there.
  const std::size_t inTheRooms = sitDownCountingTheRooms();
  openChat();
  dispatchEvent(VIEW_OPEN_CHATALL);  // a second opening replaces the first
  wait(0.1f);
  EXPECT_EQ(all<ChatAllLayer>().size(), 1u);
  // Weak references do not keep their objects alive, so they can tell whether the mediator and the
  // window were really freed.
  WeakRef<Mediator> mediator = AppView::getInstance()->getMediator(ChatMediator::NAME);
  WeakRef<engine::Node> container = all<ChatAllLayer>().front();
  gameServer.botChat(0, 3011);
  until([&] { return showsExpression(3011); }, "the bot's expression");
  gameServer.kickPlayer(8);
  until([] { return models().getSceneType() == SCENE_TYPE::Room; }, "the rooms");
  until(CLASSIC.level);
  // Outlasts the two seconds of the expression that was running at the kick, so that its end comes
  // due after the table has gone.
  wait(3);
  EXPECT_TRUE(mediator.isFreed());
  EXPECT_TRUE(container.isFreed());
  // A higher number would mean that the table or the chat left a listener behind.
  EXPECT_EQ(engine::events().listenerCount(), inTheRooms);
}

// A phrase said as the table changes under it goes as one said at rest does: through the background, over a cut, at
// the result, as the next hand is dealt, as the player changes table and as he goes to the rooms.
TEST_F(ChatJourney, APhraseSaidAsTheTableChangesGoesWithinAFewSeconds) {
  int phrase = 0;
  // Each call uses two new phrases, 2 and 3 first, then 4 and 5, up to 12 and 13, so a bubble left
  // from an earlier step cannot be taken for the current one.
  const auto say = [&] {
    phrase += 2;
    gameServer.botChat(0, phrase);
    gameServer.botChat(2, phrase + 1);
  };
  // Reads the phrase number by reference, so it checks the pair said last. Six seconds is the
  // longest that a bubble may stay.
  const auto isGone = [&](std::string_view when) {
    wait(6);
    EXPECT_FALSE(shows(config::getChatText(phrase))) << when;
    EXPECT_FALSE(shows(config::getChatText(phrase + 1))) << when;
  };
  sitDown(CLASSIC);
  tap("准 备");
  player->playUntil([&] { return gameServer.hand().tricksPlayed == 2; }, "two tricks");
  say();
  engine::director().enterBackground();
  wait(3);
  engine::director().enterForeground();
  isGone("through the background");
  say();
  gameServer.cut();
  // The first login was connection 1; waiting for a second one that is logged in makes sure that
  // the check runs after the rejoin and not during the cut.
  until([&] { return gameServer.line().connections() >= 2 && gameServer.isLoggedIn(); }, "the new login");
  isGone("over a cut and the rejoin");
  player->playUntil([&] { return gameServer.handsFinished() == 1; }, "the hand's end");
  until("继 续");
  say();
  isGone("at the result");
  // Said while the result is still up, so that the bubbles are on screen when the tap clears the
  // table for the next hand.
  say();
  tap("继 续");
  isGone("as the next hand is dealt");
  player->playHand();
  until("换 桌");
  say();
  tap("换 桌");
  isGone("as the table changes");
  until("准 备");
  say();
  back();
  isGone("on the way to the rooms");
  // Sits down once more, since a bubble kept from the old table could reappear only when a new one
  // is drawn.
  tapWhenThere(CLASSIC.level);
  until("准 备");
  wait(1);
  EXPECT_FALSE(shows(config::getChatText(phrase))) << "back at a table";
}

}  // namespace
