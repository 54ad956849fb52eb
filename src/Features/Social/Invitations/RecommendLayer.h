// The red-packet invitation window: the player's own code, the friends who entered it and their progress, and the
// ways to share the code, collect red packets or see the totals, and enter a friend's code.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "UI/Dialogs/CommonPopDialog.h"

class LabelButton;
class TintButton;
namespace engine {
class Label;
class NineSlice;
}  // namespace engine

/// One invited friend: the id, the name on its nameplate, and the games played of those the red packet needs.
class RecommendListItem : public engine::Node {
 public:
  static constexpr engine::Size SIZE{924, 65};
  /// The widest the progress fill grows, and the least it shows once a game has been played.
  static constexpr float FILL_WIDTH = 255, LEAST_FILL = 30;

  RecommendListItem();

  void setUserId(std::uint64_t userId);
  void setNickName(const std::string& nick, int vipType, int vipLevel, int yearFlag,
                   const std::vector<int>& privileges);
  void setProgress(int games, int totalGames);
  engine::Node* getLine() const { return line_; }
  /// Hidden while no game has been played.
  const engine::NineSlice* fill() const { return fill_; }

 private:
  engine::Label* id_;
  engine::Node* nameplate_ = nullptr;
  engine::NineSlice* fill_;
  engine::Label* progress_;
  engine::Node* line_;
};

/// Read from the invitations' model once, when it opens.
class RecommendLayer : public CommonPopDialog {
 public:
  enum Button { Share = 1, RedPackets = 2, EnterCode = 3 };

  RecommendLayer();

 protected:
  void onEnter() override;
  void onExit() override { removeAllEventListeners(); }

 private:
  void menuCloseCallBack() override;
  void addButtons();
  void addOwnCode();
  void addFriends();
  void onButtonClick(Button button);

  LabelButton* redPackets_;
  TintButton* enterCode_;
};
