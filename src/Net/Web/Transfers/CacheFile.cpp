#include "Net/Web/Transfers/CacheFile.h"

#include "Core/Util/MD5.h"
#include "Platform/Engine/Base/Files.h"

CacheFile::CacheFile(std::string_view folder, std::string_view url, std::string_view extension)
    : path_(engine::files().dataFolder() / folder / MD5(url).toString().append(extension)) {}

bool CacheFile::exists() const {
  std::error_code ignored;
  return std::filesystem::is_regular_file(path_, ignored);
}

bool CacheFile::write(std::string_view bytes) const {
  return engine::makeFolder(path_.parent_path()) && engine::writeFile(path_, bytes);
}

void CacheFile::remove() const {
  std::error_code ignored;
  std::filesystem::remove(path_, ignored);
}
