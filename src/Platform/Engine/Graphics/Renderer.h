// Draws a DrawList with OpenGL ES 2. It owns the window, which stays hidden unless it is opened.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "Platform/Engine/Graphics/DrawList.h"

struct SDL_Window;

namespace engine {

/// How many threads the desktop's software rasterizer is given where the screen has so many pixels, unless the player
/// set `LP_NUM_THREADS`: enough to draw a whole frame of the screen's size within a frame, at least two, at most one
/// for each core.
int rasterThreadsFor(Size screen);

class Renderer {
 public:
  Renderer() = default;
  ~Renderer();

  /// Returns why the window could not be opened.
  std::optional<std::string> openWindow(const std::string& title, Size size, bool fullscreen);
  SDL_Window* window() const { return window_; }

  /// Draws into `viewport` of the window, in its pixels, with black round it.
  void drawToWindow(const DrawList& list, Rect viewport);
  /// Whether the window can be shown a part at a time, so that a frame need only draw where it changed.
  bool showsParts() const { return showPart_ != nullptr; }
  /// Draws only `parts` of the list, in the surface's units, into `viewport` and shows just them: the rest of the
  /// window keeps what it showed. Needs `showsParts`. `steadyBatches` of the list's first batches are as they were
  /// in the frame before; where the first ones stay so, a part starts from a picture of what they drew.
  void drawPartsToWindow(const DrawList& list, Rect viewport, std::span<const Rect> parts, std::size_t steadyBatches);
  /// Draws `first` whole and then `next` in `parts` on it, as a window would show them one after the other, on a
  /// clear ground of the surface size. For the tests of drawing in parts.
  Image drawInPartsToImage(const DrawList& first, const DrawList& next, std::span<const Rect> parts,
                           std::size_t steadyBatches);
  /// Draws on a clear ground of the list's surface size. Empty when there is no GL to be had.
  Image drawToImage(const DrawList& list);
  /// Waits until the graphics card has done all that it was given.
  void finish();

  void deleteTexture(unsigned name);
  /// The bytes of the pictures that the graphics card holds for the textures, the smaller levels with them.
  std::size_t storedBytes() const;
  /// Of this thread's processor time over the run, what the renderer spent preparing lists for the graphics: its own
  /// work, apart from the driver's.
  double preparingSeconds() const { return preparingSeconds_; }
  /// The next drawing sends the graphics card every vertex of its list, whatever it holds already.
  void forgetSentVertices();
  /// Of the vertices that the drawings so far gave the graphics card, how many.
  std::size_t sentVertices() const { return sentVertices_; }
  /// Whether what is wholly transparent in large pictures is left out of what is drawn, as it is unless told
  /// otherwise: to compare with what is drawn whole.
  void leaveOutClear(bool on) { leavesOutClear_ = on; }
  /// How many of the first batches of a recent frame the picture that frames drawn in parts start from holds.
  std::size_t groundHolds() const { return ground_.batches.size(); }
  /// Whether that picture is copied to the parts where the graphics copy between targets, as it is unless told
  /// otherwise, or drawn there as on graphics that do not: to try both. The picture is made again.
  void copyGroundWherePossible(bool on);
  /// Makes no picture of the window's size with a side longer than `side`, as graphics that take none larger would,
  /// or longer than the driver allows when none: to try those.
  void limitTextureSide(std::optional<int> side) { sideLimit_ = side; }
  /// The longest side of a picture that the graphics hold, as their driver tells it.
  int largestTextureSide() const { return largestTextureSide_; }

 private:
  enum Shader { PLAIN, COPY, GREY, MASK, SHADER_COUNT };
  struct Program {
    unsigned name = 0;
    int surfaceAt = -1;
    int thresholdAt = -1;
    int reachAt = -1;
    /// What its uniforms were last given.
    Size surface;
    Size reach;
  };
  struct Switches;

