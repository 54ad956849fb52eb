// A sheet: frames packed in rows into one picture, and the list of where each lies.
#include <algorithm>
#include <numeric>

#include "Package/Formats/Formats.h"
#include "Package/Formats/Json.h"
#include "Package/Pictures/Painter.h"

namespace package {
namespace {

constexpr double kSheetWidth = 1024;
constexpr double kGap = 2;

struct Packing {
  std::vector<Box> boxes;  // in the order of the frames
  Size size;
};

// Places the frames from tallest to shortest in rows. The picture and the list of places each call
// this on their own, so equal input must give an equal layout.
Packing pack(const Node& frames, const Painter& painter) {
  std::vector<Size> sizes;
  for (const Node& frame : frames.items) sizes.push_back(painter.sizeOf(frame));
  std::vector<size_t> tallestFirst(sizes.size());
  std::iota(tallestFirst.begin(), tallestFirst.end(), 0);
  // Indices are sorted instead of sizes, so each box can be stored at its frame's own position.
  // The stable sort keeps frames of equal height in their order.
  std::ranges::stable_sort(tallestFirst, std::greater(), [&](size_t i) { return sizes[i].height; });

  Packing packing{.boxes = std::vector<Box>(sizes.size())};
  double x = kGap, y = kGap;
  for (const size_t i : tallestFirst) {
    // Two frames of 600×100 show the wrap: the first lies at (2, 2) and moves x to 604, the second
    // no longer fits and lies at (2, 104). The sheet becomes 604×206.
    if (x + sizes[i].width + kGap > kSheetWidth) {
      x = kGap;
      // If the very first frame is too wide, the height is still 0 and the gap keeps y at 2. Such
      // a frame makes the sheet wider than the limit.
      y = std::max(kGap, packing.size.height);
    }
    packing.boxes[i] = {x, y, sizes[i].width, sizes[i].height};
    x += sizes[i].width + kGap;
    packing.size = {std::max(packing.size.width, x), std::max(packing.size.height, y + sizes[i].height + kGap)};
  }
  return packing;
}

}  // namespace

std::string makeSheetPicture(const Entry& entry, Painter& painter) {
  const Node& frames = entry.recipe.at("frames");
  const Packing packing = pack(frames, painter);
  const Canvas sheet(packing.size);
  for (size_t i = 0; i < frames.items.size(); ++i) {
    try {
      // Cairo holds its own reference to the source surface, so it lasts until the paint below.
      cairo_set_source_surface(sheet.context(), painter.paint(frames.items[i]).surface(), packing.boxes[i].x,
                               packing.boxes[i].y);
      cairo_paint(sheet.context());
    } catch (const Error& error) {
      // Here the frame's name and line are known, so they are put in front of the reason.
      throw Error(fmt::format("{} (line {}): {}", frames.keys[i], frames.items[i].line, error.what()));
    }
  }
  return sheet.png();
}

std::string makeSheet(const Entry& entry, const Painter& painter) {
  const Node& frames = entry.recipe.at("frames");
  Json places;
  size_t index = 0;
  for (const Box& box : pack(frames, painter).boxes)
    places.numbers(frames.keys[index++], {box.x, box.y, box.width, box.height});
  return Json().text("picture", entry.recipe.at("picture").text()).object("frames", places).str();
}

}  // namespace package
