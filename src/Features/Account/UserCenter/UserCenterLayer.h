// The user centre: the own profile, the membership, the records and the bag, a tab each, under the top bar.
#pragma once

#include <vector>

#include "Core/EventWrapper.h"
#include "UI/Dialogs/ModalLayer.h"

class VerticalTabs;

class UserCenterLayer : public util::ModalLayer, public EventWrapper {
 public:
  enum PAGE { Information = 0, Membership = 1, Records = 2, Bag = 3 };
  static constexpr int PAGES = 4;

  UserCenterLayer();

  /// The page of that index becomes the only one shown; another index does nothing.
  void SelectPage(int index);
  int currentPage() const { return current_; }
  engine::Node* page(int index) const { return pages_.at(index); }
  /// Slides the page out, and then asks to be removed.
  void doBackToScene();

 private:
  void onEnter() override;
  void onExit() override;

  void onMenuTagCall(int index);
  void onBackToSceneComplete();

  engine::Node* container_;
  std::vector<RefPtr<engine::Node>> pages_;
  int current_ = -1;
  VerticalTabs* tabs_;
  bool leaving_ = false;
};
