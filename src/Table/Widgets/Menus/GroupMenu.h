// The button in the table's top right corner, and the column of buttons that it unfolds.
#pragma once

#include "Core/EventWrapper.h"
#include "Platform/Engine/Widgets/Menu.h"
#include "Records/Hand.h"
#include "Records/TableMenu.h"

/// Its position is the top right corner of the usable area. It offers the settings and the way out.
class GroupMenu : public engine::Node, public EventWrapper {
 public:
  /// Whether it is unfolded.
  bool getMenuStatus() const { return unfolded_; }
  /// Folds or unfolds it.
  void onClickMenu();

 protected:
  /// A choice folds the menu and is reported with `report`.
  explicit GroupMenu(Event<BUTTON_TYPE> report);

  /// In the first row.
  engine::MenuItem* addButton(BUTTON_TYPE type, std::string_view image);
  /// Moves the two standard buttons down to free the first row, or back up.
  void updateBtnPos(bool shifted);
  virtual void onToggled() = 0;

 private:
  void toggle();

  Event<BUTTON_TYPE> report_;
  bool unfolded_ = false;
  Node* panel_;
  Node* buttons_;
  std::vector<Node*> column_;
};

class OfflineGameGroupMenu : public GroupMenu {
 public:
  OfflineGameGroupMenu();

 private:
  void onToggled() override;
};

/// At a table whose players choose their seats: standing up between hands and trusteeship in a hand, as
/// NTF_MENUOPT_UPDATE allows them. While unfolded it takes the place of the friend button and the more menu.
class PrivyGameGroupMenu : public GroupMenu {
 public:
  PrivyGameGroupMenu();

 protected:
  void onEnter() override;
  void onExit() override { removeAllEventListeners(); }

 private:
  void updateMenu(const ZZMENUSTATE& state);
  void onToggled() override;

  engine::MenuItem* standUp_;
  engine::MenuItem* trusteeship_;
};

/// Adds changing the table and trusteeship, as NTF_MENUOPT_UPDATE allows them.
class OnlineGameGroupMenu : public GroupMenu {
 public:
  OnlineGameGroupMenu();

 protected:
  void onEnter() override;
  void onExit() override { removeAllEventListeners(); }

 private:
  void updateMenu(const ZZMENUSTATE& state);
  void onToggled() override;

  engine::MenuItem* changeTable_;
  engine::MenuItem* trusteeship_;
};
