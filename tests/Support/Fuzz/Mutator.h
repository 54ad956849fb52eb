// Hostile bytes made from sound ones: a seeded mutator that knows nothing of the formats but their edges.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace support::fuzz {

class Mutator {
 public:
  explicit Mutator(std::uint64_t seed) : random_(seed) {}

  /// One of the samples, changed by one to five edits: bits flipped, bytes set to their edges, numbers of one, two,
  /// four or eight bytes (either order) set to theirs, cuts, ranges dropped or repeated, random bytes, the words
  /// given put in, and splices with another sample.
  std::string mutate(const std::vector<std::string>& samples, const std::vector<std::string>& words = {});
  /// The same edits on the bytes given.
  void edit(std::string& bytes, const std::vector<std::string>& samples, const std::vector<std::string>& words = {});

  /// A number below `count`, which must not be 0.
  std::size_t below(std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(random_); }
  bool oneIn(std::size_t count) { return below(count) == 0; }
  std::string randomBytes(std::size_t count);
  /// A count or length at an edge: 0, 1, a power of two or one beside it, or the largest of its width.
  std::uint64_t edgeNumber();

 private:
  std::mt19937_64 random_;
};

/// A varint, as the protocol-buffer wire format writes it.
std::string varint(std::uint64_t value);
/// A chunk of a PNG: its length, type, data and check.
std::string pngChunk(std::string_view type, std::string_view data);
/// Sets every chunk's check of a PNG to what its bytes give, so that a change inside a chunk reaches the decoder.
void fixPngChecks(std::string& png);

}  // namespace support::fuzz