  /// Shows a part of the drawn window, from its bottom left in pixels.
  using ShowPart = void (*)(void* display, unsigned long window, int x, int y, int width, int height);
  /// Copies a box of pixels from the target read to the one drawn, both from the bottom left, flipped where a box's
  /// corners are.
  using CopyPixels = void (*)(int fromX0, int fromY0, int fromX1, int fromY1, int toX0, int toY0, int toX1, int toY1,
                              unsigned buffers, unsigned filter);
  using Pixels = std::array<int, 4>;
  /// Of a list's vertices, the first and how many.
  using Run = std::pair<std::size_t, std::size_t>;

  std::optional<std::string> start(const std::string& title, Size size, unsigned windowFlags);
  bool startHidden();
  void findPartShowing();
  void findPixelCopying();
  /// What the first batches of a recent frame drew over the whole target, in its pixels, while they stay as they were.
  struct Ground {
    RefPtr<Texture> picture;
    Rect viewport;
    Size target;
    std::vector<DrawList::Batch> batches;
    std::vector<DrawList::Vertex> vertices;
    std::vector<std::uint64_t> versions;
    double madeAt = -1e9;
    /// How many grounds were made before this one, over the run.
    std::uint64_t made = 0;
    /// It drawn over the surface, where it is drawn rather than copied.
    DrawList quad;
    /// Where the graphics can copy between targets: the target that holds the picture, upside down, so that copying
    /// it to the window and back moves the rows as they lie.
    unsigned frame = 0;
  };
  /// A buffer on the graphics card, and the vertices it holds: where they were, how many, and for which drawing.
  struct VertexBuffer {
    unsigned name = 0;
    std::tuple<const void*, std::size_t, std::uint64_t> holds;
    /// Of its storage, in bytes.
    std::size_t capacity = 0;
    /// What it holds, so that a drawing sends only the vertices that differ.
    std::vector<DrawList::Vertex> sent;
  };
  /// What a part of a frame draws: from the ground when it holds batches, and then each batch that reaches into it,
  /// within its cut.
  struct PlannedPart {
    Pixels pixels;
    std::size_t fromGround = 0;
    /// Where the ground is drawn: the part, less what an opaque picture drawn over it hides.
    std::vector<Pixels> ground;
    std::vector<std::pair<std::size_t, Pixels>> draws;
    /// Where those drawn in masks reach, within their cuts: there the stencil is cleared first, and a mask is marked
    /// only there. None when nothing in the part is drawn in a mask.
    std::optional<Pixels> masked;
  };

