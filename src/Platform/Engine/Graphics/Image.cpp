#include "Platform/Engine/Graphics/Image.h"

#include <SDL_image.h>
#include <jpeglib.h>

#include <csetjmp>
#include <cstdio>
#include <memory>
#include <mutex>

#include "Platform/Engine/Base/Files.h"
#include "Platform/Engine/Base/Shared.h"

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

// The JPEG decoder reports a fault by jumping back to where it was started, so no object with a destructor may
// live between there and the decoder: all that it holds is here, and the pixels belong to the caller.
struct JpegReader {
  jpeg_decompress_struct decoder;
  jpeg_error_mgr errors;
  jpeg_progress_mgr progress;
  std::jmp_buf failed;
  int mostScans = 0;
};

[[noreturn]] void failJpeg(j_common_ptr decoder) {
  std::longjmp(reinterpret_cast<JpegReader*>(decoder->client_data)->failed, 1);
}

// A damaged picture that still decodes is drawn as it comes, without a word.
void ignoreJpegMessage(j_common_ptr, int) {}

// Called at each scan's start and at each row that a scan brings, so that a picture of endless scans stops at the
// first one past the bound.
void watchScans(j_common_ptr common) {
  const auto& reader = *reinterpret_cast<JpegReader*>(common->client_data);
  if (reader.decoder.input_scan_number > reader.mostScans) failJpeg(common);
}

/// Adobe's CMYK, stored inverted.
Color fromCmyk(const JSAMPLE* ink) {
  const auto part = [k = ink[3]](JSAMPLE amount) { return amount * k / 255; };
  return Color(part(ink[0]), part(ink[1]), part(ink[2]));
}

bool readJpeg(std::string_view bytes, Image& image) {
  JpegReader reader;
  jpeg_decompress_struct& decoder = reader.decoder;
  decoder.err = jpeg_std_error(&reader.errors);
  reader.errors.error_exit = failJpeg;
  reader.errors.emit_message = ignoreJpegMessage;
  reader.mostScans = pictureBounds().mostScans;
  if (setjmp(reader.failed)) {
    jpeg_destroy_decompress(&decoder);
    return false;
  }
  jpeg_create_decompress(&decoder);
  decoder.client_data = &reader;
  reader.progress.progress_monitor = watchScans;
  decoder.progress = &reader.progress;
  jpeg_mem_src(&decoder, reinterpret_cast<const unsigned char*>(bytes.data()),
               static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&decoder, TRUE);
  if (decoder.image_width > LONGEST_SIDE || decoder.image_height > LONGEST_SIDE)
    failJpeg(reinterpret_cast<j_common_ptr>(&decoder));
  const bool inks = decoder.jpeg_color_space == JCS_CMYK || decoder.jpeg_color_space == JCS_YCCK;
  decoder.out_color_space = inks ? JCS_CMYK : JCS_EXT_RGBA;
  jpeg_start_decompress(&decoder);
  image = Image(static_cast<int>(decoder.output_width), static_cast<int>(decoder.output_height));
  JSAMPARRAY row = (*decoder.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&decoder), JPOOL_IMAGE,
                                                decoder.output_width * decoder.output_components, 1);
  while (decoder.output_scanline < decoder.output_height) {
    const int at = static_cast<int>(decoder.output_scanline);
    JSAMPARRAY into = row;
    JSAMPROW direct = reinterpret_cast<JSAMPROW>(&image.at(0, at));
    if (!inks) into = &direct;
    if (jpeg_read_scanlines(&decoder, into, 1) != 1) failJpeg(reinterpret_cast<j_common_ptr>(&decoder));
    if (inks)
      for (int x = 0; x < image.width; ++x) image.at(x, at) = fromCmyk(row[0] + 4 * x);
  }
  jpeg_finish_decompress(&decoder);
  jpeg_destroy_decompress(&decoder);
  return true;
}

std::optional<Image> decodeJpeg(std::string_view bytes) {
  Image image;
  if (!readJpeg(bytes, image)) return std::nullopt;
  return image;
}

/// Whether the chunks of a PNG lie whole within its bytes up to the last one. The loader's reading goes on past the
/// end of the bytes without a word, and a cut chunk after the header sends it round for ever.
bool isWholePng(std::string_view bytes) {
  constexpr std::size_t SIGNATURE = 8, FRAMING = 12;
  constexpr unsigned LONGEST_CHUNK = 0x7FFFFFFF;
  for (std::size_t at = SIGNATURE; at + FRAMING <= bytes.size();) {
    const unsigned length = bigEndian(bytes, at, 4);
    if (length > LONGEST_CHUNK || length > bytes.size() - at - FRAMING) return false;
    if (bytes.substr(at + 4, 4) == "IEND") return true;
    at += FRAMING + length;
  }
  return false;
}

std::optional<Image> decodePng(std::string_view bytes) {
  if (!isWholePng(bytes)) return std::nullopt;
  // The loader keeps state of its own, and pictures are decoded on more than one thread: one at a time.
  static std::mutex loading;
  const std::lock_guard lock(loading);
  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
      SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
  Surface loaded(stream ? IMG_LoadPNG_RW(stream.get()) : nullptr, SDL_FreeSurface);
  Surface rgba(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr, SDL_FreeSurface);
  if (!rgba || rgba->w > LONGEST_SIDE || rgba->h > LONGEST_SIDE) return std::nullopt;
  Image image(rgba->w, rgba->h);
  SDL_ConvertPixels(rgba->w, rgba->h, SDL_PIXELFORMAT_RGBA32, rgba->pixels, rgba->pitch, SDL_PIXELFORMAT_RGBA32,
                    image.pixels.data(), image.width * 4);
  return image;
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

PictureBounds& pictureBounds() { return shared<PictureBounds>(); }

std::optional<Image> Image::decode(std::string_view bytes) {
  const auto size = measure(bytes);
  if (!size || size->width > LONGEST_SIDE || size->height > LONGEST_SIDE || bytes.size() > INT32_MAX)
    return std::nullopt;
  // Each format by its own decoder: what was measured as one is never read as another.
  std::optional<Image> image = bytes.starts_with("\x89PNG") ? decodePng(bytes) : decodeJpeg(bytes);
  if (!image || image->width != static_cast<int>(size->width) || image->height != static_cast<int>(size->height))
    return std::nullopt;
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
