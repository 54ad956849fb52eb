// At the table: the rules that hold in the current room.
#pragma once

#include <string>
#include <vector>

#include "Records/Web/Rooms.h"
#include "UI/Dialogs/CommonPopDialog.h"

namespace engine {
class ScrollView;
}

/// One rule: a heading and its lines, broken as they are to be shown.
struct RuleBlock {
  std::string heading;
  std::vector<std::string> lines;
};

class PlayIntroductionLayer : public CommonPopDialog {
 public:
  static constexpr char MEDIATOR[] = "PlayIntroductionMediator";

  PlayIntroductionLayer();

  /// The rules of a room, in the order shown.
  static std::vector<RuleBlock> blocksOf(const PKROOM& room);
  engine::ScrollView* scrollView() const { return scroll_; }

 private:
  void menuCloseCallBack() override;
  void onPressKeyBack() override;
  void initView(const std::vector<RuleBlock>& blocks);

  engine::ScrollView* scroll_ = nullptr;
};
