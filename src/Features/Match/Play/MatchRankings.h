// Where the player stands in a running match, and the screen of the first three places at its end.
#pragma once

#include <vector>

#include "Core/EventWrapper.h"
#include "UI/Dialogs/ModalLayer.h"

namespace engine {
class ScrollView;
}
class TintButton;
namespace engine {
class Sprite;
}

/// The standings and the prizes of the match on two tabs, in the table's upper right corner.
class UsersRankLayer : public util::ModalLayer, public EventWrapper {
 public:
  enum Tab { Players = 0, Prizes = 1 };

  UsersRankLayer();

  Tab tab() const { return tab_; }

 private:
  void onEnter() override;
  void onTouchEnded(const engine::Touch& touch) override;
  void addTab(Tab tab, float x);
  void onMenuCall(Tab tab);
  void displayUsersRank();

  engine::Node* root_;
  engine::Node* background_;
  engine::ScrollView* players_;
  engine::ScrollView* prizes_;
  TintButton* tabs_[2];
  engine::Sprite* titles_[2];
  Tab tab_ = Players;
};

/// The cup, the place and its prizes for a player who ends among the first three.
class RankingMatchDialog : public util::ModalLayer, public EventWrapper {
 public:
  enum RANK_MATCH_BUTTON { Share = 0, SignUp = 1, Leave = -1 };

  RankingMatchDialog();

 private:
  void onEnter() override;
  void oButtonClick(RANK_MATCH_BUTTON kind);
  void setButtonsVisible(bool visible);
  void initTipLabel(engine::Node* root);

  std::vector<engine::Node*> buttons_;
};
