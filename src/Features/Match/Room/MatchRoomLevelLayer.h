// The tournament rooms: a tile for each match, two to a row, and the corner buttons of the record and the ranking.
#pragma once

#include <vector>

#include "Core/EventWrapper.h"
#include "Platform/Engine/Scene/Node.h"
#include "Records/Web/Rooms.h"

/// One match: its title, start, fee and icon.
class MatchRoomLevelItem : public engine::Node {
 public:
  explicit MatchRoomLevelItem(const PKROOM& room);
};

class MatchRoomLevelLayer : public engine::Layer, public EventWrapper {
 public:
  enum class MatchButton { PrizeContact = -1, Record = 0, RankEntry = 1 };

  MatchRoomLevelLayer();

  void updateRooms(const std::vector<PKROOM>& rooms);
  void setMatchButton();
  /// 0 shows the ranking entry as a button, 1 as a plain picture while its window is open.
  void refreshButtonView(int status);
  static float getLevelItemX(int index);

  const std::vector<MatchRoomLevelItem*>& tiles() const { return tiles_; }
  /// Whether the ranking entry is there to be pressed, rather than standing still while its window is open.
  bool rankEntryPressable() const { return rankEntry_ && rankEntry_->isVisible(); }

 private:
  static void onButtonClick(MatchButton button);
  static void onClick(int matchId);

  std::vector<MatchRoomLevelItem*> tiles_;
  RefPtr<engine::Node> rankEntry_;
  RefPtr<engine::Node> rankEntryPicture_;
};
