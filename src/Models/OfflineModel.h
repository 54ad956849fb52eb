// What offline play remembers on the device. Every change is saved at once.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Core/Model.h"
#include "Records/Hand.h"
#include "Records/Offline.h"
#include "Records/Places.h"

class OfflineModel : public Model {
 public:
  OfflineModel() : Model("OfflineModel") {}
  /// Loads the records; one that is missing or damaged starts afresh.
  void init() override;

  OFFLINEPLAYTYPE getOfflinePlayType() const { return offlinePlayType_; }
  void setOfflinePlayType(OFFLINEPLAYTYPE value) { offlinePlayType_ = value; }

  // The running game
  ZZFACES getDataFaces() const { return data_.faces; }
  int getBankerLast() const { return data_.bankerLast; }
  int getBankerCurr() const { return data_.bankerCurr; }
  void clearData();

  // Statistics
  ZZOFFLINERECORD getRecord() const { return record_; }
  static ZZOFFLINERECORD getClearRecord() { return {}; }
  void clearRecord();
  void recordMainSucc();
  void recordBankCount();
  /// Moves the game on and counts the hand. `roundDone` tells whether the local side has just passed A,
  /// and `roundRecord` then describes that climb. `dugOut`: the local player dug out the bottom.
  void updateResult(const ZZGAMERESULT& result, bool& roundDone, ZZROUNDRECORD& roundRecord,
                    const std::vector<int>& digOutCards, const std::vector<int>& bottomCards, bool dugOut, int decks);

  // Props
  ZZOFFLINEPROP getProp(int propId) const;
  void addProp(int propId, std::int64_t count);
  void delProp(int propId, int count);
  ZZOFFLINEBUY getBuy(const std::string& productId) const;
  void setCurrentBuyProductId(std::string productId) { currentBuyProductId_ = std::move(productId); }
  /// Ends the purchase under way.
  void buySuccess(bool ok, int multiplier);

  // When the player left a game, started one from the hall and restarted one, in milliseconds
  std::int64_t getExitTimeStamp() const { return exitTimeStamp_; }
  void setExitTimeStamp(std::int64_t value) { exitTimeStamp_ = value; }
  std::int64_t getHomeStartStamp() const { return homeStartStamp_; }
  void setHomeStartStamp(std::int64_t value) { homeStartStamp_ = value; }
  std::int64_t getGameStartStamp() const { return gameStartStamp_; }
  void setGameStartStamp(std::int64_t value) { gameStartStamp_ = value; }
  /// Reports a player who left and came straight back to get other cards.
  void checkIsRefreshCard();

 private:
  struct Data {
    ZZFACES faces{FACE_2, FACE_2};
    int bankerLast = NO_SEAT;
    int bankerCurr = NO_SEAT;
  };

  void loadData();
  void loadRecord();
  void loadProp();
  void saveData() const;
  void saveRecord() const;
  void saveProp() const;

  void countHand(const ZZGAMERESULT& result, bool asBanker, int decks);
  void countDigOut(const ZZGAMERESULT& result, const std::vector<int>& digOutCards,
                   const std::vector<int>& bottomCards);
  ZZROUNDRECORD roundComplete();

  OFFLINEPLAYTYPE offlinePlayType_ = OFFLINEPLAYTYPE::None;
  ZZOFFLINERECORD record_;
  std::int64_t exitTimeStamp_ = 0;
  std::int64_t homeStartStamp_ = 0;
  std::int64_t gameStartStamp_ = 0;
  Data data_;
  std::vector<ZZOFFLINEPROP> props_;
  std::string currentBuyProductId_;
};
