// Pictures of the scene or of any tree, in the scene or not, taken during the call.
#pragma once

#include "Platform/Engine/Scene/Sprite.h"

namespace engine {

/// Draws `root` as a child of an empty, clear surface of `size`.
Image capture(Node* root, Size size);
Image captureScene();

/// A sprite whose picture is a drawing of other nodes. It is upright as it stands.
class RenderTexture : public Sprite {
 public:
  explicit RenderTexture(Size size) : Sprite(size) {}

  void render(Node* root);
  const Image& image() const { return image_; }

 private:
  Image image_;
};

}  // namespace engine
