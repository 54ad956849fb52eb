// The daily ranking of one kind of match: the player's own place and score of a day, the day's list with the
// reward of each place, the buttons of the days, the server's picture, and the ways to the reward details and the
// score rules.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Core/Mediator.h"
#include "Core/WindowSlot.h"
#include "Records/Web/Tournaments.h"
#include "UI/Dialogs/BoxDialog.h"

namespace engine {
class Button;
class Label;
class ScrollView;
}  // namespace engine

/// One ranked player's row, or an empty row that shows only what its place earns.
class MatchRankItem : public engine::Node {
 public:
  static constexpr engine::Size SIZE{1161, 62};

  MatchRankItem(int rank, const ZZMATCHRANKPERINFO& player, std::string reward);
};

/// The button of one day; a day after today cannot be pressed.
class MatchDataNode : public engine::Node, public EventWrapper {
 public:
  MatchDataNode(std::int64_t dayId, std::string text, bool hasinfo);

  std::int64_t getDayId() const { return dayId_; }
  bool IsRankInfoExist() const { return hasinfo_; }
  bool isSelected() const { return selected_; }
  bool isFuture() const;
  /// Not selected, in its plain look.
  void refreshButton();
  void onButtonClick();

 private:
  std::string getCurrButtonRes() const;
  RefPtr<engine::Node> look(bool pressed) const;

  std::int64_t dayId_;
  std::string text_;
  bool hasinfo_;
  bool selected_ = false;
  engine::Button* button_;
};

class MatchRankLayer : public BoxDialog {
 public:
  enum MatchRankButton_Type { Close = 0, RewardDetail = 2, ScoreRule = 3 };

  MatchRankLayer();

  /// The list of the selected day, rebuilt.
  void initRankDetailInfo();
  void refreshRankAndScore();
  void refreshAllDataButtons();
  void LightDataButton();

  int matchType() const { return matchType_; }
  const std::vector<MatchDataNode*>& dataButtons() const { return dataButtons_; }
  engine::ScrollView* list() const { return list_; }
  engine::Node* pictureHolder() const { return holder_; }

 protected:
  void onEnter() override;
  void onExit() override;

 private:
  void onClose() override { onButtonClick(Close); }
  /// A tap beside the panel leaves it open.
  void onTouchBlank() override {}
  void onButtonClick(MatchRankButton_Type kind);

  void initLabels();
  void initButtons();
  void initDataButtons();
  void initDesImages();
  void delayToShowImageUrl(float);
  void onMathRankImageLoaded();

  int matchType_;
  ZZMATCHRANKNEWRESULT ranking_;
  std::vector<MatchDataNode*> dataButtons_;
  ZZRANKDAYINFO shown_;
  engine::Label* rank_ = nullptr;
  engine::Label* score_ = nullptr;
  engine::ScrollView* list_ = nullptr;
  engine::Node* holder_ = nullptr;
};

/// Opens, refreshes and closes the daily ranking, its reward details and its score rules, in every scene.
class MatchRankMediator : public Mediator {
 public:
  static constexpr char NAME[] = "MatchRankMediator";

  MatchRankLayer* rankLayer() const { return rank_.get(); }

 private:
  void addObserver() override;
  void onRemove() override { rank_.close(); }

  WindowSlot<MatchRankLayer> rank_{LAYER_WINDOW};
  WindowSlot<> rewardDetail_{LAYER_WINDOW};
  WindowSlot<> scoreRule_{LAYER_WINDOW};
};
