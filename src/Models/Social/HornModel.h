// The newest horns, how each is worded, and whether the player may send one.
#pragma once

#include <ctime>
#include <vector>

#include "Core/Model.h"
#include "Records/Horn.h"

class HornModel : public Model {
 public:
  HornModel() : Model("HornModel") {}
  void reset() override;

  void add(const ZZHORNINFO& horn);
  /// Oldest first.
  std::vector<ZZHORNINFO> getCachedHorn() const { return cachedHorn_; }
  /// The line that is to fly across the table.
  std::vector<ZZRICHTEXT> getBarrageHornInfo() const { return barrageHornInfo_; }
  void setBarrageHornInfo(std::vector<ZZRICHTEXT> value) { barrageHornInfo_ = std::move(value); }

  static std::vector<ZZRICHTEXT> getHornRichText(const ZZHORNINFO& horn);
  static engine::Color getNickColor(const ZZCOMMONVIPINFO& user);

  /// Horns can be sent while the game server knows the player.
  bool isBroadable() const { return broadable_; }
  void updateBroadable(bool broadable) { broadable_ = broadable; }
  void updateHornTime();
  /// Whether the pause after the last horn is over.
  bool isHornEnabled() const;

 private:
  std::vector<ZZHORNINFO> cachedHorn_;
  std::vector<ZZRICHTEXT> barrageHornInfo_;
  bool broadable_ = false;
  std::time_t hornTime_ = 0;
};
