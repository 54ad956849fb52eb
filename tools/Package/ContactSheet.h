// Contact sheets: the built pictures side by side, each with its name and size.
#pragma once

#include "Package/Catalogue/Catalogue.h"

namespace package {

// Writes FOLDER.png into `target` for every folder of the package. With a `filter`, a regular expression, it writes
// one selection.png instead, of the pictures whose path or catalogue file matches.
void writeContactSheets(const Catalogue& catalogue, const std::filesystem::path& package,
                        const std::filesystem::path& target, const std::string& filter);

}  // namespace package
