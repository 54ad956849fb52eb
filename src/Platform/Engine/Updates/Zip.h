// Unpacks an attached game's package. Either the whole game stands in its folder afterwards, or nothing changed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine::updates {

/// How large what an attached game fetches and unpacks may grow.
struct Limits {
  /// A package, or one file of an update, as it is fetched.
  std::uint64_t largestDownload = 64 << 20;
  /// One file of an archive, unpacked.
  std::uint64_t largestFile = 64 << 20;
  /// All files of an archive, unpacked.
  std::uint64_t largestUnpacked = 256 << 20;
  /// Unpacked bytes for each byte of the archive.
  std::uint64_t largestRatio = 100;
  /// The entries of an archive, files and folders: each costs the file system, empty or not.
  std::uint64_t mostEntries = 10'000;
};

/// Every entry must lie under `topFolder` (one plain name) and be a plain file or folder with a safe relative
/// name, and the archive must stay within `limits`. The archive is unpacked beside `folder` and its top folder then
/// takes the place of folder/topFolder. Returns why it failed, empty on success; the remains of a failure are
/// removed. `check` may look at the unpacked top folder before it takes its place, and refuses it by saying why.
std::string unpack(const std::filesystem::path& archive, const std::filesystem::path& folder,
                   const std::string& topFolder,
                   const std::function<std::string(const std::filesystem::path&)>& check = nullptr,
                   const Limits& limits = {});
/// Whether `unpack` failed because the archive would unpack larger than its limits allow.
bool isPastLimits(std::string_view why);

/// One plain folder name: not empty, not "." and not beginning with ".." (so that neither it nor its stem steps
/// up), without a separator, backslash or zero byte.
bool isPlainName(std::string_view name);
/// A relative '/'-separated path of plain names, at most 512 bytes.
bool isSafeRelativePath(std::string_view path);
/// Whether `path` lies strictly inside `folder` once both are normalised and their links followed: the folder
/// itself, or anything above or beside it, does not.
bool liesInside(const std::filesystem::path& folder, const std::filesystem::path& path);

}  // namespace engine::updates
