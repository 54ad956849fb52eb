// What the result screens of all tables share: the banner and its course, the teams, and the way back.
#pragma once

#include <functional>
#include <vector>

#include "Core/EventWrapper.h"
#include "Table/Results/HandOutcome.h"
#include "UI/Dialogs/ModalLayer.h"

namespace engine {
class Animation;
class MenuItem;
}  // namespace engine
class ResultTeams;

/// A screen's constructor adds the pieces that it wants. The table removes it.
class ResultLayer : public util::ModalLayer, public EventWrapper {
 public:
  /// `Intermediate` is a hand that has just ended in the middle of a run of consecutive games.
  enum class SHOWTYPE { Live = 1, Reopened = 2, Intermediate = 3 };

  bool isLocalWin() const { return outcome_.isLocalWin(); }
  const HandOutcome& outcome() const { return outcome_; }
  SHOWTYPE showType() const { return showType_; }
  /// Null until the screen has added them.
  const ResultTeams* teams() const { return teams_; }

 protected:
  ResultLayer(const ZZGAMERESULT& result, SHOWTYPE showType, int dimAlpha);

  /// An empty page of 620 × 720 design units, centred on `center`.
  Node* addPage(engine::Point center);
  void addBanner(Node* page, engine::Point position);
  void addMascot();
  void addBackButton();
  /// What "继 续" does.
  static void continuePlaying();

  /// Plays the banner with its sound; then the buttons pop up and `onWinLoseEnd` follows.
  void showAnimation(std::vector<Node*> buttons);
  virtual void onWinLoseEnd();
  /// In place of the animation: the banker mark stands where the hand left it, and so do the levels unless
  /// `newLevels` is false, when they stay those that the hand was played at.
  void showFinalState(bool newLevels = true);
  void showLevelUpAnimation(int level, bool dim, std::function<void()> done);
  static void sendGameRoundMessage();

  const HandOutcome outcome_;
  const SHOWTYPE showType_;
  engine::Animation* banner_ = nullptr;
  engine::Animation* mascot_ = nullptr;
  ResultTeams* teams_ = nullptr;
  Node* backButton_ = nullptr;

 private:
  void popUp(const std::vector<Node*>& buttons);
};
