// The strip of ranking buttons, one for each kind of match, that opens near the bottom left of the tournament rooms.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "Core/CommonWindowMediator.h"
#include "Core/WindowSlot.h"
#include "Platform/Engine/Scene/Node.h"

/// Chooses the ranking of its kind of match, at today.
class MatchRankEnterItem : public engine::Node {
 public:
  MatchRankEnterItem(int matchType, std::string url);

 private:
  static void onButtonClick(int matchType);
};

class MatchRankEnterDialog : public engine::Layer {
 public:
  static constexpr float LEFT_MARGIN = 40, RIGHT_MARGIN = 40, GAP = 30, ITEM_WIDTH = 96, HEIGHT = 118;

  /// Button pictures by kind of match.
  explicit MatchRankEnterDialog(std::map<int, std::string> entries);

  static engine::Size getContainerSize(int count);
  engine::Node* container() const { return container_; }
  const std::vector<MatchRankEnterItem*>& items() const { return items_; }

 private:
  void onTouchEnded(const engine::Touch& touch);

  std::map<int, std::string> entries_;
  engine::Node* container_;
  std::vector<MatchRankEnterItem*> items_;
};

class MatchRankEnterMediator : public CommonWindowMediator {
 public:
  static constexpr char NAME[] = "MatchRankEnterMediator";

 private:
  void onOpen() override;
  void onClose() override;

  WindowSlot<MatchRankEnterDialog> dialog_{this, LAYER_DIALOG};
};
