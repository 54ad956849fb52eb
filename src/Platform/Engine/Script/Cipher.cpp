/*
 * Turns a script file into source text or an error. scriptSource passes a file without the sign
 * through unchanged and hands any other to decipher, which unpacks the bytes into words, runs the
 * cipher over them in place and packs them into text once length and padding agree.
 */
#include "Platform/Engine/Script/Cipher.h"

#include <algorithm>
#include <vector>

namespace engine::script {
namespace {

constexpr std::uint32_t DELTA = 0x9e3779b9;
constexpr std::size_t KEY_LETTERS = 7;
constexpr std::string_view COMPILED_SIGN = "\x1bLua";

std::uint32_t readWord(std::string_view bytes, std::size_t at) {
  std::uint32_t word = 0;
  for (int shift = 0; shift < 4; ++shift)
    word |= std::uint32_t(static_cast<unsigned char>(bytes[at + shift])) << (8 * shift);
  return word;
}

// Needs at least two words, which decipher checks before the call; none would divide by zero.
void decipherWords(std::vector<std::uint32_t>& v, const CipherKey& key) {
  const std::size_t n = v.size();
  // Fewer words get more rounds: 2 give 6 + 26 = 32, 53 or more give 6.
  std::uint32_t rounds = 6 + 52 / static_cast<std::uint32_t>(n);
  std::uint32_t sum = rounds * DELTA, y = v[0], z = 0;
  auto mix = [&](std::size_t p, std::uint32_t e) {
    return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (key[(p & 3) ^ e] ^ z));
  };
  do {
    const std::uint32_t e = (sum >> 2) & 3;
    // Runs backwards, so that below the last word y is the right neighbour already deciphered in
    // this round, and z the left one not yet.
    for (std::size_t p = n - 1; p > 0; --p) {
      z = v[p - 1];
      y = v[p] -= mix(p, e);
    }
    z = v[n - 1];
    y = v[0] -= mix(0, e);
    sum -= DELTA;
  } while (--rounds);
}

}  // namespace

std::optional<CipherKey> cipherKey(std::string_view text) {
  if (text.size() != KEY_LETTERS || !std::ranges::all_of(text, [](char c) { return c >= 'a' && c <= 'z'; }))
    return std::nullopt;
  std::string padded(text);
  padded.resize(16, '\0');
  CipherKey key;
  for (std::size_t word = 0; word < key.size(); ++word) key[word] = readWord(padded, 4 * word);
  return key;
}

std::optional<std::string> decipher(std::string_view file, const CipherKey& key) {
  if (!file.starts_with(CIPHER_SIGN)) return std::nullopt;
  const std::string_view body = file.substr(CIPHER_SIGN.size());
  if (body.size() % 4 != 0 || body.size() < 8) return std::nullopt;
  std::vector<std::uint32_t> words(body.size() / 4);
  for (std::size_t at = 0; at < words.size(); ++at) words[at] = readWord(body, 4 * at);
  decipherWords(words, key);

  const std::size_t room = 4 * (words.size() - 1), length = words.back();
  // The first test keeps the unsigned subtraction from wrapping. Five bytes need a room of 8 and
  // leave 3; a room of 4 takes lengths 0 to 4.
  const bool fits = length <= room && (room - length <= 3 || room == 4);
  if (!fits) return std::nullopt;
  std::string text(room, '\0');
  for (std::size_t at = 0; at < room; ++at) text[at] = static_cast<char>(words[at / 4] >> (8 * (at % 4)));
  if (std::any_of(text.begin() + static_cast<std::ptrdiff_t>(length), text.end(), [](char c) { return c != 0; }))
    return std::nullopt;
  text.resize(length);
  return text;
}

ScriptSource scriptSource(std::string_view file, const std::optional<CipherKey>& key) {
  std::string text(file);
  if (file.starts_with(CIPHER_SIGN)) {
    if (!key) return {.error = "it is enciphered and no script key is set"};
    auto plain = decipher(file, *key);
    if (!plain) return {.error = "it cannot be deciphered"};
    text = std::move(*plain);
  }
  // Tested after deciphering, so that a chunk inside an enciphered file is refused too.
  if (std::string_view(text).starts_with(COMPILED_SIGN)) return {.error = "compiled chunks are not loaded"};
  return {.text = std::move(text)};
}

}  // namespace engine::script
