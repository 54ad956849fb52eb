#include "Platform/Engine/Host/FramePacer.h"

#include <algorithm>
#include <compare>

#include "Platform/Engine/Base/Clock.h"
#include "Platform/Engine/Host/Director.h"

namespace engine {
namespace {

/// While things move, what moves less than this is left where it was shown: in the window's pixels, and in the 255
/// shades of a colour.
constexpr float MOST_UNSEEN_SHIFT = 0.5f;
constexpr int MOST_UNSEEN_SHADES = 2;
/// Past this share of the surface a frame is drawn whole.
constexpr float MOST_CHANGED_SHARE = 0.6f;
/// Parts that united would cover little more than they do apart are drawn as one, since each part is a pass over the
/// batches: so much more, in square units.
constexpr float JOINING_AREA = 64 * 64;
constexpr std::size_t MOST_PARTS = 16;
/// Past so many pairs of batches to weigh, the frames are too unlike to look for what stayed.
constexpr std::size_t MOST_PAIRINGS = 256 * 256;
/// Past so many changed places before they are joined, as when confetti flies, the frame is drawn whole.
constexpr std::size_t MOST_LOOSE_PARTS = 64;
/// Of the batches between two of a kind that a frame draws apart and another as one, the most that are looked for.
constexpr std::size_t MOST_BETWEEN = 3;
/// Of a second, what the clock may be early by for a paced frame.
constexpr double TOLERANCE = 1e-3;

float area(Rect box) { return box.width * box.height; }

/// The batch at `index` draws the same in both frames.
template <class Frame>
bool sameBatch(const Frame& shown, const Frame& next, std::size_t index) {
  return next.same[index] && shown.versions[index] == next.versions[index];
}

/// The same triangles on the same textures as `shown`, told from the batches alike.
template <class Frame>
bool sameList(const Frame& shown, const Frame& next) {
  const DrawList &from = shown.list, &to = next.list;
  if (from.surface() != to.surface() || from.pixelsPerUnit() != to.pixelsPerUnit() ||
      from.vertices().size() != to.vertices().size() || from.batches() != to.batches())
    return false;
  // Only where the batches hold every triangle of the list between them do they tell all of it.
  std::size_t covered = 0;
  for (const DrawList::Batch& batch : to.batches()) {
    if (batch.first != covered) return from == to;
    covered += batch.count;
  }
  if (covered != to.vertices().size()) return from == to;
  return std::ranges::all_of(next.same, [](std::uint8_t same) { return same != 0; });
}

Rect united(Rect a, Rect b) {
  const float left = std::min(a.x, b.x), bottom = std::min(a.y, b.y);
  return {left, bottom, std::max(a.right(), b.right()) - left, std::max(a.top(), b.top()) - bottom};
}

/// Joins the parts that are better drawn as one, and then the closest until there are few enough. False once any part
/// covers more than `most` square units: however they are joined after, together they cover more than that.
bool join(std::vector<Rect>& parts, float most) {
  auto growth = [&](std::size_t i, std::size_t j) {
    return area(united(parts[i], parts[j])) - area(parts[i]) - area(parts[j]);
  };
  // Of each part, the later one that it would grow least with, the first of those that tie: the pair joined is the
  // first of the least. A part joined into another is left where it was, so that the pairs keep their order, and only
  // the pairs that a join changed are weighed again.
  if (std::ranges::any_of(parts, [most](Rect part) { return area(part) > most; })) return false;
  const std::size_t count = parts.size();
  std::vector<std::uint8_t> left(count, 1);
  struct Nearest {
    std::size_t with;
    float growth;
  };
  std::vector<Nearest> nearest(count, {count, 0});
  auto weigh = [&](std::size_t i) {
    nearest[i] = {count, 0};
    for (std::size_t j = i + 1; j < count; ++j) {
      if (!left[j]) continue;
      const float grown = growth(i, j);
      if (nearest[i].with == count || grown < nearest[i].growth) nearest[i] = {j, grown};
    }
  };
  for (std::size_t i = 0; i < count; ++i) weigh(i);
  for (std::size_t remaining = count;;) {
    std::optional<std::size_t> best;
    for (std::size_t i = 0; i < count; ++i)
      if (left[i] && nearest[i].with != count && (!best || nearest[i].growth < nearest[*best].growth)) best = i;
    if (!best || (nearest[*best].growth > JOINING_AREA && remaining <= MOST_PARTS)) break;
    const std::size_t into = *best, from = nearest[into].with;
    parts[into] = united(parts[into], parts[from]);
    if (area(parts[into]) > most) return false;
    left[from] = 0;
    --remaining;
    weigh(into);
    for (std::size_t i = 0; i < into; ++i) {
      if (!left[i]) continue;
      if (nearest[i].with == into || nearest[i].with == from) {
        weigh(i);
      } else if (const float grown = growth(i, into);
                 grown < nearest[i].growth || (grown == nearest[i].growth && into < nearest[i].with)) {
        nearest[i] = {into, grown};
      }
    }
    for (std::size_t i = into + 1; i < from; ++i)
      if (left[i] && nearest[i].with == from) weigh(i);
  }
  std::size_t kept = 0;
  for (std::size_t index = 0; index < count; ++index)
    if (left[index]) parts[kept++] = parts[index];
  parts.resize(kept);
  return true;
}

using Vertices = std::span<const DrawList::Vertex>;

/// The box of the triangle at `index`, within `limit`.
Rect triangleBox(Vertices vertices, std::size_t index, Rect limit) {
  const Point a = vertices[index * 3].position, b = vertices[index * 3 + 1].position,
              c = vertices[index * 3 + 2].position;
  const float left = std::min({a.x, b.x, c.x}), bottom = std::min({a.y, b.y, c.y});
  return Rect(left, bottom, std::max({a.x, b.x, c.x}) - left, std::max({a.y, b.y, c.y}) - bottom).overlap(limit);
}

/// Tells `add` the boxes of the triangles that differ between two batches drawn alike: those in between the ones
/// that both begin and end with, or where as many lie in between, those that differ in place. With each box it tells
/// the vertex of `to` from which on its triangles are drawn after the changed one and are as they were.
template <class Add>
void changedTriangles(Vertices from, Rect fromSeen, Vertices to, Rect toSeen, const Add& add) {
  auto same = [&](std::size_t i, std::size_t j) {
    return std::ranges::equal(from.subspan(i * 3, 3), to.subspan(j * 3, 3));
  };
  const std::size_t before = from.size() / 3, after = to.size() / 3;
  std::size_t head = 0, tail = 0;
  while (head < std::min(before, after) && same(head, head)) ++head;
  while (tail < std::min(before, after) - head && same(before - 1 - tail, after - 1 - tail)) ++tail;
  const bool inPlace = before == after;
  const std::size_t unchangedTail = (after - tail) * 3;
  for (std::size_t i = head; i < before - tail; ++i) {
    if (inPlace && same(i, i)) continue;
    add(triangleBox(from, i, fromSeen), inPlace ? (i + 1) * 3 : unchangedTail);
    if (inPlace) add(triangleBox(to, i, toSeen), (i + 1) * 3);
  }
  if (!inPlace)
    for (std::size_t j = head; j < after - tail; ++j) add(triangleBox(to, j, toSeen), unchangedTail);
}

/// Of two lists, the batch of `split` a few on from `first` that, with `first`, draws just what `one` of `joined`
/// draws, in the same state and the same order, as a picture between two batches of a kind comes or goes and they are
/// drawn apart or as one; 0 for none. `first` and `one` draw alike, on textures as they were.
template <class Frame>
std::size_t joinedAcross(const Frame& split, std::size_t first, const Frame& joined, std::size_t one) {
  const DrawList::Batch &whole = joined.list.batches()[one], &head = split.list.batches()[first];
  const std::vector<DrawList::Batch>& batches = split.list.batches();
  if (whole.count <= head.count) return 0;
  for (std::size_t last = first + 2; last < batches.size() && last <= first + 1 + MOST_BETWEEN; ++last) {
    const DrawList::Batch& tail = batches[last];
    if (tail.state != whole.state || (head.translucent || tail.translucent) != whole.translucent ||
        split.versions[last] != joined.versions[one])
      continue;
    const Vertices from = split.list.vertices(), to = joined.list.vertices();
    const bool same =
        head.count + tail.count == whole.count &&
        std::ranges::equal(from.subspan(head.first, head.count), to.subspan(whole.first, head.count)) &&
        std::ranges::equal(from.subspan(tail.first, tail.count), to.subspan(whole.first + head.count, tail.count));
    return same ? last : 0;
  }
  return 0;
}

/// Of the next frame, a place in its list: a batch, and a vertex within it.
struct Place {
  std::size_t batch, vertex;

