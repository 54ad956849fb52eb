// The one-line marquees that show horns.
#pragma once

#include <cstddef>
#include <deque>

#include "Core/EventWrapper.h"
#include "UI/Horn/MultipleLine.h"

/// A window one line high, centred on its origin, through which a text climbs line by line.
/// It sends SINGLELINE_DISPLAYED when the text has passed.
class SingleLine : public engine::Node {
 public:
  SingleLine(int width, int fontSize);

  void setIntervalTime(int seconds) { interval_ = seconds; }
  void showText(const MultipleLine::Segments& segments);
  void clear() { window_->removeChildren(); }

 private:
  Node* window_;
  int fontSize_;
  int interval_ = 2;
};

/// Shows queued horns one after another.
class HornMarquee : public engine::Node, public EventWrapper {
 protected:
  void onEnter() override;
  void onExit() override { removeAllEventListeners(); }
  /// The horns that wait beyond this many are let go, the oldest first: a hall that blows them faster than they pass
  /// would otherwise hold every one of them for as long as the scene lasts.
  static constexpr std::size_t MOST_WAITING = 30;

  /// Queues the horn, and shows it once those before it have passed.
  void enqueue(const ZZHORNINFO& horn);
  /// Does nothing while a horn is being shown.
  void showNext();
  virtual bool isHeldBack() const { return false; }
  virtual void onHornStart(const ZZHORNINFO&) {}
  virtual void onQueueEmpty() {}

  SingleLine* line_ = nullptr;
  std::deque<ZZHORNINFO> queue_;

 private:
  bool busy_ = false;
};

enum class SCROLLNOTICEPOSITION { Home = 0, Room = 1, Table = 2 };

/// The notice bar of the hall, the rooms and the tables. A tap opens the horn window.
class ScrollNotice : public HornMarquee {
 public:
  explicit ScrollNotice(SCROLLNOTICEPOSITION position);

 private:
  void onEnter() override;
  bool isHeldBack() const override;
  void onQueueEmpty() override;

  SCROLLNOTICEPOSITION position_;
};

/// A plain bar, centred on its origin, that goes round a list without end.
class SingleScrollNotice : public HornMarquee {
 public:
  SingleScrollNotice();

  void onHorn(const std::vector<ZZHORNINFO>& horns);

 private:
  void onHornStart(const ZZHORNINFO& horn) override { queue_.push_back(horn); }
};
