#include "Platform/Engine/Graphics/DrawList.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "Platform/Engine/Graphics/Pages.h"

namespace engine {
namespace {

/// Below this scale plain sampling skips pixels and a picture needs mipmaps.
constexpr float SMALL_SCALE = 0.62f;
/// Of the batches before a new one, how many it may pass on its way to one of its state.
constexpr std::size_t FURTHEST_GATHERING = 32;
/// Of the surface, in square units, the least that a box told to hide what lies under it must cover.
constexpr float SMALLEST_HIDING_AREA = 40 * 40;
/// Of the quads before an opaque one, how many it may find hidden under it.
constexpr std::size_t RECENT_PAINTED = 32;
/// Of the recordings that nothing holds any more, how many keep their memory for the next.
constexpr std::size_t MOST_SPARE_RECORDINGS = 512;

Rect united(Rect a, Rect b) {
  const float left = std::min(a.x, b.x), bottom = std::min(a.y, b.y);
  return {left, bottom, std::max(a.right(), b.right()) - left, std::max(a.top(), b.top()) - bottom};
}

Color premultiplied(Color color, const Pen& pen) {
  int light = pen.look == Look::Dark ? color.a / 2 : color.a;
  return tinted(color, {light, light, light, pen.additive ? 0 : 255});
}

/// Whether the convex quad, its corners in turn, holds the point.
bool holds(const std::array<Point, 4>& quad, Point point) {
  bool left = false, right = false;
  for (std::size_t i = 0; i < quad.size(); ++i) {
    const Point from = quad[i], to = quad[(i + 1) % quad.size()];
    const float side = (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
    left |= side > 0;
    right |= side < 0;
  }
  return !(left && right);
}

/// Whether no triangle has any area.
bool drawsNothing(std::span<const DrawList::Vertex> triangles) {
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const Point a = triangles[i].position, b = triangles[i + 1].position, c = triangles[i + 2].position;
    if ((b.x - a.x) * (c.y - a.y) != (c.x - a.x) * (b.y - a.y)) return false;
  }
  return true;
}

using Vertex = DrawList::Vertex;

/// Two triangles that make an upright quad of one colour, drawn as `addQuad` draws it, with the texture upright too.
bool isUprightQuad(std::span<const Vertex, 6> quad) {
  const Vertex &a = quad[0], &b = quad[1], &c = quad[2], &d = quad[5];
  return quad[3] == c && quad[4] == b && a.position.y == b.position.y && a.position.x == c.position.x &&
         d.position.x == b.position.x && d.position.y == c.position.y && a.position.x != b.position.x &&
         a.position.y != c.position.y && a.uv.y == b.uv.y && a.uv.x == c.uv.x && d.uv.x == b.uv.x && d.uv.y == c.uv.y &&
         a.color == b.color && a.color == c.color && a.color == d.color;
}

/// Appends the quad's part within `box`, which lies within the quad, as the quad would draw it.
void addPartOf(std::span<const Vertex, 6> quad, Rect box, std::vector<Vertex>& to) {
  const Vertex &a = quad[0], &b = quad[1], &c = quad[2];
  auto u = [&](float x) { return a.uv.x + (x - a.position.x) / (b.position.x - a.position.x) * (b.uv.x - a.uv.x); };
  auto v = [&](float y) { return a.uv.y + (y - a.position.y) / (c.position.y - a.position.y) * (c.uv.y - a.uv.y); };
  // The corners keep the quad's turn.
  const bool rightward = a.position.x < b.position.x, upward = a.position.y < c.position.y;
  const float x0 = rightward ? box.x : box.right(), x1 = rightward ? box.right() : box.x;
  const float y0 = upward ? box.y : box.top(), y1 = upward ? box.top() : box.y;
  const Vertex first{{x0, y0}, {u(x0), v(y0)}, a.color}, second{{x1, y0}, {u(x1), v(y0)}, a.color},
      third{{x0, y1}, {u(x0), v(y1)}, a.color}, fourth{{x1, y1}, {u(x1), v(y1)}, a.color};
  to.insert(to.end(), {first, second, third, third, second, fourth});
}

using Extent = DrawList::Extent;

/// Whether two runs of vertices are the same. Mostly they are byte for byte, which is told at once; the same bytes
/// draw the same triangles.
bool sameVertices(std::span<const Vertex> a, std::span<const Vertex> b) {
  static_assert(sizeof(Vertex) == 5 * sizeof(float), "a vertex has no padding to compare");
  return a.size() == b.size() &&
         (a.empty() || std::memcmp(a.data(), b.data(), a.size_bytes()) == 0 || std::ranges::equal(a, b));
}

Rect rectOf(const Extent& extent) {
  return Rect(extent.low, Size(extent.high.x - extent.low.x, extent.high.y - extent.low.y));
}

Extent extentOf(Rect box) { return {box.origin(), {box.right(), box.top()}}; }

void unite(Extent& into, const Extent& added) {
  into.low = {std::min(into.low.x, added.low.x), std::min(into.low.y, added.low.y)};
  into.high = {std::max(into.high.x, added.high.x), std::max(into.high.y, added.high.y)};
}

/// What of the list's state a drawing takes from where it is drawn: its texture and its grey are its own, set before
/// each drawing, and whether it joins the batch before it is told by that batch's state.
bool sameContext(const DrawList::State& a, const DrawList::State& b) {
  return a.scissor == b.scissor && a.stencilDepth == b.stencilDepth && a.stencil == b.stencil &&
         a.alphaThreshold == b.alphaThreshold;
}

/// A box told to hide beside the last one, at its height, joins it.
bool joins(Rect last, Rect box) {
  return last.y == box.y && last.height == box.height && box.x <= last.right() && box.right() >= last.x;
}

/// Whether an opaque quad over `hides`, drawn while the mask `mask` shows, flattens an earlier one that showed in
/// `seen` within `shownIn`.
bool flattens(Rect hides, int mask, Rect seen, int shownIn) {
  constexpr float SLACK = 1e-3f;
  const bool inside = seen.x >= hides.x - SLACK && seen.y >= hides.y - SLACK && seen.right() <= hides.right() + SLACK &&
                      seen.top() <= hides.top() + SLACK;
  return inside && (mask == 0 || shownIn == mask);
}

}  // namespace

struct DrawCopy {
  using Facts = DrawList::Facts;
  using Capture = DrawList::Capture;

  // Where the list stood.
  DrawList::State state;
  std::optional<Rect> masked, covered;
  int maskShown = 0, masks = 0, mark = 0;
  std::size_t window = 0;
  /// Something in it hid all that was drawn before.
  bool clears = false;
  bool masksWithin = false;
  Size surface;
  float pixelsPerUnit = 1;
  std::uint64_t generation = 0;
  std::vector<std::pair<const Texture*, Facts>> textures;
  std::vector<Capture::Probe> probes;
  std::vector<Capture::Reach> reaches;

