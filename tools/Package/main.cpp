// packager: builds the game's package from assets/. See docs/art.md.
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "Package/Builder.h"
#include "Package/ContactSheet.h"
#include "Package/PathCheck.h"

// Reads the options, builds the package from the catalogue and reports what went wrong. Faults
// from the build and from the optional path check are gathered first and thrown as one error, so a
// single run shows them all. Contact sheets come last and are written only when there are no
// faults. An exception ends the run with its message on stderr and exit code 1.
int main(int argc, char** argv) {
  std::string assets = "assets", output = "build/package", sources, contact, filter;
  CLI::App options("Builds the pictures, text styles, animations and sounds of the game.");
  options.add_option("--assets", assets, "The sources")->capture_default_str();
  options.add_option("--output", output, "The package folder")->capture_default_str();
  options.add_option("--check", sources, "Fail when the code in this folder names a path that the catalogue lacks");
  auto* sheets =
      options.add_option("--contact", contact, "Write a contact sheet of each package folder into this folder");
  options.add_option("--only", filter, "Write one sheet, of the paths or catalogue files that match")->needs(sheets);
  CLI11_PARSE(options, argc, argv);

  try {
    const package::Catalogue catalogue(assets);
    // Hashes the running program's own file, so the version passed to the build follows changes to
    // the tool itself.
    const size_t version = std::hash<std::string>()(package::readFile("/proc/self/exe"));
    auto [made, faults] = package::build(catalogue, output, version);
    if (made > 0) fmt::print("Made {} of {} files\n", made, catalogue.entries().size());
    if (!sources.empty()) std::ranges::move(package::missingPaths(catalogue, sources), std::back_inserter(faults));
    if (!faults.empty()) throw package::Error(fmt::format("{}", fmt::join(faults, "\n")));
    if (!contact.empty()) package::writeContactSheets(catalogue, output, contact, filter);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
