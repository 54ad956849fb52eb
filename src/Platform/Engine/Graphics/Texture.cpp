#include "Platform/Engine/Graphics/Texture.h"

#include "Platform/Engine/Base/Shared.h"
#include "Platform/Engine/Graphics/Renderer.h"

namespace engine {

Texture::Texture(Image image) : size_(image.width, image.height), image_(std::move(image)) {}

Texture::Texture(std::filesystem::path file, Size size) : size_(size), file_(std::move(file)) {}

Texture::~Texture() {
  if (auto* renderer = sharedIfAny<Renderer>(); renderer && glName_) renderer->deleteTexture(glName_);
}

Picture::Picture(Image image, std::string name)
    : texture(create<Texture>(std::move(image))), region({}, texture->size()), name(std::move(name)) {}

}  // namespace engine
