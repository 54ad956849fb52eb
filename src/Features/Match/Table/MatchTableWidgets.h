// What the tournament table shows of the running match: the notice bar, the panel between hands with its
// stages, and the rank button of the side menu.
#pragma once

#include "Core/EventWrapper.h"
#include "Core/TimeTick.h"
#include "Platform/Engine/Scene/Node.h"

namespace engine {
class Label;
}
class TintButton;

/// The stage, the round or game, the elimination score and the base score, across the table's top.
class MatchNotice : public engine::Layer, public EventWrapper {
 public:
  MatchNotice();

  void updateInfo();

 private:
  engine::Node* bar_;
};

/// The stages of the match side by side: passed ones grey, the current one lit, the coming ones green.
class ProcessLayer : public engine::Node, public EventWrapper {
 public:
  ProcessLayer();

  void updateProcess(int stage);
};

/// Between hands: the own rank, the tables still playing, a tip and the stages.
class MatchWaitingLayer : public engine::Layer, public EventWrapper, public TimeTick {
 public:
  MatchWaitingLayer();

  void refreshLayer();

 private:
  void onEnter() override;
  void onExit() override;
  void advanceDots();
  void placeDots();

  engine::Node* root_;
  ProcessLayer* process_;
  engine::Label* rank_;
  engine::Label* status_;
  engine::Label* dots_;
  engine::Node* tables_;
  engine::Label* tableCount_;
  int dotCount_ = 0;
};

/// "排行 rank/players" in the side menu; it opens and closes the standings.
class MatchRankNode : public engine::Node, public EventWrapper {
 public:
  MatchRankNode();

 private:
  void onEnter() override;
  void refresh();

  engine::Label* rank_;
  TintButton* button_;
};
