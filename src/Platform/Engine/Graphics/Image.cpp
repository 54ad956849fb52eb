#include "Platform/Engine/Graphics/Image.h"

#include <SDL_image.h>
#include <jpeglib.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <memory>
#include <mutex>
#include <vector>

#include "Platform/Engine/Base/Files.h"
#include "Platform/Engine/Base/Shared.h"

namespace engine {
namespace {

constexpr float LONGEST_SIDE = Image::LONGEST_SIDE;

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

/// Rows of `width` pixels, `pitch` bytes apart, scaled down to `into`'s size: each pixel of it the mean of those that
/// it covers, weighed by how opaque they are, so that the colour of what is clear never bleeds into what is not.
void shrink(const unsigned char* rows, int width, int height, std::size_t pitch, Image& into) {
  std::vector<std::uint64_t> sums(static_cast<std::size_t>(into.width) * 4);
  for (int row = 0; row < into.height; ++row) {
    const int top = static_cast<int>(static_cast<std::int64_t>(row) * height / into.height);
    const int bottom = std::max(top + 1, static_cast<int>(static_cast<std::int64_t>(row + 1) * height / into.height));
    std::fill(sums.begin(), sums.end(), 0);
    for (int line = top; line < bottom; ++line) {
      const auto* pixels = reinterpret_cast<const Color*>(rows + static_cast<std::size_t>(line) * pitch);
      for (int x = 0; x < into.width; ++x) {
        const int left = static_cast<int>(static_cast<std::int64_t>(x) * width / into.width);
        const int right = std::max(left + 1, static_cast<int>(static_cast<std::int64_t>(x + 1) * width / into.width));
        std::uint64_t* sum = &sums[static_cast<std::size_t>(x) * 4];
        for (int column = left; column < right; ++column) {
          const Color pixel = pixels[column];
          sum[0] += pixel.r * pixel.a;
          sum[1] += pixel.g * pixel.a;
          sum[2] += pixel.b * pixel.a;
          sum[3] += pixel.a;
        }
      }
    }
    for (int x = 0; x < into.width; ++x) {
      const int left = static_cast<int>(static_cast<std::int64_t>(x) * width / into.width);
      const int right = std::max(left + 1, static_cast<int>(static_cast<std::int64_t>(x + 1) * width / into.width));
      const std::uint64_t* sum = &sums[static_cast<std::size_t>(x) * 4];
      const std::uint64_t count = static_cast<std::uint64_t>(right - left) * (bottom - top);
      const auto part = [&](int at) { return static_cast<std::uint8_t>(sum[3] ? (sum[at] + sum[3] / 2) / sum[3] : 0); };
      into.at(x, row) = Color(part(0), part(1), part(2), static_cast<std::uint8_t>((sum[3] + count / 2) / count));
    }
  }
}

/// Adobe's CMYK, stored inverted.
Color fromCmyk(const JSAMPLE* ink) {
  const auto part = [k = ink[3]](JSAMPLE amount) { return amount * k / 255; };
  return Color(part(ink[0]), part(ink[1]), part(ink[2]));
}

bool readJpeg(std::string_view bytes, Image& image, Size whole, Size fit) {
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
  if (decoder.image_width != whole.width || decoder.image_height != whole.height)
    failJpeg(reinterpret_cast<j_common_ptr>(&decoder));
  const bool inks = decoder.jpeg_color_space == JCS_CMYK || decoder.jpeg_color_space == JCS_YCCK;
  decoder.out_color_space = inks ? JCS_CMYK : JCS_EXT_RGBA;
  // The decoder itself reads a half, a quarter or an eighth of each side: the most of that which still covers the fit.
  decoder.scale_num = 1;
  decoder.scale_denom = 1;
  while (decoder.scale_denom < 8 && decoder.image_width / (decoder.scale_denom * 2) >= fit.width &&
         decoder.image_height / (decoder.scale_denom * 2) >= fit.height)
    decoder.scale_denom *= 2;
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

std::optional<Image> decodeJpeg(std::string_view bytes, Size whole, Size fit) {
  Image image;
  if (!readJpeg(bytes, image, whole, fit)) return std::nullopt;
  if (image.width == static_cast<int>(fit.width) && image.height == static_cast<int>(fit.height)) return image;
  Image fitted(static_cast<int>(fit.width), static_cast<int>(fit.height));
  shrink(reinterpret_cast<const unsigned char*>(image.pixels.data()), image.width, image.height,
         static_cast<std::size_t>(image.width) * sizeof(Color), fitted);
  return fitted;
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

std::optional<Image> decodePng(std::string_view bytes, Size whole, Size fit) {
  if (!isWholePng(bytes)) return std::nullopt;
  // The loader keeps state of its own, and pictures are decoded on more than one thread: one at a time. The surfaces'
  // pixel formats are shared between threads too and counted under a lock of SDL's own, so every surface of a decode
  // lives within this one, from its loading to its freeing.
  static std::mutex loading;
  const std::lock_guard lock(loading);
  Surface loaded(nullptr, SDL_FreeSurface);
  {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    loaded.reset(stream ? IMG_LoadPNG_RW(stream.get()) : nullptr);
  }
  // Mostly it comes in the pixels' own order already, and is not copied.
  const bool inOrder = loaded && loaded->format->format == SDL_PIXELFORMAT_RGBA32;
  Surface rgba(inOrder  ? loaded.release()
               : loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0)
                        : nullptr,
               SDL_FreeSurface);
  loaded.reset();
  if (!rgba || rgba->w != static_cast<int>(whole.width) || rgba->h != static_cast<int>(whole.height))
    return std::nullopt;
  if (rgba->w != static_cast<int>(fit.width) || rgba->h != static_cast<int>(fit.height)) {
    Image fitted(static_cast<int>(fit.width), static_cast<int>(fit.height));
    shrink(static_cast<const unsigned char*>(rgba->pixels), rgba->w, rgba->h, static_cast<std::size_t>(rgba->pitch),
           fitted);
    return fitted;
  }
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

Size Image::fitted(Size size, int longestSide) {
  const float longest = std::max(size.width, size.height), side = static_cast<float>(std::max(longestSide, 1));
  if (longest <= side) return size;
  const auto scaled = [&](float length) { return std::max(1.0f, std::round(length * side / longest)); };
  return Size(scaled(size.width), scaled(size.height));
}

std::optional<Image> Image::decode(std::string_view bytes, int longestSide) {
  const auto size = measure(bytes);
  if (!size || size->width > LONGEST_SIDE || size->height > LONGEST_SIDE || bytes.size() > INT32_MAX)
    return std::nullopt;
  const Size fit = fitted(*size, longestSide);
  // Each format by its own decoder: what was measured as one is never read as another.
  std::optional<Image> image =
      bytes.starts_with("\x89PNG") ? decodePng(bytes, *size, fit) : decodeJpeg(bytes, *size, fit);
  if (!image || image->width != static_cast<int>(fit.width) || image->height != static_cast<int>(fit.height))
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
