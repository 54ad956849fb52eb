// The end of a hand or of a series, and the money and charm that change around it.
#include "Core/Util/TimeUtil.h"
#include "Models/GameModel.h"
#include "Models/RoomModel.h"
#include "Models/Social/ChatModel.h"
#include "Net/Socket/Channels/OnlineGameChannel.h"
#include "Net/Socket/Channels/Reading.h"
#include "Net/Socket/Channels/ResultBuilder.h"
#include "Net/Socket/Prompts.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/HandEvents.h"

namespace {

/// The kind of series that lasts a fixed number of games.
constexpr int SERIES_OF_GAMES = 2;

// figuresAfter supplies the user's figures, and the score is the one field changed here:
// scoreChange is added and the sum goes through bigAmountOf, the same conversion gameInfoOf uses
// for a score from the server.
void updateGameInfo(const ZZGAMERESULTITEM& item) {
  ZZGAMEINFO figures = figuresAfter(item);
  figures.score = wire::bigAmountOf(figures.score + item.scoreChange);
  models().getUserModel()->updateGameInfo(figures);
  if (isMe(item.userId)) dispatchEvent(NTF_MY_INFO_UPDATE);
}

}  // namespace

// The flow's result step is told without arguments, so the whole result has to be in the GameModel
// before tell is called. The result is stored and told for a practice table too; just the user
// figures and the task list are skipped there.
void OnlineGameChannel::OnNTFResult(const NTFResult& message) {
  // A practice table's hands change no figures.
  const bool counts = models().getTableMode().staked;
  GameModel* hand = models().getGameModel();
  hand->setMultipleInfo({});

  ZZGAMERESULT result = resultOf(message);
  for (const ResultItem& line : message.result_list()) {
    // A line names a user and not a seat, so the seat is looked up here, and the items are then
    // keyed by it.
    ZZGAMERESULTITEM item = resultItemOf(line, realSeatOf(line.user_id()), message.win_team());
    item.roomCostDiscount = line.roomcost_discount();
    item.moneyRoomCostChange = line.money_roomcost_chg();
    item.freeScore = wire::scoreOf(line.free_score());
    result.items.emplace(item.seatId, item);
    if (counts) updateGameInfo(item);
  }
  hand->setGameResult(result);
  models().getChatModel()->reset();
  if (counts) dispatchEvent(EVT_GET_TASK_LIST);
  tell(&OnlineHandFlow::result);
}

// Unlike a hand's result, this total is not put in a model: it travels to the flow as the
// argument.
void OnlineGameChannel::OnNTFPraFinalResult(const NTFPraFinalResult& message) {
  engine::log("OnlineGameChannel::OnNTFPraFinalResult >>>");
  ZZPRACTICETOTALRESULT total{util::TimeUtil::GetMMDDHHMM(message.time()), message.tablenick()};
  for (const auto& line : message.results()) {
    total.items.push_back({.userId = static_cast<std::uint64_t>(line.userid()),
                           .scoreChange = line.score(),
                           .win = line.win(),
                           .beginFace = line.beginface(),
                           .endFace = line.endface(),
                           .lose = line.lose()});
  }
  tell(&OnlineHandFlow::practiceTotalResult, total);
}

// The schedule is stored before the event goes out, so that whoever handles it finds the new one.
// With tol_games 8 and cur_games 3 the toast says game 3 of 8; with cur_games 9 there is no toast,
// but the model and the event are still updated.
void OnlineGameChannel::OnOneByOneSchedule(const NTFOneByOneSchedule& message) {
  engine::log("OnlineGameChannel::OnOneByOneSchedule >>> {}", message.ShortDebugString());
  models().getGameModel()->setOneByOneSchedule({message.begin_mainface(), message.end_mainface(),
                                                message.onebyone_type(), message.cur_games(), message.tol_games()});
  if (message.onebyone_type() == SERIES_OF_GAMES && message.tol_games() >= message.cur_games())
    prompts::showToast(fmt::format("连打场连玩{}局，当前第{}局", message.tol_games(), message.cur_games()));
  dispatchEvent(NTF_SHOW_ONEBYONE_INFO);
}

// Passes on both the change and the holding after it; no model is written here.
void OnlineGameChannel::OnNTFMoneyChange(const NTFMoneyChange& message) {
  tell(&OnlineHandFlow::moneyChange, message.user_id(), message.money_chg(), message.chg_reason(),
       wire::holdingOf(message.curr_money()));
}

void OnlineGameChannel::OnNTFFreeCharge(const NTFFreeCharge& message) {
  tell(&OnlineHandFlow::freeCharge, {.userId = static_cast<std::uint64_t>(message.user_id()),
                                     .moneyChange = message.money_chg(),
                                     .countThis = message.count_th(),
                                     .countAll = message.count_all(),
                                     .isVip = message.isvip(),
                                     .present = message.present(),
                                     .vipLevel = message.viplevel()});
}

// The message carries the charm as it now stands, not a difference, so a repeated message does no
// harm.
void OnlineGameChannel::OnNTFCharmChg(const NTFCharmChg& message) {
  models().getUserModel()->updateInfoCharm(message.user_id(), wire::countOf(message.curr_charm()));
}
