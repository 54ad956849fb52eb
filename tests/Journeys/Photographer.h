// Puts each stage of a hand into the gallery, the first time that it comes, at any table.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Core/EventWrapper.h"
#include "Models/AppModel.h"
#include "Models/GameModel.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/OfflineEvents.h"
#include "Support/Harness/Screen.h"

// Listens for the events of a hand and turns the first occurrence of each stage into a gallery
// picture. Listeners set up in the constructor call take(), which records the stage name at once
// and either shoots or queues the picture with a countdown. The queue moves only when advance() is
// called with the seconds passed, so a delayed stage needs the owner to keep calling it. Stage
// names stay recorded for the life of the object, so a second hand adds no second picture of a
// stage.
class Photographer : public EventWrapper {
 public:
  Photographer(support::Screen& screen, std::string album) : screen_(screen), album_(std::move(album)) {
    after(NTF_DEAL_BEGIN, 2, "deal");
    after(NTF_DEAL_END, 2, "last-call");
    after(NTF_MAIN_STATUS, 0.6, "declared");
    after(NTF_MAIN_CARDS_COUNT, 1, "other-buries");
    after(NTF_SHOW_SIX_BOTTOM_CARD, 2.5, "open-bottom");
    after(NTF_SHOW_SIX_COVER_CARD, 2, "open-burial");
    after(NTF_SHOW_BOTTOM_STATUS, 0.6, "frying");
    after(NTF_SCORE_BREAK, 0.7, "break");
    after(NTF_DIGOUT, 2.6, "dig-out");
    addEventListener(NTF_THROW_CARDS, [this](const ZZTHROWCARDS& thrown) {
      if (thrown.seatId == ViewSeat::Self && !thrown.success) take("failed-throw", 0.6);
    });
    addEventListener(NTF_FOLLOW, [this](const ZZPLAYSEQS& play) {
      if (play.playType == PLAY_SHOOT) take("ruff", 0.4);
      if (play.seqs.size() >= 4 && models().getGameModel()->isLastSeatId(play.seatId)) take("long-trick", 0.3);
    });
    addEventListener(NTF_SCORE_CHANGE, [this](const ZZSCORECHANGE& score) {
      if (score.grabbedAfter > score.grabbedBefore) take("points", 0.4);
    });
  }

  // The name is recorded when the stage is asked for, not when it is shot, so an event repeated
  // during the delay cannot queue it twice.
  void take(std::string_view stage, float delay = 0) {
    if (!taken_.emplace(stage).second) return;
    if (delay == 0) return shoot(stage);
    waiting_.emplace_back(stage, delay);
  }

  void advance(float seconds) {
    for (auto& [stage, left] : waiting_) {
      if ((left -= seconds) <= 0) shoot(stage);
    }
    // Entries at or below zero were shot in the loop above, so removing them keeps each to one
    // shot. A delay of 2 with steps of 0.5 shoots on the fourth call.
    std::erase_if(waiting_, [](const auto& each) { return each.second <= 0; });
  }

  /// Looks at each stage as it is taken, also when no gallery is kept.
  std::function<void(std::string_view stage)> onShot = [](std::string_view) {};

 private:
  void shoot(std::string_view stage) {
    screen_.gallery(album_ + std::string(stage));
    onShot(stage);
  }

  template <class T>
  void after(Event<T> event, float delay, const char* stage) {
    // The lambda copies the pointer, not the text, so stage must outlive the listener, as the
    // literals passed by the constructor do.
    addEventListener(event, [=, this] { take(stage, delay); });
  }

  support::Screen& screen_;
  std::string album_;
  std::set<std::string> taken_;
  std::vector<std::pair<std::string, float>> waiting_;
};
