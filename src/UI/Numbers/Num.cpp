/*
 * Sets one picture per character from left to right and rebuilds the row when the text changes.
 * Pictures are looked up through a small cache, which `openAhead` can fill beforehand.
 */
#include "UI/Numbers/Num.h"

#include "Platform/Engine/Graphics/Assets.h"
#include "Platform/Engine/Views.h"

using namespace engine;

Num::Num(std::string text, std::string pattern, int spacing) : pattern_(std::move(pattern)), spacing_(spacing) {
  setCascades(true);
  setString(std::move(text));
}

void Num::setString(std::string text) {
  // The same digits again, as most counts are at each deal, are the pictures that it shows already.
  if (!text.empty() && text == text_) return;
  text_ = std::move(text);
  removeChildren();
  float x = 0, height = 10;
  for (char character : text_) {
    const Node* drawn = place(characterNode(character)).anchor(Anchor::BottomLeft).at(x, 0).in(this);
    x += drawn->width() + spacing_;
    height = std::max(height, drawn->height());
  }
  // The gap after the last character is taken off: three pictures 20 wide with spacing 2 measure
  // 66 - 2 = 64. An empty text is 0 wide and 10 high.
  setSize(text_.empty() ? 0 : x - spacing_, height);
}

void Num::openAhead(std::string_view characters) {
  for (char character : characters) picture(character);
}

Picture Num::picture(char character) {
  for (const auto& [known, picture] : pictures_)
    if (known == character) return picture;
  std::string path = pattern_;
  // Only the first "%c" is filled in; a pattern without one gives the same picture for each
  // character.
  if (const auto hole = path.find("%c"); hole != path.npos) path.replace(hole, 2, 1, character);
  Picture found = assets().findPicture(path);
  // One missing now may be there later, as a file that is being fetched.
  if (found) pictures_.emplace_back(character, found);
  return found;
}

RefPtr<Node> Num::characterNode(char character) {
  if (Picture found = picture(character)) return create<Sprite>(std::move(found));
  auto unknown = group({5, 10});
  place(label("?", 10)).anchor(Anchor::BottomLeft).in(unknown);
  return unknown;
}

std::string Num::getStringByFace(CARD_FACE face) {
  if (face < FACE_2 || face > FACE_A) return "-";
  return face <= FACE_10 ? std::to_string(face + 2) : std::string(1, "jqka"[face - FACE_J]);
}

std::string Num::getStringByFaceBig(CARD_FACE face) {
  std::string text = getStringByFace(face);
  // Only letters change: "q" becomes "Q", while "10" and "-" stay as they are.
  text[0] = static_cast<char>(std::toupper(text[0]));
  return text;
}
