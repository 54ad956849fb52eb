// The seven levels side by side: a row for each privilege, with a check mark or the level's figure, and the
// gift bag of each level a tap away.
#pragma once

#include "Core/CommonWindowMediator.h"
#include "UI/Dialogs/CommonPopDialog.h"

namespace engine {
class ScrollView;
}

class VIPPrivilegeInShopDialog : public CommonPopDialog {
 public:
  static constexpr char MEDIATOR[] = "VIPPrivilegeInShopMediator";
  static constexpr int ROWS = 17;

  VIPPrivilegeInShopDialog();

  /// The text of a level's cell in a row, empty for a check mark.
  static std::string figure(int row, int level);
  /// The tag of a level's bag button, -1 for a level beyond the seven.
  static int getVIPGiftTag(int level);

  engine::ScrollView* table() const { return table_; }
  bool isTipShown() const { return tip_->isVisible(); }

 private:
  void menuCloseCallBack() override;
  /// A tap anywhere hides the tip, and one outside the box closes nothing.
  void onTouchEnded(const engine::Touch& touch) override;
  void onTouchBlank() override {}
  void addHeader();
  void addRows();
  void addRow(int row, float y);
  void addGiftBags(float y);
  void addTip();
  void onMenuCall(int tag);

  engine::ScrollView* table_ = nullptr;
  engine::Node* bags_ = nullptr;
  engine::Node* tip_ = nullptr;
  float tipY_ = 0;
};

class VIPPrivilegeInShopMediator : public CommonWindowMediator {
 private:
  void onOpen() override { dialog_.open(); }

  WindowSlot<VIPPrivilegeInShopDialog> dialog_{this, LAYER_WINDOW};
};
