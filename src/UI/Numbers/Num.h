// A number or a card face drawn with one picture a character.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Platform/Engine/Graphics/Texture.h"
#include "Platform/Engine/Scene/Node.h"
#include "Records/Cards.h"

/// Anchored at its bottom left. Its colour and opacity reach the characters.
class Num : public engine::Node {
 public:
  /// `pattern` is a picture's path with "%c" for the character.
  Num(std::string text, std::string pattern, int spacing = 0);
  Num(CARD_FACE face, std::string pattern, int spacing = 0) : Num(getStringByFace(face), std::move(pattern), spacing) {}

  void setString(std::string text);
  /// Opens the pictures of `characters` now, so that they are decoded ahead of the step that first shows one.
  void openAhead(std::string_view characters);
  /// A card face, not a number.
  void setString(CARD_FACE face) { setString(getStringByFace(face)); }
  const std::string& getNumStr() const { return text_; }
  std::string shownText() const override { return text_; }

  /// "2" to "10", "j", "q", "k", "a" as in the pictures' names; "-" for anything else.
  static std::string getStringByFace(CARD_FACE face);
  /// The same in capitals.
  static std::string getStringByFaceBig(CARD_FACE face);

 private:
  /// Empty where the character has no picture.
  engine::Picture picture(char character);
  RefPtr<Node> characterNode(char character);

  std::string text_;
  std::string pattern_;
  int spacing_;
  /// The pictures of the characters shown or opened, by character: found once, not at every change of the text.
  std::vector<std::pair<char, engine::Picture>> pictures_;
};
