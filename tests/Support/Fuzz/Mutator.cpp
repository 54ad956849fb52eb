#include "Support/Fuzz/Mutator.h"

#include <zlib.h>

#include <algorithm>

namespace support::fuzz {

std::string varint(std::uint64_t value) {
  std::string bytes;
  do {
    const auto low = static_cast<char>(value & 0x7F);
    value >>= 7;
    bytes += static_cast<char>(value ? low | 0x80 : low);
  } while (value);
  return bytes;
}

namespace {

std::uint32_t bigEndian(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
  return value;
}

void putBigEndian(std::string& bytes, std::size_t at, std::uint32_t value) {
  for (std::size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (24 - 8 * i));
}

std::uint32_t checkOf(std::string_view typeAndData) {
  return static_cast<std::uint32_t>(
      crc32(0, reinterpret_cast<const Bytef*>(typeAndData.data()), static_cast<uInt>(typeAndData.size())));
}

}  // namespace

std::string pngChunk(std::string_view type, std::string_view data) {
  std::string chunk(4, '\0');
  putBigEndian(chunk, 0, static_cast<std::uint32_t>(data.size()));
  chunk.append(type).append(data);
  chunk.resize(chunk.size() + 4);
  putBigEndian(chunk, chunk.size() - 4, checkOf(std::string_view(chunk).substr(4, 4 + data.size())));
  return chunk;
}

void fixPngChecks(std::string& png) {
  for (std::size_t at = 8; at + 12 <= png.size();) {
    const std::uint32_t length = bigEndian(png, at);
    if (length > png.size() - at - 12) return;
    putBigEndian(png, at + 8 + length, checkOf(std::string_view(png).substr(at + 4, 4 + length)));
    at += 12 + length;
  }
}

std::string Mutator::randomBytes(std::size_t count) {
  std::string bytes(count, '\0');
  for (char& byte : bytes) byte = static_cast<char>(below(256));
  return bytes;
}

std::uint64_t Mutator::edgeNumber() {
  switch (below(6)) {
    case 0:
      return below(3);
    case 1:
      return std::uint64_t{1} << below(64);
    case 2:
      return (std::uint64_t{1} << below(64)) - 1;
    case 3:
      return (std::uint64_t{1} << below(64)) + 1;
    case 4:
      return ~std::uint64_t{0} - below(2);
    default:
      return std::uint64_t{0x7F} << (8 * below(8));
  }
}

void Mutator::edit(std::string& bytes, const std::vector<std::string>& samples, const std::vector<std::string>& words) {
  const std::size_t edits = 1 + below(5);
  for (std::size_t done = 0; done < edits; ++done) {
    const std::size_t size = bytes.size();
    const std::size_t at = size ? below(size) : 0;
    switch (below(11)) {
      case 0:  // a bit
        if (size) bytes[at] = static_cast<char>(bytes[at] ^ (1 << below(8)));
        break;
      case 1: {  // a byte at its edge
        constexpr char edges[] = {'\0', '\xFF', '\x7F', '\x80', '\x01', '\xFE'};
        if (size) bytes[at] = edges[below(std::size(edges))];
        break;
      }
      case 2: {  // a number at its edge, in either order
        const std::size_t width = std::size_t{1} << below(4);
        if (size < width) break;
        const std::size_t start = below(size - width + 1);
        const std::uint64_t value = edgeNumber();
        const bool big = oneIn(2);
        for (std::size_t i = 0; i < width; ++i)
          bytes[start + (big ? width - 1 - i : i)] = static_cast<char>(value >> (8 * i));
        break;
      }
      case 3:  // cut
        bytes.resize(at);
        break;
      case 4: {  // a range dropped
        if (!size) break;
        bytes.erase(at, 1 + below(std::min<std::size_t>(size - at, 64)));
        break;
      }
      case 5: {  // a range repeated
        if (!size) break;
        const std::string range = bytes.substr(at, 1 + below(std::min<std::size_t>(size - at, 256)));
        std::string repeated;
        for (std::size_t times = 1 + below(oneIn(8) ? 2000 : 8); times > 0; --times) repeated += range;
        bytes.insert(at, repeated);
        break;
      }
      case 6:  // random bytes
        bytes.insert(size ? below(size + 1) : 0, randomBytes(1 + below(16)));
        break;
      case 7:  // random bytes in place
        if (size) bytes.replace(at, 1, randomBytes(1 + below(std::min<std::size_t>(size - at, 8))));
        break;
      case 8:  // a word of the format
        if (!words.empty()) bytes.insert(size ? below(size + 1) : 0, words[below(words.size())]);
        break;
      case 9:  // a varint at its edge
        bytes.insert(size ? below(size + 1) : 0, varint(edgeNumber()));
        break;
      default: {  // a splice: this one's start, another's end
        if (samples.empty()) break;
        const std::string& other = samples[below(samples.size())];
        const std::size_t from = other.empty() ? 0 : below(other.size());
        bytes.resize(at);
        bytes.append(other, from);
        break;
      }
    }
  }
}

std::string Mutator::mutate(const std::vector<std::string>& samples, const std::vector<std::string>& words) {
  std::string bytes = samples.empty() ? std::string() : samples[below(samples.size())];
  edit(bytes, samples, words);
  return bytes;
}

}  // namespace support::fuzz
