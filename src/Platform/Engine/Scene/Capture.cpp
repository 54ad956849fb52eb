#include "Platform/Engine/Scene/Capture.h"

#include "Platform/Engine/Graphics/Renderer.h"
#include "Platform/Engine/Host/Director.h"
#include "Platform/Engine/Text/Fonts.h"

namespace engine {

Image capture(Node* root, Size size) {
  // Drawn whole, as a frame is: the glyphs of the frames before go first if they have had their share of the pages.
  fonts().trim();
  DrawList list;
  list.reset(size);
  if (root) root->draw(list, {});
  list.gather();
  return renderer().drawToImage(list);
}

Image captureScene() { return capture(director().scene(), director().surfaceSize()); }

void RenderTexture::render(Node* root) {
  image_ = capture(root, size());
  if (!image_.pixels.empty()) setPicture(Picture(image_));
}

}  // namespace engine
