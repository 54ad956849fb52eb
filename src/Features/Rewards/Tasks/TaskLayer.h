// The task dialog: the daily and the member tasks still to be rewarded, a tab each.
#pragma once

#include <vector>

#include "Features/Rewards/Tasks/TaskItem.h"
#include "UI/Dialogs/CommonPopDialog.h"

namespace engine {
class ScrollView;
}

class TaskLayer : public CommonPopDialog {
 public:
  enum TYPE_LIST { Daily = 0, Member = 1 };
  /// What the dialog itself asks for: to be closed, or to buy a membership.
  enum class Ask { Close, BuyMembership };
  struct Handlers {
    TaskItem::Handler onRow;
    std::function<void(Ask)> onAsk;
  };

  TaskLayer(TYPE_LIST tab, Handlers handlers);

  /// Daily when a daily task is reached, else member when a member task can be claimed, else daily.
  static TYPE_LIST tabRule();

  void onReset(TYPE_LIST tab);
  /// After a claim: the same tab again, near where it was scrolled to.
  void onGetTaskInfoFinish();

  TYPE_LIST tab() const { return tab_; }
  const std::vector<TaskItem*>& rows() const { return rows_; }
  bool showsAllDone() const;
  /// The bubble with all the rewards of a row; null while none is shown.
  engine::Node* bubble() const { return bubble_; }

 private:
  void menuCloseCallBack() override { handlers_.onAsk(Ask::Close); }
  void setTabs();
  void toBeVIPBtnVisible();
  void initList(const std::vector<TaskList>& tasks, bool member);
  void setDecTip(TaskItem* row);

  Handlers handlers_;
  TYPE_LIST tab_ = Daily;
  engine::ScrollView* list_;
  engine::Node* tabs_;
  engine::Node* footer_;
  engine::Node* doubleButton_;
  engine::Node* allDone_[2];
  std::vector<TaskItem*> rows_;
  engine::Node* bubble_ = nullptr;
  int bubbleTask_ = 0;
};
