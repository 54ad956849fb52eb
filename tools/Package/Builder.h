// Brings the package folder up to date with the catalogue.
#pragma once

#include "Package/Catalogue/Catalogue.h"

namespace package {

struct BuildReport {
  int made = 0;
  std::vector<std::string> faults;  // "file:line: path: reason"
};

// Makes, in parallel, the files whose sources changed, and removes those that the catalogue no longer has. What was
// made from what is kept beside the folder. Another `builderVersion` than last time makes everything anew.
BuildReport build(const Catalogue& catalogue, const std::filesystem::path& output, size_t builderVersion);

void writeFile(const std::filesystem::path& file, const std::string& content);

}  // namespace package
