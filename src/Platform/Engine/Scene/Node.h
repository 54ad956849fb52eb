// The node of the scene tree: a box with a place in its parent, children, actions, timers and input.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Base/Object.h"
#include "Platform/Engine/Base/Scheduler.h"
#include "Platform/Engine/Base/Transform.h"

namespace engine {

class Action;
class DrawList;
struct DrawRecording;
struct Pen;

/// In pixels of the surface.
struct Touch {
  Point location;
  Point previous;
  Point start;

  Point delta() const { return location - previous; }
};

/// Hears touches anywhere on the surface, also while its node is hidden, but only in the scene.
struct TouchListener {
  /// Returns whether it claims the gesture, whose other calls it then gets. Absent: it claims all.
  std::function<bool(const Touch&)> began;
  std::function<void(const Touch&)> moved;
  std::function<void(const Touch&)> ended;
  std::function<void(const Touch&)> cancelled;
  /// A gesture that it claims reaches nothing that is drawn below.
  bool swallows = true;
  bool enabled = true;
};

/// How a node and everything in it is drawn.
enum class Look { Normal, Grey, Dark };

class Node : public Object {
 public:
  static constexpr int NO_TAG = -1;

  /// A plain node draws nothing and is anchored at its bottom left.
  explicit Node(Size size = {});
  ~Node() override;
  bool isAlive() const override;
  bool timersRun() const override { return running_; }

  // The tree. Children are drawn by z, then in the order added; a negative z goes behind the parent.

  /// Takes the child from its former parent, if it has one. Null is ignored.
  void add(Node* child);
  void add(Node* child, int z);
  /// Leaves the parent and ends the actions and timers of this node and all in it.
  void remove();
  /// Leaves the parent; actions and timers wait for the next one.
  void detach();
  void removeChildren();
  Node* parent() const { return parent_; }
  /// In drawing order. Iterate over a copy when the loop adds or removes children.
  const std::vector<RefPtr<Node>>& children() const;
  Node* childWithTag(int tag) const;
  template <class T>
  T* childWithTag(int tag) const {
    return dynamic_cast<T*>(childWithTag(tag));
  }
  /// Whether it is in the director's scene.
  bool isRunning() const { return running_; }
  int z() const { return z_; }
  void setZ(int z);
  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

  // Its place. Children are placed from this node's bottom-left corner, whatever its anchor.

  Point position() const { return position_; }
  float x() const { return position_.x; }
  float y() const { return position_.y; }
  void setPosition(Point position) { changeTo(position_, position); }
  void setPosition(float x, float y) { changeTo(position_, {x, y}); }
  void setX(float x) { changeTo(position_.x, x); }
  void setY(float y) { changeTo(position_.y, y); }
  Point anchor() const { return anchor_; }
  void setAnchor(Point anchor) { changeTo(anchor_, anchor); }
  /// When false (layers and menus), the position is the bottom-left corner and the anchor only
  /// serves for scaling and turning.
  void setPlacedByAnchor(bool byAnchor) { changeTo(placedByAnchor_, byAnchor); }
  /// Without the scale.
  Size size() const { return size_; }
  float width() const { return size_.width; }
  float height() const { return size_.height; }
  void setSize(Size size);
  void setSize(float width, float height) { setSize({width, height}); }
  float scaleX() const { return scale_.x; }
  float scaleY() const { return scale_.y; }
  void setScale(float scale) { changeTo(scale_, {scale, scale}); }
  void setScale(float scaleX, float scaleY) { changeTo(scale_, {scaleX, scaleY}); }
  void setScaleX(float scale) { changeTo(scale_.x, scale); }
  void setScaleY(float scale) { changeTo(scale_.y, scale); }
  /// Degrees, clockwise.
  float rotation() const { return rotation_; }
  void setRotation(float degrees) { changeTo(rotation_, degrees); }
  /// Degrees that upright lines lean to the right.
  void setSkew(float degrees) { changeTo(skew_, degrees); }

  /// The bounding box in the parent's space, scale included.
  Rect box() const { return toParent()(Rect({}, size_)); }
  Rect worldBox() const { return worldTransform()(Rect({}, size_)); }
  Transform toParent() const;
  Transform worldTransform() const;
  Point toWorld(Point local) const { return worldTransform()(local); }
  Point toLocal(Point world) const { return worldTransform().inverse()(world); }
  /// Whether a point of the surface, such as a touch's location, lies on this node.
  bool covers(Point world) const { return Rect({}, size_).contains(toLocal(world)); }

  // Its look.

  bool isVisible() const { return visible_; }
  /// Visible, and so are all its ancestors.
  bool isShown() const { return visible_ && (!parent_ || parent_->isShown()); }
  void setVisible(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    changed();
    if (visible) onShown();
  }
  Color color() const { return color_.withAlpha(255); }
  /// Tints; the colour's alpha is ignored.
  void setColor(Color color) { changeTo(color_, color.withAlpha(color_.a)); }
  int opacity() const { return color_.a; }
  void setOpacity(int opacity);
  /// Hands the colour, or the opacity, down to the direct children.
  void setCascadesColor(bool cascades) { changeTo(cascadesColor_, cascades); }
  bool cascadesOpacity() const { return cascadesOpacity_; }
  void setCascadesOpacity(bool cascades) { changeTo(cascadesOpacity_, cascades); }
  void setCascades(bool cascades) {
    changeTo(cascadesColor_, cascades);
    changeTo(cascadesOpacity_, cascades);
  }
  Look look() const { return look_; }
  void setLook(Look look) { changeTo(look_, look); }

