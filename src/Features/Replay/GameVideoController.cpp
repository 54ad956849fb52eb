/*
 * Fetches recorded games and plays them back frame by frame. An address to load leads through
 * download to enter, which reads the file, finds the seat to watch from and opens the replay
 * scene. From then on the position kept in the video model drives everything: the clock, the jumps
 * forward and the jumps back all hand frames to logic_ and then move that position. The model's
 * stop flag decides whether the clock runs again after a jump. Leaving stops the clock and the
 * logic before the shared models are cleared.
 */
#include "Features/Replay/GameVideoController.h"

#include "Core/Bridge/PlatformFunction.h"
#include "Core/ScreenRequests.h"
#include "Features/Replay/ShareText.h"
#include "Models/AppModel.h"
#include "Models/GameModel.h"
#include "Models/RemoteModel.h"
#include "Models/Replay/GameVideoModel.h"
#include "Models/UserShowInfoModel.h"
#include "Net/Web/Transfers/FileLoader.h"
#include "Net/Web/Transfers/ReplayFile.h"
#include "Net/Web/WebManager.h"
#include "Records/Cards.h"
#include "Records/Events/HallEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/ReplayEvents.h"
#include "Records/Events/StoreEvents.h"
#include "Records/Replay.h"
#include "UI/WebRequest.h"

namespace {

constexpr const char* DOWNLOAD_FAILED = "下载失败，请稍后再试！";

GameVideoModel& video() { return *models().getGameVideoModel(); }

/// Scores, chats, trusteeship and changes of money and charm cost no time of their own: they come with the next frame.
bool isRoleStatus(MsgId id) {
  using enum MsgId;
  return id == NTFScoreChange || id == NTFChat || id == NTFTrusteeship || id == NTFMoneyChange || id == NTFVipChat ||
         id == NTFCharmChg || id == NTFGuessCardsList || id == NTFWaitReadyLefttime;
}

}  // namespace

GameVideoController::GameVideoController() : Controller("GameVideoController"), logic_(create<GameVideoLogic>()) {
  // Both list requests fetch the same data; the event passed in is the one sent as the answer, so
  // each asker hears its own.
  route(EVT_GET_GAME_VIDEO_LIST, [this] { doGetGameVideoList(NTF_GET_VIDEO_LIST_END); });
  route(EVT_UPDATE_VIDEO_ABSTRACT, [this] { doGetGameVideoList(NTF_UPDATE_VIDEO_ABSTRACT); });
  route(EVT_VIDEO_OTHER, &GameVideoController::onVideoOther);
  route(NTF_GET_GAMEVIDEO_OTHER, &GameVideoController::doGetGameVideo);
  route(EVT_DOWNLOAD_GAME_VIDEO, &GameVideoController::download);
  route(NTF_GET_GAMEVIDEO_DATA, &GameVideoController::enter);
  route(EVT_DOWNLOAD_VIDEO_FAILED, &GameVideoController::downloadFailed);
  route(EVT_PROCESS_END, &GameVideoController::leave);

  route(EVT_PROCESS_START, &GameVideoController::start);
  route(EVT_PROCESS_PLAY, [this] {
    video().setStop(false);
    startClock();
  });
  route(EVT_PROCESS_PAUSE, &GameVideoController::pause);
  route(EVT_PROCESS_ADVANCE, [this] { advance(1); });
  route(EVT_PROCESS_ROLLBACK, [this] { back(1); });
  route(EVT_PROCESS_SLIDE_ADVANCE, [this](float share) { advance(stepsOf(share)); });
  route(EVT_PROCESS_SLIDE_ROLLBACK, [this](float share) { back(stepsOf(share)); });
  route(EVT_REPLAY_VIDEO, &GameVideoController::restart);
  route(EVT_PROCESS_RESULT, [this] { logic_->OnShowMsgResult(); });
  route(EVT_PROCESS_SAVERESULT, [this] { logic_->OnSaveMsgResult(); });
}

GameVideoController::~GameVideoController() { logic_->stop(); }

// The list, the download and the scene

void GameVideoController::doGetGameVideoList(Event<> answer) {
  webManager().doGetGameVideoList(request({.overlay = true}, [answer](const GetGameVideoListResult& result) {
    // The model is filled before the answer goes out, so its listeners can read the new list at
    // once.
    video().setPlayBackConfig(result.configs);
    video().setMaxWatchVideoNum(result.maxnum);
    dispatchEvent(answer);
  }));
}

