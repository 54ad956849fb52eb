// The fixture of the journeys through replays: the list by taps, its rows, the frames that the replay has taken, and
// the way home from a live table, with the stand-ins behind.
#pragma once

#include <algorithm>
#include <ctime>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Features/Replay/List/VideoLayer.h"
#include "Journeys/OnlineJourney.h"
#include "Models/Replay/GameVideoModel.h"
#include "Records/Cards.h"
#include "Support/Servers/Recordings.h"
#include "Support/Servers/StandIns.h"
#include "UI/Messages/WaitingLayer.h"

class ReplayJourneyBase : public OnlineJourney {
 protected:
  static constexpr char MORE[] = "button/btn_more_function.png", REPLAYS[] = "button/btn_video.png";

  static GameVideoModel& video() { return *models().getGameVideoModel(); }

  /// Until the waiting overlay has gone and what it covered has come to rest.
  void settle() {
    wait(0.5);
    until([] { return !WaitingLayer::sharedInstance()->isShowing(); }, "no overlay");
    wait(0.5);
  }

  /// From the home, through the more panel, which may be open already.
  void openTheList() {
    if (!shows(REPLAYS)) tapWhenThere(MORE);
    tapWhenThere(REPLAYS);
    until([this] { return top<VideoLayer>() != nullptr; }, "the list of replays");
    settle();
  }

  /// The row at the top of the list.
  VideoCell* topRow() const {
    const std::vector<VideoCell*> rows = all<VideoCell>();
    return *std::ranges::max_element(rows, {}, [](VideoCell* cell) { return cell->worldBox().origin().y; });
  }
  VideoCell* row(const std::string& playbackid) const {
    for (VideoCell* cell : all<VideoCell>())
      if (cell->getData().playbackid == playbackid) return cell;
    return nullptr;
  }

  /// Steps until the frame just taken is of this kind.
  void untilTaken(MsgId id, std::string_view what) {
    until(
        [id] {
          const std::vector<ZZPLAYFRAME> frames = video().getPlayFrame();
          const int at = video().getCurNum() - 1;
          return at >= 0 && at < static_cast<int>(frames.size()) && frames[at].msgtype == id;
        },
        what, 600);
  }

  /// A recording of a hand at the classic table with these package bytes and players, newest of all.
  void record(const std::string& playbackid, std::string package, std::vector<support::RecordedPlayer> players) {
    account.recordings.add({.playbackid = playbackid,
                            .package = std::move(package),
                            .playedAt = 1'717'400'000 + static_cast<std::time_t>(++recorded_),
                            .roomId = support::room::Classic,
                            .tableId = 1,
                            .handNumber = 1,
                            .bankerSeat = 0,
                            .bankerFace = FACE_3,
                            .freeFace = FACE_2,
                            .bankerGrade = 1,
                            .players = std::move(players)});
  }

  /// How many texts in sight read exactly so.
  int texts(std::string_view text) const {
    return static_cast<int>(std::ranges::count(list(), std::string(text), &support::Sight::name));
  }

  /// From the result of a live hand home, backing out of the room list or the more plays of the one-deck room.
  void leaveTheTable() {
    tapWhenThere("狠心离开");
    for (int tries = 0; tries < 5 && models().getSceneType() != SCENE_TYPE::Home; ++tries) {
      wait(2);
      if (models().getSceneType() == SCENE_TYPE::Room) back();
    }
    until([] { return models().getSceneType() == SCENE_TYPE::Home; }, "the home");
  }

 private:
  int recorded_ = 0;
};
