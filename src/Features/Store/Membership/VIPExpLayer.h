// The members' day trial for a player who is no member: two privileges of the offer for the rest of the day,
// each explained on its card, and what the month membership would bring.
#pragma once

#include <vector>

#include "Core/Mediator.h"
#include "Features/Store/Membership/PrivilegeCard.h"
#include "UI/Dialogs/BoxDialog.h"

struct ButtonClick;

class LabelButton;

class VIPExpLayer : public BoxDialog {
 public:
  static constexpr char NAME[] = "VIPExpLayer";
  enum Button { CLOSE = 0, BECOME_MEMBER = 1, CONFIRM = 2 };

  VIPExpLayer();

  /// Rebuilds the cards and texts from the membership.
  void updateView();
  static bool isPrivilegeCanCheck(int id);
  static bool isPrivilegeValid(int id);

  const std::vector<int>& selected() const { return selected_; }
  const std::vector<PrivilegeCard*>& items() const { return items_; }
  LabelButton* confirmButton() const { return confirm_; }

 private:
  void onEnter() override;
  void onClose() override { onMenuClick(CLOSE); }
  void onMenuClick(Button type);
  void onItemTap(PrivilegeCard& item);
  void onPrivilegeSelect(int id);
  void updateTip();
  void updateItems();
  void updateOffer();
  void preselect();

  engine::Label* tip_ = nullptr;
  engine::Node* grid_ = nullptr;
  engine::Node* offer_ = nullptr;
  LabelButton* confirm_ = nullptr;
  std::vector<PrivilegeCard*> items_;
  /// At most two, oldest first.
  std::vector<int> selected_;
};

class VIPExpLayerMediator : public Mediator {
 public:
  static constexpr char NAME[] = "VIPExpLayerMediator";

 private:
  void addObserver() override;
  void onButton(const ButtonClick& click);

  WindowSlot<VIPExpLayer> page_{this, LAYER_WINDOW};
};
