/*
 * Reads an update manifest from JSON, checks it, and computes the SHA-256 digests that fetched
 * files are compared with. Parsing runs from size and depth limits over key and type checks to
 * path checks, and any failure gives up the whole manifest. Each manifest holds the JSON document
 * beside fields read from it: getters use the fields, writing uses the document, so a change has
 * to reach both.
 */
#include "Platform/Engine/Updates/Manifest.h"

#include <rapidjson/document.h>
#include <rapidjson/encodedstream.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <sodium.h>

#include <algorithm>
#include <array>
#include <fstream>

#include "Platform/Engine/Base/Files.h"
#include "Platform/Engine/Updates/Zip.h"

namespace engine::updates {
namespace {

constexpr int MAX_DEPTH = 64;

/// A file or folder of the copy, never one of the updater's own.
bool isSafeManifestPath(std::string_view path) {
  if (!isSafeRelativePath(path)) return false;
  // Without a slash the whole path is compared. ".staging" and ".staging/a" are refused,
  // ".staging2/a" is not.
  const std::string_view first = path.substr(0, path.find('/'));
  return first != Manifest::STAGING;
}

/// An archive has an extension, and the folder that it unpacks into, its path without the extension, is as safe.
bool isSafeArchivePath(std::string_view path) {
  const std::size_t name = path.rfind('/') + 1;  // 0 without a folder
  const std::size_t dot = path.rfind('.');
  // For "packs/ui.zip" the name starts at 6 and the dot is at 8, so "packs/ui" is checked. The dot
  // must come after the name's start: "a.b/c" has no extension, and "a/.zip" would leave its
  // folder without a name.
  return dot != std::string_view::npos && dot > name && isSafeManifestPath(path.substr(0, dot));
}

/// Passes the reader's events on to the document, and stops the reading past the depth that a manifest may have:
/// with the iterative reader neither the reading nor the document that it builds takes the stack.
struct Shallow {
  rapidjson::Document& into;
  int depth = 0;