  // What it added.
  std::vector<DrawList::Vertex> vertices;
  bool drew = false;
  DrawList::State firstState;
  std::size_t firstCount = 0;
  bool firstEmpty = false, firstTranslucent = false;
  std::optional<DrawList::Extents> firstAdded;
  std::vector<DrawList::Batch> batches;
  std::vector<DrawList::Extents> extents;
  std::vector<DrawList::Painted> painted;
  std::size_t windowAfter = 0;
  std::vector<DrawList::Hider> hiders;
  DrawList::State stateAfter;
  std::optional<Rect> maskedAfter, coveredAfter;
  int masksAfter = 0, markAfter = 0, maskShownAfter = 0;
};

DrawList::Facts DrawList::factsOf(const Texture& texture) {
  const bool waiting = !texture.patches_.empty();
  return {.page = texture.page_.get(),
          .onPage = texture.onPage_,
          .size = texture.size_,
          .version = texture.isPage_ ? 0 : texture.version_,
          .opaque = texture.pixelsKnown() && texture.opaque_ && !waiting,
          .small = texture.drawnSmall_,
          .own = texture.ownTexture_,
          .known = texture.pixelsKnown(),
          .runs = texture.runsKnown_ && (texture.isPage_ || !waiting)};
}

void DrawList::noteUse(const Texture* texture) {
  if (texture) texture->noteDrawn();
  if (!capture_ || !texture || capture_->spoiled) return;
  for (const auto& [used, facts] : capture_->textures)
    if (used == texture) return;
  capture_->textures.emplace_back(texture, factsOf(*texture));
}

bool DrawList::copy(const DrawRecording& recording) {
  const DrawCopy* made = recording.copied.get();
  if (!made || made->surface != surface_ || made->pixelsPerUnit != pixelsPerUnit_ || made->generation != generation_ ||
      !sameContext(made->state, state_) || made->masked != masked_ || made->covered != covered_ ||
      made->maskShown != maskShown_ || (!made->clears && made->window != painted_.size() - paintedFrom_) ||
      (made->masksWithin && (made->masks != masks_ || made->mark != mark_)))
    return false;
  // Where it hides all before it, the boxes told while nothing was drawn stay.
  if (made->clears && batches_.empty() && !hiders_.empty()) return false;
  for (const auto& [texture, facts] : made->textures)
    if (texture->noteDrawn(); factsOf(*texture) != facts) return false;
  // What it hid of the recent quads before it, and a box it told beside the last one before it, reach across.
  for (const DrawList::Capture::Reach& reach : made->reaches)
    for (std::size_t index = painted_.size() - reach.before; index < painted_.size(); ++index)
      if (flattens(reach.hides, reach.mask, painted_[index].seen, painted_[index].mask)) return false;
  // The boxes that it told while the last one told was from before it join that one just as they did then; where
  // it hides all before it, there is none to join.
  std::optional<Hider> grown;
  if (!made->probes.empty()) {
    const bool joinable = !made->clears && !hiders_.empty();
    Hider last = joinable ? hiders_.back() : Hider{};
    for (const Capture::Probe& probe : made->probes) {
      const bool joined = joinable && joins(last.box, probe.box);
      if (joined != probe.joined) return false;
      if (!joined) continue;
      last.box = united(last.box, probe.box);
      if (probe.opaque.width * probe.opaque.height > last.opaque.width * last.opaque.height) last.opaque = probe.opaque;
      grown = last;
    }
  }

  if (grown) hiders_.back() = *grown;
  if (made->clears && !batches_.empty()) forgetDrawn();
  const std::size_t from = vertices_.size();
  vertices_.insert(vertices_.end(), made->vertices.begin(), made->vertices.end());
  if (made->drew) {
    if (batches_.empty() || batches_.back().state != made->firstState) {
      batches_.push_back({made->firstState, from, 0, false, {}, {}});
      extents_.push_back(made->firstEmpty || !made->firstAdded ? Extents{} : *made->firstAdded);
      if (made->firstEmpty && made->firstAdded) {
        unite(extents_.back().bounds, made->firstAdded->bounds);
        unite(extents_.back().seen, made->firstAdded->seen);
      }
    } else if (made->firstAdded) {
      unite(extents_.back().bounds, made->firstAdded->bounds);
      unite(extents_.back().seen, made->firstAdded->seen);
    }
    Batch& first = batches_.back();
    first.count += made->firstCount;
    first.translucent |= made->firstTranslucent;
    first.bounds = rectOf(extents_.back().bounds);
    first.seen = rectOf(extents_.back().seen);
    for (const Batch& batch : made->batches) {
      batches_.push_back(batch);
      batches_.back().first += from;
    }
    extents_.insert(extents_.end(), made->extents.begin(), made->extents.end());
  }
  for (const Painted& painted : made->painted) painted_.push_back({painted.first + from, painted.seen, painted.mask});
  paintedFrom_ = painted_.size() - made->windowAfter;
  letGoOfOldPainted();
  for (const Hider& hider : made->hiders) hiders_.push_back({hider.box, hider.from + from, hider.opaque});
  state_ = made->stateAfter;
  masked_ = made->maskedAfter;
  covered_ = made->coveredAfter;
  masks_ = made->masksAfter;
  mark_ = made->markAfter;
  maskShown_ = made->maskShownAfter;
  return true;
}

bool DrawList::copyWithin(const DrawRecording& nested) {
  const DrawCopy* made = nested.copied.get();
  if (!capture_ || !made || made->clears) return false;
  Capture& outer = *capture_;
  const std::size_t window = painted_.size() - paintedFrom_, batches = batches_.size();
  const bool hidersBefore = hiders_.size() == outer.hiders;
  const bool joins = made->drew && !batches_.empty() && batches_.back().state == made->firstState;
  if (!copy(nested)) return false;
  // What it depends on, what it reaches before the outer one, and what it adds to the batch that that began in, are
  // the outer one's too.
  for (const auto& [texture, facts] : made->textures) noteUse(texture);
  const std::size_t own = window - outer.before;
  for (const Capture::Reach& reach : made->reaches)
    if (reach.before > own) outer.reaches.push_back({reach.hides, reach.mask, reach.before - own});
  if (hidersBefore) outer.probes.insert(outer.probes.end(), made->probes.begin(), made->probes.end());
  std::size_t before = 0;
  for (std::size_t index = paintedFrom_; index < painted_.size() && painted_[index].first < outer.vertices; ++index)
    ++before;
  outer.before = std::min(outer.before, before);
  if (!made->drew) return true;
  const std::size_t first = joins ? batches - 1 : batches;
  if (!outer.firstBatch) {
    outer.firstBatch = first;
    outer.firstEmpty = made->firstEmpty;
    outer.firstTranslucent = made->firstTranslucent;
    outer.firstAdded = made->firstAdded;
  } else if (*outer.firstBatch == first) {
    outer.firstTranslucent |= made->firstTranslucent;
    if (!outer.firstAdded) {
      outer.firstAdded = made->firstAdded;
    } else if (made->firstAdded) {
      unite(outer.firstAdded->bounds, made->firstAdded->bounds);
      unite(outer.firstAdded->seen, made->firstAdded->seen);
    }
  }
  return true;
}

void DrawList::keep(const DrawRecording& recording, const Capture& start) {
  recording.copied.reset();
  if (start.spoiled) return;
  for (const auto& [texture, facts] : start.textures)
    if (factsOf(*texture) != facts) return;
  auto made = std::make_shared<DrawCopy>();
  made->state = start.state;
  made->masked = start.masked;
  made->covered = start.covered;
  made->maskShown = start.maskShown;
  made->masks = start.masks;
  made->mark = start.mark;
  made->window = start.window;
  made->clears = start.clears;
  made->masksWithin = masks_ != start.masks || mark_ != start.mark;
  made->surface = surface_;
  made->pixelsPerUnit = pixelsPerUnit_;
  made->generation = generation_;
  made->textures = start.textures;
  made->probes = start.probes;
  made->reaches = start.reaches;
  made->vertices.assign(vertices_.begin() + static_cast<std::ptrdiff_t>(start.vertices), vertices_.end());
  if (start.firstBatch) {
    const std::size_t index = *start.firstBatch;
    const Batch& first = batches_[index];
    made->drew = true;
    made->firstState = first.state;
    made->firstCount = first.first + first.count - start.vertices;
    made->firstEmpty = start.firstEmpty;
    made->firstTranslucent = start.firstTranslucent;
    made->firstAdded = start.firstAdded;
    for (std::size_t later = index + 1; later < batches_.size(); ++later) {
      made->batches.push_back(batches_[later]);
      made->batches.back().first -= start.vertices;
    }
    made->extents.assign(extents_.begin() + static_cast<std::ptrdiff_t>(index + 1), extents_.end());
  }
  std::size_t own = painted_.size();
  while (own > paintedFrom_ && painted_[own - 1].first >= start.vertices) --own;
  for (std::size_t index = own; index < painted_.size(); ++index)
    made->painted.push_back({painted_[index].first - start.vertices, painted_[index].seen, painted_[index].mask});
  made->windowAfter = painted_.size() - paintedFrom_;
  for (std::size_t index = start.hiders; index < hiders_.size(); ++index)
    made->hiders.push_back({hiders_[index].box, hiders_[index].from - start.vertices, hiders_[index].opaque});
  made->stateAfter = state_;
  made->maskedAfter = masked_;
  made->coveredAfter = covered_;
  made->masksAfter = masks_;
  made->markAfter = mark_;
  made->maskShownAfter = maskShown_;
  recording.copied = std::move(made);
}

void DrawList::hideUnder(Rect box) {
  if (DrawRecording* recording = this->recording())
    recording->calls.push_back({.kind = DrawRecording::Kind::Hide, .target = box});
  hide(box);
}

bool DrawList::hide(Rect box, Rect opaque) {
  // Within a mask only the mask knows where the drawing shows.
  if (state_.stencilDepth != 0 || state_.stencil != Stencil::Keep || state_.alphaThreshold >= 0 || masked_)
    return false;
  // A scissor's edges fall on whole pixels, which may lie within its box: the box hides only what the scissor surely
  // lets be drawn, a pixel in from its edges.
  if (state_.scissor) {
    const float pixel = 1 / pixelsPerUnit_;
    const Rect& cut = *state_.scissor;
    const Rect within(cut.x + pixel, cut.y + pixel, cut.width - 2 * pixel, cut.height - 2 * pixel);
    box = box.overlap(within);
    opaque = opaque.overlap(within);
  }
  if (box.width <= 0 || box.height <= 0) return false;
  if (opaque.width <= 0 || opaque.height <= 0) opaque = {};
  const bool fromBefore = capture_ && hiders_.size() == capture_->hiders;
  if (fromBefore) capture_->probes.push_back({box, opaque, false});
  // What lies under the joined box was drawn before the first of the two, and the later one covers its own part.
  if (!hiders_.empty()) {
    Hider& last = hiders_.back();
    if (joins(last.box, box)) {
      if (fromBefore) capture_->probes.back().joined = true;
      last.box = united(last.box, box);
      // Either is covered by what is drawn from the first on.
      if (opaque.width * opaque.height > last.opaque.width * last.opaque.height) last.opaque = opaque;
      return true;
    }
  }
  // A small box saves less than the pieces that it cuts what lies under it into cost.
  if (box.width * box.height < SMALLEST_HIDING_AREA) return false;
  hiders_.push_back({box, vertices_.size(), opaque});
  return true;
}

std::vector<Rect> DrawList::hiddenAfter(std::size_t batches) const {
  // Where the first batches' triangles were drawn, before they were gathered: what is drawn from there on lies in
  // later batches only.
  std::size_t drawnUpTo = 0;
  for (std::size_t index = 0; index < std::min(batches, batches_.size()); ++index) {
    if (drawnFrom_.empty())
      drawnUpTo = std::max(drawnUpTo, batches_[index].first + batches_[index].count);
    else
      for (auto [first, count] : drawnRunsOf(index)) drawnUpTo = std::max(drawnUpTo, first + count);
  }
  std::vector<Rect> boxes;
  auto take = [&](Rect box, std::size_t from) {
    if (box.width > 0 && box.height > 0 && (from >= drawnUpTo || !reachedByFirst(batches, box, from)))
      boxes.push_back(box);
  };
  for (const Hider& hider : hiders_) {
    take(hider.box, hider.from);
    if (hider.opaque != hider.box) take(hider.opaque, hider.from);
  }
  for (const Hider& cover : covers_) take(cover.box, cover.from);
  return boxes;
}

bool DrawList::reachedByFirst(std::size_t batches, Rect box, std::size_t from) const {
  for (std::size_t index = 0; index < std::min(batches, batches_.size()); ++index) {
    const Batch& batch = batches_[index];
    // Once gathered, a batch's vertices are the runs that it was drawn in, one after the other.
    const DrawnRun whole{batch.first, batch.count};
    const std::span<const DrawnRun> runs = drawnFrom_.empty() ? std::span(&whole, 1) : drawnRunsOf(index);
    std::size_t at = batch.first;
    for (const auto& [first, count] : runs) {
      for (std::size_t drawn = std::max(first, from); drawn + 3 <= first + count; drawn += 3) {
        const Vertex* triangle = vertices_.data() + at + (drawn - first);
        const Point a = triangle[0].position, b = triangle[1].position, c = triangle[2].position;
        const float left = std::min({a.x, b.x, c.x}), bottom = std::min({a.y, b.y, c.y});
        if (Rect(left, bottom, std::max({a.x, b.x, c.x}) - left, std::max({a.y, b.y, c.y}) - bottom).intersects(box))
          return true;
      }
      at += count;
    }
  }
  return false;
}

void DrawList::hiddenFrom(std::vector<Hidden>& found) const {
  found.clear();
  // The later a box was told, the later in the list what was drawn since begins: boxes told in turn look on from
  // where the last one's began.
  std::size_t from = 0, start = 0;
  for (const Hider& hider : hiders_) {
    if (hider.from < from) start = 0;
    from = hider.from;
    // Of the batches in turn, the first vertex drawn from where the box was told on: gathered, a batch may hold
    // vertices drawn both before and after it.
    std::optional<Hidden> first;
    for (std::size_t index = start; index < batches_.size() && !first; ++index) {
      const DrawnRun whole{batches_[index].first, batches_[index].count};
      std::size_t at = 0;
      for (auto [drawn, count] : drawnFrom_.empty() ? std::span(&whole, 1) : drawnRunsOf(index)) {
        if (drawn + count > hider.from) {
          first = Hidden{hider.box, index, at + (hider.from > drawn ? hider.from - drawn : 0)};
          break;
        }
        at += count;
      }
    }
    if (!first) {
      start = batches_.size();
      continue;
    }
    start = first->batch;
    found.push_back(*first);
    if (hider.opaque != Rect() && hider.opaque != hider.box)
      found.push_back({hider.opaque, first->batch, first->vertex});
  }
}

DrawList DrawList::withoutHidden() const {
  DrawList kept;
  withoutHidden(kept);
  return kept;
}

bool DrawList::reachedAfter(std::span<const Vertex> run, std::size_t drawn) const {
  if (hiders_.empty() || hiders_.back().from <= drawn || run.empty()) return false;
  Point low = run.front().position, high = low;
  for (const Vertex& vertex : run) {
    low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
    high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
  }
  const Rect whole(low.x, low.y, high.x - low.x, high.y - low.y);
  for (auto hider = hiders_.rbegin(); hider != hiders_.rend() && hider->from > drawn; ++hider) {
    const Rect hole = whole.overlap(hider->box);
    if (hole.width > 0 && hole.height > 0) return true;
  }
  return false;
}

void DrawList::withoutHidden(DrawList& kept) const {
  kept.surface_ = surface_;
  kept.pixelsPerUnit_ = pixelsPerUnit_;
  kept.batches_ = batches_;
  kept.hiders_.clear();
  if (hiders_.empty()) {
    kept.vertices_ = vertices_;
    return;
  }
  kept.vertices_.clear();
  kept.vertices_.reserve(vertices_.size());
  std::vector<Rect> parts, split;
  // Each quad is hidden by the boxes told after it was drawn, by where it was drawn before the batches were gathered.
  auto keep = [&](std::span<const Vertex> quad, std::size_t drawn) {
    const Point low = quad[0].position, high = quad[5].position;
    const Rect whole(std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x),
                     std::abs(high.y - low.y));
    // Boxes are told in the order drawn: most quads come after the last one that reaches them.
    auto reaches = [&](const Hider& hider) {
      const Rect hole = whole.overlap(hider.box);
      return hole.width > 0 && hole.height > 0;
    };
    bool reached = false;
    for (auto hider = hiders_.rbegin(); hider != hiders_.rend() && hider->from > drawn && !reached; ++hider)
      reached = reaches(*hider);
    if (!reached) {
      kept.vertices_.insert(kept.vertices_.end(), quad.begin(), quad.end());
      return;
    }
    parts.assign({whole});
    for (const Hider& hider : hiders_) {
      if (hider.from <= drawn) continue;
      split.clear();
      for (const Rect& part : parts) {
        const Rect hole = part.overlap(hider.box);
        if (hole.width <= 0 || hole.height <= 0) {
          split.push_back(part);
          continue;
        }
        forEachAround(part, hole, [&](Rect piece) { split.push_back(piece); });
      }
      std::swap(parts, split);
    }
    if (parts.size() == 1 && parts.front() == whole)
      kept.vertices_.insert(kept.vertices_.end(), quad.begin(), quad.end());
    else
      for (const Rect& part : parts) addPartOf(quad.first<6>(), part, kept.vertices_);
  };
  for (std::size_t index = 0; index < batches_.size(); ++index) {
    Batch& batch = kept.batches_[index];
    const std::size_t first = kept.vertices_.size();
    // A mask's marks count under what is drawn over them too.
    const bool paints = batch.state.stencil == Stencil::Keep;
    std::size_t at = batch.first;
    const DrawnRun whole{at, batch.count};
    for (auto [drawnFirst, count] : drawnFrom_.empty() ? std::span(&whole, 1) : drawnRunsOf(index)) {
      const auto run = std::span(vertices_).subspan(at, count);
      // A run that no box told after it reaches is kept whole, as each of its quads would be.
      if (!paints || !reachedAfter(run, drawnFirst)) {
        kept.vertices_.insert(kept.vertices_.end(), run.begin(), run.end());
        at += count;
        continue;
      }
      for (std::size_t offset = 0; offset < count;) {
        const auto quad = std::span(vertices_).subspan(at + offset, std::min<std::size_t>(6, count - offset));
        if (paints && quad.size() == 6 && isUprightQuad(quad.first<6>())) {
          keep(quad, drawnFirst + offset);
          offset += 6;
        } else {
          kept.vertices_.insert(kept.vertices_.end(), quad.begin(),
                                quad.begin() + std::min<std::ptrdiff_t>(3, quad.size()));
          offset += 3;
        }
      }
      at += count;
    }
    batch.first = first;
    batch.count = kept.vertices_.size() - first;
  }
  // A batch hidden whole is kept with nothing in it, so that each stays where it was in the list.
}

