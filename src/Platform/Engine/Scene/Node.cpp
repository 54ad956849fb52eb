#include "Platform/Engine/Scene/Node.h"

#include <algorithm>
#include <numbers>

#include "Platform/Engine/Actions/Action.h"
#include "Platform/Engine/Graphics/DrawList.h"
#include "Platform/Engine/Host/Director.h"

namespace engine {
namespace {

float radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }

}  // namespace

struct Node::RunningAction {
  Action action;
  int tag;
  Action::Step step;
  double elapsed = 0;
  bool stopped = false;
};

Node::Node(Size size) : size_(size) {}

Node::~Node() {
  for (Node* child : children_) child->parent_ = nullptr;
}

// Held by anything but its parent, or by a parent that is alive. Asked of every timer and action in each step: a
// node held by its parent alone asks the parent, up the tree, without a call for each.
bool Node::isAlive() const {
  for (const Node* node = this;; node = node->parent_) {
    const int held = node->referenceCount();
    if (held == 0) return false;
    if (held > 1 || !node->parent_) return true;
  }
}

void Node::add(Node* child) {
  if (child) add(child, child->z_);
}

void Node::add(Node* child, int z) {
  if (!child) return;
  RefPtr<Node> held = child;
  child->detach();
  child->parent_ = this;
  children_.push_back(held);
  child->setZ(z);
  changed();
  if (running_) child->enter();
}

void Node::remove() {
  if (!parent_) return;
  detach();
  stopEverything();
}

void Node::detach() {
  if (!parent_) return;
  RefPtr<Node> held = this;
  exit();
  // An exit handler may already have removed this node.
  if (Node* former = std::exchange(parent_, nullptr)) {
    // It is there once; children mostly leave from the last on, so it is sought from there.
    auto& siblings = former->children_;
    if (auto at = std::find(siblings.rbegin(), siblings.rend(), held); at != siblings.rend())
      siblings.erase(std::next(at).base());
    former->changed();
  }
}

void Node::removeChildren() {
  for (Node* child : std::vector(children_))
    if (child->parent_ == this) child->remove();
}

const std::vector<RefPtr<Node>>& Node::children() const {
  if (!std::exchange(childrenSorted_, true))
    std::ranges::sort(children_, {}, [](const Node* child) { return std::pair(child->z_, child->arrival_); });
  return children_;
}

Node* Node::childWithTag(int tag) const {
  auto found = std::ranges::find(children(), tag, [](const Node* child) { return child->tag_; });
  return found == children_.end() ? nullptr : found->get();
}

void Node::setZ(int z) {
  z_ = z;
  if (!parent_) return;
  // Even at the same z it goes after its siblings of that z.
  parent_->changed();
  arrival_ = ++parent_->arrivals_;
  parent_->childrenSorted_ = false;
}

void Node::enter() {
  if (std::exchange(running_, true)) return;
  for (Node* child : std::vector(children()))
    if (running_ && child->parent_ == this) child->enter();
  if (running_) onEnter();
}

void Node::exit() {
  if (!std::exchange(running_, false)) return;
  onExit();
  for (Node* child : std::vector(children()))
    if (child->parent_ == this) child->exit();
}

void Node::stopEverything() {
  stopActions();
  unscheduleAll();
  for (Node* child : children_) child->stopEverything();
}

void Node::setSize(Size size) {
  if (std::exchange(size_, size) == size) return;
  changed();
  onResize();
}

Transform Node::toParent() const {
  Transform map{{scale_.x, 0}, {skew_ == 0 ? 0 : std::tan(radians(skew_)) * scale_.y, scale_.y}, {}};
  if (rotation_ != 0) {
    float cos = std::cos(radians(rotation_)), sin = std::sin(radians(rotation_));
    map = Transform{{cos, -sin}, {sin, cos}, {}} * map;
  }
  Point pivot{anchor_.x * size_.width, anchor_.y * size_.height};
  map.origin = (placedByAnchor_ ? position_ : position_ + pivot) - map(pivot);
  return map;
}

Transform Node::worldTransform() const { return parent_ ? parent_->worldTransform() * toParent() : toParent(); }

void Node::setOpacity(int opacity) { changeTo(color_.a, static_cast<std::uint8_t>(std::clamp(opacity, 0, 255))); }

void Node::run(const Action& action, int tag) {
  actions_.push_back(std::make_shared<RunningAction>(action, tag));
  if (!std::exchange(knownToDirector_, true)) director().animate(this);
}

