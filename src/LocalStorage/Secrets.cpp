/*
 * Seals short secrets with libsodium's secretbox and opens them again. Both directions fetch the
 * same key from a file in the data folder, and the nonce travels in front of the sealed bytes, so
 * the stored text and that file together are enough to get the secret back. Without a key both
 * directions give an empty string.
 */
#include "LocalStorage/Secrets.h"

#include <sodium.h>

#include <optional>

#include "LocalStorage/Base64.h"
#include "Platform/Engine/Base/Files.h"
#include "Platform/Engine/Base/Log.h"

namespace secrets {
namespace {

// Marks sealed text. Changing it would make reveal hand back values already stored as if they were
// clear.
constexpr std::string_view prefix = "$sealed1$";
constexpr std::size_t nonceSize = crypto_secretbox_NONCEBYTES;
constexpr std::size_t overhead = nonceSize + crypto_secretbox_MACBYTES;

unsigned char* bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

std::string randomBytes(std::size_t count) {
  std::string random(count, '\0');
  randombytes_buf(random.data(), count);
  return random;
}

/// Made on first use; a damaged key is of no use to anyone and is replaced.
std::optional<std::string> installationKey() {
  const auto& folder = engine::files().dataFolder();
  // sodium_init returns 1 when it has already run, so only a negative result is a failure.
  if (folder.empty() || sodium_init() < 0) return std::nullopt;
  const auto file = folder / "secret.key";
  auto key = engine::readFile(file, engine::fileBounds().identity);
  // A key of another length counts as absent. Once it is replaced, values sealed under the old one
  // read as empty.
  if (key && key->size() == crypto_secretbox_KEYBYTES) return key;

  key = randomBytes(crypto_secretbox_KEYBYTES);
  // The key is handed out only once it is written; a secret sealed under an unsaved key could not
  // be opened after a restart.
  if (engine::makeFolder(folder) && engine::writeFileDurably(file, *key)) return key;
  engine::log("secrets::installationKey >>> cannot write {}", file.string());
  return std::nullopt;
}

}  // namespace

std::string protect(std::string_view secret) {
  if (secret.empty()) return {};
  auto key = installationKey();
  if (!key) return {};
  std::string clear(secret);
  // The layout is nonce, MAC, ciphertext: a secret of 10 bytes makes 24 + 16 + 10 = 50. The key
  // stays the same, so each call needs a fresh nonce.
  std::string box = randomBytes(nonceSize);
  box.resize(overhead + clear.size());
  crypto_secretbox_easy(bytes(box) + nonceSize, bytes(clear), clear.size(), bytes(box), bytes(*key));
  return std::string(prefix) + base64::encode(box);
}

std::string reveal(std::string_view stored) {
  if (!stored.starts_with(prefix)) return std::string(stored);
  std::string box = base64::decode(stored.substr(prefix.size()));
  auto key = installationKey();
  // Also keeps the subtraction below from wrapping round when the stored text was cut short.
  if (!key || box.size() < overhead) return {};
  std::string clear(box.size() - overhead, '\0');
  const int failed =
      crypto_secretbox_open_easy(bytes(clear), bytes(box) + nonceSize, box.size() - nonceSize, bytes(box), bytes(*key));
  return failed ? std::string() : clear;
}

}  // namespace secrets