bool DrawList::hidesAllBefore(const Pen& pen, const Texture* texture, Rect target, Color top, Color bottom) const {
  const bool plainState =
      !state_.scissor && state_.stencilDepth == 0 && state_.stencil == Stencil::Keep && state_.alphaThreshold < 0;
  // A picture's transparency is known once it is on the graphics card.
  const bool opaqueTexture = !texture || (texture->pixelsKnown() && texture->opaque_ && texture->patches_.empty());
  auto opaque = [&](Color color) { return premultiplied(tinted(color, pen.color), pen).a == 255; };
  if (!plainState || !opaqueTexture || pen.additive || !opaque(top) || !opaque(bottom)) return false;
  // Its upright box holds the surface's corners where the quad does.
  const Rect box = pen.transform(target);
  if (box.x > 1 || box.y > 1 || box.right() < surface_.width - 1 || box.top() < surface_.height - 1) return false;
  const std::array<Point, 4> quad{pen.transform(target.origin()), pen.transform(Point(target.right(), target.y)),
                                  pen.transform(Point(target.right(), target.top())),
                                  pen.transform(Point(target.x, target.top()))};
  return holds(quad, {0, 0}) && holds(quad, {surface_.width, 0}) && holds(quad, {surface_.width, surface_.height}) &&
         holds(quad, {0, surface_.height});
}

