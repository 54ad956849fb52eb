// The horn that invites the hall into a private room: its text, its request and what each answer shows.
#include <gmock/gmock.h>

#include "Features/Privy/Table/PrivyNoticeDialog.h"
#include "Models/AppModel.h"
#include "Models/Privy/PrivyModel.h"
#include "Models/RoomModel.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/HornEvents.h"
#include "Records/Events/PropEvents.h"
#include "Support/EventLog.h"
#include "Support/Harness/ScreenTest.h"

namespace {

using testing::ElementsAre;

// The number in the text and in the request is the model's 4517. The room record gets another id,
// 501, so a mix-up of the two would show.
struct PrivyNotice : support::ScreenTest {
  PrivyNotice() {
    models().initialize();
    models().getPrivyModel()->setPrivyId(4517);
  }
  // The room must be in the model before the dialog is created, since create() is given no
  // arguments.
  PrivyNoticeDialog* open(PKROOM room) {
    room.roomid = 501;
    models().getRoomModel()->setCurrentPrivyRoom(room);
    return place(create<PrivyNoticeDialog>()).in(scene);
  }
};

TEST_F(PrivyNotice, TheTextTellsTheRoomAsItsKindHasIt) {
  struct Case {
    PKROOM room;
    const char* text;
  };
  // Cost mode 1 makes it a practice room, told by its number of games; otherwise the base score is
  // told. Play type 3 has no word on the river, while type 2 says outright that there is none.
  const Case cases[] = {
      {{.playtype = 1, .base_point = 500, .main5_river = true, .random_main = true},
       "私人房4517，底分500，经典场随机主过河玩法"},
      {{.playtype = 3, .base_point = 100}, "私人房4517，底分100，一副牌从2打到A玩法"},
      {{.playtype = 2, .base_point = 100, .game_levels = 8, .costmode = 1},
       "练习房4517，局数8局，炒底场从2打到A不过河玩法"},
  };
  // The text is built without a dialog, so all the kinds can be compared before one is placed on
  // the screen.
  for (const Case& each : cases) EXPECT_EQ(PrivyNoticeDialog::invitation(4517, each.room), each.text);

  open(cases[1].room);
  wait(0.5);
  EXPECT_TRUE(shows("私人房4517，底分100，一副牌从2打")) << "a long text goes on in a second line";
  EXPECT_TRUE(shows("A玩法"));
  gallery("privy_horn");
}

TEST_F(PrivyNotice, SendingAsksForTheHornAndEveryAnswerClosesTheDialog) {
  PrivyNoticeDialog* dialog = open({.playtype = 1, .base_point = 2000, .game_levels = 12, .costmode = 1});
  wait(0.5);
  support::EventLog log;
  log.watchData(EVT_USE_HORN);
  log.watch(NTF_REMOVE_PRIVY_NOTICE_DIALOG);
  log.watchData(NTF_TIP_COMMON, [](const CommonTipInfo& toast) { return toast.text; });
  tap("发 送");
  // The room number travels as a string of its own beside the text, so the expected request has
  // 4517 in both places.
  EXPECT_THAT(log.take(), ElementsAre(R"(EVT_USE_HORN {"content":")" + dialog->text() +
                                      R"(","ischat":0,"player_content":"4517","player_type":1,"type":1})"));
  const std::pair<int, const char*> answers[] = {{0, "发送成功"}, {3, "游戏局数过少"}, {5, "发送过于频繁，请稍后再试"}};
  for (const auto& [code, toast] : answers) {
    // The dialog asks to be removed by an event and is still there afterwards, so one dialog can
    // hear all the answers in turn.
    dispatchEvent(NTF_USE_HORN_RESULT, code);
    EXPECT_THAT(log.take(), ElementsAre(std::string("NTF_TIP_COMMON ") + toast, "NTF_REMOVE_PRIVY_NOTICE_DIALOG"));
  }
  // A code without a text of its own: no toast is logged, yet the dialog still asks to be closed.
  dispatchEvent(NTF_USE_HORN_RESULT, 6);
  EXPECT_THAT(log.take(), ElementsAre("NTF_REMOVE_PRIVY_NOTICE_DIALOG")) << "closed without a word";
}

}  // namespace
