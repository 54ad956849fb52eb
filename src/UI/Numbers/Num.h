// A number or a card face drawn with one picture a character.
#pragma once

#include <string>

#include "Platform/Engine/Scene/Node.h"
#include "Records/Cards.h"

/// Anchored at its bottom left. Its colour and opacity reach the characters.
class Num : public engine::Node {
 public:
  /// `pattern` is a picture's path with "%c" for the character.
  Num(std::string text, std::string pattern, int spacing = 0);
  Num(CARD_FACE face, std::string pattern, int spacing = 0) : Num(getStringByFace(face), std::move(pattern), spacing) {}

  void setString(std::string text);
  /// A card face, not a number.
  void setString(CARD_FACE face) { setString(getStringByFace(face)); }
  const std::string& getNumStr() const { return text_; }
  std::string shownText() const override { return text_; }

  /// "2" to "10", "j", "q", "k", "a" as in the pictures' names; "-" for anything else.
  static std::string getStringByFace(CARD_FACE face);
  /// The same in capitals.
  static std::string getStringByFaceBig(CARD_FACE face);

 private:
  RefPtr<Node> characterNode(char character) const;

  std::string text_;
  std::string pattern_;
  int spacing_;
};
