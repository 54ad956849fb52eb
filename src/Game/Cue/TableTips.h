// The line of advice at the table. Several tips may be wanted at once; the most urgent one that still applies shows.
#pragma once

#include <set>

#include "Records/Events/CueEvents.h"

class TableTips {
 public:
  /// What is no TipValue changes nothing, but the tips are shown afresh.
  void changeCurrentTip(int tip, bool wanted);
  void clearAllTip();

  /// The rule tip is for a beginner's first ten games against people.
  static bool isShowTipGameRule();

 private:
  /// False when the tip no longer applies.
  static bool show(TipValue tip);
  static void onTipGameRule();

  std::set<TipValue> wanted_;
};
