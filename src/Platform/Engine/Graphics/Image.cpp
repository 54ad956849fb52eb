#include "Platform/Engine/Graphics/Image.h"

#include <SDL_image.h>

#include <memory>

#include "Platform/Engine/Base/Files.h"

namespace engine {
namespace {

constexpr float LONGEST_SIDE = 4096;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

unsigned bigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
  unsigned value = 0;
  for (char byte : bytes.substr(at, length)) value = value << 8 | static_cast<unsigned char>(byte);
  return value;
}

std::optional<Size> measureJpeg(std::string_view bytes) {
  for (std::size_t at = 2; at + 9 < bytes.size() && bytes[at] == '\xFF';) {
    unsigned marker = bigEndian(bytes, at + 1, 1);
    bool startsFrame = marker >= 0xC0 && marker <= 0xC2;
    if (startsFrame) return Size(bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2));
    at += marker == 0xFF ? 1 : 2 + bigEndian(bytes, at + 2, 2);
  }
  return std::nullopt;
}

template <class Write>
std::string encode(const Image& image, Write write) {
  Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(image.pixels.data()), image.width, image.height,
                                                     32, image.width * 4, SDL_PIXELFORMAT_RGBA32),
                  SDL_FreeSurface);
  if (!surface || image.pixels.empty()) return {};
  std::string bytes(image.pixels.size() * 5 + 4096, '\0');
  SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
  bytes.resize(write(surface.get(), stream) == 0 ? SDL_RWtell(stream) : 0);
  SDL_RWclose(stream);
  return bytes;
}

}  // namespace

std::optional<Size> Image::measure(std::string_view bytes) {
  if (bytes.starts_with("\x89PNG") && bytes.size() >= 24) return Size(bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4));
  return bytes.starts_with("\xFF\xD8") ? measureJpeg(bytes) : std::nullopt;
}

std::optional<Image> Image::decode(std::string_view bytes) {
  auto size = measure(bytes);
  if (!size || size->width > LONGEST_SIDE || size->height > LONGEST_SIDE) return std::nullopt;
  Surface loaded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE),
                 SDL_FreeSurface);
  Surface rgba(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr, SDL_FreeSurface);
  if (!rgba) return std::nullopt;
  Image image(rgba->w, rgba->h);
  SDL_ConvertPixels(rgba->w, rgba->h, SDL_PIXELFORMAT_RGBA32, rgba->pixels, rgba->pitch, SDL_PIXELFORMAT_RGBA32,
                    image.pixels.data(), image.width * 4);
  return image;
}

std::string Image::toPng() const {
  return encode(*this, [](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SavePNG_RW(surface, stream, 0); });
}

std::string Image::toJpeg(int quality) const {
  return encode(*this,
                [=](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SaveJPG_RW(surface, stream, 0, quality); });
}

bool Image::save(const std::filesystem::path& file) const {
  std::string bytes = file.extension() == ".jpg" ? toJpeg() : toPng();
  return !bytes.empty() && writeFile(file, bytes);
}

}  // namespace engine
