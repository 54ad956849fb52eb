/*
 * Creates common scene nodes in one call and returns each as a RefPtr. Where a size or colour is
 * wanted beyond the creation arguments, it is applied through `place` before the node is handed
 * back.
 */
#include "Platform/Engine/Views.h"

namespace engine {

RefPtr<Node> group(Size size) { return create<Node>(size); }

RefPtr<Sprite> sprite(std::string_view picture) { return create<Sprite>(picture); }

RefPtr<NineSlice> nineSlice(std::string_view picture, Size size, Rect insets) {
  return place(create<NineSlice>(picture, insets)).size(size).get();
}

RefPtr<Label> label(std::string text, float fontSize, Color color) {
  return place(create<Label>(std::move(text), fontSize)).color(color).get();
}

RefPtr<Label> styledLabel(std::string text, std::string_view styleFile) {
  return create<Label>(std::move(text), styleFile);
}

RefPtr<Menu> menu(std::initializer_list<Node*> items) {
  auto made = create<Menu>();
  made->setPosition(0, 0);
  // Items are added in list order; an empty list adds none.
  for (Node* item : items) made->add(item);
  return made;
}

}  // namespace engine
