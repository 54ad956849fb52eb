#include "Core/Util/MD5.h"

#include <fmt/format.h>

#include <bit>
#include <cmath>

namespace {

constexpr std::size_t BLOCK_SIZE = 64;
constexpr int SHIFTS[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

const auto SINES = [] {
  std::array<std::uint32_t, 64> sines;
  for (int i = 0; i < 64; ++i) sines[i] = static_cast<std::uint32_t>(std::abs(std::sin(i + 1.0)) * 4294967296.0);
  return sines;
}();

std::uint32_t wordAt(std::string_view block, int index) {
  std::uint32_t word = 0;
  for (int byte = 3; byte >= 0; --byte) word = word << 8 | static_cast<std::uint8_t>(block[index % 16 * 4 + byte]);
  return word;
}

}  // namespace

MD5::MD5(std::string_view message) {
  const std::uint64_t bits = message.size() * 8;
  for (; message.size() >= BLOCK_SIZE; message.remove_prefix(BLOCK_SIZE)) absorb(message);

  std::string tail = std::string(message) + '\x80';
  while (tail.size() % BLOCK_SIZE != BLOCK_SIZE - 8) tail += '\0';
  for (int byte = 0; byte < 8; ++byte) tail += static_cast<char>(bits >> 8 * byte);
  for (std::size_t at = 0; at < tail.size(); at += BLOCK_SIZE) absorb(std::string_view(tail).substr(at));
}

void MD5::absorb(std::string_view block) {
  auto [a, b, c, d] = state_;
  for (int step = 0; step < 64; ++step) {
    const int round = step / 16;
    const std::uint32_t mixes[] = {(b & c) | (~b & d), (d & b) | (~d & c), b ^ c ^ d, c ^ (b | ~d)};
    const int words[] = {step, 5 * step + 1, 3 * step + 5, 7 * step};
    const std::uint32_t sum = a + mixes[round] + SINES[step] + wordAt(block, words[round]);
    a = d;
    d = c;
    c = b;
    b += std::rotl(sum, SHIFTS[round][step % 4]);
  }
  state_ = {state_[0] + a, state_[1] + b, state_[2] + c, state_[3] + d};
}

std::string MD5::toString() const {
  std::string text;
  for (std::uint32_t word : state_) {
    for (int byte = 0; byte < 4; ++byte) text += fmt::format("{:02x}", word >> 8 * byte & 0xff);
  }
  return text;
}
