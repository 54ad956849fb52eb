// A player's name on one line: plain, or with the membership's colour and nameplate.
#pragma once

#include <string>

#include "Platform/Engine/Scene/Sprite.h"
#include "Platform/Engine/Text/Label.h"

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
  /// Shortens the present name to about that width, ending it with "..".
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
  /// Shortens the name, ending it with the cut mark, so that it and the nameplate fit. The node keeps its size.
  void setMaxLength(float width);

 private:
  float frameWidth() const { return hasFrame_ ? frame_->box().width : 0; }
  void lineUp();

  engine::Label* nick_;
  engine::Sprite* frame_;
  engine::Label* identity_;
  bool hasFrame_ = false;
};
