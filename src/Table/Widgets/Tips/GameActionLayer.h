// The table's short animations that belong to no single seat.
#pragma once

#include "Core/EventWrapper.h"
#include "Platform/Engine/Scene/Node.h"
#include "Records/Hand.h"
#include "Records/TableMode.h"

struct CardsToBottom;

/// Animations of different kinds overlap freely; a new one replaces the last of its kind.
class GameActionLayer : public engine::Layer, public EventWrapper {
 public:
  explicit GameActionLayer(const TableMode& mode);

  /// The points of a trick fly to the score.
  void onScoreAction(int points);
  void showMultipleInGame(int multiple);
  void onTractorAnimaation();
  void onShowPrivyId();

  void onResultMoneyChange(ViewSeat viewSeat, std::int64_t money);
  void onResultExpChange(ViewSeat viewSeat, int experience);
  /// Takes those two away.
  void clear() { resultNode_->removeChildren(); }

  /// The banner of a tournament hand, after which the player waits for the next hand or is out.
  void onMatchResultAction();
  void clearResult();

 protected:
  void onEnter() override;
  void onExit() override;

 private:
  void showBroken(bool ownBank);
  void showBeanChangeAnimation(const ZZTHROWFAILMONEY& payment);
  void showFiveCardsExchange(const ZZRIVERACTION& exchange);
  void showCardsToBottom(const CardsToBottom& way);
  void showResultChange(ViewSeat viewSeat, Node* change);
  void playMultipleSound();

  const TableMode mode_;
  Node* scoreNode_;
  Node* brokenNode_;
  Node* multipleNode_;
  Node* resultNode_;
  Node* matchResultNode_;
  Node* cardsNode_;
  Node* tractorNode_;
};
