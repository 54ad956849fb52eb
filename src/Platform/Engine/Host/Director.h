// Runs the frames of one scene, and tells the application of its launch, background and foreground.
#pragma once

#include "Platform/Engine/Scene/Node.h"

namespace engine {

class Application {
 public:
  virtual ~Application() = default;
  /// Builds the game and gives the director its scene.
  virtual void onLaunch() = 0;
  virtual void onEnterBackground() {}
  virtual void onEnterForeground() {}
};

class Director {
 public:
  static constexpr float FRAME_SECONDS = 1.f / 60;

  /// The surface keeps this size for the run. The caller keeps the application until `shutDown`.
  void launch(Application& application, Size surfaceSize);
  /// Takes the scene off the stage, so that every view has its `onExit`.
  void shutDown();
  Size surfaceSize() const { return surfaceSize_; }

  /// Replaces the scene at once.
  void runScene(Node* scene);
  Node* scene() const { return scene_; }

  /// Posted calls, actions, timers, freeing: a frame without its input and its drawing. Returns whether anything
  /// ran that may have changed what is shown.
  bool step(float seconds = FRAME_SECONDS);
  /// What the last step changed was only what moves for ever: endless actions, looping animations, endless particles.
  bool steppedOnlyAmbience() const { return onlyAmbience_; }
  /// Until a step has something to do: 0 while actions run or calls wait, infinite when only input can bring
  /// a change. Beyond ambience: leaving out endless actions and the timers of what moves for ever, which a resting
  /// player sees only in the frames that the pace shows.
  float secondsUntilDue(bool beyondAmbience = false) const;
  /// Draws anew only the nodes that changed since they were last drawn, unless `whole`, which draws all anew and
  /// keeps nothing of it: the same list either way.
  void buildDrawList(DrawList& list, float pixelsPerUnit = 1, bool whole = false);
  /// How much the last list was enlarged in the window, which texts are made as sharp as.
  float pixelsPerUnit() const { return pixelsPerUnit_; }

  /// Stops timers and actions, but not drawing or input.
  void pause() { paused_ = true; }
  void resume() { paused_ = false; }
  bool isPaused() const { return paused_; }

  /// In the background everything stops.
  void enterBackground();
  void enterForeground();
  bool isInBackground() const { return inBackground_; }

  /// Asks the program to end after this frame.
  void quit() { quitting_ = true; }
  bool isQuitting() const { return quitting_; }

 private:
  friend class Node;
  void animate(Node* node) { animated_.emplace_back(node); }
  /// Returns whether any ran, and whether any of those end.
  std::pair<bool, bool> stepActions(float seconds);

  Application* application_ = nullptr;
  bool onlyAmbience_ = false;
  Size surfaceSize_{1280, 720};
  float pixelsPerUnit_ = 1;
  RefPtr<Node> scene_;
  /// Plain pointers would dangle, and references would keep removed nodes alive.
  std::vector<WeakRef<Node>> animated_;
  bool paused_ = false;
  bool inBackground_ = false;
  bool quitting_ = false;
};

Director& director();

}  // namespace engine
