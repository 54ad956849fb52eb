// The statistics of offline play, with a strip that folds up over them to explain each figure.
#pragma once

#include "Records/Offline.h"
#include "UI/Dialogs/CommonPopDialog.h"

namespace engine {
class ClipRect;
class NineSlice;
}  // namespace engine

class OfflineUserInfoLayer : public CommonPopDialog {
 public:
  static constexpr const char* MEDIATOR = "OfflineUserInfoMediator";

  OfflineUserInfoLayer();

 private:
  void menuCloseCallBack() override;

  void initUserInfo(const ZZOFFLINERECORD& record);
  /// Returns where its value begins.
  engine::Point addHeading(engine::Point iconPosition, std::string_view icon, std::string title);
  void addBestDigOut(const ZZOFFLINERECORD& record);
  void initDetailedInfo();
  void initStrip();

  void toggleDetail();
  /// From 0, folded, to 1, open.
  void unfoldTo(float share);

  engine::ClipRect* summary_;
  engine::ClipRect* detail_;
  engine::NineSlice* strip_ = nullptr;
  Node* handle_ = nullptr;
  Node* arrow_ = nullptr;
  bool changing_ = false;
  bool detailShown_ = false;
};