void DrawList::reset(Size surface, float pixelsPerUnit, bool whole) {
  surface_ = surface;
  pixelsPerUnit_ = pixelsPerUnit;
  whole_ = whole;
  intoMoved_ = false;
  generation_ = pages().generation();
  recordings_.clear();
  reuseRetired();
  capture_.reset();
  extents_.clear();
  state_ = {};
  masked_.reset();
  covered_.reset();
  mark_ = 0;
  hiders_.clear();
  covers_.clear();
  drawnRuns_.clear();
  drawnFrom_.clear();
  painted_.clear();
  paintedFrom_ = 0;
  masks_ = maskShown_ = 0;
  vertices_.clear();
  batches_.clear();
}

void DrawList::addQuad(const Pen& pen, Texture* texture, Rect target, Rect region, Color top, Color bottom) {
  if (DrawRecording* recording = this->recording())
    recording->calls.push_back({DrawRecording::Kind::Quad, pen, texture, target, region, top, bottom});
  quad(pen, texture, target, region, top, bottom);
}

void DrawList::addHidingQuad(const Pen& pen, Texture* texture, Rect target, Rect region) {
  if (DrawRecording* recording = this->recording())
    recording->calls.push_back({DrawRecording::Kind::HidingQuad, pen, texture, target, region});
  hidingQuad(pen, texture, target, region);
}

