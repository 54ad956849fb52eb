#include "Platform/Engine/Graphics/Texture.h"

#include "Platform/Engine/Base/Shared.h"
#include "Platform/Engine/Graphics/Renderer.h"

namespace engine {
namespace {

std::uint64_t nextVersion() {
  static std::uint64_t last = 0;
  return ++last;
}

}  // namespace

Texture::Texture(Image image) : size_(image.width, image.height), version_(nextVersion()), image_(std::move(image)) {}

Texture::Texture(std::filesystem::path file, Size size)
    : size_(size), version_(nextVersion()), file_(std::move(file)) {}

Texture::~Texture() {
  if (auto* renderer = sharedIfAny<Renderer>(); renderer && glName_) renderer->deleteTexture(glName_);
}

void Texture::patch(int x, int row, Image part) {
  version_ = nextVersion();
  // Until the pixels go to the graphics card, they take the part themselves, so that nothing piles up
  // where nothing is drawn.
  if (glName_ || image_.pixels.empty()) return patches_.push_back({x, row, std::move(part)});
  const int width = std::min(part.width, image_.width - x);
  for (int line = 0; line < part.height && row + line < image_.height; ++line)
    std::copy_n(&part.at(0, line), std::max(width, 0), &image_.at(x, row + line));
}

Picture::Picture(Image image, std::string name)
    : texture(create<Texture>(std::move(image))), region({}, texture->size()), name(std::move(name)) {}

}  // namespace engine