  /// Draws the parts into the bound target of `target` pixels, from the ground where it holds.
  void drawParts(const DrawList& list, Rect viewport, Size target, std::span<const Pixels> parts,
                 std::size_t steadyBatches);
  /// Whether a ground of the list's first `batches` is worth making for frames drawn in parts such as the recent ones.
  bool groundPays(const DrawList& list, Rect viewport, std::size_t batches) const;
  /// How many of the list's first batches the ground holds as they are: none when it does not hold.
  std::size_t groundBatches(const DrawList& list, Rect viewport, Size target) const;
  /// Whether a ground of the list's first `batches` could be made: not where the graphics hold no picture so large.
  bool makeGround(const DrawList& list, Rect viewport, Size target, std::size_t batches);
  /// Copies the ground's pixels to the bound target where the planned parts draw it, rather than drawing it there,
  /// where the graphics copy between targets.
  void copyGround(Switches& switches);
  /// Runs `draw` into a target of `size` pixels off screen, and reads it back.
  Image drawOffScreen(Size size, const std::function<void(Rect viewport)>& draw);
  /// Draws the whole list, or only the batches before `upTo`.
  void submit(const DrawList& list, Rect viewport, std::size_t upTo = SIZE_MAX);
  /// What is drawn inside `part`, in the viewport's pixels: there, from the ground that holds `fromGround` batches,
  /// when it is more than none, but for the `hidden` boxes, in the surface's units, that later batches cover.
  static PlannedPart planPart(const DrawList& list, Rect viewport, const Pixels& part, std::size_t fromGround,
                              std::span<const Rect> hidden = {});
  /// `list` is drawn, and is `whole` with what lies hidden left out, or `whole` itself.
  void submitPart(Switches& switches, const DrawList& list, const DrawList& whole, Rect viewport,
                  const PlannedPart& part);
  /// Whether a batch drawn in the part covers all of it with an opaque picture in `whole`, so that what lay there
  /// before is not seen, as the list drawn shows the same pixels.
  bool coversPart(const DrawList& whole, Rect viewport, const PlannedPart& part) const;
  /// Of the batch, the runs of its triangles that reach into `cut`, into `runs_`, from the boxes of the list's
  /// triangles.
  void runsWithin(const DrawList& list, Rect viewport, const DrawList::Batch& batch, const Pixels& cut);
  /// Hands the list's vertices to the buffer, unless it holds them for this drawing already, and points the
  /// attributes at it.
  void point(VertexBuffer& buffer, const DrawList& list, std::uint64_t drawing);
  /// Gives the bound buffer those of the vertices that differ from what it holds.
  void send(VertexBuffer& buffer, std::span<const DrawList::Vertex> vertices);
  /// Draws the batch of the list whole, or only the `runs` of its vertices.
  void drawBatch(Switches& switches, const DrawList& list, Rect viewport, const DrawList::Batch& batch,
                 const std::optional<Pixels>& cut, Shader shader = PLAIN, std::span<const Run> runs = {});
  /// Draws the list's vertices from `first`, leaving out of each upright quad of a picture whose clear parts are known
  /// what lies outside the bands of it that may show.
  void drawLeavingOutClear(Switches& switches, const DrawList& list, Rect viewport, const Texture& texture,
                           std::size_t first, std::size_t count, const std::optional<Pixels>& cut);
  /// Of the quad at `at`, where it is upright and draws a picture whose clear parts are known, the pixels of its
  /// bands that may show within `cut`, into `shownPixels_`. False for any other triangles.
  bool shownOfQuad(const DrawList& list, Rect viewport, const Texture& texture, std::size_t at,
                   const std::optional<Pixels>& cut);
  void useShader(Switches& switches, Shader shader, Size surface, float alphaThreshold);
  void bind(Switches& switches, Texture& texture);
  /// Gives the graphics card the part of the page that is in use, with what it held of it before, and binds it.
  void storePage(Texture& page);
  void noteStored(unsigned name, std::size_t bytes);

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool videoStarted_ = false;
  bool canMipmap_ = false;
  ShowPart showPart_ = nullptr;
  CopyPixels copyPixels_ = nullptr;
  bool copiesGround_ = true;
  /// The longest side of a picture that the graphics hold, as their driver tells it.
  int largestTextureSide_ = 0;
  std::optional<int> sideLimit_;
  /// The ground's picture is of the same pixels as the window's, so that they copy as they lie.
  unsigned groundFormat_ = 0;
  void* display_ = nullptr;
  unsigned long drawable_ = 0;
  std::array<Program, SHADER_COUNT> programs_{};
  RefPtr<Texture> white_;
  Ground ground_;
  VertexBuffer listVertices_, groundVertices_;
  /// Of the vertices sent, the ranges that differ from what the buffer held.
  std::vector<Run> changed_;
  std::size_t sentVertices_ = 0;
  /// Counts the drawings, each of a list whole or in parts.
  std::uint64_t drawing_ = 0;
  /// Of the list drawn in parts, the box of each of its triangles, on the surface, and of a batch the runs of them that
  /// a part draws.
  std::vector<Rect> triangleBoxes_;
  std::vector<Run> runs_;
  std::vector<Pixels> shownPixels_;
  /// Of the frame drawn in parts, its parts cut apart where they overlap, and what each of those draws.
  std::vector<Pixels> apart_;
  std::vector<PlannedPart> planned_;
  bool leavesOutClear_ = true;
  /// Of the last frames drawn in parts, how many of their first batches stayed as they were, and their parts.
  std::vector<std::size_t> recentSteady_;
  std::vector<std::vector<Pixels>> recentParts_;
  double preparingSeconds_ = 0;
  /// Of each texture on the graphics card, by its name, the bytes it holds.
  std::map<unsigned, std::size_t> stored_;
};

Renderer& renderer();

}  // namespace engine
