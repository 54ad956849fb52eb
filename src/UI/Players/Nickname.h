// A player's name on one line: plain, or with the membership's colour and nameplate.
#pragma once

#include <string>
#include <string_view>

#include "Platform/Engine/Scene/Sprite.h"
#include "Platform/Engine/Text/Label.h"

namespace util {

/// How every name plate shortens a name, on one line: whole when it fits `width` at the font size; else its first
/// characters up to the one that reaches past the width, and the cut mark. A name is shown whole where only its last
/// character reaches past, or where the cut would be no narrower. A character stays whole: a letter with its marks,
/// an emoji with its joiners and modifiers, and bytes that are no UTF-8 as they came.
std::string fitName(std::string_view name, float width, float fontSize);

}  // namespace util

/// Anchored at its centre.
class Nickname : public engine::Label {
 public:
  /// `White` also forgets the colour that it was given.
  enum class Type { White = 0, Colored = 1 };

  Nickname(std::string nickname, Type type, int fontSize, engine::Color color = engine::Color::White,
           bool outline = false);

  void updateNick(std::string nickname);
  void updateColor(engine::Color color) { updateAll(text(), type_, color); }
  void updateType(Type type) { updateAll(text(), type, color()); }
  void updateAll(std::string nickname, Type type, engine::Color color);
  /// Shortens the present name to that width (`util::fitName`).
  void setNameLength(int width);

 private:
  Type type_;
  bool outline_;
};

/// The name, the nameplate and an identity text in a row. Anchored at its bottom left.
class VIPNameplateNode : public engine::Node {
 public:
  VIPNameplateNode();

  /// Chooses the nameplate that the next `setNameplateView` shows.
  void updateNameplateFrame(int type, int level, int yearStatus, bool privileged);
  void setNameplateView(std::string nickname, int fontSize, int type = 0, bool redName = false, float frameScale = 1,
                        std::string identity = "");
  void setSpecialColor(engine::Color color) { nick_->setColor(color); }
  void setIDColor(engine::Color color) { identity_->setColor(color); }
  void setIDFont(int fontSize) { identity_->setFontSize(fontSize); }
  engine::Label* getNick() const { return nick_; }
  float getNodeLength() const;
  /// Shortens the name, cut as by `util::fitName` short of the mark, so that it and the nameplate fit, and ends it
  /// with the mark. The node keeps its size.
  void setMaxLength(float width);

 private:
  float frameWidth() const { return hasFrame_ ? frame_->box().width : 0; }
  void lineUp();

  engine::Label* nick_;
  engine::Sprite* frame_;
  engine::Label* identity_;
  bool hasFrame_ = false;
};
