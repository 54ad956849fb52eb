// The props' own dialogs: the pause of the timers, the erasers' questions and result, where a prop comes from,
// the prop that flies to the corner, and a timed prop just bought.
#pragma once

#include <string>
#include <vector>

#include "Core/Mediator.h"
#include "Records/Web/Props.h"
#include "UI/Dialogs/BaseDialog.h"
#include "UI/Dialogs/CommonPopDialog.h"

/// Asks before a pause of the timed props, and says how many pauses are left this week.
class StopPropTimeDialog : public CommonPopDialog {
 public:
  explicit StopPropTimeDialog(int propId);

 private:
  void menuCloseCallBack() override;
  /// Goes at once, and tells nobody.
  void onTouchBlank() override;

  int propId_;
};

/// One coloured piece of the record that the record eraser clears.
struct ZZTIPLABELINFO {
  std::string text;
  engine::Color color;
  bool newLine = false;
};

/// What an eraser will clear, with cancel and confirm.
class UsePropDialog : public CommonPopDialog {
 public:
  UsePropDialog(const std::string& line1, const std::string& line2, int propId,
                const std::vector<ZZTIPLABELINFO>& tipLabels);

 private:
  void menuCloseCallBack() override;
  void onMenuCall();

  int propId_;
};

/// The record eraser's second question; only "确认清除" uses it.
class ScoreClearDialog : public BaseDialog {
 public:
  explicit ScoreClearDialog(const std::string& text);

 private:
  void onButtonClick(BTN_TYPE type) override;
};

/// Checks that an eraser makes sense for the record and asks before it is used; the record eraser asks twice.
class UsePropDialogMediator : public Mediator {
 public:
  static constexpr char NAME[] = "UsePropDialogMediator";

 private:
  void addObserver() override;
  void openFor(int propId);
  /// Fills the texts of the question, or says why the prop cannot be used.
  bool onCheckProp(int propId);

  std::string line1_, line2_;
  std::vector<ZZTIPLABELINFO> tipLabels_;
  WindowSlot<UsePropDialog> usePropDialog_{this, LAYER_TIP};
  WindowSlot<ScoreClearDialog> scoreClearDialog_{this, LAYER_TIP};
};

/// After an eraser: the record is clear, these props protect the next two hours, and a game is a tap away.
class UseEraseDialog : public CommonPopDialog {
 public:
  /// `kind`: 0 the negative score, 1 the whole record.
  explicit UseEraseDialog(int kind);

 private:
  void menuCloseCallBack() override;
  void onEnter() override;
  void onExit() override;
  void onPlayGame();
  void updateTimeLabel();

  engine::Label* timeLabel_ = nullptr;
  int secondsLeft_ = 0;
};

/// Where a prop comes from or how it is used, and the prop that flies to the corner when it is won.
class GetPropMediator : public Mediator {
 public:
  static constexpr char NAME[] = "GetPropMediator";

 private:
  void addObserver() override;

  WindowSlot<> tipDialog_{this, LAYER_TIP};
  WindowSlot<> awardAnimation_{this, LAYER_WINDOW};
};

/// A won prop large in the middle, then flying to the top left corner; the members' gift bag for 0.
class GetPropAnimation : public util::ModalLayer {
 public:
  explicit GetPropAnimation(int propId);
};

/// A timed prop just bought starts to count at once: off to a table. The Back key leaves it open.
class BuyPropSuccessDialog : public BaseDialog {
 public:
  explicit BuyPropSuccessDialog(const ZZPROPINFO& info);

 private:
  void onButtonClick(BTN_TYPE type) override;
};

class BuyPropSuccessMeditor : public Mediator {
 public:
  static constexpr char NAME[] = "BuyPropSuccessMeditor";

 private:
  void addObserver() override;

  WindowSlot<BuyPropSuccessDialog> dialog_{this, LAYER_WINDOW};
};
