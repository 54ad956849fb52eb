// The row of attached games on the hall's "找刺激" tab, each script game with the ring of its download.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "Core/EventWrapper.h"
#include "Core/Mediator.h"
#include "Platform/Engine/Widgets/Menu.h"
#include "Records/Web/SideGames.h"

class DownloadProgress;

class AttachedGameList : public engine::Node, public EventWrapper {
 public:
  static constexpr const char* ADD_ON = "AttachedGameList";
  static constexpr engine::Size SIZE{981, 417};

  AttachedGameList(std::vector<ZZATTACHEDGAMEINFO> games, std::vector<ZZATTACHEDH5INFO> h5Games);

  /// Unknown games, web games among them, are passed over by all four.
  void setMenuItemEnable(int gameId, bool enabled);
  void setProcessVisible(int gameId, bool visible);
  void updatePercent(int gameId, int percent, const std::string& text);
  void updateWaiting(int gameId, const std::string& text);

  engine::MenuItem* menuItem(int gameId) const;
  DownloadProgress* progressBar(int gameId) const;

 private:
  void initView();
  void onExit() override;

  std::vector<ZZATTACHEDGAMEINFO> games_;
  std::vector<ZZATTACHEDH5INFO> h5Games_;
  std::map<int, DownloadProgress*> progressBars_;
  std::map<int, engine::MenuItem*> menuItems_;
};

/// Shows the controller's progress on the list while the tab is open.
class AttachedMediator : public Mediator {
 public:
  static constexpr const char* NAME = "AttachedMediator";

  explicit AttachedMediator(AttachedGameList* view) : view_(view) {}

 private:
  void addObserver() override;
  void onRemove() override;

  RefPtr<AttachedGameList> view_;
};
