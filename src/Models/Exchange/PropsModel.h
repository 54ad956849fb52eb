// The props that the player holds. Timed props run down with the wall clock unless they are paused.
#pragma once

#include <ctime>
#include <vector>

#include "Core/Model.h"
#include "Records/Web/Props.h"

class PropsModel : public Model {
 public:
  PropsModel() : Model("PropsDataModel") {}
  void reset() override;

  void setPropInfos(std::vector<ZZPROPINFO> props);
  std::vector<ZZPROPINFO> getPropInfos();
  /// Its `time` is as of the last `updatePropsTime`.
  ZZPROPINFO getPropInfo(int id) const;

  int getPropNum(int id) const { return getPropInfo(id).num; }
  /// A prop that was not held is added without notice.
  void increasePropNum(int id, int count);
  void decreasePropNum(int id, int count);
  void updatePropNumByPropId(int id, int count);

  int getPropTimeLeft(int id);
  void syncPropTimeLeft(int id, int seconds);
  bool isPropForzen(int id) const { return getPropInfo(id).frozen; }
  /// Pauses these props as of the last `updatePropsTime`.
  void updatePropInfo(const std::vector<int>& pausedIds);
  /// Lets all timers run again, from now.
  void updatePropUnFrozen();
  /// Charges the running timers with the time that has passed since the last call.
  void updatePropsTime();

 private:
  std::vector<ZZPROPINFO> props_;
  std::time_t syncTime_ = 0;
};
