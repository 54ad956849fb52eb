/*
 * Unpacks an archive into a staging folder and moves its top folder into place once everything has
 * passed. `unpack` prepares the paths and a Budget, `unpackAll` walks the entries and checks their
 * names, types and claimed sizes, and `copyEntry` writes one file while charging its real bytes to
 * the Budget. Failures travel as text: an empty string means success, and the prefix PAST_LIMITS
 * marks a refusal by size or count.
 */
#include "Platform/Engine/Updates/Zip.h"

#include <fmt/format.h>
#include <sys/stat.h>
#include <unzip.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <optional>
#include <system_error>

namespace engine::updates {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t LONGEST_NAME = 512;
constexpr std::size_t CHUNK = 8192;
constexpr unsigned long UNIX_HOST = 3;

using Archive = std::unique_ptr<void, decltype(&unzClose)>;

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

/// Symbolic links and other special entries are refused; archives from elsewhere carry no type.
bool isPlainEntry(const unz_file_info& info) {
  // The high byte of `version` names the system that made the entry. Only for Unix do the upper 16
  // bits of `external_fa` hold a file mode: 0100644 is a regular file and passes, 0120777 is a
  // symbolic link and does not.
  if ((info.version >> 8) != UNIX_HOST) return true;
  const unsigned mode = info.external_fa >> 16;
  return mode == 0 || S_ISREG(mode) || S_ISDIR(mode);
}

// `isPastLimits` recognises these failures by this prefix, so it must stay at the very front;
// callers add the entry's name behind the text.
constexpr std::string_view PAST_LIMITS = "past the limits: ";

/// What the entries have taken so far, against what they may take.
struct Budget {
  const Limits& limits;
  std::uint64_t archiveSize = 0;
  std::uint64_t unpacked = 0;

  std::uint64_t largestTotal() const {
    // Dividing first keeps the product from overflowing, and needs a ratio above 0, which `unpack`
    // ensures. With the default limits an archive of 1,000,000 bytes may unpack to 100,000,000,
    // while one of 3,000,000 bytes meets the cap of 268,435,456.
    const std::uint64_t byRatio = archiveSize > limits.largestUnpacked / limits.largestRatio
                                      ? limits.largestUnpacked
                                      : archiveSize * limits.largestRatio;
    return std::min(limits.largestUnpacked, byRatio);
  }
  /// Empty while `more` bytes of an entry that has `entry` bytes so far still fit.
  std::string take(std::uint64_t entry, std::uint64_t more) const {
    if (entry + more > limits.largestFile)
      return fmt::format("{}a file above {} bytes", PAST_LIMITS, limits.largestFile);
    if (unpacked + more > largestTotal())
      return fmt::format("{}more than {} bytes unpacked from {}", PAST_LIMITS, largestTotal(), archiveSize);
    return {};
  }
};

// Writes the archive's current entry to `target`. Each way out after the opening closes the entry,
// and a partly written file is left for `unpack` to remove with the staging folder.
std::string copyEntry(unzFile archive, const fs::path& target, Budget& budget) {
  if (unzOpenCurrentFile(archive) != UNZ_OK) return "cannot open the entry";
  std::FILE* raw = std::fopen(target.c_str(), "wb");
  if (!raw) {
    unzCloseCurrentFile(archive);
    return "cannot create the file";
  }
  std::unique_ptr<std::FILE, FileCloser> file(raw);
  std::array<char, CHUNK> chunk;
  int read = 0;
  std::uint64_t written = 0;
  while ((read = unzReadCurrentFile(archive, chunk.data(), chunk.size())) > 0) {
    // Counted as they come, whatever the entry's header claims.
    const auto length = static_cast<std::size_t>(read);
    if (std::string why = budget.take(written, length); !why.empty()) {
      unzCloseCurrentFile(archive);
      return why;
    }
    if (std::fwrite(chunk.data(), 1, length, file.get()) != length) {
      unzCloseCurrentFile(archive);
      return "cannot write the file";
    }
    written += length;
    budget.unpacked += length;
  }
  // Closing after the last byte checks the CRC.
  const int closed = unzCloseCurrentFile(archive);
  if (read < 0) return "damaged data";
  if (closed != UNZ_OK) return "damaged data (CRC)";
  // Buffered bytes may fail to reach the disk only now, so the result of closing counts as part of
  // the write.
  if (std::fclose(file.release()) != 0) return "cannot write the file";
  return {};
}

std::string unpackAll(unzFile archive, const fs::path& into, const std::string& topFolder, Budget& budget) {
  unz_global_info global;
  if (unzGetGlobalInfo(archive, &global) != UNZ_OK) return "cannot read the entry count";
  // Refused before the first entry is written, whatever their size.
  if (global.number_entry > budget.limits.mostEntries)
    return fmt::format("{}{} entries, more than {}", PAST_LIMITS, global.number_entry, budget.limits.mostEntries);
  int step = unzGoToFirstFile(archive);
  for (unsigned long index = 0; index < global.number_entry; ++index) {
    if (step != UNZ_OK) return "cannot reach the next entry";
    unz_file_info info;
    // `size_filename` gives the full length even when the name was cut to fit, so a longer name is
    // noticed below. The two spare bytes leave room for the terminating zero.
    std::array<char, LONGEST_NAME + 2> name{};
    if (unzGetCurrentFileInfo(archive, &info, name.data(), name.size(), nullptr, 0, nullptr, 0) != UNZ_OK)
      return "cannot read an entry";
    if (info.size_filename > LONGEST_NAME) return "an entry's name is too long";
    // Built from the length and not up to the first zero, so that a zero byte inside the name can
    // be found.
    std::string entry(name.data(), info.size_filename);
    if (entry.find('\0') != std::string::npos) return "an entry's name holds a zero byte";
    const bool folder = entry.ends_with('/');
    // The slash has to go first, since `isSafeRelativePath` refuses the empty last part that it
    // would leave.
    if (folder) entry.pop_back();
    if (!isSafeRelativePath(entry)) return fmt::format("unsafe entry name {}", entry);
    // The added slash makes whole names count: with the top folder "game", "game/a.png" passes and
    // "game2/a.png" does not.
    if (entry != topFolder && !entry.starts_with(topFolder + "/"))
      return fmt::format("entry {} lies outside {}", entry, topFolder);
    if (!isPlainEntry(info)) return fmt::format("entry {} is not a plain file", entry);
    // What the header claims is refused before a byte of it is written.
    if (std::string why = budget.take(0, info.uncompressed_size); !why.empty())
      return fmt::format("{}: {}", why, entry);

    const fs::path target = into / entry;
    if (!liesInside(into, target)) return fmt::format("entry {} lies outside the folder", entry);
    std::error_code failure;
    fs::create_directories(folder ? target : target.parent_path(), failure);
    if (failure) return fmt::format("cannot create the folder of {}", entry);
    if (!folder) {
      if (std::string why = copyEntry(archive, target, budget); !why.empty()) return fmt::format("{}: {}", why, entry);
    }
    step = unzGoToNextFile(archive);
  }
  return {};
}

}  // namespace