void DrawList::hidingQuad(const Pen& pen, Texture* texture, Rect target, Rect region) {
  noteUse(texture);
  const Transform& map = pen.transform;
  const float across = target.width / region.width, down = target.height / region.height;
  // Upright and at least at full size, so that its pixels are sampled as they are.
  const bool sampledWhole =
      map.xAxis.y == 0 && map.yAxis.x == 0 && std::abs(map.xAxis.x) * across >= 1 && std::abs(map.yAxis.y) * down >= 1;
  if (texture && pen.color.a == 255 && !pen.additive && sampledWhole && region.width > 0 && region.height > 0) {
    // From the texture's top left to the target's bottom left.
    auto onSurface = [&](Rect texels) {
      return map(Rect(target.x + (texels.x - region.x) * across, target.y + (region.top() - texels.top()) * down,
                      texels.width * across, texels.height * down));
    };
    const std::optional<Rect> middle = texture->opaqueWithin(region);
    const std::optional<Rect> largest = texture->largestOpaqueWithin(region);
    const Rect opaque = largest ? onSurface(*largest) : Rect();
    // A picture whose middle hides too little of what lies under it, as the home's girl, still covers its largest
    // opaque box: there only what was drawn before it need not be drawn.
    if (!(middle && hide(onSurface(*middle), opaque)) && largest) noteCovered(opaque);
  }
  quad(pen, texture, target, region, {}, {});
}

void DrawList::noteCovered(Rect box) {
  // As for what hides: within a mask only the mask knows where the drawing shows, and a scissor surely lets be drawn
  // only a pixel in from its edges.
  if (state_.stencilDepth != 0 || state_.stencil != Stencil::Keep || state_.alphaThreshold >= 0 || masked_) return;
  if (state_.scissor) {
    const float pixel = 1 / pixelsPerUnit_;
    const Rect& cut = *state_.scissor;
    box = box.overlap(Rect(cut.x + pixel, cut.y + pixel, cut.width - 2 * pixel, cut.height - 2 * pixel));
  }
  if (box.width * box.height >= SMALLEST_HIDING_AREA) covers_.push_back({box, vertices_.size()});
}

void DrawList::quad(const Pen& pen, Texture* texture, Rect target, Rect region, Color top, Color bottom) {
  noteUse(texture);
  const Rect onSurface = pen.transform(target);
  if (onSurface.width <= 0 || onSurface.height <= 0 ||
      !onSurface.intersects(state_.scissor.value_or(Rect({}, surface_))))
    return;
  bool small = false;
  if (texture && !texture->file_.empty()) {
    const float across = onSurface.width * pixelsPerUnit_ / std::abs(region.width),
                down = onSurface.height * pixelsPerUnit_ / std::abs(region.height);
    texture->drawnSmall_ |= across < SMALL_SCALE && down < SMALL_SCALE;
    // Once it has smaller levels, they are sampled wherever it is drawn at less than this.
    constexpr float SAMPLED_SMALLER = 0.7071f;
    // Along the quad's own sides, as the graphics card measures it: turned, its upright box is wider than it is.
    const float along = pen.transform.xAxis.length() * std::abs(target.width) * pixelsPerUnit_ / std::abs(region.width),
                up = pen.transform.yAxis.length() * std::abs(target.height) * pixelsPerUnit_ / std::abs(region.height);
    small = texture->drawnSmall_ && std::min(along, up) < SAMPLED_SMALLER;
  }
  // What an opaque quad over the whole surface covers need not be drawn at all.
  // Played anew, what hides all before it may yet find something before it to hide.
  const bool hidesAll = (!batches_.empty() || capture_) && hidesAllBefore(pen, texture, target, top, bottom);
  // What a recording played anew adds from here on depends on nothing before it.
  if (hidesAll && capture_) {
    if (batches_.empty() && !hiders_.empty()) {
      capture_->spoiled = true;
    } else {
      Capture& start = *capture_;
      start.vertices = start.batches = start.hiders = start.before = 0;
      start.clears = true;
      start.spoiled = false;
      start.firstBatch.reset();
      start.firstEmpty = start.firstTranslucent = false;
      start.firstAdded.reset();
      start.probes.clear();
      start.reaches.clear();
    }
  }
  if (hidesAll && !batches_.empty()) forgetDrawn();
  if (covered_ && top == bottom && addUncovered(pen, texture, target, region, top, small)) return;
  const Corner bottomLeft{target.origin(), {region.x, region.top()}, bottom};
  const Corner bottomRight{{target.right(), target.y}, {region.right(), region.top()}, bottom};
  const Corner topLeft{{target.x, target.top()}, region.origin(), top};
  const Corner topRight{{target.right(), target.top()}, {region.right(), region.y}, top};
  const Corner corners[] = {bottomLeft, bottomRight, topLeft, topLeft, bottomRight, topRight};
  const std::size_t first = vertices_.size();
  paint(pen, texture, corners, small);
  // A quad that an opaque one drawn later covers whole, within what both may show, is flattened to nothing.
  if (state_.stencil != Stencil::Keep || state_.alphaThreshold >= 0) return;
  const Rect within = state_.scissor.value_or(Rect({}, surface_));
  const bool opaqueTexture = !texture || (texture->pixelsKnown() && texture->opaque_ && texture->patches_.empty());
  auto opaque = [&](Color color) { return premultiplied(tinted(color, pen.color), pen).a == 255; };
  const bool upright = pen.transform.xAxis.y == 0 && pen.transform.yAxis.x == 0;
  if (upright && opaqueTexture && !pen.additive && opaque(top) && opaque(bottom)) {
    const Rect hides = onSurface.overlap(within);
    if (capture_ && capture_->before > 0) capture_->reaches.push_back({hides, maskShown_, capture_->before});
    const auto recent = std::remove_if(
        painted_.begin() + static_cast<std::ptrdiff_t>(paintedFrom_), painted_.end(), [&](const Painted& earlier) {
          if (!flattens(hides, maskShown_, earlier.seen, earlier.mask)) return false;
          if (capture_ && earlier.first < capture_->vertices) capture_->spoiled = true;
          std::fill(vertices_.begin() + static_cast<std::ptrdiff_t>(earlier.first),
                    vertices_.begin() + static_cast<std::ptrdiff_t>(earlier.first + 6), vertices_[earlier.first]);
          return true;
        });
    painted_.erase(recent, painted_.end());
  }
  const Rect seen = masked_ ? onSurface.overlap(within).overlap(*masked_) : onSurface.overlap(within);
  painted_.push_back({first, seen, maskShown_});
  // The oldest goes; what has gone is let go in a block now and then rather than moved up each time.
  if (painted_.size() - paintedFrom_ > RECENT_PAINTED) {
    ++paintedFrom_;
    if (capture_ && capture_->before > 0) --capture_->before;
  }
  letGoOfOldPainted();
}

void DrawList::forgetDrawn() {
  vertices_.clear();
  batches_.clear();
  extents_.clear();
  painted_.clear();
  paintedFrom_ = 0;
  hiders_.clear();
  covers_.clear();
}

void DrawList::letGoOfOldPainted() {
  if (paintedFrom_ < 8 * RECENT_PAINTED) return;
  painted_.erase(painted_.begin(), painted_.begin() + static_cast<std::ptrdiff_t>(paintedFrom_));
  paintedFrom_ = 0;
}

