// A frame as plain data: triangles in batches, which the renderer hands to the graphics card.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "Platform/Engine/Graphics/Texture.h"
#include "Platform/Engine/Scene/Node.h"

namespace engine {

/// Where and how a node draws.
struct Pen {
  Transform transform;
  /// The node's colour and opacity, with what its parent hands down.
  Color color;
  /// Only what the parent hands down.
  Color inherited;
  Look look = Look::Normal;
  bool additive = false;

  bool operator==(const Pen&) const = default;
};

inline Color tinted(Color color, Color tint) {
  return {color.r * tint.r / 255, color.g * tint.g / 255, color.b * tint.b / 255, color.a * tint.a / 255};
}

/// A corner in a node's space, with its place in the texture's pixels.
struct Corner {
  Point position;
  Point texel;
  Color color;
};

/// What a node and all in it asked of a list, which they ask again as it was while they stay as they were: so a frame
/// draws anew only the nodes that changed, and the list is the same as if all were drawn.
struct DrawRecording;
/// What a recording added to a list, to be added again in one move.
struct DrawCopy;

class DrawList {
  friend struct DrawCopy;

 public:
  /// Colours are premultiplied; an additive one has no alpha.
  struct Vertex {
    Point position;
    Point uv;
    Color color;

    bool operator==(const Vertex&) const = default;
  };

  /// Masks nest by counting in the stencil buffer: only pixels at the batch's depth are touched. A mask that lies in
  /// no other sets its own mark instead, wherever it draws, and so need not be lowered after.
  enum class Stencil { Keep, Raise, Lower, Mark };
  struct State {
    Texture* texture = nullptr;
    bool grey = false;
    std::optional<Rect> scissor;
    int stencilDepth = 0;
    Stencil stencil = Stencil::Keep;
    float alphaThreshold = -1;

    bool operator==(const State&) const = default;
  };
  struct Batch {
    State state;
    std::size_t first;
    std::size_t count;
    bool translucent;
    /// Of its triangles within its scissor, on the surface: where it may draw, wherever it is drawn in the list.
    Rect bounds;
    /// Where it may draw in its place: within its bounds, where the masks that it is drawn in let it.
    Rect seen;

    bool operator==(const Batch&) const = default;
  };

  /// Of a batch, the corners of its bounds and of where it shows, which unite the same in any order.
  struct Extent {
    Point low, high;
  };
  struct Extents {
    Extent bounds, seen;
  };

  /// `pixelsPerUnit` is how much the surface is enlarged in the window; texts are made that sharp. `whole` draws every
  /// node anew and keeps nothing of what they drew, as a check of the list that is built from what they kept.
  void reset(Size surface, float pixelsPerUnit = 1, bool whole = false);

  /// Draws `region` (from the texture's top left) into `target`; no texture is plain colour.
  void addQuad(const Pen& pen, Texture* texture, Rect target, Rect region, Color top = {}, Color bottom = {});
  void addTriangles(const Pen& pen, Texture* texture, std::span<const Corner> corners);
  /// The same as `addQuad`, after telling the list that what was drawn before under the opaque middle of the picture,
  /// where it is drawn upright at full size or larger, need not be.
  void addHidingQuad(const Pen& pen, Texture* texture, Rect target, Rect region);

  // What nodes drew, asked again.

  /// Whether `recording`, made with `pen`, holds what would be drawn now.
  bool canReplay(const DrawRecording& recording, const Pen& pen) const;
  /// Asks again what was recorded, as the nodes asked it.
  void replay(const std::shared_ptr<const DrawRecording>& recording);
  /// What is asked from now until `endRecording` is recorded, within what is being recorded already. `last` is what
  /// was recorded there the last time, if anything.
  void beginRecording(const DrawRecording* last = nullptr);
  std::shared_ptr<const DrawRecording> endRecording(const Pen& pen);
  /// What a node recorded before the recording that replaced it: where nothing else holds it once the next list is
  /// begun, its memory holds a later recording.
  void retire(std::shared_ptr<const DrawRecording> recording);
  /// Whether nodes draw anew and keep nothing.
  bool drawsWhole() const { return whole_; }
  /// Whether the nodes drawn now lie in one drawn anew at a pen unlike its last, which hands all of them pens unlike
  /// theirs: they draw into its recording, and keep none of their own that the next such frame would only throw away.
  bool drawsIntoMoved() const { return intoMoved_; }
  /// Sets it, and returns what it was.
  bool drawIntoMoved(bool into) { return std::exchange(intoMoved_, into); }

