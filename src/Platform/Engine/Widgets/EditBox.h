// One line of text that the player types, with the system's input methods.
#pragma once

#include "Platform/Engine/Scene/Node.h"

namespace engine {

class ClipRect;
class Label;

/// Anchored at its centre. A tap on it starts editing; a tap elsewhere, Enter or Back ends it.
class EditBox : public Node {
 public:
  enum class Key { Backspace, Delete, Left, Right, Home, End, Enter };

  /// `background`, which may be null, is given the box's size.
  EditBox(Size size, Node* background, float fontSize = 28);

  std::string text() const;
  /// Fires no change.
  void setText(std::string_view text);
  void setFontSize(float size);
  void setTextColor(Color color);
  void setPlaceholder(std::string text, Color color = Color::Grey);
  /// In characters; 0 is the limit of every box, 1,000 characters, which typing and pasting keep to.
  int maxLength() const { return maxLength_; }
  void setMaxLength(int characters) { maxLength_ = characters; }
  void setMasked(bool masked);
  void setNumeric(bool numeric) { numeric_ = numeric; }
  void setEnabled(bool enabled);

  std::function<void()> onBegin;
  std::function<void(const std::string&)> onChange;
  /// Editing has ended, in whatever way.
  std::function<void()> onEnd;
  /// Editing has ended with Enter; called after `onEnd`.
  std::function<void()> onReturn;

  bool isEditing() const { return editing_; }
  void beginEditing();
  void endEditing();

  // What the keyboard does while the box is being edited.
  void insert(std::string_view text);
  /// The characters that an input method is still putting together.
  void setComposition(std::string_view text);
  void pressKey(Key key);

 protected:
  void onExit() override;
  void onResize() override;

 private:
  void changed();
  void refresh();

  RefPtr<Node> background_;
  RefPtr<ClipRect> window_;
  RefPtr<Label> label_;
  RefPtr<Label> placeholder_;
  RefPtr<Node> caret_;
  std::u32string characters_;
  std::u32string composition_;
  std::size_t cursor_ = 0;
  int maxLength_ = 0;
  bool masked_ = false;
  bool numeric_ = false;
  bool enabled_ = true;
  bool editing_ = false;
};

}  // namespace engine