bool DrawList::addUncovered(const Pen& pen, Texture* texture, Rect target, Rect region, Color color, bool small) {
  const Transform& map = pen.transform;
  if (map.xAxis.y != 0 || map.yAxis.x != 0 || map.xAxis.x == 0 || map.yAxis.y == 0) return false;
  const Rect hole = map.inverse()(*covered_).overlap(target);
  if (hole.width <= 0 || hole.height <= 0) return false;
  forEachAround(target, hole, [&](Rect part) {
    // The region runs from the target's top left, as the texture does.
    const float across = region.width / target.width, down = region.height / target.height;
    const Rect texels{region.x + (part.x - target.x) * across, region.y + (target.top() - part.top()) * down,
                      part.width * across, part.height * down};
    const Corner bottomLeft{part.origin(), {texels.x, texels.top()}, color};
    const Corner bottomRight{{part.right(), part.y}, {texels.right(), texels.top()}, color};
    const Corner topLeft{{part.x, part.top()}, texels.origin(), color};
    const Corner topRight{{part.right(), part.top()}, {texels.right(), texels.y}, color};
    const Corner corners[] = {bottomLeft, bottomRight, topLeft, topLeft, bottomRight, topRight};
    paint(pen, texture, corners, small);
  });
  return true;
}

void DrawList::addTriangles(const Pen& pen, Texture* texture, std::span<const Corner> corners) {
  if (DrawRecording* recording = this->recording()) {
    recording->calls.push_back({.kind = DrawRecording::Kind::Triangles,
                                .pen = pen,
                                .texture = texture,
                                .first = static_cast<std::uint32_t>(recording->corners.size()),
                                .count = static_cast<std::uint32_t>(corners.size())});
    recording->corners.insert(recording->corners.end(), corners.begin(), corners.end());
  }
  // Of triangles the scale is not known: a picture with smaller levels is drawn from them.
  paint(pen, texture, corners, texture && texture->drawnSmall_);
}

void DrawList::paint(const Pen& pen, Texture* texture, std::span<const Corner> corners, bool small) {
  // A picture from a file is drawn from its page, while it is sampled only within itself. Drawn small, it is sampled
  // from the smaller levels of its own texture.
  noteUse(texture);
  Texture* drawn = texture;
  Point onPage;
  if (texture && !texture->ownTexture_ && !texture->isPage_ && !small) {
    const Size size = texture->size();
    auto within = [size](const Corner& corner) {
      return corner.texel.x >= 0 && corner.texel.y >= 0 && corner.texel.x <= size.width &&
             corner.texel.y <= size.height;
    };
    if (!std::ranges::all_of(corners, within)) {
      pages().release(*texture);
      texture->ownTexture_ = true;
    } else if (Texture* page = pages().pageOf(*texture)) {
      drawn = page;
      onPage = texture->onPage_;
    }
  }
  state_.texture = drawn;
  state_.grey = pen.look == Look::Grey;
  const bool starts = batches_.empty() || batches_.back().state != state_;
  if (starts) {
    batches_.push_back({state_, vertices_.size(), 0, false, {}, {}});
    extents_.emplace_back();
  }
  Batch& batch = batches_.back();
  batch.count += corners.size();
  const Size texels = drawn ? drawn->size() : Size(1, 1);
  // Of what a recording played anew adds, the part in the batch that it began in may join another's batch.
  const bool first = capture_ && (!capture_->firstBatch || *capture_->firstBatch == batches_.size() - 1);
  if (first && !capture_->firstBatch) {
    capture_->firstBatch = batches_.size() - 1;
    capture_->firstEmpty = corners.empty();
  }
  if (corners.empty()) return;
  // A page holds opaque pictures and others: the batch tells which it draws.
  bool translucent = drawn && drawn->isPage_ && (drawn == texture || !texture->opaque_);
  Point low(INFINITY, INFINITY), high(-INFINITY, -INFINITY);
  // Corners mostly share their colour.
  std::optional<Color> lastCorner;
  Color color;
  for (const Corner& corner : corners) {
    if (lastCorner != corner.color) color = premultiplied(tinted(corner.color, pen.color), pen);
    lastCorner = corner.color;
    translucent |= color.a < 255;
    const Point position = pen.transform(corner.position);
    const Point texel = onPage + corner.texel;
    vertices_.push_back({position, {texel.x / texels.width, texel.y / texels.height}, color});
    low = {std::min(low.x, position.x), std::min(low.y, position.y)};
    high = {std::max(high.x, position.x), std::max(high.y, position.y)};
  }
  Rect added(low, Size(high.x - low.x, high.y - low.y));
  if (state_.scissor) added = added.overlap(*state_.scissor);
  // The masks hold only here: a batch that moves keeps its scissor but not its masks.
  const Rect seen = masked_ ? added.overlap(*masked_) : added;
  batch.translucent |= translucent;
  const Extents adds{extentOf(added), extentOf(seen)};
  Extents& extents = extents_.back();
  if (starts) {
    extents = adds;
  } else {
    unite(extents.bounds, adds.bounds);
    unite(extents.seen, adds.seen);
  }
  batch.bounds = rectOf(extents.bounds);
  batch.seen = rectOf(extents.seen);
  if (first) {
    capture_->firstTranslucent |= translucent;
    if (!capture_->firstAdded) {
      capture_->firstAdded = adds;
    } else {
      unite(capture_->firstAdded->bounds, adds.bounds);
      unite(capture_->firstAdded->seen, adds.seen);
    }
  }
}

void DrawList::gather() {
  drawnRuns_.clear();
  drawnFrom_.clear();
  // Of each batch, the gathered one that it joins, in their order; the scratch keeps its memory from frame to frame.
  constexpr std::size_t NONE = SIZE_MAX;
  std::vector<Batch>& gathered = gatheredBatches_;
  gathered.clear();
  groupOf_.clear();
  bool dropped = false;
  for (std::size_t index = 0; index < batches_.size(); ++index) {
    const Batch& batch = batches_[index];
    // A batch of triangles that were all flattened to nothing draws nothing, and is left out.
    if (drawsNothing(std::span(vertices_).subspan(batch.first, batch.count))) {
      dropped = true;
      groupOf_.push_back(NONE);
      continue;
    }
    std::optional<std::size_t> into;
    for (std::size_t back = gathered.size(); back > 0 && gathered.size() - back < FURTHEST_GATHERING; --back) {
      const Batch& earlier = gathered[back - 1];
      if (earlier.state == batch.state) {
        into = back - 1;
        break;
      }
      if (earlier.bounds.intersects(batch.bounds)) break;
    }
    if (!into) {
      gathered.push_back(batch);
      groupOf_.push_back(gathered.size() - 1);
      continue;
    }
    Batch& joined = gathered[*into];
    joined.count += batch.count;
    joined.translucent |= batch.translucent;
    joined.bounds = united(joined.bounds, batch.bounds);
    // Nothing in between covers it, so where it shows stays as it was.
    joined.seen = united(joined.seen, batch.seen);
    groupOf_.push_back(*into);
  }
  if (!dropped && gathered.size() == batches_.size()) return;
  // The batches of each gathered one, in their order: counted, then laid out group after group.
  groupStart_.assign(gathered.size() + 1, 0);
  for (std::size_t group : groupOf_)
    if (group != NONE) ++groupStart_[group + 1];
  for (std::size_t group = 0; group < gathered.size(); ++group) groupStart_[group + 1] += groupStart_[group];
  groupCursor_.assign(groupStart_.begin(), groupStart_.end() - 1);
  groupOrder_.resize(groupStart_.back());
  for (std::size_t index = 0; index < groupOf_.size(); ++index)
    if (groupOf_[index] != NONE) groupOrder_[groupCursor_[groupOf_[index]]++] = index;
  std::vector<Vertex>& vertices = gathered_;
  vertices.clear();
  vertices.reserve(vertices_.size());
  if (!hiders_.empty() || !covers_.empty()) drawnFrom_.assign(groupStart_.begin(), groupStart_.end());
  for (std::size_t group = 0; group < gathered.size(); ++group) {
    gathered[group].first = vertices.size();
    for (std::size_t at = groupStart_[group]; at < groupStart_[group + 1]; ++at) {
      const Batch& part = batches_[groupOrder_[at]];
      if (!hiders_.empty() || !covers_.empty()) drawnRuns_.emplace_back(part.first, part.count);
      vertices.insert(vertices.end(), vertices_.begin() + static_cast<std::ptrdiff_t>(part.first),
                      vertices_.begin() + static_cast<std::ptrdiff_t>(part.first + part.count));
    }
  }
  // The two take turns, keeping their memory from frame to frame.
  vertices_.swap(vertices);
  batches_.swap(gathered);
}