void GameVideoController::doGetGameVideo(const std::string& replayId) {
  webManager().doGetGameVideo(replayId, request({.overlay = true}, [](const GetGameVideoResult& result) {
                                video().setCurPlayBackInfo(result.config);
                                // These marks must be in the model before the download is asked
                                // for, since enter works out the viewer's seat from it once the
                                // file is there.
                                video().setLocalUserId(GameVideoModel::NOBODY);
                                video().setOtherVideo(true);
                                dispatchEvent(EVT_DOWNLOAD_GAME_VIDEO, result.config.url);
                              }));
}

void GameVideoController::download(const std::string& url) {
  // The waiting sign is taken away by enter or downloadFailed, whichever event the loader sends.
  showWaiting();
  FileLoader::getInstance()->loadFile(url, NTF_GET_GAMEVIDEO_DATA, EVT_DOWNLOAD_VIDEO_FAILED);
}

void GameVideoController::enter(const std::string& url) {
  hideWaiting();
  // A file that arrives but cannot be read ends the same way as a failed download.
  if (!readPlayBackPackage(url)) return downloadFailed();
  GameVideoModel& record = video();
  record.setCurPlayBackByUrl(url);
  record.updateLocalUserId();
  // Nobody to watch from: another player's replay without seat 0, or an own one without the player. Nothing of it
  // may stay behind for the next replay.
  if (!isSeat(record.getMySeatId())) {
    record.resetVideoData();
    return showToast(DOWNLOAD_FAILED);
  }
  setDecks();
  record.setVideoGame(true);
  changeScene(SCENE_TYPE::Replay);
}

// Reads the current replay's room, so the replay must be set first. restart calls it again after
// resetting the game model.
void GameVideoController::setDecks() {
  const bool oneDeck = video().getCurPlayBack().roominfo.playtype == static_cast<int>(PLAYTYPE::OneSet);
  models().getGameModel()->setPokerSet(oneDeck ? card::kOneDeck : card::kTwoDecks);
}

void GameVideoController::downloadFailed() {
  hideWaiting();
  // Undoes the marks doGetGameVideo may have set, so that a failed load of another player's replay
  // does not colour the next one.
  video().setLocalUserId(GameVideoModel::NOBODY);
  video().setOtherVideo(false);
  showToast(DOWNLOAD_FAILED);
}

void GameVideoController::leave() {
  // The ticks and the logic stop first, as doProcess would otherwise go on reading a model that is
  // being emptied.
  unTickAll();
  logic_->stop();
  video().resetVideoData();
  models().getGameModel()->reset();
  models().getUserShowInfoModel()->reset();
  changeScene(SCENE_TYPE::Home);
  if (models().getRemoteModel()->isOnline()) dispatchEvent(EVT_GET_GAME_VIDEO_LIST);
}

void GameVideoController::onVideoOther() {
  const auto id = copiedReplayId(PlatformFunction::getCopyText());
  // Without a replay id in the copied text the dialog still opens, just with none filled in.
  id ? dispatchEvent(SHOW_VIDEO_OTHER_DIALOG, *id) : dispatchEvent(SHOW_VIDEO_OTHER_DIALOG);
}

// The clock

void GameVideoController::start() {
  const GameVideoModel& record = video();
  // Goes through the real seats and announces each user at the view seat the record gives, so the
  // table is peopled before the first frame.
  for (int seat = 0; seat < SEAT_COUNT; ++seat) {
    const std::uint64_t user = record.getRealUserId(seat);
    dispatchEvent(NTF_SEAT_STATUS, {viewSeatNumbered(record.getSeatIdByUserId(user)), user});
  }
  dispatchEvent(UPDATE_VIDEO_TIMES, {0, static_cast<int>(record.getPlayFrame().size())});
  // The first frame does not follow at once: this tick starts the clock, which then waits its own
  // interval.
  tickOnce(&GameVideoController::startPlayBackVideo, this, 0);
}

void GameVideoController::startPlayBackVideo() {
  unTick(&GameVideoController::startPlayBackVideo, this);
  startClock();
}

void GameVideoController::startClock() {
  // Removing the tick first keeps a single clock running when play is asked for while it already
  // runs.
  unTick(&GameVideoController::doProcess, this);
  tick(&GameVideoController::doProcess, this, FRAME_SECONDS);
}

void GameVideoController::stopClock() {
  unTick(&GameVideoController::doProcess, this);
  // The wait after the bottom cards must go too, or it would start the clock again after a pause
  // or a jump.
  unTick(&GameVideoController::scheduleCoverDelay, this);
}

// The index must lie within the frames, which the callers check. The counter counts from one, so
// frame 0 of 50 shows as 1 of 50. A frame not marked for play moves the counter but does not reach
// the logic.
void GameVideoController::take(int index) {
  const std::vector<ZZPLAYFRAME> frames = video().getPlayFrame();
  dispatchEvent(UPDATE_VIDEO_TIMES, {index + 1, static_cast<int>(frames.size())});
  const ZZPLAYFRAME& frame = frames[index];
  if (frame.play) logic_->OnProcessMsg(frame.msgtype, frame.msgcontent);
}

