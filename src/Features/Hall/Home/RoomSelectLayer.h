// The centre of the home scene: three large play entries and the way to the further ones.
#pragma once

#include "Models/SideGames/AttachedGameModel.h"
#include "Platform/Engine/Scene/Node.h"

class DownloadProgress;
class RoomSelectCell;

/// Attached games, when there are any, take turns in the place of the third entry.
class RoomSelectLayer : public engine::Layer {
 public:
  static constexpr char NAME[] = "RoomSelectLayer";

  RoomSelectLayer();

  /// Builds the entries anew from the models.
  void updateRooms();

  // These act only while the third entry shows that attached game.
  void updatePercent(int gameId, int percent, const std::string& text);
  void updateWaiting(int gameId, const std::string& text);
  void setProcessVisible(int gameId, bool visible);
  void setMenuItemEnable(int gameId, bool enabled);

 private:
  void onEnter() override;
  void onExit() override;

  void addEntries();
  void addMorePlays();
  void updateExchange();
  void showAttached();
  void onClickExchange();
  bool showsGame(int gameId) const;

  Node* content_;
  DownloadProgress* progress_;
  RoomSelectCell* third_ = nullptr;
  std::vector<ZZATTACHEDH5DATA> attached_;
  std::size_t shown_ = 0;
};