bool isPlainName(std::string_view name) {
  // The length 3 is given because the zero byte would otherwise end the literal and drop out of
  // the search.
  return !name.empty() && name != "." && !name.starts_with("..") &&
         name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

bool isSafeRelativePath(std::string_view path) {
  if (path.empty() || path.size() > LONGEST_NAME) return false;
  std::size_t start = 0;
  // Checks each piece between slashes, the last one included. "/a", "a//b" and "a/" each yield an
  // empty piece and are refused, as is "a/../b" for its second piece.
  while (true) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    if (!isPlainName(path.substr(start, end - start))) return false;
    if (end == path.size()) return true;
    start = end + 1;
  }
}

bool liesInside(const fs::path& folder, const fs::path& path) {
  auto resolved = [](const fs::path& place) -> std::optional<fs::path> {
    std::error_code failed;
    // Follows links in the part of the path that exists and normalises the rest, so a target can
    // be checked before it is created.
    fs::path found = fs::weakly_canonical(fs::absolute(place, failed), failed);
    if (failed || found.empty()) return std::nullopt;
    found = found.lexically_normal();
    // A trailing slash leaves an empty last component, which would upset the comparison below.
    if (!found.has_filename() && found != found.root_path()) found = found.parent_path();
    return found;
  };
  const auto root = resolved(folder), inner = resolved(path);
  if (!root || !inner) return false;
  // Compares whole components: for "/data/game", the path "/data/game/a" has "a" left over and
  // lies inside, "/data/game2" differs at the second name, and the folder itself has nothing left
  // over.
  const auto [rootEnd, innerEnd] = std::mismatch(root->begin(), root->end(), inner->begin(), inner->end());
  return rootEnd == root->end() && innerEnd != inner->end();
}

bool isPastLimits(std::string_view why) { return why.starts_with(PAST_LIMITS); }

std::string unpack(const fs::path& archive, const fs::path& folder, const std::string& topFolder,
                   const std::function<std::string(const fs::path&)>& check, const Limits& limits) {
  if (!isPlainName(topFolder)) return "the game's folder name is not a plain name";
  if (limits.largestRatio == 0) return "no limits";
  std::error_code failure;
  fs::create_directories(folder, failure);
  if (failure) return "cannot create the folder";
  // Staging lies in the same folder as the target, so the final step can be a rename and not a
  // copy.
  const fs::path staging = folder / (".unpack-" + archive.filename().string());
  if (!liesInside(folder, staging) || !liesInside(folder, folder / topFolder)) return "the game's folder lies outside";
  Budget budget{limits, fs::file_size(archive, failure)};
  // Must come before the budget is used, because a failed `file_size` returns a huge value.
  if (failure) return "cannot open the archive";
  Archive opened(unzOpen64(archive.c_str()), unzClose);
  std::string why = opened ? unpackAll(opened.get(), staging, topFolder, budget) : "cannot open the archive";
  opened.reset();
  const fs::path unpacked = staging / topFolder, target = folder / topFolder;
  if (why.empty() && !fs::is_directory(unpacked)) why = "the archive is empty";
  // Runs while the installed game is still untouched, so a refusal leaves it as it was.
  if (why.empty() && check) why = check(unpacked);
  if (why.empty()) {
    fs::remove_all(target, failure);
    fs::rename(unpacked, target, failure);
    if (failure) why = "cannot move the game into place";
  }
  // Reached after success and failure alike; `failure` is reused here, so `why` must already be
  // settled.
  fs::remove_all(staging, failure);
  return why;
}

}  // namespace engine::updates