  bool Null() { return into.Null(); }
  bool Bool(bool value) { return into.Bool(value); }
  bool Int(int value) { return into.Int(value); }
  bool Uint(unsigned value) { return into.Uint(value); }
  bool Int64(std::int64_t value) { return into.Int64(value); }
  bool Uint64(std::uint64_t value) { return into.Uint64(value); }
  bool Double(double value) { return into.Double(value); }
  bool RawNumber(const char* text, rapidjson::SizeType length, bool copy) { return into.RawNumber(text, length, copy); }
  bool String(const char* text, rapidjson::SizeType length, bool copy) { return into.String(text, length, copy); }
  bool Key(const char* text, rapidjson::SizeType length, bool copy) { return into.Key(text, length, copy); }
  // Objects and arrays share one count, raised before the test: the 64th level passes, and the
  // 65th returns false, which makes the reader stop with an error.
  bool StartObject() { return ++depth <= MAX_DEPTH && into.StartObject(); }
  bool EndObject(rapidjson::SizeType count) {
    --depth;
    return into.EndObject(count);
  }
  bool StartArray() { return ++depth <= MAX_DEPTH && into.StartArray(); }
  bool EndArray(rapidjson::SizeType count) {
    --depth;
    return into.EndArray(count);
  }
};

/// False for a text that is not JSON or is nested too deep.
bool parseShallow(std::string_view text, rapidjson::Document& json) {
  bool parsed = false;
  auto read = [&](rapidjson::Document& document) {
    // The stream is bounded by the view's size, so the text needs no closing zero. The encoded
    // stream over it skips a UTF-8 byte order mark.
    rapidjson::MemoryStream bytes(text.data(), text.size());
    rapidjson::EncodedInputStream<rapidjson::UTF8<>, rapidjson::MemoryStream> stream(bytes);
    Shallow handler{document};
    rapidjson::Reader reader;
    // A zero byte ends the reading early: the text is not taken then either.
    parsed = !reader.Parse<rapidjson::kParseIterativeFlag>(stream, handler).IsError() && stream.Tell() == text.size();
    return parsed;
  };
  // Populate takes the finished root value over from the handler when `read` returns true. It
  // returns the document and not the outcome, hence the captured flag.
  json.Populate(read);
  return parsed;
}

/// Whether any object within the value names a key twice. The reading takes the first, a writer or another reader may
/// take the last, and the document keeps and writes both, so that what is read of it and what is kept of it differ.
bool namesAKeyTwice(const rapidjson::Value& value) {
  // This recurses, so it must run on a document that parseShallow has already limited in depth.
  if (value.IsArray()) return std::any_of(value.Begin(), value.End(), namesAKeyTwice);
  if (!value.IsObject()) return false;
  std::vector<std::string_view> names;
  names.reserve(value.MemberCount());
  for (const auto& [name, member] : value.GetObject()) {
    if (namesAKeyTwice(member)) return true;
    names.emplace_back(name.GetString(), name.GetStringLength());
  }
  // Sorting brings equal names side by side, so one pass over neighbours finds a repeat. The views
  // point into the document, which stays unchanged meanwhile.
  std::sort(names.begin(), names.end());
  return std::adjacent_find(names.begin(), names.end()) != names.end();
}

/// A missing key leaves `into` as it is; a key of another type fails.
bool readString(const rapidjson::Value& object, const char* key, std::string& into) {
  const auto member = object.FindMember(key);
  if (member == object.MemberEnd()) return true;
  if (!member->value.IsString()) return false;
  into.assign(member->value.GetString(), member->value.GetStringLength());
  return true;
}

bool isHexDigest(const std::string& text) {
  // 32 bytes make 64 digits. Capitals are refused because digests are compared as text with the
  // lowercase ones made below.
  return text.size() == 64 && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

}  // namespace

struct Manifest::Document {
  rapidjson::Document json;
};

Manifest::Manifest() : document_(std::make_unique<Document>()) {}
// Defined here, where Document is complete, since the unique_ptr must be able to delete it. A
// moved-from manifest has no document left: it may be destroyed or assigned to, but not copied,
// serialised or given addresses.
Manifest::~Manifest() = default;
Manifest::Manifest(Manifest&&) noexcept = default;
Manifest& Manifest::operator=(Manifest&&) noexcept = default;

Manifest::Manifest(const Manifest& other)
    : document_(std::make_unique<Document>()),
      version_(other.version_),
      minUpdateVersion_(other.minUpdateVersion_),
      packageUrl_(other.packageUrl_),
      remoteVersionUrl_(other.remoteVersionUrl_),
      remoteManifestUrl_(other.remoteManifestUrl_),
      searchPaths_(other.searchPaths_),
      assets_(other.assets_) {
  // A deep copy into this document's own allocator, so neither manifest depends on the other's
  // lifetime.
  document_->json.CopyFrom(other.document_->json, document_->json.GetAllocator());
}

Manifest& Manifest::operator=(const Manifest& other) {
  // The copy is finished before anything here is replaced, so a copy that throws leaves this
  // manifest as it was.
  if (this != &other) *this = Manifest(other);
  return *this;
}

std::optional<Manifest> Manifest::parse(std::string_view text) {
  Manifest manifest;
  rapidjson::Document& json = manifest.document_->json;
  // The order matters: size is tested before any parsing, and the depth limit and object test come
  // before the recursive key search and the lookups below.
  if (text.size() > LARGEST || !parseShallow(text, json) || !json.IsObject() || namesAKeyTwice(json))
    return std::nullopt;
  if (!readString(json, "version", manifest.version_) ||
      !readString(json, "minUpdateVersion", manifest.minUpdateVersion_) ||
      !readString(json, "packageUrl", manifest.packageUrl_) ||
      !readString(json, "remoteVersionUrl", manifest.remoteVersionUrl_) ||
      !readString(json, "remoteManifestUrl", manifest.remoteManifestUrl_))
    return std::nullopt;

  if (const auto paths = json.FindMember("searchPaths"); paths != json.MemberEnd()) {
    if (!paths->value.IsArray()) return std::nullopt;
    for (const auto& entry : paths->value.GetArray()) {
      if (!entry.IsString()) return std::nullopt;
      std::string folder(entry.GetString(), entry.GetStringLength());
      std::string_view checked = folder;
      // The slash is dropped for the check alone; "res/" is checked as "res" and kept as "res/".
      if (checked.ends_with('/')) checked.remove_suffix(1);
      if (!isSafeManifestPath(checked)) return std::nullopt;
      manifest.searchPaths_.push_back(std::move(folder));
    }
  }

  if (const auto assets = json.FindMember("assets"); assets != json.MemberEnd()) {
    if (!assets->value.IsObject()) return std::nullopt;
    for (const auto& [name, entry] : assets->value.GetObject()) {
      const std::string path(name.GetString(), name.GetStringLength());
      if (!isSafeManifestPath(path) || !entry.IsObject()) return std::nullopt;
      ManifestAsset asset;
      if (!readString(entry, "sha256", asset.sha256)) return std::nullopt;
      // A missing or empty digest is accepted here, but the updater counts such a file as changed
      // and then refuses to fetch it.
      if (!asset.sha256.empty() && !isHexDigest(asset.sha256)) return std::nullopt;
      if (const auto size = entry.FindMember("size"); size != entry.MemberEnd()) {
        // Negative numbers and fractions fail here. A missing size stays 0, and the updater takes
        // a file only when its size matches exactly.
        if (!size->value.IsUint64()) return std::nullopt;
        asset.size = size->value.GetUint64();
      }
      if (const auto compressed = entry.FindMember("compressed"); compressed != entry.MemberEnd()) {
        if (!compressed->value.IsBool()) return std::nullopt;
        asset.compressed = compressed->value.GetBool();
      }
      // Tested once the flag is known, because a plain file such as "README" needs no extension.
      if (asset.compressed && !isSafeArchivePath(path)) return std::nullopt;
      manifest.assets_.emplace(path, std::move(asset));
    }
  }
  return manifest;
}

std::optional<Manifest> Manifest::load(const std::string& path) {
  const auto text = readFile(path, fileBounds().packageFile);
  if (!text) return std::nullopt;
  return parse(*text);
}

void Manifest::setAddresses(const std::string& packageUrl, const std::string& remoteVersionUrl,
                            const std::string& remoteManifestUrl) {
  rapidjson::Document& json = document_->json;
  auto& allocator = json.GetAllocator();
  // Sets the field and the document's member together, as serialise() reads the document alone.
  // The text is copied into the document's allocator, so the caller's string may go afterwards.
  auto set = [&](const char* key, const std::string& value, std::string& field) {
    field = value;
    rapidjson::Value text(value.c_str(), static_cast<rapidjson::SizeType>(value.size()), allocator);
    if (auto member = json.FindMember(key); member != json.MemberEnd()) {
      member->value = std::move(text);
    } else {
      json.AddMember(rapidjson::Value(key, allocator), std::move(text), allocator);
    }
  };
  set("packageUrl", packageUrl, packageUrl_);
  set("remoteVersionUrl", remoteVersionUrl, remoteVersionUrl_);
  set("remoteManifestUrl", remoteManifestUrl, remoteManifestUrl_);
}

std::string Manifest::serialise() const {
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
  document_->json.Accept(writer);
  return {buffer.GetString(), buffer.GetSize()};
}

Manifest Manifest::withoutAssets() const {
  Manifest copy(*this);
  // Does nothing when the key is missing. RapidJSON may move the last member into the gap, so the
  // order of keys can change.
  copy.document_->json.RemoveMember("assets");
  copy.assets_.clear();
  return copy;
}

bool Manifest::write(const std::string& path) const { return writeFile(path, serialise()); }

namespace {

std::string hexOf(const unsigned char (&digest)[crypto_hash_sha256_BYTES]) {
  // Two digits for each of the 32 bytes and a closing zero: 65 characters.
  char hex[crypto_hash_sha256_BYTES * 2 + 1];
  sodium_bin2hex(hex, sizeof hex, digest, sizeof digest);
  return hex;
}

}  // namespace

std::string sha256Hex(std::string_view bytes) {
  // sodium_init may be called repeatedly: it returns 1 when already set up, and a negative value
  // on failure.
  if (sodium_init() < 0) return {};
  unsigned char digest[crypto_hash_sha256_BYTES];
  crypto_hash_sha256(digest, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  return hexOf(digest);
}

std::string sha256OfFile(const std::filesystem::path& file) {
  if (sodium_init() < 0) return {};
  std::ifstream in(file, std::ios::binary);
  if (!in) return {};
  crypto_hash_sha256_state state;
  crypto_hash_sha256_init(&state);
  std::array<char, 1 << 16> chunk;
  // The last read usually falls short and fails, yet its bytes count, hence the gcount test. A
  // file of 150000 bytes is hashed as 65536, 65536 and 18928; the next read gets nothing and ends
  // the loop.
  while (in.read(chunk.data(), chunk.size()) || in.gcount() > 0)
    crypto_hash_sha256_update(&state, reinterpret_cast<const unsigned char*>(chunk.data()),
                              static_cast<unsigned long long>(in.gcount()));
  // Reaching the end sets the eof and fail bits but not bad, so this catches a real read error
  // before a digest of half a file is returned.
  if (in.bad()) return {};
  unsigned char digest[crypto_hash_sha256_BYTES];
  crypto_hash_sha256_final(&state, digest);
  return hexOf(digest);
}

}  // namespace engine::updates
