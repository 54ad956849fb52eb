// The package's files, found along search paths, and the folder that the game may write to.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Files {
 public:
  void setDataFolder(std::filesystem::path folder) { dataFolder_ = std::move(folder); }
  const std::filesystem::path& dataFolder() const { return dataFolder_; }

  /// Paths are searched in the order added; a relative one lies inside the first, the package.
  void addSearchPath(const std::filesystem::path& folder);
  const std::vector<std::filesystem::path>& searchPaths() const { return searchPaths_; }
  void setSearchPaths(std::vector<std::filesystem::path> folders) { searchPaths_ = std::move(folders); }
  /// An absolute path stands for itself.
  std::optional<std::filesystem::path> find(std::string_view path) const;
  bool exists(std::string_view path) const { return find(path).has_value(); }
  /// A package file that is not there is reported as missing; one past the package's bound is not read.
  std::optional<std::string> read(std::string_view path);

  /// Logs once that the package lacks something that the game asked for.
  void reportMissing(std::string_view name);
  const std::set<std::string>& missing() const { return missing_; }

 private:
  std::filesystem::path dataFolder_;
  std::vector<std::filesystem::path> searchPaths_;
  std::set<std::string> missing_;
};

Files& files();

/// The most bytes that each kind of file the game reads may hold. A file past its bound is damaged and is never read
/// whole. These are the defaults; the settings may lay others over them.
struct FileBounds {
  /// The values that the game keeps ("store.txt").
  std::uint64_t store = 16 << 20;
  /// What names this installation: the guest's id and the key of its secrets.
  std::uint64_t identity = 4096;
  /// A file of the package or of an attached game's, as the largest one unpacked.
  std::uint64_t packageFile = 64 << 20;
  /// A picture in the cache, as the largest one fetched.
  std::uint64_t cachedPicture = 16 << 20;
  /// Any other download in the cache, as the largest recording fetched.
  std::uint64_t cachedFile = 8 << 20;
  /// The settings file, read before any setting is known.
  static constexpr std::uint64_t SETTINGS = 1 << 20;
};

/// The bounds of this run's file reads.
FileBounds& fileBounds();

/// The file whole, if it is one and holds at most `mostBytes`: past them nothing is read, and `tooLarge` is set.
std::optional<std::string> readFile(const std::filesystem::path& path, std::uint64_t mostBytes,
                                    bool* tooLarge = nullptr);
/// Replaces the file in one step, so that it is never seen half written. For its owner only.
bool writeFile(const std::filesystem::path& path, std::string_view content);
/// As `writeFile`, and on the disk when it returns, so that a power cut leaves the old file or the new one whole: for
/// what is saved. It waits for the disk twice, for the file and for its folder.
bool writeFileDurably(const std::filesystem::path& path, std::string_view content);
/// Makes the folder and its parents, for their owner only; true when it exists afterwards. Below the data folder each
/// one is the game's own: a link in the place of one, which would lead what is written there out of the data folder,
/// is taken away and a folder made for it, and what it led to stays as it was.
bool makeFolder(const std::filesystem::path& folder);

}  // namespace engine
