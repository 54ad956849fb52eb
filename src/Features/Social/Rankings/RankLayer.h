// The rankings window of the hall: four tabs, the own-rank strip, the board's rows or the talent cards, and a
// bottom bar with a tip and the buttons of the tab.
#pragma once

#include <string_view>
#include <vector>

#include "Core/EventWrapper.h"
#include "Platform/Engine/Text/Label.h"
#include "Records/Web/Rankings.h"
#include "UI/Dialogs/ModalLayer.h"

namespace engine {
class TableView;
}  // namespace engine

class LabelButton;
class TitleBtnsVerticalYellow;

class RankLayer : public util::ModalLayer, public EventWrapper {
 public:
  enum RANK_MONTH { ThisMonth = 0, LastMonth = 1 };

  RankLayer();

  /// Starts a tab: the strip is emptied and its board asked for after a short while.
  void onReset(int tab);
  /// Fills the window with the board of that kind, which has arrived in the rank model.
  void resetRank(int kind);

  engine::TableView* list() const { return list_; }
  engine::Node* content() const { return content_; }
  engine::Node* strip() const { return strip_; }
  engine::Label* tip() const { return tip_; }
  engine::Label* rankLabel() const { return rankLabel_; }
  engine::Label* valueLabel() const { return valueLabel_; }
  engine::Label* changeLabel() const { return changeLabel_; }
  engine::Label* gapLabel() const { return gapLabel_; }
  LabelButton* chargeBtn() const { return chargeBtn_; }
  LabelButton* lastAwardBtn() const { return lastAwardBtn_; }
  LabelButton* lastMonthBtn() const { return lastMonthBtn_; }
  LabelButton* thisMonthBtn() const { return thisMonthBtn_; }
  LabelButton* vipBtn() const { return vipBtn_; }
  LabelButton* buyBtn() const { return buyBtn_; }
  LabelButton* starBtn() const { return starBtn_; }

 private:
  void onEnter() override;
  void onExit() override;
  bool onTouchBegan(const engine::Touch& touch) override;
  void onTouchEnded(const engine::Touch& touch) override;

  void initView();
  void onTitleClick(int tab);
  void onClose();
  void hideStrip(bool buttons);
  void showScoreTip();
  void applyMembershipTip(int tab);
  /// Where the buttons on the tip stand: the middle of the blanks after `head`.
  float gapCentre(std::string_view head, int blanks) const;
  static int blanksFor(const engine::Node* button, int fewest);
  void clearRows();
  void fillRows(int kind);
  /// `x` of the label that follows `before`, `gap` after its right end.
  static float after(const engine::Node* before, float gap);

  void onMenuGetRewardCallback();
  void onMenuExchangRankCallback(RANK_MONTH month);
  void onMenuToBeVIPCallback();
  void onMenuBuyDoubleCallback();

  engine::Node* bg_;
  engine::Node* frame_;
  engine::Node* panel_;
  engine::Node* strip_;
  engine::TableView* list_;
  /// The board that the list shows, of this kind.
  std::vector<RANKUSERINFO> rows_;
  int rowsKind_ = 0;
  engine::Node* content_;
  TitleBtnsVerticalYellow* titleBtns_;
  engine::Label* tip_;
  engine::Label* rankLabel_;
  engine::Label* valueLabel_;
  engine::Label* changeLabel_;
  engine::Label* gapLabel_;
  engine::Node* coinIcon_;
  LabelButton* chargeBtn_;
  LabelButton* lastAwardBtn_;
  LabelButton* lastMonthBtn_;
  LabelButton* thisMonthBtn_;
  LabelButton* vipBtn_;
  LabelButton* buyBtn_;
  LabelButton* starBtn_;
  bool touchOutside_ = false;
};
