/*
 * Draws built pictures onto overview sheets, with a label above each one. The catalogue's paths
 * are filtered and grouped by sheet name, and each group is decoded into cells, arranged in rows
 * and painted. Cells get their size when they are made and their position only in arrange(), which
 * therefore has to run before any drawing. One Lettering serves all the sheets of a run.
 */
#include "Package/ContactSheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <regex>

#include "Package/Builder.h"
#include "Package/Pictures/Lettering.h"

namespace package {
namespace {

namespace fs = std::filesystem;

constexpr double kSheetWidth = 1500, kGap = 8, kLabelHeight = 28, kNarrowestCell = 96;
constexpr Size kLargestPicture{480, 300};

// The box covers the label and the scaled picture below it.
struct Cell {
  Canvas picture;
  std::string label;
  double scale = 1;
  Box box;
};

Cell cellFor(const fs::path& file) {
  Cell cell{Canvas::decode(readFile(file))};
  const double width = cell.picture.width(), height = cell.picture.height();
  cell.label = fmt::format("{}\n{}×{}", file.stem().string(), width, height);
  // The 1.0 keeps small pictures from being enlarged. A picture of 960×400 gets min(1, 0.5, 0.75)
  // = 0.5 and a box of 480 by 200 + 28.
  cell.scale = std::min({1.0, kLargestPicture.width / width, kLargestPicture.height / height});
  cell.box = {0, 0, std::max(kNarrowestCell, width * cell.scale), height * cell.scale + kLabelHeight};
  return cell;
}

// Puts the cells in rows and returns the height of them all.
double arrange(std::vector<Cell>& cells) {
  // Neighbours of similar height waste little space in a row, and the stable sort keeps the given
  // order among equals.
  std::ranges::stable_sort(cells, {}, [](const Cell& cell) { return cell.box.height; });
  double x = kGap, y = kGap, bottom = 0;
  for (Cell& cell : cells) {
    // Cells 480 wide start at 8, 496 and 984; a fourth would start at 1472 and opens a new row.
    if (x + cell.box.width + kGap > kSheetWidth) {
      x = kGap;
      // The bottom already includes the gap below the tallest cell so far.
      y = bottom;
    }
    cell.box.x = x;
    cell.box.y = std::round(y);
    x += std::round(cell.box.width) + kGap;
    bottom = std::max(bottom, y + cell.box.height + kGap);
  }
  return bottom;
}

Canvas sheetOf(const std::vector<fs::path>& files, Lettering& lettering) {
  std::vector<Cell> cells;
  for (const fs::path& file : files) cells.push_back(cellFor(file));
  // The call to arrange() both places the cells and gives the sheet its height.
  Canvas sheet({kSheetWidth, arrange(cells)});
  cairo_t* context = sheet.context();
  setSource(context, Colour::parse("#4f6f7c"));
  cairo_paint(context);
  const Colour white = Colour::parse("#fff");
  for (const Cell& cell : cells) {
    // Translations and scales add up in the context, so each cell starts from the identity.
    cairo_identity_matrix(context);
    cairo_translate(context, cell.box.x, cell.box.y);
    lettering.draw(context, {cell.box.width, kLabelHeight},
                   Caption{.text = cell.label, .bold = false, .fontSize = 11, .align = 0, .fill = {white, white}});
    cairo_translate(context, 0, kLabelHeight);
    cairo_scale(context, cell.scale, cell.scale);
    // Cairo fixes the source in the coordinates that hold at this call, so the translation and the
    // scale must come first.
    cairo_set_source_surface(context, cell.picture.surface(), 0, 0);
    cairo_paint(context);
  }
  return sheet;
}

}  // namespace

void writeContactSheets(const Catalogue& catalogue, const fs::path& package, const fs::path& target,
                        const std::string& filter) {
  const std::regex wanted(filter);
  std::map<std::string, std::vector<fs::path>> sheets;
  for (const auto& [path, entry] : catalogue.entries()) {
    if (!path.ends_with(".png") && !path.ends_with(".jpg")) continue;
    // An empty filter is a pattern that matches every path.
    if (!std::regex_search(path, wanted) && !std::regex_search(entry.place, wanted)) continue;
    // Without a filter the first folder names the sheet, so "ui/icons/a.png" goes to "ui".
    sheets[filter.empty() ? path.substr(0, path.find('/')) : "selection"].push_back(package / path);
  }
  if (sheets.empty()) throw Error("no picture matches " + filter);
  Lettering lettering;
  for (const auto& [name, files] : sheets) writeFile(target / (name + ".png"), sheetOf(files, lettering).png());
}

}  // namespace package
