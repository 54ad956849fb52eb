// The bands that unfold across a result and go with the next touch.
#pragma once

#include <string_view>

#include "Platform/Engine/Scene/Node.h"
#include "Records/HandResult.h"

class ResultTip : public engine::Layer {
 protected:
  ResultTip(std::string_view picture, float bandHeight, float y);

  void unfold();

  /// Laid out in design units, 1334 wide.
  Node* band_;
};

/// Congratulates on an offline climb from 2 to A.
class GameRoundLayer : public ResultTip {
 public:
  GameRoundLayer(const ZZROUNDRECORD& round, bool animate);

 private:
  void onEnter() override;

  Node* fastest_ = nullptr;
  bool animate_;
};

/// Says why a run of consecutive games has ended.
class OneByOneStatus : public ResultTip {
 public:
  OneByOneStatus(const ZZGAMERESULT& result, float y);

 private:
  void onEnter() override { unfold(); }
};
