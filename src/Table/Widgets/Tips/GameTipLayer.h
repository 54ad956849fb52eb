// The turn clock and the texts that say what the table is waiting for, or what went wrong.
#pragma once

#include <optional>

#include "Core/EventWrapper.h"
#include "Platform/Engine/Text/Label.h"
#include "Records/HandSteps.h"
#include "Records/TableMode.h"

class Clock;

class GameTipLayer : public engine::Layer, public EventWrapper {
 public:
  explicit GameTipLayer(const TableMode& mode);

  /// Moves the clock to the step's seat and shows the step's tip.
  void updateProcess(const ZZPROCESS& step);
  /// In the own turn the clock stands among the buttons, or in the middle without them.
  void updateClockX(const ZZPROCESS& step, bool hasButtons);
  /// Whether the own cards of the last trick still lie where the own clock would stand: it stands aside then.
  void setOwnPlayShown(bool shown) { ownPlayShown_ = shown; }
  /// Where the cards that another seat played in the last trick still lie, as its turn comes.
  void setSeatPlayBox(std::optional<engine::Rect> box) { seatPlayBox_ = box; }
  void clear();
  void clearClock();
  void setClockVisible(bool visible);
  /// Ends the dimming of the clock while the other hands are on view.
  void clearClockAction();

  void waitTableTips();
  void clearWaitMatch();
  void waitOthersMain();
  /// Nobody declared, and this card of the bottom names the trump suit.
  void tipMainSuit(int seq);
  void updateThrowFail();
  void updatePatternUnknown();
  /// 1 to 4 are the suits, 5 is trump.
  void updateCurPlaySuit(int suit);
  void setCurPlaySuiVisible(bool visible) { leadSuitLayer_->setVisible(visible); }
  /// Where the led suit's plate stands, by its centre, at a table that keeps its right side for other things.
  void setLeadSuitPlace(engine::Point centre) { leadSuitPlace_ = centre; }
  void hightRoomTip();

 protected:
  void onEnter() override;
  void onExit() override;

 private:
  void updateClock(const ZZPROCESS& step);
  void updateStepTip(const ZZPROCESS& step);
  void dimClockFor(int seconds);
  bool clockCoversHands() const;
  void onMainEnd();
  void onViewLastRound();

  void announceDeal();
  void tipConfirmMainSuit(float delay, float seconds);
  void runAnimBanker(ViewSeat viewSeat);
  void countWaitingDown();
  void showWaitingText();

  const TableMode mode_;
  Node* tipsLayer_;
  Node* processTipLayer_;
  ::Clock* clock_;
  Node* waitingLayer_;
  Node* mainTipLayer_;
  Node* leadSuitLayer_;

  ZZPROCESS step_{.seatId = ViewSeat::None};
  bool clockDimmed_ = false;
  bool ownPlayShown_ = false;
  std::optional<engine::Rect> seatPlayBox_;
  std::optional<engine::Point> leadSuitPlace_;
  RefPtr<engine::Label> waitingLabel_;
  const char* waitingText_ = "";
  int waitingSeconds_ = 0;
  int waitCount_ = 0;
};
