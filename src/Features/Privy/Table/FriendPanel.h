// Everybody at a private table, seated or not: the button with their number, and the panel of their heads.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Core/EventWrapper.h"
#include "Platform/Engine/Scene/Node.h"
#include "Platform/Engine/Text/Label.h"

struct FriendInfo {
  int kind = 2;
  std::string name;
  std::uint64_t userId = 0;
  int face = 0;
  int headFrame = 0;
  std::string avatar;
  std::string avatarUrl;
};

/// Drops down below the button; any touch that no head takes closes it.
class FriendPanel : public engine::Node, public EventWrapper {
 public:
  FriendPanel();

  void updataFriendInfo(const std::vector<FriendInfo>& friends);
  void setBgVisible();
  bool getViewVisibel() const;

 private:
  void onHeadClick(std::uint64_t userId);

  Node* inner_;
};

class RolePop;

/// The button with the number of people at the table and their panel, and the bubble in which a player who holds
/// no seat says a quick-chat phrase, as the seats say those of the players in them.
class GameMenuFriend : public engine::Node, public EventWrapper {
 public:
  GameMenuFriend();

  /// The users at the table, in the order of their ids.
  static std::vector<FriendInfo> getFriendInfo();
  FriendPanel* panel() const { return panel_; }
  /// The button, its badge and its panel; a hidden button takes the bubble with it.
  void setButtonVisible(bool visible);
  bool isButtonVisible() const { return inner_->isVisible(); }
  /// The phrase in the bubble, with the speaker's name before it unless that is empty.
  void onShowChat(const std::string& name, std::string text);

 private:
  void onEnter() override;
  void onExit() override { removeAllEventListeners(); }
  void onSwitch();
  void onUpdataFriendInfo();
  void onShowPresetChat(std::uint64_t userId, int phrase);

  Node* inner_;
  FriendPanel* panel_;
  engine::Node* badge_;
  engine::Label* count_;
  RolePop* bubble_;
  engine::Label* name_;
  engine::Point nameSpot_;
};
