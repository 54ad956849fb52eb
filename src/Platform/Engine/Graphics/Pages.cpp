#include "Platform/Engine/Graphics/Pages.h"

#include <algorithm>

#include "Platform/Engine/Base/Files.h"
#include "Platform/Engine/Base/Shared.h"

namespace engine {

Image Pages::bordered(const Image& image) {
  Image framed(image.width + 2, image.height + 2);
  if (image.width <= 0 || image.height <= 0) return framed;
  // Each row is its picture's nearest row, with its first and last pixel once more at either end.
  for (int row = 0; row < framed.height; ++row) {
    const Color* from =
        image.pixels.data() + static_cast<std::ptrdiff_t>(std::clamp(row - 1, 0, image.height - 1)) * image.width;
    Color* to = &framed.at(0, row);
    to[0] = from[0];
    std::copy_n(from, image.width, to + 1);
    to[image.width + 1] = from[image.width - 1];
  }
  return framed;
}

Pages& pages() { return shared<Pages>(); }

std::optional<Pages::Place> Pages::placeOn(Page& page, int width, int height) {
  // A place that a picture let go, if this one fits in it: of the lowest that are high enough, the first so wide.
  constexpr int LOOKED_AT = 16;
  auto freed = page.free.lower_bound(height);
  for (int looked = 0; freed != page.free.end() && looked < LOOKED_AT; ++freed, ++looked)
    if (freed->second.width >= width) {
      const Place place = freed->second;
      page.free.erase(freed);
      // What it leaves of the place, beside it and below it, is free for others.
      if (place.width > width) page.free.emplace(height, Place{place.x + width, place.y, place.width - width, height});
      if (place.height > height)
        page.free.emplace(place.height - height, Place{place.x, place.y + height, place.width, place.height - height});
      return {Place{place.x, place.y, width, height}};
    }
  // Else as near the page's top as it fits under the pictures placed before, so that the page takes as few rows as it
  // can: pictures of many heights leave little between them.
  std::vector<Page::Span>& skyline = page.skyline;
  std::size_t first = skyline.size();
  int top = 0;
  for (std::size_t from = 0; from < skyline.size() && skyline[from].x + width <= SIDE; ++from) {
    int lies = 0;
    for (std::size_t span = from; span < skyline.size() && skyline[span].x < skyline[from].x + width; ++span)
      lies = std::max(lies, skyline[span].top);
    if (lies + height <= page.height && (first == skyline.size() || lies < top)) first = from, top = lies;
  }
  if (first == skyline.size()) return std::nullopt;
  const int x = skyline[first].x, right = x + width;
  std::vector<Page::Span> after(skyline.begin(), skyline.begin() + static_cast<std::ptrdiff_t>(first));
  after.push_back({x, width, top + height});
  for (std::size_t span = first; span < skyline.size(); ++span) {
    const Page::Span& under = skyline[span];
    const int end = under.x + under.width;
    if (under.x >= right) {
      after.push_back(under);
      continue;
    }
    // What it leaves above a lower span is free for others, where one could fit.
    constexpr int LEAST_LEFT = 8;
    const int left = std::min(end, right) - under.x;
    if (top - under.top >= LEAST_LEFT && left >= LEAST_LEFT)
      page.free.emplace(top - under.top, Place{under.x, under.top, left, top - under.top});
    if (end > right) after.push_back({right, end - right, under.top});
  }
  skyline.clear();
  for (const Page::Span& span : after)
    if (!skyline.empty() && skyline.back().top == span.top)
      skyline.back().width += span.width;
    else
      skyline.push_back(span);
  return Place{x, top, width, height};
}

bool Pages::grow(Page& page) {
  if (page.height >= SIDE) return false;
  page.height *= 2;
  page.texture->pageHeight_ = page.height;
  return true;
}

std::size_t Pages::heldPixels() const {
  std::size_t pixels = 0;
  for (const Page& page : pages_) pixels += std::size_t{SIDE} * static_cast<std::size_t>(page.height);
  return pixels;
}

void Pages::free(Page& page, Place place) {
  // Leftovers join the place that they were cut from once it is let go too, so that places do not crumble.
  for (bool joined = true; joined;) {
    joined = false;
    for (auto other = page.free.begin(); other != page.free.end(); ++other) {
      const Place& next = other->second;
      const bool across = next.y == place.y && next.height == place.height &&
                          (next.x + next.width == place.x || place.x + place.width == next.x);
      const bool along = next.x == place.x && next.width == place.width &&
                         (next.y + next.height == place.y || place.y + place.height == next.y);
      if (!across && !along) continue;
      place = across ? Place{std::min(place.x, next.x), place.y, place.width + next.width, place.height}
                     : Place{place.x, std::min(place.y, next.y), place.width, place.height + next.height};
      page.free.erase(other);
      joined = true;
      break;
    }
  }
  page.free.emplace(place.height, place);
}

Texture* Pages::pageOf(Texture& picture) {
  if (picture.page_) return picture.page_.get();
  const int width = static_cast<int>(picture.size_.width), height = static_cast<int>(picture.size_.height);
  if (picture.ownTexture_ || picture.isPage_ || picture.file_.empty() || width > LARGEST_PICTURE ||
      height > LARGEST_PICTURE)
    return nullptr;
  picture.ownTexture_ = true;
  // Mostly its file was decoded ahead, and what is made of its pixels here was made there too.
  bool failed = false;
  std::optional<Texture::Framed> framed = picture.framedAhead(failed);
  if (!framed && !failed)
    if (std::optional<Image> image =
            Image::decode(readFile(picture.file_, fileBounds().packageFile).value_or(""), Image::LONGEST_SIDE))
      framed = Texture::Framed::of(*image);
  if (!framed || framed->pixels.width != width + 2 || framed->pixels.height != height + 2) return nullptr;

  // Its pixels are read again from the file if they wait past a frame.
  const Spot spot =
      storeFramed(std::move(framed->pixels), [file = picture.file_, width, height, most = fileBounds().packageFile] {
        std::optional<Image> again = Image::decode(readFile(file, most).value_or(""), Image::LONGEST_SIDE);
        return again && again->width == width && again->height == height ? bordered(*again) : Image();
      });
  picture.ownTexture_ = false;
  picture.page_ = spot.page;
  picture.onPage_ = spot.region.origin();
  picture.opaque_ = framed->opaque;
  picture.noteOpaqueRuns(std::move(framed->runs), framed->largest, Size(width, height));
  if (!picture.opaque_ && framed->bands)
    spot.page->noteShown(std::move(*framed->bands), Size(width, height), spot.region.origin());
  return picture.page_.get();
}

Pages::Spot Pages::store(const Image& image, std::function<Image()> again) {
  return storeFramed(bordered(image), std::move(again));
}

Pages::Spot Pages::storeFramed(Image framed, std::function<Image()> again) {
  const int width = framed.width, height = framed.height;
  if (width > SIDE || height > SIDE) return {};
  std::optional<Place> place;
  auto page = pages_.begin();
  for (; page != pages_.end() && !place; ++page)
    for (place = placeOn(*page, width, height); !place && grow(*page);) place = placeOn(*page, width, height);
  if (!place) {
    // Its pixels go to the graphics card a picture at a time; what lies between them is never drawn.
    RefPtr<Texture> texture = create<Texture>(Image());
    texture->size_ = Size(SIDE, SIDE);
    texture->isPage_ = true;
    pages_.push_back({texture});
    Page& added = pages_.back();
    while (added.height < height) added.height *= 2;
    texture->pageHeight_ = added.height;
    page = pages_.end();
    place = placeOn(added, width, height);
  }
  Texture& on = *std::prev(page)->texture;
  on.patch(place->x, place->y, std::move(framed), std::move(again));
  return {&on, Rect(place->x + 1, place->y + 1, width - 2, height - 2)};
}

void Pages::release(const Spot& spot) {
  letGo(spot.page.get(), {static_cast<int>(spot.region.x) - 1, static_cast<int>(spot.region.y) - 1,
                          static_cast<int>(spot.region.width) + 2, static_cast<int>(spot.region.height) + 2});
}

void Pages::letGo(const Texture* page, Place place) { released_.emplace_back(page, place); }

void Pages::release(Texture& picture) {
  if (!picture.page_) return;
  letGoOf(picture);
  picture.ownTexture_ = true;
}

void Pages::letGoOf(Texture& picture) {
  if (!picture.page_) return;
  release({picture.page_, {picture.onPage_, picture.size_}});
  picture.page_ = nullptr;
  // What it knew of its pixels came from the page; it learns them again.
  picture.runsKnown_ = false;
}

std::size_t Pages::mostWaitingBytes() const {
  std::size_t most = 0;
  for (const Page& page : pages_) most = std::max(most, page.texture->waitingBytes());
  return most;
}

void Pages::trim() {
  // A frame drawn before this one may still show what lies in a place let go, so it is taken only from now on.
  if (!released_.empty()) ++generation_;
  for (const auto& [texture, place] : std::exchange(released_, {}))
    if (auto page = std::ranges::find(pages_, texture, [](const Page& page) { return page.texture.get(); });
        page != pages_.end()) {
      free(*page, place);
      // Nor is it drawn from again: what waits to go to the graphics card there goes nowhere.
      page->texture->leaveOut(place.x, place.y, place.width, place.height);
      // What was known of where its picture is clear goes with it.
      const Rect freed(place.x, place.y, place.width, place.height);
      std::erase_if(page->texture->shown_, [&](const Texture::Shown& shown) {
        return shown.picture.x < freed.right() && freed.x < shown.picture.right() && shown.picture.y < freed.top() &&
               freed.y < shown.picture.top();
      });
    }
  std::erase_if(pages_, [](const Page& page) { return !page.texture->isShared(); });
  // The pixels of pictures that the last frame did not draw wait as the names of their files.
  for (const Page& page : pages_) page.texture->letGoWaiting();
}

}  // namespace engine
