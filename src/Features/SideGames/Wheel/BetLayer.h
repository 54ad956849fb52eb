// The betting wheel's window: the ring of sixteen prizes, the stake types and multiples, the spin, the win,
// the ticker of other players' wins, the info bar, and at the card table its minimising into the bet button.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "Core/EventWrapper.h"
#include "Core/Mediator.h"
#include "Core/TimeTick.h"
#include "Core/WindowSlot.h"
#include "Platform/Engine/Scene/Sprite.h"
#include "Records/Events/SideGameEvents.h"
#include "UI/Dialogs/ModalLayer.h"

namespace engine {
class Label;
class MenuItem;
}  // namespace engine
class BetTicker;
class CurrencyPanel;
class TintButton;

/// One prize cell: its icon and amount, shown when the refill sweep reaches it.
class BetItem : public engine::Sprite {
 public:
  BetItem(int index, int seq, int mult);

  int index() const { return index_; }
  void twinkle();
  /// The amount in red, or white again; a won cell pulses.
  void mark(bool won, bool pulse = false);
  void reset();

 private:
  int index_;
  engine::Node* icon_;
  engine::Label* amount_;
};

/// The win: what was won, for 5 s or until touched.
class BetedItem : public util::ModalLayer, public EventWrapper {
 public:
  static constexpr float SHOWN = 5;

  BetedItem(int seq, int mult, std::function<void()> onEnd);

 private:
  void onEnter() override;
  void onExit() override;
  bool onTouchBegan(const engine::Touch&) override { return true; }
  void onTouchEnded(const engine::Touch&) override { onClose(); }
  void onClose();

  std::function<void()> onEnd_;
};

class BetLayer : public util::ModalLayer, public EventWrapper, public TimeTick {
 public:
  static constexpr char NAME[] = "BetLayer";
  static constexpr int CELLS = 16;
  static constexpr float SPIN_SECONDS = 6;
  static constexpr int MULTIPLES[] = {1, 5, 10};

  BetLayer();

  /// At the card table: the close button becomes the minimise button.
  void enableHiddable();
  int betType() const { return betTypeSel_; }
  int multiple() const { return mult_; }
  bool isMoving() const { return moving_; }
  bool isSpinning() const;
  /// The cell where each of `cells` stands, and which of them the light is on (-1 when none).
  const std::vector<int>& cells() const { return cells_; }
  int lightIndex() const;
  int targetIndex() const { return targetIndex_; }
  float spinStart() const { return spinStart_; }
  float spinEnd() const { return spinEnd_; }

  void setBetType(int type);
  void onMultiple(int mult);
  void onStart();
  void onAuto();
  void onPause();
  void onHidden();
  void onHiddenBetOpen();
  void openHistory();
  /// The light's place along the ring, in cells: what each frame of the spin sets.
  void onGridUpdate(float position);

 private:
  void onEnter() override;
  void onExit() override;
  bool onTouchBegan(const engine::Touch&) override { return isVisible(); }
  bool onBack();

  void buildBoard();
  void buildRing();
  void buildStakeButtons();
  void buildMultiples();
  void buildSpinButtons();
  void buildInfoBar();
  void layOutCurrencies();
  void onClose();
  void onBuy(int strip);

  void updateItems();
  void twinkleItem();
  void finishRefill();
  void updateNumLabels();
  void refreshTime();
  void onTimeTick();
  void displayTip(const std::string& text, float seconds);
  void hideTip();

  bool isBetable();
  void takeBalances();
  void onBeted(const BetOutcome& outcome);
  void startSpin();
  void onGridTimerEnd();
  void showBetedEnd();
  void showAutos(bool show);
  void showStart(bool start);
  void showLight(engine::Node* light, int cell);
  void updateStrips();

  int betTypeSel_ = -65535;
  int mult_ = 1;
  std::map<int, int> multOf_{{2, 1}, {3, 1}, {4, 1}};
  std::vector<int> cells_;
  std::array<engine::Point, CELLS> cellPos_;
  bool moving_ = false;
  bool spinning_ = false;
  bool hiddable_ = false;
  std::int64_t beans_ = 0, coins_ = 0, tickets_ = 0;
  int startIndex_ = -65535, targetIndex_ = -65535, currentIndex_ = -65535;
  int wonSeq_ = -65535;
  float spinStart_ = 0, spinEnd_ = 0;

  engine::Node* board_;
  engine::Node* ring_;
  engine::Node* items_;
  engine::Node* light_;
  std::array<engine::Node*, 3> trail_{};
  engine::Node* multPanel_;
  std::map<int, engine::MenuItem*> multButtons_;
  std::map<int, engine::MenuItem*> typeButtons_;
  std::map<int, engine::Label*> priceLabels_;
  engine::Node* freeRedDot_;
  engine::MenuItem* start_;
  engine::MenuItem* pause_;
  engine::MenuItem* autoOff_;
  engine::MenuItem* autoOn_;
  engine::Label* tip_;
  BetTicker* ticker_;
  engine::Node* infoBar_;
  engine::MenuItem* close_;
  engine::Node* minimizeTip_ = nullptr;
  std::array<CurrencyPanel*, 3> strips_{};
  engine::Node* nickname_;
  engine::Node* spinDriver_;
  WeakRef<engine::Node> history_;
  WeakRef<BetedItem> won_;
};

/// Opens the wheel when its configuration has come, and closes it when asked.
class BetMediator : public Mediator {
 public:
  static constexpr char NAME[] = "BetMediator";
  BetLayer* window() const { return window_.get(); }

 private:
  void addObserver() override;
  void showView();

  WindowSlot<BetLayer> window_{this, AppView::LAYER_WINDOW};
};
