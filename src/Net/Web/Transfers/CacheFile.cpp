#include "Net/Web/Transfers/CacheFile.h"

#include "Core/Util/MD5.h"
#include "Platform/Engine/Base/Files.h"
#include "Platform/Engine/Base/Log.h"

namespace fs = std::filesystem;

namespace {

/// Whether a link stands at the folder, which would lead what is kept there out of the data folder.
bool isLink(const fs::path& folder) {
  std::error_code ignored;
  return fs::is_symlink(fs::symlink_status(folder, ignored));
}

}  // namespace

CacheFile::CacheFile(std::string_view folder, std::string_view url, std::string_view extension)
    : path_(engine::files().dataFolder() / folder / MD5(url).toString().append(extension)) {}

bool CacheFile::exists() const {
  std::error_code ignored;
  return fs::is_regular_file(fs::symlink_status(path_, ignored)) && !isLink(path_.parent_path());
}

bool CacheFile::write(std::string_view bytes) const {
  // The folder is the game's own: a link in its place goes, and what it leads to stays as it was.
  const fs::path folder = path_.parent_path();
  if (isLink(folder)) {
    std::error_code error;
    fs::remove(folder, error);
    engine::log("CacheFile::write >>> {} was a link: {}", folder.string(),
                error ? "it cannot be taken away, " + error.message() : "a folder of the game's own replaces it");
  }
  return !isLink(folder) && engine::makeFolder(folder) && engine::writeFile(path_, bytes);
}

void CacheFile::remove() const {
  std::error_code ignored;
  if (!isLink(path_.parent_path())) fs::remove(path_, ignored);
}