  /// Draws together what may be: a batch joins an earlier one of the same state when nothing drawn between them
  /// reaches into it. After the last triangle.
  void gather();

  /// Runs `draw` with everything outside `box`, in the surface's space, cut off.
  void clip(Rect box, const std::function<void()>& draw);
  /// Runs `draw`, leaving out of its upright quads of one colour what lies in `box`, in the surface's space, which
  /// something opaque drawn later hides. What is left out need not be drawn, and so costs nothing.
  void cover(Rect box, const std::function<void()>& draw);
  /// Something opaque is drawn next over the whole of `box`, in the surface's space, as far as the state lets it:
  /// of the upright quads of one colour drawn so far, what lies under it is left out. A box at the same height
  /// beside the last one joins it, as the cards of a row do.
  void hideUnder(Rect box);
  /// This list with what `hideUnder` hides left out, to be drawn: the same pixels for less. The list itself keeps
  /// its quads whole, so that frames compare by what they show rather than by what lies under it.
  DrawList withoutHidden() const;
  /// The same, into `kept`, which keeps its memory for the next.
  void withoutHidden(DrawList& kept) const;
  bool hidesAny() const { return !hiders_.empty(); }
  /// Of the boxes that `withoutHidden` leaves out what lies under, and of the largest opaque boxes of the pictures
  /// that cover them, those that the first `batches` batches draw nothing over: there a picture of those batches is
  /// hidden too, by what is drawn after it.
  std::vector<Rect> hiddenAfter(std::size_t batches) const;
  /// Of each box that `withoutHidden` leaves out what lies under, and of the larger opaque box of the picture that
  /// told it, the first triangle drawn since it was told, by its batch and its first vertex within the batch: what
  /// covers the box lies there or later in the list, opaque at full alpha. In the order told; none where nothing was
  /// drawn since.
  struct Hidden {
    Rect box;
    std::size_t batch, vertex;
  };
  void hiddenFrom(std::vector<Hidden>& found) const;
  /// Runs `draw` with only what `drawMask` covers showing, or only the rest when `inverted`.
  void mask(const std::function<void()>& drawMask, float alphaThreshold, bool inverted,
            const std::function<void()>& draw);

  /// Where a painting batch differs from the one at the same place in `shown`, drawn alike, by no more than `shift`
  /// in place and `shades` of 255 in colour, takes that one's triangles instead, as the eye would not tell them
  /// apart. Returns whether any did. `same`, when given, is told of each batch whether it then draws just as the one
  /// at the same place in `shown`, as `sameBatches` tells, looking at each triangle once for both.
  bool keepAlike(const DrawList& shown, float shift, int shades, std::vector<std::uint8_t>* same = nullptr);
  /// For each batch, whether the one at the same place in `shown` draws the same triangles the same way.
  void sameBatches(const DrawList& shown, std::vector<std::uint8_t>& same) const;