  // Actions and timers wait until the node is in the scene, and run while it is hidden.

  void run(const Action& action, int tag = NO_TAG);
  void stopAction(int tag);
  void stopActions();
  bool hasActions() const;
  bool hasAction(int tag) const;
  /// Of its running actions, some end.
  bool hasEndingActions() const;

  /// Calls a member function of this node, which takes the elapsed seconds or nothing; 0 is every frame.
  template <class Self, class Signature>
  void schedule(Signature Self::*method, float interval = 0) {
    scheduler().schedule(this, method, interval, Repeat::Forever, timerCallback(method, dynamic_cast<Self*>(this)));
  }
  template <class Self, class Signature>
  void scheduleOnce(Signature Self::*method, float delay) {
    scheduler().schedule(this, method, delay, Repeat::Once, timerCallback(method, dynamic_cast<Self*>(this)));
  }
  void scheduleOnce(const char* name, float delay, std::function<void()> call);
  void unschedule(const TimerKey& methodOrName) { scheduler().cancel(this, methodOrName); }
  void unscheduleAll() { scheduler().cancelAll(this); }
  bool isScheduled(const TimerKey& methodOrName) const { return scheduler().isScheduled(this, methodOrName); }

  // Input goes to the topmost drawn first. Register once, in the constructor: it lasts as long as the node.

  /// The returned listener may be changed until it is removed.
  TouchListener* listenToTouches(TouchListener listener);
  void removeTouchListeners() { touchListeners_.clear(); }
  /// The handler returns true to keep the Back key from the nodes below. Null removes it.
  void listenToBack(std::function<bool()> handler) { backHandler_ = std::move(handler); }

  // What it shows, for whoever reads the screen.

  virtual std::string shownText() const { return {}; }
  virtual std::string shownPicture() const { return {}; }

  /// Adds this node and all in it to the list.
  void draw(DrawList& list, const Pen& parentPen);

 protected:
  /// Called on every attach to the scene, after the children's. Overrides need not call these.
  virtual void onEnter() {}
  /// Called on every detach from the scene, before the children's.
  virtual void onExit() {}
  virtual void onResize() {}
  /// Called when `setVisible(true)` turns its own flag on (not when a hidden ancestor is shown). A node that leaves
  /// work nobody sees while it is hidden does it here.
  virtual void onShown() {}
  /// Draws the node itself, in its own space.
  virtual void paint(DrawList&, const Pen&) {}
  /// Draws the node with its children; clipping nodes wrap it.
  virtual void paintTree(DrawList& list, const Pen& pen);
  /// The pen that a child of this node starts from.
  Pen penForChildren(const Pen& pen) const;
  /// What this node draws changed: it, and all that hold it, are drawn anew in the next list. The setters here tell
  /// it; a node of another kind tells it whenever anything that its `paint` reads changes.
  void changed() {
    for (Node* node = this; node; node = node->parent_) node->drawingChanged_ = true;
  }
  template <class T>
  void changeTo(T& field, const T& value) {
    if (field == value) return;
    field = value;
    changed();
  }
  /// What it draws depends on its siblings too, through what `besideSiblings` tells alone: it is drawn anew whenever
  /// that changes.
  void setDrawnWithSiblings() { drawnWithSiblings_ = true; }
  /// Of a node drawn with its siblings, all that its drawing with `pen` takes from them, as a box on the surface.
  virtual Rect besideSiblings(const Pen&) const { return {}; }
  /// While it is drawn into a list that keeps what it draws, what `besideSiblings` told for it.
  Rect drawnBeside() const { return drawnBeside_; }

 private:
  friend class ClipStencil;
  friend class Director;
  friend class Input;
  struct RunningAction;

  void enter();
  void exit();
  void stopEverything();
  /// Returns whether any action is left.
  bool stepActions(float seconds);

  Node* parent_ = nullptr;
  mutable std::vector<RefPtr<Node>> children_;
  mutable bool childrenSorted_ = true;
  std::uint64_t arrivals_ = 0;
  std::uint64_t arrival_ = 0;
  int z_ = 0;
  int tag_ = NO_TAG;
  bool running_ = false;

  Point position_;
  Point anchor_;
  Size size_;
  Point scale_{1, 1};
  float rotation_ = 0;
  float skew_ = 0;
  bool placedByAnchor_ = true;

  bool visible_ = true;
  bool cascadesColor_ = false;
  bool cascadesOpacity_ = false;
  Color color_;
  Look look_ = Look::Normal;

  std::vector<std::shared_ptr<RunningAction>> actions_;
  bool knownToDirector_ = false;
  std::vector<std::shared_ptr<TouchListener>> touchListeners_;
  std::function<bool()> backHandler_;

  /// What it and all in it last drew, and whether any of it changed since.
  std::shared_ptr<const DrawRecording> drawn_;
  bool drawingChanged_ = true;
  bool drawnWithSiblings_ = false;
  /// What `besideSiblings` told when it was last drawn.
  Rect drawnBeside_;
};

/// A node as large as the surface, placed by its bottom-left corner and scaled about its centre.
class Layer : public Node {
 public:
  Layer();
};

/// A layer filled with one colour, whose alpha is its opacity.
class ColorLayer : public Layer {
 public:
  explicit ColorLayer(Color color);
  ColorLayer(Color color, Size size);

 protected:
  void paint(DrawList& list, const Pen& pen) override;
};

}  // namespace engine
