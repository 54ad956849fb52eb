// A hand flow: it writes the game model and notifies the table, and never touches a view.
#pragma once

class Game {
 public:
  virtual ~Game() = default;

  /// Begins a hand.
  virtual void start() = 0;
  virtual void restart() { start(); }
  /// The table is being left: no timer or listener of the flow runs after this.
  virtual void destory() = 0;
};
