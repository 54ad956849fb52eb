// A map from text to text that survives restarts.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Keys and values may hold any bytes. Of a damaged file every whole line is read, and the file is kept aside as it
/// was ("store.txt.damaged1"): copied, or on a disk too full for a copy given that second name. Where neither can be
/// made, it stays in its place, read as it was, until a save replaces it; the saves go on. A file past its bound is
/// damaged whole: none of it is read, and it is moved aside by that name at once.
class KeyValueFile {
 public:
  /// The game's own file, in the data folder. Without a data folder nothing outlives the run.
  KeyValueFile();
  explicit KeyValueFile(std::filesystem::path path);

  std::optional<std::string> get(std::string_view key) const;
  void set(std::string key, std::string value);
  /// Replaces the file in one step if anything has changed; false when that failed.
  bool flush();

  using Entries = std::map<std::string, std::string, std::less<>>;
  const Entries& entries() const { return entries_; }
  const std::filesystem::path& path() const { return path_; }

 private:
  bool setAside();
  /// The next free name for the damaged file beside it.
  std::filesystem::path asideName() const;

  std::filesystem::path path_;
  Entries entries_;
  bool changed_ = false;
  /// The file in its place is damaged, and no copy of it has been kept.
  bool damagedInPlace_ = false;
};

KeyValueFile& keyValueFile();

}  // namespace engine