void Node::stopAction(int tag) {
  for (const auto& running : actions_) running->stopped |= running->tag == tag;
}

void Node::stopActions() {
  for (const auto& running : actions_) running->stopped = true;
}

bool Node::hasActions() const {
  return std::ranges::any_of(actions_, [](const auto& running) { return !running->stopped; });
}

bool Node::hasEndingActions() const {
  return std::ranges::any_of(actions_,
                             [](const auto& running) { return !running->stopped && !running->action.isEndless(); });
}

bool Node::hasAction(int tag) const {
  return std::ranges::any_of(actions_, [tag](const auto& running) { return !running->stopped && running->tag == tag; });
}

bool Node::stepActions(float seconds) {
  constexpr double TOLERANCE = 1e-4;
  const std::size_t count = actions_.size();
  for (std::size_t i = 0; i < count && running_; ++i) {
    RunningAction& running = *actions_[i];
    if (running.stopped) continue;
    const bool endless = running.action.isEndless();
    if (endless) scheduler().enterAmbience();
    if (!running.step) running.step = running.action.begin(*this);
    running.elapsed += seconds;
    running.stopped = running.elapsed + TOLERANCE >= running.action.duration();
    running.step(running.stopped ? running.action.duration() : static_cast<float>(running.elapsed));
    if (endless) scheduler().leaveAmbience();
  }
  std::erase_if(actions_, [](const auto& running) { return running->stopped; });
  return knownToDirector_ = !actions_.empty();
}

void Node::scheduleOnce(const char* name, float delay, std::function<void()> call) {
  scheduler().schedule(this, name, delay, Repeat::Once, [call = std::move(call)](float) { call(); });
}

TouchListener* Node::listenToTouches(TouchListener listener) {
  return touchListeners_.emplace_back(std::make_shared<TouchListener>(std::move(listener))).get();
}

void Node::draw(DrawList& list, const Pen& parentPen) {
  if (!visible_) return;
  const Pen pen{.transform = parentPen.transform * toParent(),
                .color = tinted(color_, parentPen.color),
                .inherited = parentPen.color,
                .look = look_ == Look::Normal ? parentPen.look : look_};
  if (list.drawsWhole()) return paintTree(list, pen);
  const Rect beside = drawnWithSiblings_ ? besideSiblings(pen) : Rect();
  // What changes while it is drawn is drawn again in the next list.
  if (list.drawsIntoMoved()) {
    // Within a node that moved, it has a pen unlike the one that it kept its drawing with, as it mostly will in the
    // next frame too: it draws into what that node keeps, and keeps nothing of its own.
    drawingChanged_ = false;
    drawnBeside_ = beside;
    list.retire(std::exchange(drawn_, nullptr));
    return paintTree(list, pen);
  }
  // Nothing in it changed since it was last drawn with this pen: the list is asked what it was asked then.
  if (drawn_ && !drawingChanged_ && beside == drawnBeside_ && list.canReplay(*drawn_, pen)) return list.replay(drawn_);
  drawingChanged_ = false;
  drawnBeside_ = beside;
  // Moved, or its colour changed for all in it: none of them can be drawn as it was.
  const bool moved = drawn_ && !children_.empty() && penForChildren(drawn_->pen) != penForChildren(pen);
  list.beginRecording(drawn_.get());
  const bool within = list.drawIntoMoved(moved);
  paintTree(list, pen);
  list.drawIntoMoved(within);
  list.retire(std::exchange(drawn_, list.endRecording(pen)));
}

Pen Node::penForChildren(const Pen& pen) const {
  Pen handed = pen;
  handed.color = (cascadesColor_ ? pen.color : Color::White).withAlpha(cascadesOpacity_ ? pen.color.a : 255);
  return handed;
}

void Node::paintTree(DrawList& list, const Pen& pen) {
  const Pen handed = penForChildren(pen);
  auto child = children().begin();
  for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->draw(list, handed);
  if (pen.color.a > 0) paint(list, pen);
  for (; child != children_.end(); ++child) (*child)->draw(list, handed);
}

Layer::Layer() : Node(director().surfaceSize()) {
  setAnchor(Anchor::Center);
  setPlacedByAnchor(false);
}

ColorLayer::ColorLayer(Color color) : ColorLayer(color, director().surfaceSize()) {}

ColorLayer::ColorLayer(Color color, Size size) {
  setSize(size);
  setColor(color);
  setOpacity(color.a);
}

void ColorLayer::paint(DrawList& list, const Pen& pen) { list.addQuad(pen, nullptr, Rect({}, size()), {}); }

}  // namespace engine
