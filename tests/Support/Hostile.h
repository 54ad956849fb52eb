// What a hostile server or package author sends, made on the spot.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace support {

/// A gzip body of zeros that unpacks to about `unpacked` bytes, a thousandth of that on the wire. Its check at the
/// very end is wrong, so only a reader that takes it all sees that it is no sound body.
std::string gzipOfZeros(std::uint64_t unpacked);
/// The body packed whole by the deflater of `windowBits` (15 a zlib stream, 15 + 16 gzip, -15 raw).
std::string deflatedOnce(std::string_view body, int windowBits);
/// The header of a JPEG frame of `side` pixels a side, and then a picture of another format.
std::string jpegHeaderBefore(const std::string& other, int side = 257);
/// A progressive JPEG of one colour, `side` pixels a side, whose last scan comes `scans` times in all.
std::string jpegOfManyScans(int side, int scans);
/// A zip archive of `count` empty files under "game/", each a stored entry with no data.
std::string zipOfEmptyFiles(int count);
/// A file of `bytes` that takes next to no room on the disk: `head` and then a hole of zeros. False where the disk
/// would not have it.
bool makeSparseFile(const std::filesystem::path& path, std::uint64_t bytes, std::string_view head = {});

/// How much more memory the process may take under the sanitizers: their shadow, and the freed blocks that they hold
/// back.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr std::uint64_t SANITIZED_MEMORY = 4;
#else
inline constexpr std::uint64_t SANITIZED_MEMORY = 1;
#endif
/// How much longer a reader, or a step, may take under them: the thread sanitizer slows it some ten times, the address
/// one less.
#if defined(__SANITIZE_THREAD__)
inline constexpr std::uint64_t SANITIZED_TIME = 10;
#else
inline constexpr std::uint64_t SANITIZED_TIME = SANITIZED_MEMORY;
#endif

/// The peak of the memory that the process holds, from the moment of its making.
class MemoryPeak {
 public:
  MemoryPeak();
  /// How far the peak rose above what the process held at the start.
  std::uint64_t grownBytes() const;

 private:
  std::uint64_t start_ = 0;
};

}  // namespace support
