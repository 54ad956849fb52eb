// The manifest of an attached game's copy: its version, where its updates come from, the folders its files are
// searched in, and the digest of every file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::updates {

struct ManifestAsset {
  /// Lowercase hexadecimal SHA-256 of the file as it is fetched; empty when the manifest gives none.
  std::string sha256;
  std::uint64_t size = 0;
  /// A zip archive that is unpacked where it lies; its entries lie under a folder named as the archive
  /// without its extension.
  bool compressed = false;
};

class Manifest {
 public:
  /// Nothing for a text that is not a JSON object, is larger than `LARGEST` or nested deeper than 64, names a key
  /// twice within one object, gives a wrong type to a known key, or names a file or search folder that is not a safe
  /// relative path (a search folder may end in one "/"; an archive needs an extension, and its path without it is as
  /// safe). Unknown keys are kept.
  static std::optional<Manifest> parse(std::string_view text);
  /// The file's manifest, or nothing when it is missing or cannot be parsed.
  static std::optional<Manifest> load(const std::string& path);

  Manifest(const Manifest& other);
  Manifest& operator=(const Manifest& other);
  Manifest(Manifest&&) noexcept;
  Manifest& operator=(Manifest&&) noexcept;
  ~Manifest();

  const std::string& version() const { return version_; }
  const std::string& minUpdateVersion() const { return minUpdateVersion_; }
  const std::string& packageUrl() const { return packageUrl_; }
  const std::string& remoteVersionUrl() const { return remoteVersionUrl_; }
  const std::string& remoteManifestUrl() const { return remoteManifestUrl_; }
  const std::vector<std::string>& searchPaths() const { return searchPaths_; }
  const std::map<std::string, ManifestAsset>& assets() const { return assets_; }

  /// The three addresses, added where they are missing.
  void setAddresses(const std::string& packageUrl, const std::string& remoteVersionUrl,
                    const std::string& remoteManifestUrl);
  /// The whole document as compact JSON, unknown keys included.
  std::string serialise() const;
  /// The same without "assets": what a version file holds.
  Manifest withoutAssets() const;
  /// Written through a temporary file and renamed into place; false when any step fails.
  bool write(const std::string& path) const;

  /// Names that no file or search folder of a manifest may begin with: the updater's own.
  static constexpr std::string_view STAGING = ".staging";
  /// The largest manifest read, in bytes: some thousands of files.
  static constexpr std::size_t LARGEST = 4 << 20;

 private:
  struct Document;
  Manifest();

  std::unique_ptr<Document> document_;
  std::string version_, minUpdateVersion_, packageUrl_, remoteVersionUrl_, remoteManifestUrl_;
  std::vector<std::string> searchPaths_;
  std::map<std::string, ManifestAsset> assets_;
};

/// The SHA-256 of the bytes, in lowercase hexadecimal.
std::string sha256Hex(std::string_view bytes);
/// The same of a file, read piece by piece; empty when it cannot be read.
std::string sha256OfFile(const std::filesystem::path& file);

}  // namespace engine::updates
