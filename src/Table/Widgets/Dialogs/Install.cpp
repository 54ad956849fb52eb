// The mediators that open the table's message boxes and act on the answers.
#include "Table/Widgets/Dialogs/Install.h"

#include "Core/Bridge/Analytics.h"
#include "Core/Registry.h"
#include "Core/Util/TimeUtil.h"
#include "Models/AppModel.h"
#include "Models/GameModel.h"
#include "Models/OfflineModel.h"
#include "Models/RoomModel.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/OfflineEvents.h"
#include "Records/Events/SeatEvents.h"
#include "Table/Widgets/Dialogs/TableDialogs.h"

namespace {

// ExitGameDialog only sends VIEW_EXIT_GAME; this mediator closes it and decides what leaving means
// from the table's mode. It keeps two slots for the same dialog because a slot's layer is fixed,
// and at a guided table the question has to open on LAYER_TIP instead of LAYER_DIALOG.
class ExitGameMediator : public CommonWindowMediator {
  void addObserver() override { addEventListener(VIEW_EXIT_GAME, &ExitGameMediator::leave); }

  void onOpen() override { (models().getTableMode().guided ? aboveGuide_ : dialog_).open(); }

  void leave() {
    closeWindows();
    switch (models().getTableMode().exit) {
      case TableExit::LeaveServer:
        return dispatchEvent(EVT_LEAVE_GAME);
      case TableExit::EndGuide:
        return dispatchEvent(EVT_EXIT_NEWUSER_GAME);
      case TableExit::EndLocalHand:
        // A local hand has no server to tell, so besides the event the exit is counted for
        // analytics and its time is kept in the offline model.
        dispatchEvent(EVT_EXIT_GAME_OFFLINE);
        umeng::MobClickCpp::event("game_exit");
        models().getOfflineModel()->setExitTimeStamp(util::TimeUtil::MillisecondToNow());
    }
  }

  WindowSlot<ExitGameDialog> dialog_{this, LAYER_DIALOG};
  WindowSlot<ExitGameDialog> aboveGuide_{this, LAYER_TIP};
};

/// One of the two confirmations before an escape.
template <class Dialog>
class EscapeMediator : public CommonWindowMediator {
 public:
  // The function is all that differs in behaviour between the two steps: the first opens the
  // second question, the second escapes.
  explicit EscapeMediator(void (*onConfirmed)()) : onConfirmed_(onConfirmed) {}

 private:
  void addObserver() override {
    addEventListener(VIEW_ESCAPE_YES, [this](const std::string& window) {
      // Both confirmations listen to the same event, so the window name in it decides whose answer
      // it is. Without this check one yes would also set off the other step.
      if (window != getName()) return;
      dialog_.close();
      onConfirmed_();
    });
  }
  // The dialogs take a practice flag, which is the opposite of staked.
  void onOpen() override { dialog_.open(!models().getTableMode().staked); }

  void (*onConfirmed_)();
  WindowSlot<Dialog> dialog_{this, LAYER_DIALOG};
};

void askAgain() { openWindow(ESCAPE_SECOND_WINDOW); }

void escape() {
  dispatchEvent(EVT_ESCAPE);
  models().getGameModel()->setShowShuiInfoBg(false);
}

class KickDialogMediator : public CommonWindowMediator {
  void addObserver() override {
    addEventListener(EVT_SHOW_KICK_DIALOG,
                     [this](const KickNotice& notice) { dialog_.open<KickDialog>(notice.text, notice.dialog); });
    addEventListener(NTF_SHOW_MATCH_KICK_DIALOG, [this](int reason) {
      // Without the tournaments' own dialog, the kick dialog that stands is only closed.
      if (!registry().has("MatchKickDialog")) return dialog_.close();
      // Created by name through the registry, so nothing here depends on the tournament dialog's
      // type. That is also why the slot below names no dialog type.
      dialog_.show(registry().createAddOn("MatchKickDialog", reason));
    });
  }

  WindowSlot<> dialog_{this};
};

class TableErrorMediator : public Mediator {
  void addObserver() override {
    addEventListener(NTF_SHOW_TABLEERROR, [this](const ErrorNotice& error) { dialog_.open(error.code, error.reason); });
    // Sent by TableErrorDialog itself on an answer, so the box closes through here.
    addEventListener(NTF_REMOVE_TABLEERROR, [this] { dialog_.close(); });
  }

  WindowSlot<TableErrorDialog> dialog_{this, LAYER_ERROR};
};

class GameErrorMediator : public Mediator {
  void addObserver() override {
    addEventListener(NTF_GAME_BUG, [this](const ZZGAMEBUG& report) {
      // In the room scene the player can close the report and carry on. In any other scene
      // confirming it sends EVT_GAME_BUG_CONFIRMED instead.
      dialog_.open(report, models().getSceneType() == SCENE_TYPE::Room);
    });
  }

  WindowSlot<GameErrorDialog> dialog_{this, LAYER_UPDATE};
};

}  // namespace

// The names must be the constants that the dialogs use: they pass them to closeWindow and send
// them with VIEW_ESCAPE_YES, where they are compared with getName().
void installTableDialogs(Registry& registry) {
  registry.mediator<ExitGameMediator>(EXIT_GAME_WINDOW);
  registry.mediator<EscapeMediator<EscapeFirstDialog>>(ESCAPE_FIRST_WINDOW, &askAgain);
  registry.mediator<EscapeMediator<EscapeSecondDialog>>(ESCAPE_SECOND_WINDOW, &escape);
  registry.mediator<GameErrorMediator>("GameErrorMediator");
  using enum ROOMTYPE;
  // The two lists differ in one room type: Attached appears only for the room scene, GreenHand
  // only for the game scene.
  for (ROOMTYPE room : {Online, Attached, Privy, Match}) {
    registry.companion("GameErrorMediator", CompanionPlace::inScene(SCENE_TYPE::Room, room));
  }
  for (ROOMTYPE room : {Online, GreenHand, Privy, Match}) {
    registry.companion("GameErrorMediator", CompanionPlace::inScene(SCENE_TYPE::Game, room));
  }
  // The question on leaving at every table where a hand is played; running away from a hand of the game server.
  registry.companion(EXIT_GAME_WINDOW,
                     CompanionPlace::atEveryTable([](const TableMode& mode) { return !mode.replay; }));
  // Both steps are installed under the same condition, because confirming the first opens the
  // second.
  for (const char* name : {ESCAPE_FIRST_WINDOW, ESCAPE_SECOND_WINDOW}) {
    registry.companion(name, CompanionPlace::atEveryTable([](const TableMode& mode) { return mode.dealtByServer(); }));
  }
  registry.globalMediator<KickDialogMediator>(KICK_WINDOW);
  registry.globalMediator<TableErrorMediator>("TableErrorMediator");
}
