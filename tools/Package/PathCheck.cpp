/*
 * Reads the sources line by line, cuts out their string literals and reports those that look like
 * a package path but have no entry in the catalogue. It works on text alone, so a path is seen if
 * it stands whole in one literal on one line.
 */
#include "Package/PathCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <sstream>

namespace package {
namespace {

constexpr std::string_view kEndings[] = {".png",   ".jpg",        ".fnt",  ".mp3", ".wav",
                                         ".plist", ".ExportJson", ".json", ".xml"};

bool isPackagePath(std::string_view literal) {
  const auto isPlain = [](unsigned char c) {
    // Braces and percent signs are not plain, so a literal with format fields such as "a/{}.png"
    // fails here.
    return std::isalnum(c) || std::string_view("_-+./").find(c) != std::string_view::npos;
  };
  return std::ranges::any_of(kEndings, [&](std::string_view ending) { return literal.ends_with(ending); }) &&
         literal.find('/') != literal.npos && std::isalpha(static_cast<unsigned char>(literal[0])) &&
         std::ranges::all_of(literal, isPlain);
}

// The string literals of a line, up to its comment.
std::vector<std::string_view> literalsOf(std::string_view line) {
  std::vector<std::string_view> literals;
  for (size_t at = 0; at < line.size() && !line.substr(at).starts_with("//"); ++at) {
    if (line[at] != '"') continue;
    // A quote in single quotes is a character, not the start of a string.
    if (at > 0 && line.substr(at - 1).starts_with("'\"'")) continue;
    const size_t start = ++at;
    while (at < line.size() && line[at] != '"') at += line[at] == '\\' ? 2 : 1;
    // The views point into `line` and last as long as it does. `at` now stands on the closing
    // quote, which the loop then steps over.
    literals.push_back(line.substr(start, at - start));
  }
  return literals;
}

}  // namespace

std::vector<std::string> missingPaths(const Catalogue& catalogue, const std::filesystem::path& sources) {
  std::vector<std::string> faults;
  for (const auto& file : filesBelow(sources, {".h", ".cpp"})) {
    std::istringstream code(readFile(file));
    int number = 1;
    for (std::string line; std::getline(code, line); ++number) {
      if (line.find("// not in the package") != line.npos) continue;
      for (const std::string_view literal : literalsOf(line)) {
        if (isPackagePath(literal) && !catalogue.entries().contains(std::string(literal))) {
          faults.push_back(fmt::format("{}:{}: the catalogue has no {}", file.string(), number, literal));
        }
      }
    }
  }
  return faults;
}

}  // namespace package
