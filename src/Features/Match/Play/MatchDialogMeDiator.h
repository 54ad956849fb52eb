// The dialogs of a running match, opened and closed as the server's pushes move it on, and the dialog that
// waits while the match fills up.
#pragma once

#include <vector>

#include "Core/Mediator.h"
#include "Features/Match/Play/MatchNewRewardLayer.h"
#include "Features/Match/Play/MatchRankings.h"
#include "Features/Match/Play/SmallMatchDialogs.h"
#include "Records/Web/Rooms.h"
#include "UI/Dialogs/ModalLayer.h"

class LabelButton;

/// Names the match and its prizes, counts who has signed up, and lets the player leave after five seconds.
class EscapeMatchDialog : public util::ModalLayer, public EventWrapper {
 public:
  static constexpr float WIDTH = 566, HEIGHT = 308;

  EscapeMatchDialog();

  void refreshEnrollNum();

 private:
  void onEnter() override;
  void showRewardByVector();
  void showRewardByScrollView();
  float getItemPositionX() const;
  void updateWaitTimeBySecond();
  void refreshEscapeButtonClick();

  engine::Node* panel_;
  engine::Node* enrolment_;
  LabelButton* quit_;
  engine::Label* countdown_;
  std::vector<PKMATCHRCONFIG> prizes_;
  int seconds_ = 5;
};

class MatchDialogMeDiator : public Mediator {
 public:
  static constexpr char NAME[] = "MatchDialogMeDiator";

 private:
  void addObserver() override;
  void onRemove() override { closeAllDialogs(); }

  void onOpenEscapeDialog();
  void onCloseEscapeDialog();
  void onOpenRankingDialog();
  void onCloseRankingDialog();
  /// Every dialog of the match but the one about too few beans.
  void closeAllDialogs();
  /// The end of the match: the cup screen for the first three, else the certificate or the farewell.
  void onMatchEnd();

  WindowSlot<EscapeMatchDialog> escape_{this, LAYER_DIALOG};
  WindowSlot<RankingMatchDialog> ranking_{this, LAYER_WINDOW};
  WindowSlot<UsersRankLayer> usersRank_{this, LAYER_WINDOW};
  WindowSlot<MatchMoneyNotEnoughDialog> moneyNotEnough_{this, LAYER_WINDOW};
  WindowSlot<MatchCongralateRise> rise_{this, LAYER_WINDOW};
  WindowSlot<MatchNewRewardLayer> reward_{this, LAYER_WINDOW};
};
