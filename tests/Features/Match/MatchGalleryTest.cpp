// Every window of a running match, at the three screens, for the gallery; each must open and close again.
#include <gmock/gmock.h>

#include "Core/AppView.h"
#include "Core/ScreenRequests.h"
#include "Features/Match/Play/MatchDialogMeDiator.h"
#include "Features/Match/Play/SmallMatchDialogs.h"
#include "Features/Match/Rankings/MatchRewardDetail.h"
#include "Features/Match/Table/MatchGameLayer.h"
#include "Features/Match/Table/MatchTableWidgets.h"
#include "Models/AppModel.h"
#include "Models/Match/MatchModel.h"
#include "Models/RoomModel.h"
#include "Platform/Engine/Host/Director.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/MatchEvents.h"
#include "Records/PropIds.h"
#include "Support/Servers/OnlineTest.h"
#include "Table/Widgets/Dialogs/TableDialogs.h"

namespace {

PKROOM tournament(int places) {
  PKROOM room;
  room.roomtype = static_cast<int>(ROOMTYPE::Match);
  room.matchinfo.matchid = 401;
  room.matchinfo.title = "千元话费赛";
  room.matchinfo.num = 12;
  for (int place = 1; place <= places; ++place) {
    PKMATCHRCONFIG prize;
    // With five places the prizes run from 5000 beans down to 1000, and with three from 3000. A
    // rank beyond the number of places earns nothing.
    prize.props.push_back({.id = PropId::Beans, .num = 1000 * (places - place + 1)});
    room.matchinfo.reward.push_back(prize);
  }
  for (const char* stage : {"海选赛", "晋级赛", "决赛"}) room.matchinfo.processcfg.push_back({.processname = stage});
  return room;
}

class MatchGallery : public support::OnlineTest, public testing::WithParamInterface<engine::Size> {
 protected:
  /// Opens a view, shoots it and closes it again.
  template <class View>
  void look(const std::string& name, const std::function<void()>& open, const std::function<void()>& close) {
    // Adds the view's name to any failure below, since one long test goes through all of them.
    SCOPED_TRACE(name);
    open();
    until([&] { return top<View>() != nullptr; }, name);
    wait(0.6f);
    gallery("match-all-" + name);
    close();
    // Waiting for the view to go keeps it out of the next picture and stops the next look() from
    // finding it in place of its own.
    until([&] { return top<View>() == nullptr; }, name + " closed");
  }
  // The model is filled completely before NTF_MATCH_SYNC goes out, so whoever listens finds the
  // new values in place.
  static void sync(int rank, int tablesLeft, int stage) {
    PKMATCHGAMEINFO info;
    info.match_progress = "晋级赛";
    info.cur_games = 2;
    info.out_score = 300;
    info.base_score = 50;
    // Twelve players with ids 900 to 911, their scores falling by 150 from 2400 to 750, which
    // fills the standings in a clear order.
    for (int player = 0; player < 12; ++player)
      info.playInfos.push_back(
          {.user_id = 900u + player, .nick = fmt::format("棋友{}", player + 1), .score = 2400 - 150 * player});
    models().getMatchModel()->setMatchGameInfo(info);
    models().getMatchModel()->setCurrRank(rank);
    models().getMatchModel()->setLeftTable(tablesLeft);
    models().getMatchModel()->setProcess(stage);
    dispatchEvent(NTF_MATCH_SYNC);
  }
};

TEST_P(MatchGallery, EveryViewOfARunningMatch) {
  launchLoggedIn({.size = GetParam()});
  // The room is chosen before the scene changes, so that the table opens with this match.
  models().getRoomModel()->setCurrentMatchRoom(tournament(5));
  // Over the tournament's table, where they open in the game; the table brings the match's mediators.
  changeScene(SCENE_TYPE::Game, ROOMTYPE::Match);
  until([this] { return top<MatchGameLayer>() != nullptr; }, "the tournament table");
  wait(0.5);
  // Sent after the table has appeared, as a notification sent earlier would have reached nobody
  // there.
  sync(4, 3, 1);
  const auto closeAll = [] { dispatchEvent(EVT_CLOSE_ALL_MATCH_DIALOGS); };

  look<EscapeMatchDialog>(
      "waiting", [] { dispatchEvent(EVT_CREATE_MATCH_ESCAPE_LAYER); }, closeAll);
  look<UsersRankLayer>(
      "standings", [] { dispatchEvent(EVT_SWITCH_USERS_RANK_DIALOG); }, closeAll);
  look<MatchGiveupLayer>(
      "giveup", [] { dispatchEvent(NTF_OPEN_GIVEUP_MATCH_LAYER); }, [this] { tap("再想想"); });
  look<MatchMoneyNotEnoughDialog>(
      "money-not-enough", [] { dispatchEvent(NTF_CREATE_MONEY_NOT_ENOUGH_LAYER); },
      [] { dispatchEvent(NTF_CLOSE_MONEY_NOT_ENOUGH_LAYER); });
  // The two ranks open different types, so look() searches for their common base. It would take
  // any other modal layer for them, which is why the earlier windows must be closed by now.
  for (int rank : {1, 4}) {
    models().getMatchModel()->setCurrRank(rank);
    look<util::ModalLayer>(
        rank == 1 ? "top-three" : "certificate", [] { dispatchEvent(EVT_CREATE_USERS_RANK_RESULT_LAYER); },
        [] { dispatchEvent(EVT_CLOSE_USERS_RANK_RESULT_LAYER); });
  }
  // With three places the fourth rank, still set from the loop, wins nothing. The same layer then
  // shows its farewell in place of a prize.
  models().getRoomModel()->setCurrentMatchRoom(tournament(3));
  look<MatchNewRewardLayer>(
      "farewell", [] { dispatchEvent(EVT_CREATE_USERS_RANK_RESULT_LAYER); },
      [] { dispatchEvent(EVT_CLOSE_USERS_RANK_RESULT_LAYER); });
  for (int reason : {0, 1, 4}) {
    look<MatchKickDialog>(
        fmt::format("kick-{}", reason), [reason] { dispatchEvent(NTF_SHOW_MATCH_KICK_DIALOG, reason); },
        [this] { back(); });
  }

  // The returned function keeps its own reference to the view, and it asks for the running scene
  // when it is called, not when it is made.
  const auto showIn = [](RefPtr<engine::Node> view) {
    return [view] { engine::place(view).in(engine::director().scene()); };
  };
  // Holds a bare pointer, which stays valid because the variable in the test keeps the view alive
  // until look() has returned.
  const auto removeTop = [](auto* view) { return [view] { view->remove(); }; };
  auto continueDialog = create<EscapeSecondMatchDialog>();
  look<EscapeSecondMatchDialog>("continue", showIn(continueDialog), removeTop(continueDialog.get()));
  auto panel = create<MatchWaitingLayer>();
  look<MatchWaitingLayer>("waiting-panel", showIn(panel), removeTop(panel.get()));
  // The table's own notice bar, which shows while a hand is played.
  MatchNotice* notice = top<MatchGameLayer>()->notice();
  // The notice belongs to the table and is not opened like the others, so it is shown by hand,
  // brought up to date and hidden again before the last picture.
  notice->setVisible(true);
  notice->updateInfo();
  wait(0.6f);
  gallery("match-all-notice");
  notice->setVisible(false);
  ZZMATCHRANKNEWRESULT ranking;
  ranking.infodesc = "每日零点结算，奖励通过邮件发放";
  ranking.rewddesc = {{"日冠军", {"5000豆", "3000豆", "1000豆"}}};
  // The result goes into the model before the details are created, as they take their text from
  // it.
  models().getMatchModel()->setCurrMatchRankResult(ranking);
  auto details = create<MatchRewardDetail>();
  look<MatchRewardDetail>("reward-details", showIn(details), removeTop(details.get()));
}

// Names each run after its screen, so a failure tells at which size a window did not open or
// close.
INSTANTIATE_TEST_SUITE_P(Screens, MatchGallery, testing::ValuesIn(support::SCREEN_SIZES),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

}  // namespace
