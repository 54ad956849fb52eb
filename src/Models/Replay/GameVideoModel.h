// Replays: the player's list of them, the one being watched, its players and the playback's position.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Model.h"
#include "Models/UserModel.h"
#include "Records/Replay.h"
#include "Records/Seats.h"

class NTFResult;

using VideoPlayers = std::map<std::uint64_t, ZZVIDEOUSER>;

class GameVideoModel : public Model {
 public:
  /// In place of a point of view that has not been chosen.
  static constexpr std::uint64_t NOBODY = UINT64_MAX;

  GameVideoModel() : Model("GameVideoModel") {}
  void reset() override;
  /// Forgets the replay being watched; the list stays.
  void resetVideoData();
  /// Winds back to the start.
  void resetData();

  // The list.
  std::vector<ZZPLAYBACKCONFIG> getPlayBackConfig() const { return playBackConfig_; }
  void setPlayBackConfig(std::vector<ZZPLAYBACKCONFIG> value) { playBackConfig_ = std::move(value); }
  /// Whether a replay is still being uploaded, so that fetching the list again may bring more.
  bool isFreshable() const;
  int getMaxWatchVideoNum() const { return maxWatchVideoNum_; }
  void setMaxWatchVideoNum(int value) { maxWatchVideoNum_ = value; }
  static ZZVIDEOUSER getUserInfo(const VideoPlayers& players, std::uint64_t userId);
  static ZZVIDEOUSER getPartnerInfo(const VideoPlayers& players, int seat);
  static std::vector<ZZVIDEOUSER> getOtherInfo(const VideoPlayers& players, int seat);

  // The replay being watched.
  /// The table shows a replay.
  bool isVideoGame() const { return videoGame_; }
  void setVideoGame(bool value) { videoGame_ = value; }
  /// It is another player's, opened by its id.
  bool getOtherVideo() const { return otherVideo_; }
  void setOtherVideo(bool value) { otherVideo_ = value; }
  ZZPLAYBACKCONFIG getCurPlayBack() const { return curPlayBack_; }
  void setCurPlayBackInfo(ZZPLAYBACKCONFIG entry) { curPlayBack_ = std::move(entry); }
  void setCurPlayBackByUrl(const std::string& url);
  /// Replaces the hand and its players, unless this very package is being watched.
  void setPlayBackPgeInfo(ZZPLAYBACKPACKAGE package, const std::string& url);
  std::vector<ZZPLAYFRAME> getPlayFrame() const { return package_.frames; }
  void setResultVo(MsgId type, std::shared_ptr<const NTFResult> result);
  std::shared_ptr<const NTFResult> getResultVo() const { return resultVo_; }
  std::optional<MsgId> getResultType() const { return resultType_; }
  /// The free side's points at the end of the hand, whichever frame is being shown.
  int getFinalScore() const { return finalScore_; }
  void setFinalScore(int value) { finalScore_ = value; }

  // The playback.
  /// The index of the next frame.
  int getCurNum() const { return curNum_; }
  void updataCurNum() { updataCurNum(curNum_ + 1); }
  void updataCurNum(int index);
  bool isRollback() const { return rollback_; }
  void setRollback(bool value) { rollback_ = value; }
  bool isStop() const { return stop_; }
  void setStop(bool value) { stop_ = value; }

  // The players. "My" is the one from whose seat the hand is watched.
  std::uint64_t getMyUserId() const { return myUserId_; }
  void setLocalUserId(std::uint64_t userId) { myUserId_ = userId; }
  /// Chooses the player in seat 0 unless someone has been chosen.
  void updateLocalUserId();
  void addUser(std::uint64_t userId, int seat);
  int getMySeatId() const { return getRealSeatId(myUserId_); }
  int getRealSeatId(std::uint64_t userId) const;
  /// 0 for an empty seat.
  std::uint64_t getRealUserId(int realSeat) const;
  /// The view seat.
  int getSeatIdByUserId(std::uint64_t userId) const;
  ZZUSERINFO getUserInfo(std::uint64_t userId) const;
  ZZUSERINFO getMyUserInfo() const { return getUserInfo(myUserId_); }
  ZZGAMEINFO getGameInfo(std::uint64_t userId) const;
  ZZDISPLAYEDINFO getDisplayedInfo(std::uint64_t userId) const;
  void updateUserInfo(const ZZUSERINFO& info);
  void updateGameInfo(const ZZGAMEINFO& info);

 private:
  struct Player {
    UserValueGroup values;
    int seat = NO_SEAT;
  };

  void forgetPackage();

  std::vector<ZZPLAYBACKCONFIG> playBackConfig_;
  int maxWatchVideoNum_ = 0;
  bool videoGame_ = false;
  bool otherVideo_ = false;
  ZZPLAYBACKCONFIG curPlayBack_;
  std::shared_ptr<const NTFResult> resultVo_;
  std::optional<MsgId> resultType_;
  int finalScore_ = 0;
  int curNum_ = 0;
  bool rollback_ = false;
  bool stop_ = false;
  std::optional<std::string> packageUrl_;
  ZZPLAYBACKPACKAGE package_;
  std::map<std::uint64_t, Player> players_;
  std::uint64_t myUserId_ = NOBODY;
};
