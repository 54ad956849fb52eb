/*
 * Packs a text into little-endian 32-bit words, adds its length as the last word, enciphers the
 * whole block in place with XXTEA and writes the words out behind the sign.
 */
#include "Support/ScriptCipher.h"

#include <vector>

#include "Platform/Engine/Script/Cipher.h"

namespace support {

std::string encipherScript(std::string_view text, std::string_view keyText) {
  const engine::script::CipherKey key = engine::script::cipherKey(keyText).value();
  // Five bytes take (5 + 3) / 4 + 1 = 3 words. An empty text still gets one zero word beside its
  // length, because the cipher needs at least two.
  std::vector<std::uint32_t> v((std::max<std::size_t>(text.size(), 1) + 3) / 4 + 1, 0);
  for (std::size_t at = 0; at < text.size(); ++at)
    v[at / 4] |= std::uint32_t(static_cast<unsigned char>(text[at])) << (8 * (at % 4));
  v.back() = static_cast<std::uint32_t>(text.size());

  constexpr std::uint32_t DELTA = 0x9e3779b9;
  const std::size_t n = v.size();
  // Short blocks get more rounds: 32 for two words, 6 from 53 words on. z starts as the last word,
  // since the block is treated as a ring.
  std::uint32_t rounds = 6 + 52 / static_cast<std::uint32_t>(n), sum = 0, z = v[n - 1], y = 0;
  auto mix = [&](std::size_t p, std::uint32_t e) {
    return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (key[(p & 3) ^ e] ^ z));
  };
  do {
    sum += DELTA;
    const std::uint32_t e = (sum >> 2) & 3;
    for (std::size_t p = 0; p < n - 1; ++p) {
      y = v[p + 1];
      // The new value goes into z at once, so each word depends on the one enciphered just before
      // it.
      z = v[p] += mix(p, e);
    }
    y = v[0];
    z = v[n - 1] += mix(n - 1, e);
  } while (--rounds);

  std::string file(engine::script::CIPHER_SIGN);
  for (std::uint32_t word : v)
    for (int shift = 0; shift < 32; shift += 8) file.push_back(static_cast<char>(word >> shift));
  return file;
}

}  // namespace support