bool DrawList::keepAlike(const DrawList& shown, float shift, int shades, std::vector<std::uint8_t>* same) {
  if (shown.surface_ != surface_ || shown.pixelsPerUnit_ != pixelsPerUnit_ ||
      shown.batches_.size() != batches_.size()) {
    if (same) sameBatches(shown, *same);
    return false;
  }
  if (same) same->assign(batches_.size(), 0);
  auto near = [&](const Vertex& a, const Vertex& b) {
    auto shade = [shades](int x, int y) { return std::abs(x - y) <= shades; };
    return a.uv == b.uv && std::abs(a.position.x - b.position.x) <= shift &&
           std::abs(a.position.y - b.position.y) <= shift && shade(a.color.r, b.color.r) &&
           shade(a.color.g, b.color.g) && shade(a.color.b, b.color.b) && shade(a.color.a, b.color.a);
  };
  bool kept = false;
  for (std::size_t index = 0; index < batches_.size(); ++index) {
    Batch& batch = batches_[index];
    const Batch& was = shown.batches_[index];
    if (batch.state != was.state || batch.count != was.count || batch.translucent != was.translucent) continue;
    // A mask is lowered just where it was raised, so it is always drawn as it is.
    const bool mask = batch.state.stencil != Stencil::Keep;
    if (mask && !same) continue;
    const auto mine = std::span(vertices_).subspan(batch.first, batch.count);
    const auto theirs = std::span(shown.vertices_).subspan(was.first, was.count);
    const bool equal = sameVertices(mine, theirs);
    if (same) (*same)[index] = equal;
    if (equal || mask || !std::ranges::equal(mine, theirs, near)) continue;
    std::ranges::copy(theirs, mine.begin());
    // Where the masks are now is not known for the triangles as they were.
    batch.bounds = batch.seen = was.bounds;
    if (same) (*same)[index] = 1;
    kept = true;
  }
  return kept;
}

void DrawList::sameBatches(const DrawList& shown, std::vector<std::uint8_t>& same) const {
  same.assign(batches_.size(), 0);
  for (std::size_t index = 0; index < std::min(batches_.size(), shown.batches_.size()); ++index) {
    const Batch &batch = batches_[index], &was = shown.batches_[index];
    same[index] = batch.state == was.state && batch.count == was.count && batch.translucent == was.translucent &&
                  sameVertices(std::span(vertices_).subspan(batch.first, batch.count),
                               std::span(shown.vertices_).subspan(was.first, was.count));
  }
}

void DrawList::clip(Rect box, const std::function<void()>& draw) {
  if (DrawRecording* recording = this->recording())
    recording->calls.push_back({.kind = DrawRecording::Kind::Clip, .target = box});
  auto outer = std::exchange(state_.scissor, box.overlap(state_.scissor.value_or(Rect({}, surface_))));
  draw();
  state_.scissor = outer;
  if (DrawRecording* recording = this->recording()) recording->calls.push_back({.kind = DrawRecording::Kind::End});
}

void DrawList::cover(Rect box, const std::function<void()>& draw) {
  if (DrawRecording* recording = this->recording())
    recording->calls.push_back({.kind = DrawRecording::Kind::Cover, .target = box});
  auto outer = std::exchange(covered_, box);
  draw();
  covered_ = outer;
  if (DrawRecording* recording = this->recording()) recording->calls.push_back({.kind = DrawRecording::Kind::End});
}

bool DrawList::canReplay(const DrawRecording& recording, const Pen& pen) const {
  return !whole_ && recording.pen == pen && recording.pixelsPerUnit == pixelsPerUnit_ &&
         recording.generation == generation_;
}

void DrawList::replay(const std::shared_ptr<const DrawRecording>& recording) {
  if (DrawRecording* into = this->recording()) {
    into->calls.push_back(
        {.kind = DrawRecording::Kind::Nested, .first = static_cast<std::uint32_t>(into->nested.size())});
    into->nested.push_back(recording);
  }
  if (capture_) return play(*recording);
  // Where the list stands as it stood the last time, it gets the same triangles and batches at once.
  if (copy(*recording)) return;
  capture_ = Capture{.vertices = vertices_.size(),
                     .batches = batches_.size(),
                     .painted = painted_.size(),
                     .hiders = hiders_.size(),
                     .window = painted_.size() - paintedFrom_,
                     .before = painted_.size() - paintedFrom_,
                     .state = state_,
                     .masked = masked_,
                     .covered = covered_,
                     .maskShown = maskShown_,
                     .masks = masks_,
                     .mark = mark_};
  play(*recording);
  const Capture start = std::move(*capture_);
  capture_.reset();
  keep(*recording, start);
}

void DrawList::play(const DrawRecording& recording) {
  using enum DrawRecording::Kind;
  // What each clip or cover that is open replaced, to be put back at its end.
  struct Opened {
    DrawRecording::Kind kind;
    std::optional<Rect> outer;
  };
  std::vector<Opened> opened;
  for (const DrawRecording::Call& call : recording.calls) switch (call.kind) {
      case Quad:
        quad(call.pen, call.texture, call.target, call.region, call.top, call.bottom);
        break;
      case HidingQuad:
        hidingQuad(call.pen, call.texture, call.target, call.region);
        break;
      case Triangles: {
        const Corner* corners = recording.corners.data() + call.first;
        paint(call.pen, call.texture, {corners, call.count}, call.texture && call.texture->drawnSmall_);
        break;
      }
      case Hide:
        hide(call.target);
        break;
      case Clip:
        opened.push_back(
            {Clip, std::exchange(state_.scissor, call.target.overlap(state_.scissor.value_or(Rect({}, surface_))))});
        break;
      case Cover:
        opened.push_back({Cover, std::exchange(covered_, call.target)});
        break;
      case End:
        (opened.back().kind == Clip ? state_.scissor : covered_) = opened.back().outer;
        opened.pop_back();
        break;
      case Nested:
        if (!copyWithin(*recording.nested[call.first])) play(*recording.nested[call.first]);
        break;
      case Mask: {
        const DrawRecording &shape = *recording.nested[call.first], &shown = *recording.nested[call.first + 1];
        masked([&] { play(shape); }, call.region.x, call.count != 0, [&] { play(shown); });
        break;
      }
    }
}

