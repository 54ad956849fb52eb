// Finds the package paths that the code names and the catalogue lacks.
#pragma once

#include "Package/Catalogue/Catalogue.h"

namespace package {

// A fault ("file:line: ...") for each string literal below `sources` that reads "folder/name.ending", with an ending
// of the package, and is no entry. Literals with format fields are left to the journeys, and a line that carries the
// comment "not in the package" is skipped.
std::vector<std::string> missingPaths(const Catalogue& catalogue, const std::filesystem::path& sources);

}  // namespace package
