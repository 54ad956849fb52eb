/*
 * Turns the ranking events into web requests and writes the replies to MatchModel, from which the
 * ranking views read what they show. The list of rankings comes first: it settles the kind of
 * match and the day, opens the panel and then asks for that day's details. With several rankings
 * to choose from inside the match room, the strip of buttons opens instead and the choice is made
 * there. Day details are stored before the refresh events go out, so that the panel redraws from
 * the new data.
 */
#include "Features/Match/Rankings/MatchRankController.h"

#include <algorithm>

#include "Features/Match/MatchToasts.h"
#include "Features/Match/Rankings/MatchRankEnterDialog.h"
#include "Models/AppModel.h"
#include "Models/Match/MatchModel.h"
#include "Models/RemoteModel.h"
#include "Models/RoomModel.h"
#include "Net/Web/WebManager.h"
#include "Records/Events/AccountEvents.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/MatchEvents.h"
#include "Records/Events/RoomEvents.h"
#include "Records/Web/Tournaments.h"
#include "UI/WebRequest.h"

namespace {

constexpr int NO_NETWORK = 0;

// Shared by the three ranking requests: an overlay while waiting, and the server's own reason as a
// toast when it refuses.
RequestOptions rankingRequest() {
  return {.overlay = true, .onRefusal = [](const WebResult& result) { toastLow(result.reason); }};
}

}  // namespace

MatchRankController::MatchRankController() : Controller("MatchRankController") {
  route(EVT_GET_MATCH_RANK_INFO, &MatchRankController::doGetMatchRankInfo);
  route(EVT_GET_MATCH_DETAIL_INFO, &MatchRankController::doGetSelectedDay);
  route(EVT_ENTER_MATCH_ROOM, &MatchRankController::doGetMatchRoom);
  route(EVT_MATCH_RANK_ENTER_VISIBLE, &MatchRankController::doGetMatchRankEnterVisible);
}

void MatchRankController::doGetMatchRoom() {
  RemoteModel* remote = models().getRemoteModel();
  // Inside the room there is nothing left to enter, so the event just closes the ranking panel.
  if (remote->getInMatchRoom()) return dispatchEvent(NTF_CLOSE_MATCH_RANK_LAYER);
  if (!remote->isOnline()) return dispatchEvent(NTF_SHOW_FEEDBACK_DIALOG, NO_NETWORK);
  // Set before the room information is asked for, so that a repeated event takes the first branch
  // instead of asking again.
  remote->setInMatchRoom(true);
  dispatchEvent(EVT_GET_ROOMINFO);
}

void MatchRankController::doGetMatchRankInfo() {
  webManager().doGetMatchRankInfo(request(rankingRequest(), [this](const MatchRankNewResult& result) {
    MatchModel* match = models().getMatchModel();
    match->setMatchRankResult(result.configs);
    if (match->getInMatchRoom()) {
      // Anything but exactly one ranking, an empty list included, goes to the strip of buttons.
      if (result.configs.size() != 1) return dispatchEvent(NTF_OPEN_WINDOW, std::string(MatchRankEnterMediator::NAME));
      const ZZMATCHRANKNEWRESULT& only = result.configs.front();
      // The panel reads the kind of match and the selected day while it is being built, so these
      // must be in the model before it is opened.
      match->setCurrSelectMatchType(only.type);
      match->setCurrDayId(only.curid);
      match->setSelectedDayId(only.curid);
      match->setCurrMatchRankResult(only);
      dispatchEvent(NTF_OPEN_MATCH_RANK_LAYER);
      return doGetMatchDetailInfo(only.curid, only.type);
    }
    // Opened from a tournament's table or dialog: the ranking of the match being played, today.
    const int type = models().getRoomModel()->getCurrentRoomId();
    match->setCurrSelectMatchType(type);
    // Without a matching entry the panel still opens, and the day and current ranking in the model
    // stay as they were.
    const auto config = std::ranges::find(result.configs, type, &ZZMATCHRANKNEWRESULT::type);
    if (config != result.configs.end()) {
      match->setCurrMatchRankResult(*config);
      match->setCurrDayId(config->curid);
      // The own rank and score are read from the selected day, which must be today's as well.
      match->setSelectedDayId(config->curid);
    }
    dispatchEvent(NTF_OPEN_MATCH_RANK_LAYER);
    doGetMatchDetailInfo(match->getCurrDayId(), type);
  }));
}

void MatchRankController::doGetSelectedDay() {
  const MatchModel* match = models().getMatchModel();
  const std::int64_t selected = match->getSelectedDayId();
  // Past days do not change: each is fetched once. Today's ranking is fetched every time.
  if (selected != match->getCurrDayId() && match->judgeMatchDayInfoExist(selected)) {
    // The details are already in the model, so the two refresh events alone redraw the panel.
    dispatchEvent(NTF_REFRESH_MATCH_RANKSCORE);
    return dispatchEvent(NTF_REFRESH_MATCH_RANK_LAYER);
  }
  doGetMatchDetailInfo(selected, match->getCurrSelectMatchType());
}

void MatchRankController::doGetMatchDetailInfo(std::int64_t dayId, int matchType) {
  webManager().doGetMatchRankDetailInfo(static_cast<std::uint64_t>(dayId), matchType,
                                        request(rankingRequest(), [](const MatchDetailNewResult& result) {
                                          MatchModel* match = models().getMatchModel();
                                          const int type = match->getCurrSelectMatchType();
                                          match->refreshMatchRankInfo({.type = type, .day = result});
                                          dispatchEvent(NTF_REFRESH_MATCH_RANKSCORE);
                                          // The automatic lighting comes after the details are
                                          // stored and before the list is rebuilt, because it also
                                          // sets the selected day that the list reads.
                                          if (match->isFirstOpenMatchRankLayer(type))
                                            dispatchEvent(NTF_AUTO_LIGHT_CURR_DATA);
                                          dispatchEvent(NTF_REFRESH_MATCH_RANK_LAYER);
                                        }));
}

void MatchRankController::doGetMatchRankEnterVisible() {
  webManager().doGetMatchEnterIsShow(request(rankingRequest(), [](const MatchRankEnterResult& result) {
    models().getMatchModel()->setIsShow(result.isshow);
  }));
}
