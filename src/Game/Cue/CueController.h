// Helps the local player at the table: hints, forced and forbidden cards, the state of the buttons, and tips.
#pragma once

#include <optional>

#include "Core/Controller.h"
#include "Game/Cue/TableTips.h"

class CueController : public Controller {
 public:
  CueController();

 private:
  using Hints = std::vector<ZZCARDSET>;

  /// Shows the next hint of this turn; `build` makes the list on the turn's first request.
  void nextHint(Hints (*build)());
  void resetParameters() { hintTurn_.reset(); }
  void onCueAuto();
  void onCueCardsBack();
  void onPlayBtnDisabled();
  /// Follows for the player whose time ran out, when the trick was led with three cards or more.
  void onOvertimeCueFollow();

  Hints hints_;
  std::size_t hintIndex_ = 0;
  std::optional<std::pair<int, int>> hintTurn_;  ///< the trick and the seat that the hints are for
  std::size_t riverWindow_ = 0;
  TableTips tips_;
};
