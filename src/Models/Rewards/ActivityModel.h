// The operators' promotions, and which of them the player has opened on this device.
#pragma once

#include <vector>

#include "Core/Model.h"
#include "Records/Web/Activities.h"

/// An activity as the centre lists it.
struct ZZACTIVITYVIEW : ZZACTIVITYINFO {
  bool selected = false;
  bool seen = false;
};

class ActivityModel : public Model {
 public:
  static constexpr int NO_INNER_LINK = -65535;

  ActivityModel() : Model("ActivityModel") {}
  void init() override;
  void reset() override;

  std::vector<ZZACTIVITYVIEW> getActivityInfo() const;
  void setActivityInfo(std::vector<ZZACTIVITYINFO> activities);
  /// The activity to select when the centre opens.
  int getPopUpId() const { return popUpId_; }
  void setPopUpId(int value) { popUpId_ = value; }
  int getPopupIndex() const;
  /// The activity that a link has asked for.
  int getInnerLinkId() const { return innerLinkId_; }
  void setInnerLinkId(int value) { innerLinkId_ = value; }

  /// The hall's panel shows the first.
  std::vector<ZZHALLACTIVITY> getRecommendInfo() const { return recommendInfo_; }
  void setRecommendInfo(std::vector<ZZHALLACTIVITY> recommendations, bool notify);

  bool isCheckActivityId(int id) const;
  /// Remembers for good that the activity was opened.
  void saveRecordActivityInfo(int id);
  /// Whether some activity has not been opened yet.
  bool isShowStatus() const;
  /// What the hall's activity cell shows: an activity not opened yet, or a notice not read.
  bool hasNews() const;

 private:
  void announceRedDot() const;

  std::vector<ZZACTIVITYINFO> activities_;
  std::vector<int> seenIds_;
  int popUpId_ = 0;
  int innerLinkId_ = NO_INNER_LINK;
  std::vector<ZZHALLACTIVITY> recommendInfo_;
};
