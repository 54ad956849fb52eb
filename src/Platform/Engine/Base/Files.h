// The package's files, found along search paths, and the folder that the game may write to.
#pragma once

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
  /// A package file that is not there is reported as missing.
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

std::optional<std::string> readFile(const std::filesystem::path& path);
/// Replaces the file in one step, so that it is never seen half written. For its owner only.
bool writeFile(const std::filesystem::path& path, std::string_view content);
/// As `writeFile`, and on the disk when it returns, so that a power cut leaves the old file or the new one whole: for
/// what is saved. It waits for the disk twice, for the file and for its folder.
bool writeFileDurably(const std::filesystem::path& path, std::string_view content);
/// Makes the folder and its parents, for their owner only; true when it exists afterwards.
bool makeFolder(const std::filesystem::path& folder);

}  // namespace engine