  Size surface() const { return surface_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  const std::vector<Vertex>& vertices() const { return vertices_; }
  const std::vector<Batch>& batches() const { return batches_; }
  /// The same triangles on the same textures, the pixels of which may yet differ.
  bool operator==(const DrawList& other) const {
    return surface_ == other.surface_ && pixelsPerUnit_ == other.pixelsPerUnit_ && vertices_ == other.vertices_ &&
           batches_ == other.batches_;
  }

 private:
  /// Some box told to hide after `drawn`, where `run` was drawn, reaches a quad of it.
  bool reachedAfter(std::span<const Vertex> run, std::size_t drawn) const;
  bool hidesAllBefore(const Pen& pen, const Texture* texture, Rect target, Color top, Color bottom) const;
  /// Draws the parts of the quad outside the covered box. Returns false when it does not lie upright.
  bool addUncovered(const Pen& pen, Texture* texture, Rect target, Rect region, Color color, bool small);
  /// Adds the triangles, of a quad drawn `small` or not.
  void paint(const Pen& pen, Texture* texture, std::span<const Corner> corners, bool small);
  void changeStencil(Stencil change, float alphaThreshold, const std::function<void()>& draw);
  void quad(const Pen& pen, Texture* texture, Rect target, Rect region, Color top, Color bottom);
  void masked(const std::function<void()>& drawMask, float alphaThreshold, bool inverted,
              const std::function<void()>& draw);
  void hidingQuad(const Pen& pen, Texture* texture, Rect target, Rect region);
  /// Whether the box was kept to hide what lies under it.
  bool hide(Rect box, Rect opaque = {});
  /// Something opaque is drawn next over the whole of `box`, in the surface's space, though nothing under it is left
  /// out: a picture of what was drawn before it is hidden there.
  void noteCovered(Rect box);
  /// What an opaque quad over the whole surface hides: all drawn before it.
  void forgetDrawn();
  /// The painted boxes that have left the recent window, let go in a block now and then.
  void letGoOfOldPainted();
  void play(const DrawRecording& recording);
  /// Of a texture, what the triangles drawn from it depend on.
  struct Facts {
    const Texture* page;
    Point onPage;
    Size size;
    std::uint64_t version;
    bool opaque, small, own, known, runs;

    bool operator==(const Facts&) const = default;
  };
  static Facts factsOf(const Texture& texture);
  /// While a recording is played anew: where it began, and whether what it added depends only on itself.
  struct Capture {
    std::size_t vertices, batches, painted, hiders;
    /// Of the recent quads, how many a later opaque one could hide.
    std::size_t window;
    /// Of the recent quads before it, how many a later opaque one may yet hide.
    std::size_t before;
    State state;
    std::optional<Rect> masked, covered;
    int maskShown, masks, mark;
    bool spoiled = false;
    /// Something in it hid all that was drawn before: what it adds is all there is from there on.
    bool clears = false;
    /// Of the batch that it first drew in, what it drew there.
    std::optional<std::size_t> firstBatch;
    bool firstEmpty = false, firstTranslucent = false;
    std::optional<Extents> firstAdded;
    /// Boxes told to hide while the last box told was from before, as they were kept: each with the opaque box of the
    /// picture that told it, and whether it joined that last one, as the cards of a row join the one before.
    struct Probe {
      Rect box, opaque;
      bool joined;
    };
    std::vector<Probe> probes;
    /// Opaque quads within it that reached the recent quads before it: the box, the mask, and how many.
    struct Reach {
      Rect hides;
      int mask;
      std::size_t before;
    };
    std::vector<Reach> reaches;
    std::vector<std::pair<const Texture*, Facts>> textures;
  };
  /// Appends what the recording added the last time it was played, where the list stands as it stood then.
  bool copy(const DrawRecording& recording);
  /// Keeps what the recording added, from `start`, for the next time, where nothing in it reached past it.
  void keep(const DrawRecording& recording, const Capture& start);
  /// While a recording is played anew, a recording within it adds what it added the last time where it can.
  bool copyWithin(const DrawRecording& nested);
  void noteUse(const Texture* texture);
  /// The recording that calls go to, if any.
  DrawRecording* recording() const { return recordings_.empty() ? nullptr : recordings_.back().get(); }
  /// A mask that lies in no other: `drawAll` covers the surface.
  void markedMask(const std::function<void()>& drawMask, float alphaThreshold, bool inverted,
                  const std::function<void()>& draw, const std::function<void()>& drawAll);

  Size surface_;
  float pixelsPerUnit_ = 1;
  State state_;
  /// Of the masks that the triangles are drawn in, what they may show through.
  std::optional<Rect> masked_;
  /// What a later opaque drawing hides.
  std::optional<Rect> covered_;
  /// Boxes that opaque drawings hide, each with the first vertex drawn after it was told.
  struct Hider {
    Rect box;
    std::size_t from;
    /// Where a picture told it, the largest box of it that is opaque, which need not hold `box`: what lies under it
    /// is drawn still, but a frame that differs from the one shown only there need not be drawn there again.
    Rect opaque;
  };
  std::vector<Hider> hiders_;
  /// Of the pictures that hide nothing of their own, the largest opaque boxes, which nothing is left out under: only
  /// a picture of what is drawn before them need not be drawn there.
  std::vector<Hider> covers_;
  /// Of the first `batches`, some triangle drawn from `from` on reaches into `box`.
  bool reachedByFirst(std::size_t batches, Rect box, std::size_t from) const;
  /// Once gathered, where each batch's vertices were drawn before, by the vertex they began at and their count: those
  /// of batch `i` from `drawnFrom_[i]` to `drawnFrom_[i + 1]` in `drawnRuns_`. None where nothing was moved.
  using DrawnRun = std::pair<std::size_t, std::size_t>;
  std::vector<DrawnRun> drawnRuns_;
  std::vector<std::size_t> drawnFrom_;
  std::span<const DrawnRun> drawnRunsOf(std::size_t batch) const {
    return std::span(drawnRuns_).subspan(drawnFrom_[batch], drawnFrom_[batch + 1] - drawnFrom_[batch]);
  }
  /// Of `gather`, kept from frame to frame for their memory: the gathered batches, the one each batch joins, and the
  /// batches of each gathered one.
  std::vector<Batch> gatheredBatches_;
  std::vector<std::size_t> groupOf_, groupStart_, groupCursor_, groupOrder_;
  /// The last mark that a mask set in the stencil, which is clear at the start.
  int mark_ = 0;
  /// A recent quad that paints, which a later opaque one may hide whole.
  struct Painted {
    std::size_t first;
    /// Within its scissor and masks.
    Rect seen;
    /// The mask that it shows in, or 0.
    int mask;
  };
  /// From `paintedFrom_` on; what lies before it has gone from the recent ones.
  std::vector<Painted> painted_;
  std::size_t paintedFrom_ = 0;
  /// How many masks were drawn, and which one is drawing its children.
  int masks_ = 0, maskShown_ = 0;
  std::vector<Vertex> vertices_;
  /// Where the vertices are gathered to.
  std::vector<Vertex> gathered_;
  std::vector<Batch> batches_;
  /// Of each batch while the list is built.
  std::vector<Extents> extents_;
  /// What a recording played anew adds, to be kept.
  std::optional<Capture> capture_;
  bool whole_ = false;
  bool intoMoved_ = false;
  /// Of the pages' glyphs and places, which a recording's glyphs lie in.
  std::uint64_t generation_ = 0;
  std::vector<std::shared_ptr<DrawRecording>> recordings_;
  /// The recordings retired since the list was last reset, and those that nothing else held then, emptied for the
  /// next. Of this list alone: a copy of it has none.
  struct Spares {
    std::vector<std::shared_ptr<const DrawRecording>> retired;
    std::vector<std::shared_ptr<DrawRecording>> empty;

    Spares() = default;
    Spares(const Spares&) {}
    Spares& operator=(const Spares&) { return *this; }
  };
  Spares spares_;
  /// Empties the retired recordings that nothing else holds into the spares.
  void reuseRetired();
};

struct DrawRecording {
  enum class Kind : std::uint8_t { Quad, Triangles, HidingQuad, Hide, Clip, Cover, End, Nested, Mask };
  struct Call {
    Kind kind;
    Pen pen;
    Texture* texture = nullptr;
    /// A box on the surface for `Hide`, `Clip` and `Cover`.
    Rect target;
    /// Of a mask, the alpha threshold first.
    Rect region;
    Color top, bottom;
    /// Of the corners, or of the nested recordings: a mask's two, its shape and what it lets show. A mask that is
    /// inverted counts 1.
    std::uint32_t first = 0, count = 0;
  };

  Pen pen;
  float pixelsPerUnit = 1;
  std::uint64_t generation = 0;
  std::vector<Call> calls;
  std::vector<Corner> corners;
  std::vector<std::shared_ptr<const DrawRecording>> nested;
  /// What it added to the list the last time it was played, and where the list stood then.
  mutable std::shared_ptr<const DrawCopy> copied;
};

}  // namespace engine
