// What nearly every view needs: the common nodes, short ways to make them, and the placing helper.
//
//   title_ = place(sprite("txt/txt_win.png")).anchor(Anchor::Top).at(width() / 2, height() - 24).in(this);
#pragma once

#include "Platform/Engine/Actions/Action.h"
#include "Platform/Engine/Scene/Sprite.h"
#include "Platform/Engine/Text/Label.h"
#include "Platform/Engine/Widgets/Menu.h"

namespace engine {

/// An empty box, anchored at its bottom left.
RefPtr<Node> group(Size size = {});
/// From a file's path or a sheet frame's name.
RefPtr<Sprite> sprite(std::string_view picture);
/// `insets` is the part that stretches, from the picture's top left; by default the middle third.
RefPtr<NineSlice> nineSlice(std::string_view picture, Size size, Rect insets = {});
RefPtr<Label> label(std::string text, float fontSize, Color color = Color::White);
RefPtr<Label> styledLabel(std::string text, std::string_view styleFile);
/// A menu at (0, 0), so that its items are placed in its parent's space.
RefPtr<Menu> menu(std::initializer_list<Node*> items = {});

/// Sets a node up in one expression that ends with `in(parent)`, or is used as the node itself.
template <class T>
class Placing {
 public:
  explicit Placing(T* node) : node_(node) {}

  Placing& at(Point position) { return node_->setPosition(position), *this; }
  Placing& at(float x, float y) { return at({x, y}); }
  Placing& anchor(Point anchor) { return node_->setAnchor(anchor), *this; }
  Placing& size(Size size) { return node_->setSize(size), *this; }
  Placing& size(float width, float height) { return size({width, height}); }
  Placing& scale(float scale) { return node_->setScale(scale), *this; }
  Placing& scale(float x, float y) { return node_->setScale(x, y), *this; }
  Placing& rotation(float degrees) { return node_->setRotation(degrees), *this; }
  Placing& z(int z) { return node_->setZ(z), *this; }
  Placing& tag(int tag) { return node_->setTag(tag), *this; }
  Placing& color(Color color) { return node_->setColor(color), *this; }
  Placing& opacity(int opacity) { return node_->setOpacity(opacity), *this; }
  Placing& visible(bool visible) { return node_->setVisible(visible), *this; }
  Placing& hidden() { return visible(false); }
  Placing& cascading() { return node_->setCascades(true), *this; }
  Placing& look(Look look) { return node_->setLook(look), *this; }
  Placing& run(const Action& action) { return node_->run(action), *this; }

  // For sprites.
  Placing& flippedX(bool flipped = true) { return node_->setFlippedX(flipped), *this; }
  Placing& flippedY(bool flipped = true) { return node_->setFlippedY(flipped), *this; }

  // For labels.
  Placing& outline(Color color, float width) { return node_->setOutline(color, width), *this; }
  Placing& kerning(float pixels) { return node_->setKerning(pixels), *this; }
  Placing& wrapped(float width, Align align = Align::Left) {
    node_->setDimensions(width);
    return node_->setAlignment(align), *this;
  }

  T* in(Node* parent) { return parent->add(node_), node_.get(); }
  /// At the centre of the parent's box, shifted by `offset`.
  T* centeredIn(Node* parent, Point offset = {}) { return at(parent->size().center() + offset).in(parent); }
  /// For an item that needs a menu of its own.
  T* inMenuOf(Node* parent) { return parent->add(menu({node_})), node_.get(); }

  T* get() const { return node_; }
  operator T*() const { return node_; }

 private:
  RefPtr<T> node_;
};

template <class T>
Placing<T> place(T* node) {
  return Placing<T>(node);
}

template <class T>
Placing<T> place(const RefPtr<T>& node) {
  return Placing<T>(node.get());
}

}  // namespace engine
