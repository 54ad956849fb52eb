// The private table's corner: the chat, the more menu, the corner menu with standing up, and the friend button.
#pragma once

#include "Core/EventWrapper.h"
#include "Platform/Engine/Scene/Node.h"
#include "Records/Hand.h"
#include "Records/TableMode.h"

class GameMenuFriend;
class GameMoreMenu;
class GroupMenu;

/// Presses are reported as VIEW_GAME_MENU. The friend button gives way to the open corner menu, and hides in a
/// hand, as NTF_MENUOPT_UPDATE allows it.
class PrivyGameMenu : public engine::Layer, public EventWrapper {
 public:
  static constexpr char NAME[] = "PrivyGameMenu";

  explicit PrivyGameMenu(const TableMode& mode);

  GameMenuFriend* friendButton() const { return friend_; }

 private:
  void onEnter() override;
  void onExit() override { removeAllEventListeners(); }

  void updateFriendBtnStatus(const ZZMENUSTATE& state);
  void updateFriendBtnVisible(bool visible);
  /// The friend button shows while the corner menu is folded, it is allowed and somebody is at the table.
  bool friendShown() const;
  void showFriend(bool shown);
  void updateGuessLight();
  void updateTaskRedDot();

  const TableMode mode_;
  GameMoreMenu* moreMenu_;
  GroupMenu* groupMenu_;
  GameMenuFriend* friend_;
  bool friendAllowed_ = true;
};
