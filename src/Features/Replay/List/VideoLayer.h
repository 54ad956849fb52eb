// "牌局录像": the hands recorded at the player's tables, a row each, with the quota that the membership gives, the
// way to another player's replay and, while a hand is still being uploaded, a refresh.
#pragma once

#include <vector>

#include "Core/EventWrapper.h"
#include "Records/Web/Replays.h"
#include "UI/Dialogs/CommonPopDialog.h"

namespace engine {
class TableView;
}

/// One recorded hand: its players, levels, outcome, room and the player's changes.
class VideoCell : public engine::Node {
 public:
  static constexpr engine::Size SIZE{1117, 126};

  explicit VideoCell(const ZZPLAYBACKCONFIG& entry);

  void setData(const ZZPLAYBACKCONFIG& entry);
  ZZPLAYBACKCONFIG getData() const { return entry_; }
  /// Whether the seat's team won; a grade of 0 or below is a win of the free side.
  bool isSeatWin(int seat) const;
  /// The prop that took effect for the player: a double card of a winner, an amulet of a loser; -1 for none.
  int getPropId(std::uint64_t userId) const;
  /// The row's own overlay while it is pressed.
  engine::Node* highlight() const { return highlight_; }

 private:
  void drawVideoItem();

  ZZPLAYBACKCONFIG entry_;
  engine::Node* highlight_ = nullptr;
};

class VideoLayer : public CommonPopDialog {
 public:
  static constexpr char NAME[] = "VideoLayer";
  enum BUTTON_TYPE { Close = 0, BecomeMember = 1, UpgradeMember = 2, OtherReplay = 3, Refresh = 4 };
  static constexpr engine::Size LIST{1117, 473};
  /// A row and the gap below it.
  static constexpr engine::Size ROW{1117, 138};

  VideoLayer();

  /// Shows the list as the model has it now.
  void update();
  engine::TableView* list() const { return list_; }

 private:
  void onEnter() override;
  void onExit() override;
  void menuCloseCallBack() override;
  void onMenuCall(BUTTON_TYPE type);
  void initVideoContent();
  void initEmptyContent();
  void onTapped(int row);
  void onHighlighted(engine::Node* cell, bool pressed);

  std::vector<ZZPLAYBACKCONFIG> entries_;
  engine::Node* contentNode_;
  engine::TableView* list_ = nullptr;
  RefPtr<engine::Node> pressed_;
};