void GameVideoController::doProcess() {
  GameVideoModel& record = video();
  const std::vector<ZZPLAYFRAME> frames = record.getPlayFrame();
  const int at = record.getCurNum();
  if (at < 0) return;
  // Past the last frame the clock stops, but the position stays, so a jump back still works.
  if (at >= static_cast<int>(frames.size())) return stopClock();
  const ZZPLAYFRAME& frame = frames[at];
  // Such frames leave the one-per-tick rhythm: doRoleStatus takes them and starts the clock again
  // itself.
  if (isRoleStatus(frame.msgtype) || !frame.play) {
    stopClock();
    return doRoleStatus();
  }
  // The bottom cards get a longer look: the clock rests for BOTTOM_SECONDS. There is no return
  // here, so the frame itself is still taken now.
  if (frame.msgtype == MsgId::NTFBottom) {
    stopClock();
    tickOnce(&GameVideoController::scheduleCoverDelay, this, BOTTOM_SECONDS);
  }
  take(at);
  record.updataCurNum();
}

void GameVideoController::scheduleCoverDelay() {
  unTick(&GameVideoController::scheduleCoverDelay, this);
  startClock();
}

// Takes a run of status frames together with the frame that follows them. With a chat at 4, a
// score at 5 and a card at 6, one call takes all three and leaves the position at 7. If the run
// reaches the end of the record, the clock stays stopped.
void GameVideoController::doRoleStatus() {
  GameVideoModel& record = video();
  const int count = static_cast<int>(record.getPlayFrame().size());
  while (record.getCurNum() >= 0 && record.getCurNum() < count) {
    const int at = record.getCurNum();
    const MsgId id = record.getPlayFrame()[at].msgtype;
    take(at);
    record.updataCurNum();
    if (isRoleStatus(id)) continue;
    if (!record.isStop()) startClock();
    return;
  }
}

void GameVideoController::advance(int steps) {
  stopClock();
  GameVideoModel& record = video();
  const int count = static_cast<int>(record.getPlayFrame().size());
  for (int step = 0; step < steps; ++step) {
    const int at = record.getCurNum();
    // At the end there is nothing left to play, so the clock is not started again.
    if (at < 0 || at >= count) return;
    take(at);
    record.updataCurNum();
  }
  // A paused replay stays paused after the jump; pause has set the flag that is read here.
  if (!record.isStop()) startClock();
}

void GameVideoController::back(int steps) {
  stopClock();
  GameVideoModel& record = video();
  // The flag tells a replayed frame from one being taken back, so it has to be set before the
  // first frame is handed over and lowered after the last.
  record.setRollback(true);
  for (int step = 0; step < steps; ++step) {
    // The frame to undo is the one before the position: from 20 it is frame 19, which then becomes
    // the next to play. The limit covers a position beyond the end: with 50 frames it starts at
    // 49.
    const int at = std::min(record.getCurNum(), static_cast<int>(record.getPlayFrame().size())) - 1;
    // This breaks instead of returning, so that the rollback flag is still lowered below.
    if (at < 0) break;
    const ZZPLAYFRAME frame = record.getPlayFrame()[at];
    if (frame.play) logic_->OnProcessMsg(frame.msgtype, frame.msgcontent);
    record.updataCurNum(at);
    // The counter then reads as it did when this frame was still to come.
    dispatchEvent(UPDATE_VIDEO_TIMES, {at, static_cast<int>(record.getPlayFrame().size())});
  }
  record.setRollback(false);
  if (!record.isStop()) startClock();
}

void GameVideoController::pause() {
  stopClock();
  video().setStop(true);
}

// Turns a share of the slider into whole frames, rounding down: 0.25 of 50 frames is 12.5, so 12
// steps. A slide shorter than one frame gives 0 and leaves the position alone.
int GameVideoController::stepsOf(float share) const {
  return static_cast<int>(share * static_cast<float>(video().getPlayFrame().size()));
}

void GameVideoController::restart() {
  unTickAll();
  logic_->stop();
  // Only the progress may be dropped here, unlike in leave: setDecks below still needs the current
  // replay's room.
  video().resetData();
  video().updataCurNum(0);
  models().getGameModel()->reset();
  models().getUserShowInfoModel()->reset();
  // Has to follow the reset of the game model, so that the deck is set on the fresh state.
  setDecks();
  logic_->OnSaveMsgResult();
  startPlayBackVideo();
}