void DrawList::beginRecording(const DrawRecording* last) {
  if (whole_) return;
  if (spares_.empty.empty()) {
    recordings_.push_back(std::make_shared<DrawRecording>());
  } else {
    recordings_.push_back(std::move(spares_.empty.back()));
    spares_.empty.pop_back();
  }
  // It will mostly hold as much as the last time.
  if (last) {
    recordings_.back()->calls.reserve(last->calls.size());
    recordings_.back()->nested.reserve(last->nested.size());
  }
}

std::shared_ptr<const DrawRecording> DrawList::endRecording(const Pen& pen) {
  if (whole_ || recordings_.empty()) return nullptr;
  std::shared_ptr<DrawRecording> made = std::move(recordings_.back());
  recordings_.pop_back();
  made->pen = pen;
  made->pixelsPerUnit = pixelsPerUnit_;
  made->generation = generation_;
  if (DrawRecording* into = this->recording()) {
    into->calls.push_back(
        {.kind = DrawRecording::Kind::Nested, .first = static_cast<std::uint32_t>(into->nested.size())});
    into->nested.push_back(made);
  }
  return made;
}

void DrawList::retire(std::shared_ptr<const DrawRecording> recording) {
  if (recording) spares_.retired.push_back(std::move(recording));
}

void DrawList::reuseRetired() {
  // A node's recording is retired after those of the nodes in it, which it may hold: the last retired go first, and
  // let go of those in them.
  std::vector<std::shared_ptr<const DrawRecording>>& retired = spares_.retired;
  for (auto recording = retired.rbegin(); recording != retired.rend(); ++recording) {
    if (recording->use_count() != 1 || spares_.empty.size() >= MOST_SPARE_RECORDINGS) continue;
    // Only this list holds it, and it was made to be changed.
    auto spare = std::const_pointer_cast<DrawRecording>(std::move(*recording));
    spare->calls.clear();
    spare->corners.clear();
    spare->nested.clear();
    spare->copied.reset();
    spares_.empty.push_back(std::move(spare));
  }
  retired.clear();
}

void DrawList::markedMask(const std::function<void()>& drawMask, float alphaThreshold, bool inverted,
                          const std::function<void()>& draw, const std::function<void()>& drawAll) {
  // Masks within take the marks above this one for the time of drawing.
  constexpr int MARKS = 255, NESTING_ROOM = 16;
  if (mark_ + 1 + NESTING_ROOM > MARKS) {
    state_.stencilDepth = 0;
    changeStencil(Stencil::Mark, -1, drawAll);
    mark_ = 0;
  }
  const int mark = ++mark_;
  // The pixels that may be drawn on get the mark: where the mask draws, or everywhere else.
  const std::size_t markedFrom = vertices_.size();
  state_.stencilDepth = mark;
  changeStencil(Stencil::Mark, inverted ? -1 : alphaThreshold, inverted ? drawAll : drawMask);
  if (inverted) {
    state_.stencilDepth = 0;
    changeStencil(Stencil::Mark, alphaThreshold, drawMask);
    state_.stencilDepth = mark;
  }
  std::optional<Rect> marked;
  for (auto vertex = vertices_.begin() + static_cast<std::ptrdiff_t>(markedFrom); vertex != vertices_.end(); ++vertex)
    marked = marked ? united(*marked, Rect(vertex->position, Size())) : Rect(vertex->position, Size());
  // Inverted, it shows all but what the mask covers.
  masked_ = inverted ? std::optional<Rect>() : marked ? *marked : Rect();
  const int shown = std::exchange(maskShown_, ++masks_);
  draw();
  maskShown_ = shown;
  masked_.reset();
  state_.stencilDepth = 0;
}

void DrawList::changeStencil(Stencil change, float alphaThreshold, const std::function<void()>& draw) {
  state_.stencil = change;
  state_.alphaThreshold = alphaThreshold;
  draw();
  state_.stencil = Stencil::Keep;
  state_.alphaThreshold = -1;
}

void DrawList::mask(const std::function<void()>& drawMask, float alphaThreshold, bool inverted,
                    const std::function<void()>& draw) {
  DrawRecording* into = recording();
  if (!into) return masked(drawMask, alphaThreshold, inverted, draw);
  // The mask and what it lets show are each recorded on their own, and drawn in a mask again as they were.
  auto shape = std::make_shared<DrawRecording>(), shown = std::make_shared<DrawRecording>();
  bool shaped = false;
  masked(
      [&] {
        // The mask may be drawn more than once, the same each time.
        if (shaped) return play(*shape);
        recordings_.push_back(shape);
        drawMask();
        recordings_.pop_back();
        shaped = true;
      },
      alphaThreshold, inverted,
      [&] {
        recordings_.push_back(shown);
        draw();
        recordings_.pop_back();
      });
  into->calls.push_back({.kind = DrawRecording::Kind::Mask,
                         .region = {alphaThreshold, 0, 0, 0},
                         .first = static_cast<std::uint32_t>(into->nested.size()),
                         .count = inverted ? 1u : 0u});
  into->nested.push_back(shape);
  into->nested.push_back(shown);
}

void DrawList::masked(const std::function<void()>& drawMask, float alphaThreshold, bool inverted,
                      const std::function<void()>& draw) {
  const std::function<void()> drawAll = [this] { quad({}, nullptr, Rect({}, surface_), {}, {}, {}); };
  if (state_.stencilDepth == 0) return markedMask(drawMask, alphaThreshold, inverted, draw, drawAll);
  // The pixels that may be drawn on are raised by one for the time of drawing.
  const auto& drawRaised = inverted ? drawAll : drawMask;
  const float raisedThreshold = inverted ? -1 : alphaThreshold;
  const std::size_t raisedFrom = vertices_.size();
  changeStencil(Stencil::Raise, raisedThreshold, drawRaised);
  // What is drawn inside shows only where the mask was raised.
  std::optional<Rect> raised;
  for (auto vertex = vertices_.begin() + static_cast<std::ptrdiff_t>(raisedFrom); vertex != vertices_.end(); ++vertex)
    raised = raised ? united(*raised, Rect(vertex->position, Size())) : Rect(vertex->position, Size());
  const std::optional<Rect> outer = masked_;
  masked_ = raised ? (outer ? raised->overlap(*outer) : *raised) : Rect();
  ++state_.stencilDepth;
  if (inverted) changeStencil(Stencil::Lower, alphaThreshold, drawMask);
  const int shown = std::exchange(maskShown_, ++masks_);
  draw();
  maskShown_ = shown;
  masked_ = outer;
  changeStencil(Stencil::Lower, raisedThreshold, drawRaised);
  --state_.stencilDepth;
}

}  // namespace engine