  auto operator<=>(const Place&) const = default;
};

/// Of a hole in a part, the least worth its pieces, in square units: each piece is a pass over the batches.
constexpr float SMALLEST_HOLE = JOINING_AREA;
/// A part is cut into no more pieces than these.
constexpr std::size_t MOST_PIECES = 6;

/// Leaves out of each part what an opaque picture of the next frame hides, where all of what covers it is drawn after
/// `after` of that part: there both frames show the same.
///
/// A pixel of a part is told apart from the frame shown only for what changed at it: a triangle of either frame that
/// differs, a batch come or gone, or a texture changed, each found walking the paired batches in turn. Where a box of
/// `hiddenFrom` holds the pixel, something drawn from its place on covers it opaquely in the next frame, and so that
/// frame shows there only what is drawn from that place on. When that place comes after every change at the pixel in
/// the walk, all drawn there from it on is paired with the same triangles on the same textures in the same states in
/// the frame shown, and nothing unpaired of that frame reaches the pixel after them: so that frame covers the pixel
/// in just the same way, and shows it alike. Each change of a part comes no later in the walk than its `after`, the
/// place just past the last change joined into it (later pairs have later places); so a box from `after` on is a
/// hole in the part, and a change there after `after` is a part of its own. Removed triangles count by where their
/// batch was paired, batches gone by the next batch of the frame still to come, and those that change as a whole, as
/// their texture did, up to their end. Batches gathered out of the order drawn are counted by their first vertex
/// drawn since the box was told, wherever it lies. The boxes are told only for pictures drawn without masks, within
/// a pixel of their scissor, and opaque at full alpha as sampled; since a picture that moved too little to see is
/// left where it was shown, by up to half a pixel, each hole keeps a pixel off the box's edges.
void leaveOutHidden(std::vector<Rect>& parts, const std::vector<Place>& after, const DrawList& next) {
  // Kept from frame to frame, so that their memory is not sought again each frame.
  static std::vector<DrawList::Hidden> hidden;
  static std::vector<Rect> kept, pieces, split;
  next.hiddenFrom(hidden);
  if (hidden.empty()) return;
  const float pixel = 1 / next.pixelsPerUnit();
  kept.clear();
  for (std::size_t index = 0; index < parts.size(); ++index) {
    pieces.assign({parts[index]});
    for (const DrawList::Hidden& cover : hidden) {
      if (Place{cover.batch, cover.vertex} < after[index]) continue;
      const Rect box(cover.box.x + pixel, cover.box.y + pixel, cover.box.width - 2 * pixel,
                     cover.box.height - 2 * pixel);
      split.clear();
      for (const Rect& piece : pieces) {
        const Rect hole = piece.overlap(box);
        if (hole.width <= 0 || hole.height <= 0 || area(hole) < SMALLEST_HOLE) {
          split.push_back(piece);
          continue;
        }
        forEachAround(piece, hole, [&](Rect around) { split.push_back(around); });
      }
      if (split.size() <= MOST_PIECES) std::swap(pieces, split);
    }
    kept.insert(kept.end(), pieces.begin(), pieces.end());
  }
  parts.assign(kept.begin(), kept.end());
}

}  // namespace

void FramePacer::noteInput() { lastInput_ = clock().steadySeconds(); }

bool FramePacer::onlyAmbience(bool anythingRan) const {
  if (stale_) return false;
  return anythingRan ? director().steppedOnlyAmbience() : ambienceOwed_ || ambientLast_ || ambientLeftBehind();
}

bool FramePacer::waitsForPace(bool anythingRan) const {
  const double now = clock().steadySeconds();
  // A frame built that showed nothing new, as ambience that moved too little to see, was looked at in its turn.
  return onlyAmbience(anythingRan) && now - lastInput_ >= RESTING_AFTER &&
         now - std::max(lastDrawn_, lastBuilt_) < 1 / RESTING_PACE - TOLERANCE;
}

const DrawList* FramePacer::frameToDraw(bool anythingRan, float pixelsPerUnit) {
  if (!anythingRan && !stale_ && !settling_ && !nearly_ && !ambienceOwed_) return nullptr;
  if (waitsForPace(anythingRan)) {
    ambienceOwed_ |= anythingRan;
    return nullptr;
  }
  const bool ambient = onlyAmbience(anythingRan);
  anythingRan |= std::exchange(ambienceOwed_, false);
  Frame& next = frames_[1 - shown_];
  director().buildDrawList(next.list, pixelsPerUnit);
  lastBuilt_ = clock().steadySeconds();
  // Once nothing runs, what was left behind is drawn exactly where it stopped.
  nearly_ =
      !stale_ && anythingRan &&
      next.list.keepAlike(frames_[shown_].list, MOST_UNSEEN_SHIFT / pixelsPerUnit, MOST_UNSEEN_SHADES, &next.same);
  if (!stale_ && !anythingRan) next.list.sameBatches(frames_[shown_].list, next.same);
  nearlyAmbient_ = ambient;
  next.versions.clear();
  for (const DrawList::Batch& batch : next.list.batches())
    next.versions.push_back(batch.state.texture ? batch.state.texture->version() : 0);
  const Frame& shown = frames_[shown_];
  settling_ = stale_ || next.versions != shown.versions || !sameList(shown, next);
  if (!settling_) return nullptr;
  const std::optional<std::vector<Rect>> parts = stale_ ? std::nullopt : partsBetween(shown, next);
  steadyBatches_ = 0;
  while (!stale_ && steadyBatches_ < std::min(shown.list.batches().size(), next.list.batches().size()) &&
         sameBatch(shown, next, steadyBatches_))
    ++steadyBatches_;
  stale_ = false;
  shown_ = 1 - shown_;
  // As what is hidden moves, the window shows the next frame already.
  if (parts && parts->empty()) return nullptr;
  changedParts_ = parts.value_or(std::vector<Rect>());
  ++framesDrawn_;
  lastDrawn_ = clock().steadySeconds();
  ambientLast_ = ambient;
  return &next.list;
}

// A pixel that no changed triangle reaches is drawn on by the same triangles in the same order in both frames, and so
// is the same in both.
std::optional<std::vector<Rect>> FramePacer::partsBetween(const Frame& shown, const Frame& next) {
  const DrawList &from = shown.list, &to = next.list;
  if (from.surface() != to.surface() || from.pixelsPerUnit() != to.pixelsPerUnit()) return std::nullopt;
  const std::size_t before = from.batches().size(), after = to.batches().size();
  if (before * after > MOST_PAIRINGS) return std::nullopt;
  // Batches pair up by how they draw; what they draw is then told apart triangle by triangle.
  auto alike = [&](std::size_t i, std::size_t j) {
    const DrawList::Batch &a = from.batches()[i], &b = to.batches()[j];
    return a.state == b.state && a.translucent == b.translucent;
  };
  // The first batches that pair up are paired in turn, whatever follows them: the longest runs are weighed only
  // from the first that do not.
  std::size_t same = 0;
  while (same < std::min(before, after) && alike(same, same)) ++same;
  // Kept from frame to frame, so that its memory is not sought again each frame.
  static std::vector<std::uint16_t> kept;
  const std::size_t columns = after - same + 1;
  kept.assign((before - same + 1) * columns, 0);
  auto longest = [&](std::size_t i, std::size_t j) -> std::uint16_t& {
    return kept[(i - same) * columns + (j - same)];
  };
  for (std::size_t i = before; i-- > same;)
    for (std::size_t j = after; j-- > same;)
      longest(i, j) = alike(i, j) ? longest(i + 1, j + 1) + 1 : std::max(longest(i + 1, j), longest(i, j + 1));

  std::vector<Rect> parts;
  // Of each part, the place in the next list past all that changed in it.
  std::vector<Place> changedUpTo;
  auto add = [&](Rect box, Place past) {
    if (area(box) <= 0) return;
    // Neighbouring triangles mostly changed together.
    if (!parts.empty() && area(united(parts.back(), box)) <= area(parts.back()) + area(box) + JOINING_AREA) {
      parts.back() = united(parts.back(), box);
      changedUpTo.back() = std::max(changedUpTo.back(), past);
    } else {
      parts.push_back(box);
      changedUpTo.push_back(past);
    }
  };
  for (std::size_t i = 0, j = 0; (i < before || j < after) && parts.size() <= MOST_LOOSE_PARTS;) {
    if (i < before && j < after && from.batches()[i].state == to.batches()[j].state &&
        shown.versions[i] == next.versions[j]) {
      if (const std::size_t last = joinedAcross(shown, i, next, j)) {
        // What lay between the two is gone, and they are drawn as one: only where it lay changed.
        for (std::size_t gone = i + 1; gone < last; ++gone)
          add(from.batches()[gone].seen, {j, from.batches()[i].count});
        i = last + 1, ++j;
        continue;
      }
      if (const std::size_t last = joinedAcross(next, j, shown, i)) {
        // What came between two drawn as one parts them: only where it lies changed.
        for (std::size_t come = j + 1; come < last; ++come) add(to.batches()[come].seen, {come + 1, 0});
        ++i, j = last + 1;
        continue;
      }
    }
    if (i < before && j < after && alike(i, j)) {
      const DrawList::Batch &a = from.batches()[i], &b = to.batches()[j];
      if (shown.versions[i] != next.versions[j]) {
        add(a.seen, {j + 1, 0});
        add(b.seen, {j + 1, 0});
      } else if (i == j && next.same[j]) {
        // Drawn just as it was, nothing of it changed.
      } else {
        changedTriangles(std::span(from.vertices()).subspan(a.first, a.count), a.seen,
                         std::span(to.vertices()).subspan(b.first, b.count), b.seen, [&](Rect box, std::size_t vertex) {
                           add(box, {j, vertex});
                         });
      }
      ++i, ++j;
    } else if (j == after || (i < before && longest(i + 1, j) >= longest(i, j + 1))) {
      add(from.batches()[i++].seen, {j, 0});
    } else {
      add(to.batches()[j].seen, {j + 1, 0});
      ++j;
    }
  }
  if (parts.size() > MOST_LOOSE_PARTS) return std::nullopt;
  leaveOutHidden(parts, changedUpTo, to);
  const float most = MOST_CHANGED_SHARE * area({{}, to.surface()});
  if (!join(parts, most)) return std::nullopt;
  float changed = 0;
  for (const Rect& part : parts) changed += area(part);
  if (changed > most) return std::nullopt;
  return parts;
}

float FramePacer::restSeconds() const {
  // In the background nothing is drawn, and coming back asks for a frame anyway.
  if (director().isInBackground()) return director().secondsUntilDue();
  if (stale_ || ((settling_ || nearly_ || ambienceOwed_) && !waitsForPace(false))) return 0;
  // While the player rests and only ambience moves, it is stepped only for the frames that the pace shows: it moves
  // by the time passed, and so stands where it would have stood.
  if (clock().steadySeconds() - lastInput_ >= RESTING_AFTER && (ambienceOwed_ || ambientLast_ || ambientLeftBehind())) {
    const double untilPaced = std::max(lastDrawn_, lastBuilt_) + 1 / RESTING_PACE - clock().steadySeconds();
    return std::min(director().secondsUntilDue(true), static_cast<float>(std::max(untilPaced, 0.0)));
  }
  if (ambienceOwed_ || settling_ || nearly_) {
    const double untilPaced = lastDrawn_ + 1 / RESTING_PACE - clock().steadySeconds();
    return std::min(director().secondsUntilDue(), static_cast<float>(std::max(untilPaced, 0.0)));
  }
  return director().secondsUntilDue();
}

}  // namespace engine
