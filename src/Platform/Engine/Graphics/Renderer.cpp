#include "Platform/Engine/Graphics/Renderer.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <SDL_syswm.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <thread>
#include <tuple>

#include "Platform/Engine/Base/Clock.h"
#include "Platform/Engine/Base/Log.h"
#include "Platform/Engine/Base/Shared.h"
#include "Platform/Engine/Graphics/Pages.h"
#include "Platform/Engine/Graphics/PartShowing.h"

namespace engine {
namespace {

// Under the leak check the GL driver stays loaded for the whole run, since the memory of an unloaded
// driver cannot be told from a leak. SDL drops its record of that load, which the check passes over.
[[gnu::noinline]] void keepDriverLoaded() {
#if defined(__SANITIZE_ADDRESS__)
  static const bool loaded = SDL_GL_LoadLibrary(nullptr) == 0;
  (void)loaded;
#endif
}

// The desktop's software rasterizer wakes every one of its threads for each frame, however little the frame draws,
// and makes one for each core. Most of the game's frames draw a few small parts, and at rest a frame of one small
// part then costs two to three times what it costs with two threads. So, unless the player chose their number, it is
// given as many as draw a whole frame of the largest window the screen holds within a frame of 60 Hz: one thread
// draws a whole table of 1280 x 720 in about 16 ms. The driver reads the setting once, as it loads; it is taken back
// then, so that nothing the game starts takes it for the player's. GL drivers of graphics cards read no such setting.
constexpr char RASTER_THREADS[] = "LP_NUM_THREADS";
constexpr double PIXELS_A_RASTER_THREAD = 1'000'000;

/// Whether the threads were chosen here, and so are to be taken back.
bool chooseRasterThreads(Size screen) {
  if (std::getenv(RASTER_THREADS)) return false;
  setenv(RASTER_THREADS, std::to_string(rasterThreadsFor(screen)).c_str(), 0);
  return true;
}

enum Attribute { POSITION, UV, COLOR };

/// Of GL 3, and of a format that GL 2 may have, which its header does not name.
constexpr GLenum READ_FRAMEBUFFER = 0x8CA8, DRAW_FRAMEBUFFER = 0x8CA9, BGRA = 0x80E1;

constexpr char VERTEX_SHADER[] = R"(
  attribute vec2 position; attribute vec2 uv; attribute vec4 color;
  uniform vec2 surface; uniform vec2 reach;
  varying vec2 place; varying vec4 tint;
  void main() { place = uv * reach; tint = color; gl_Position = vec4(position / surface * 2.0 - 1.0, 0.0, 1.0); })";

constexpr char FRAGMENT_START[] = R"(
  precision highp float;
  uniform sampler2D picture; uniform float threshold;
  varying vec2 place; varying vec4 tint;
  void main() { vec4 texel = texture2D(picture, place); vec4 c = texel * tint;)";

constexpr const char* FRAGMENT_ENDS[] = {
    "gl_FragColor = c; }",
    // A picture copied as it is, as the ground: the same as the plain one untinted, for less.
    "gl_FragColor = texel; }",
    "gl_FragColor = vec4(vec3(dot(c.rgb, vec3(0.299, 0.587, 0.114))), c.a); }",
    "if (texel.a <= threshold) discard; gl_FragColor = c; }",
};

void attachShader(GLuint program, GLenum stage, const std::string& source) {
  GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);
}

GLuint buildProgram(const char* fragmentEnd) {
  GLuint program = glCreateProgram();
  attachShader(program, GL_VERTEX_SHADER, VERTEX_SHADER);
  attachShader(program, GL_FRAGMENT_SHADER, std::string(FRAGMENT_START) + fragmentEnd);
  glBindAttribLocation(program, POSITION, "position");
  glBindAttribLocation(program, UV, "uv");
  glBindAttribLocation(program, COLOR, "color");
  glLinkProgram(program);
  return program;
}

/// Returns whether the picture has no transparency.
bool premultiply(Image& image) {
  bool opaque = true;
  for (Color& pixel : image.pixels) {
    if (pixel.a == 255) continue;
    opaque = false;
    pixel = tinted(pixel, {pixel.a, pixel.a, pixel.a});
  }
  return opaque;
}

/// A frame drawn in parts starts from a picture of the batches that stayed as they were over so many frames before
/// it, when they are at least so many; a picture that stopped holding is made again only after so many seconds.
constexpr std::size_t GROUND_WATCH = 16;
constexpr std::size_t GROUND_WATCHED_AT_LEAST = 4;
constexpr std::size_t SMALLEST_GROUND = 2;
constexpr double GROUND_REMADE_AFTER = 1;

/// A picture of the first batches is made only where it saves, over so many frames drawn in parts like the last
/// `GROUND_WATCHED_AT_LEAST`, more pixels than it costs to draw.
constexpr double GROUND_PAID_WITHIN = 60;

/// Of a part's ground, drawn around what opaque pictures over it hide, at most so many pieces.
constexpr std::size_t MOST_GROUND_PIECES = 16;
/// The errors that the graphics hold from before a ground is made, cleared so that its own can be told: a driver
/// keeps one of each kind at most.
constexpr int MOST_ERRORS_TOLD = 8;

/// A quad of a mostly clear picture is drawn only where the picture may show when it samples at least so many texels
/// of it each way.
constexpr float SMALLEST_BANDED_PART = 64;

/// Of a batch drawn in a part, the triangles that reach into it are drawn in runs: a gap of at most so many triangles
/// is drawn with them, and past so many runs the batch is drawn in one from the first of them to the last.
constexpr std::size_t MOST_TRIANGLES_BRIDGED = 16;
constexpr std::size_t MOST_RUNS = 8;

/// A list's vertices go to the graphics card in ranges of so many where they differ from what it holds; ranges with
/// at most so many between them go as one, and past so many ranges all from the first to the last go in one.
constexpr std::size_t SENT_RANGE = 64;
constexpr std::size_t RANGES_BRIDGED = 2;
constexpr std::size_t MOST_SENT_RANGES = 16;

double area(const std::array<int, 4>& pixels) { return static_cast<double>(pixels[2]) * pixels[3]; }

/// GL gives premultiplied rows from the bottom up.
Image readPixels(int width, int height) {
  Image image(width, height);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  for (int row = 0; row < height / 2; ++row)
    std::swap_ranges(&image.at(0, row), &image.at(0, row) + width, &image.at(0, height - 1 - row));
  for (Color& pixel : image.pixels) {
    auto straight = [&](int channel) { return std::min(255, channel * 255 / pixel.a); };
    if (pixel.a > 0 && pixel.a < 255) pixel = {straight(pixel.r), straight(pixel.g), straight(pixel.b), pixel.a};
  }
  return image;
}

/// Half the size each way, sampled between its pixels as a drawing would: where a side is even each pixel is the mean
/// of the four that it stands for.
Image halved(const Image& image) {
  Image half(std::max(1, image.width / 2), std::max(1, image.height / 2));
  const float across = static_cast<float>(image.width) / half.width,
              down = static_cast<float>(image.height) / half.height;
  struct Tap {
    int low, high;
    float share;
  };
  auto tap = [](float at, int size) {
    const float from = std::clamp(at, 0.f, size - 1.f);
    const int low = static_cast<int>(from);
    return Tap{low, std::min(low + 1, size - 1), from - low};
  };
  for (int row = 0; row < half.height; ++row) {
    const Tap y = tap((row + 0.5f) * down - 0.5f, image.height);
    for (int x = 0; x < half.width; ++x) {
      const Tap t = tap((x + 0.5f) * across - 0.5f, image.width);
      const Color a = image.at(t.low, y.low), b = image.at(t.high, y.low), c = image.at(t.low, y.high),
                  d = image.at(t.high, y.high);
      auto mix = [&](std::uint8_t Color::*channel) {
        const float lower = a.*channel + (b.*channel - a.*channel) * t.share;
        const float upper = c.*channel + (d.*channel - c.*channel) * t.share;
        return static_cast<int>(lower + (upper - lower) * y.share + 0.5f);
      };
      half.at(x, row) = {mix(&Color::r), mix(&Color::g), mix(&Color::b), mix(&Color::a)};
    }
  }
  return half;
}

/// Gives the bound texture the smaller levels of `image`, down to a pixel. They are made here rather than by GL:
/// a software driver that makes them itself ties the texture to its own drawing, and then each frame that samples it
/// waits for the graphics work so far.
void uploadMipmaps(Image image) {
  for (int level = 1; image.width > 1 || image.height > 1; ++level) {
    image = halved(image);
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
  }
}

GLuint newTexture() {
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  for (GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
    glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
  for (GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
  return name;
}

void enable(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

using Pixels = std::array<int, 4>;

/// The pixels of the viewport that `box`, in the surface's units, falls on: those whose centres it holds, or with
/// `whole` every pixel that it touches.
Pixels pixelsOf(Rect box, Size surface, Rect viewport, bool whole = false) {
  auto column = [&](float x) { return viewport.x + x * viewport.width / surface.width; };
  auto row = [&](float y) { return viewport.y + y * viewport.height / surface.height; };
  auto low = [whole](float at) { return static_cast<int>(whole ? std::floor(at) : std::lround(at)); };
  auto high = [whole](float at) { return static_cast<int>(whole ? std::ceil(at) : std::lround(at)); };
  const int left = low(column(box.x)), bottom = low(row(box.y));
  return {left, bottom, high(column(box.right())) - left, high(row(box.top())) - bottom};
}

/// The pixels of the viewport that lie wholly within `box`, less one all round: what covers the box may have been left
/// where it was drawn before, by up to half a pixel.
Pixels pixelsWithin(Rect box, Size surface, Rect viewport) {
  auto column = [&](float x) { return viewport.x + x * viewport.width / surface.width; };
  auto row = [&](float y) { return viewport.y + y * viewport.height / surface.height; };
  const int left = static_cast<int>(std::ceil(column(box.x))) + 1, bottom = static_cast<int>(std::ceil(row(box.y))) + 1;
  const int right = static_cast<int>(std::floor(column(box.right()))) - 1,
            top = static_cast<int>(std::floor(row(box.top()))) - 1;
  return {left, bottom, std::max(0, right - left), std::max(0, top - bottom)};
}

/// Empty when they do not overlap.
std::optional<Pixels> overlap(const Pixels& a, const Pixels& b) {
  const int left = std::max(a[0], b[0]), bottom = std::max(a[1], b[1]);
  const int right = std::min(a[0] + a[2], b[0] + b[2]), top = std::min(a[1] + a[3], b[1] + b[3]);
  if (right <= left || top <= bottom) return std::nullopt;
  return Pixels{left, bottom, right - left, top - bottom};
}

/// Tells `add` the pieces of `piece` around `hole`, which lies within it: the bands below and above it, whole, and the
/// pieces to its sides.
template <class Add>
void aroundHole(const Pixels& piece, const Pixels& hole, const Add& add) {
  const auto [x, y, width, height] = piece;
  const auto [holeX, holeY, holeWidth, holeHeight] = hole;
  for (const Pixels& around :
       {Pixels{x, y, width, holeY - y}, Pixels{x, holeY + holeHeight, width, y + height - holeY - holeHeight},
        Pixels{x, holeY, holeX - x, holeHeight},
        Pixels{holeX + holeWidth, holeY, x + width - holeX - holeWidth, holeHeight}})
    if (around[2] > 0 && around[3] > 0) add(around);
}

Pixels united(const Pixels& a, const Pixels& b) {
  const int left = std::min(a[0], b[0]), bottom = std::min(a[1], b[1]);
  return {left, bottom, std::max(a[0] + a[2], b[0] + b[2]) - left, std::max(a[1] + a[3], b[1] + b[3]) - bottom};
}

/// Of the pixels in `cut`, the box of those that the batch's triangles may touch. Empty when they touch none.
std::optional<Pixels> trianglesWithin(const DrawList& list, const DrawList::Batch& batch, Rect viewport,
                                      const Pixels& cut) {
  std::optional<Pixels> reach;
  for (std::size_t first = batch.first; first + 2 < batch.first + batch.count; first += 3) {
    const Point a = list.vertices()[first].position, b = list.vertices()[first + 1].position,
                c = list.vertices()[first + 2].position;
    const float left = std::min({a.x, b.x, c.x}), bottom = std::min({a.y, b.y, c.y});
    const Rect box(left, bottom, std::max({a.x, b.x, c.x}) - left, std::max({a.y, b.y, c.y}) - bottom);
    if (const auto within = overlap(pixelsOf(box, list.surface(), viewport, true), cut))
      reach = reach ? united(*reach, *within) : *within;
  }
  return reach;
}

/// Of each of the list's triangles, its box on the surface.
void boxTriangles(const DrawList& list, std::vector<Rect>& boxes) {
  const std::vector<DrawList::Vertex>& vertices = list.vertices();
  boxes.resize(vertices.size() / 3);
  for (std::size_t triangle = 0; triangle < boxes.size(); ++triangle) {
    const Point a = vertices[triangle * 3].position, b = vertices[triangle * 3 + 1].position,
                c = vertices[triangle * 3 + 2].position;
    const float left = std::min({a.x, b.x, c.x}), bottom = std::min({a.y, b.y, c.y});
    boxes[triangle] = Rect(left, bottom, std::max({a.x, b.x, c.x}) - left, std::max({a.y, b.y, c.y}) - bottom);
  }
}

/// The list as it is drawn, where it leaves out what lies hidden.
std::optional<DrawList> sparser(const DrawList& list) {
  return list.hidesAny() ? std::optional(list.withoutHidden()) : std::nullopt;
}

double threadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

/// The same, adding the processor time it took to `spent`, into a list that keeps its memory from frame to frame.
const DrawList* sparser(const DrawList& list, double& spent) {
  if (!list.hidesAny()) return nullptr;
  static DrawList sparse;
  const double start = threadSeconds();
  list.withoutHidden(sparse);
  spent += threadSeconds() - start;
  return &sparse;
}

}  // namespace

/// What the GL context was last told, so that only changes are told again. Unknown at the start of a frame.
struct Renderer::Switches {
  std::optional<bool> blending;
  std::optional<std::optional<Pixels>> scissor;
  std::optional<std::tuple<bool, int, DrawList::Stencil>> stencil;
  GLuint texture = 0;
  std::optional<Shader> shader;
  std::optional<float> threshold;

  void blend(bool on) {
    if (std::exchange(blending, on) != on) enable(GL_BLEND, on);
  }

  void cut(const std::optional<Pixels>& pixels) {
    // An unknown state is no state: it must be told even when the batch is not cut.
    if (scissor && *scissor == pixels) return;
    if (!scissor || scissor->has_value() != pixels.has_value()) enable(GL_SCISSOR_TEST, pixels.has_value());
    if (pixels) glScissor((*pixels)[0], (*pixels)[1], (*pixels)[2], (*pixels)[3]);
    scissor = pixels;
  }

  void mask(const DrawList::State& state) {
    const bool paints = state.stencil == DrawList::Stencil::Keep;
    // Only the depth of the batches that paint matters to the test, and only while it is on.
    const std::tuple wanted{paints, !paints || state.stencilDepth > 0 ? state.stencilDepth : -1, state.stencil};
    if (stencil == wanted) return;
    const bool testing = !paints || state.stencilDepth > 0;
    if (!stencil || (std::get<1>(*stencil) >= 0) != testing) enable(GL_STENCIL_TEST, testing);
    if (!stencil || std::get<0>(*stencil) != paints) glColorMask(paints, paints, paints, paints);
    if (testing) {
      using enum DrawList::Stencil;
      const bool marks = state.stencil == Mark;
      glStencilFunc(marks ? GL_ALWAYS : GL_EQUAL, state.stencilDepth, 0xFF);
      glStencilOp(GL_KEEP, GL_KEEP, paints ? GL_KEEP : marks ? GL_REPLACE : state.stencil == Raise ? GL_INCR : GL_DECR);
    }
    stencil = wanted;
  }
};

Renderer& renderer() { return shared<Renderer>(); }

Renderer::~Renderer() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int rasterThreadsFor(Size screen) {
  const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  const double pixels = static_cast<double>(screen.width) * static_cast<double>(screen.height);
  return std::clamp(static_cast<int>(std::ceil(pixels / PIXELS_A_RASTER_THREAD)), std::min(2, cores), cores);
}

std::optional<std::string> Renderer::openWindow(const std::string& title, Size size, bool fullscreen) {
  return start(title, size,
               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
}

bool Renderer::startHidden() {
  if (videoStarted_) return context_;
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (auto failure = start("", {16, 16}, SDL_WINDOW_HIDDEN)) log("Renderer::startHidden >>> {}", *failure);
  return context_;
}

std::optional<std::string> Renderer::start(const std::string& title, Size size, unsigned windowFlags) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return SDL_GetError();
  videoStarted_ = true;
  // Before the driver is loaded, which reads it. A window can grow to the screen.
  SDL_DisplayMode screen;
  const bool chosen = chooseRasterThreads(SDL_GetDesktopDisplayMode(0, &screen) == 0 ? Size(screen.w, screen.h) : size);
  keepDriverLoaded();
  const std::pair<SDL_GLattr, int> attributes[] = {{SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
                                                   {SDL_GL_CONTEXT_MAJOR_VERSION, 2},
                                                   {SDL_GL_CONTEXT_MINOR_VERSION, 0},
                                                   {SDL_GL_RED_SIZE, 8},
                                                   {SDL_GL_GREEN_SIZE, 8},
                                                   {SDL_GL_BLUE_SIZE, 8},
                                                   {SDL_GL_DEPTH_SIZE, 0},
                                                   {SDL_GL_STENCIL_SIZE, 8}};
  for (auto [attribute, value] : attributes) SDL_GL_SetAttribute(attribute, value);
  window_ =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.width),
                       static_cast<int>(size.height), windowFlags | SDL_WINDOW_OPENGL);
  if (window_) context_ = SDL_GL_CreateContext(window_);
  if (chosen) unsetenv(RASTER_THREADS);
  if (!context_) return SDL_GetError();

  canMipmap_ = SDL_GL_ExtensionSupported("GL_OES_texture_npot");
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largestTextureSide_);
  findPixelCopying();
  white_ = create<Texture>(Image(1, 1, Color::White));
  for (GLuint attribute : {POSITION, UV, COLOR}) glEnableVertexAttribArray(attribute);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  findPartShowing();
  return std::nullopt;
}

// A GL of version 3 copies pixels between targets. A software driver copies them as they lie, row by row, where both
// hold the same kind of pixels and neither is flipped against the other: far less than drawing them.
void Renderer::findPixelCopying() {
  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  int major = 0;
  if (!version || std::sscanf(version, "OpenGL ES %d", &major) != 1 || major < 3) return;
  copyPixels_ = reinterpret_cast<CopyPixels>(SDL_GL_GetProcAddress("glBlitFramebuffer"));
  groundFormat_ = SDL_GL_ExtensionSupported("GL_EXT_texture_format_BGRA8888") ? BGRA : GL_RGBA;
}

// Where the GL of an X window can copy a part of the back buffer to the window, a frame can show just what changed
// and leave the rest as it was.
void Renderer::findPartShowing() {
  SDL_SysWMinfo window;
  SDL_VERSION(&window.version);
  if (!SDL_GetWindowWMInfo(window_, &window) || window.subsystem != SDL_SYSWM_X11) return;
  using Extensions = const char* (*)(void* display, int screen);
  using CurrentContext = void* (*)();
  auto extensions = reinterpret_cast<Extensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
  auto current = reinterpret_cast<CurrentContext>(SDL_GL_GetProcAddress("glXGetCurrentContext"));
  // The context may be one of EGL's, on which the GLX call would not work.
  if (!extensions || !current || !current()) return;
  const char* names = extensions(window.info.x11.display, 0);
  if (!names || !std::strstr(names, "GLX_MESA_copy_sub_buffer")) return;
  showPart_ = reinterpret_cast<ShowPart>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
  display_ = window.info.x11.display;
  drawable_ = window.info.x11.window;
  if (showPart_) forgivePartsOutsideTheWindow(display_);
}

void Renderer::drawToWindow(const DrawList& list, Rect viewport) {
  ++drawing_;
  glClearColor(0, 0, 0, 1);
  const DrawList* sparse = sparser(list, preparingSeconds_);
  submit(sparse ? *sparse : list, viewport);
}

void Renderer::drawPartsToWindow(const DrawList& list, Rect viewport, std::span<const Rect> parts,
                                 std::size_t steadyBatches) {
  ++drawing_;
  glClearColor(0, 0, 0, 1);
  const Pixels shown = pixelsOf({{}, list.surface()}, list.surface(), viewport);
  std::vector<Pixels> drawn;
  for (const Rect& part : parts)
    if (auto pixels = overlap(pixelsOf(part, list.surface(), viewport, true), shown)) drawn.push_back(*pixels);
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(window_, &width, &height);
  drawParts(list, viewport, Size(width, height), drawn, steadyBatches);
  // Shown once all are drawn, since showing waits for the drawing.
  for (const auto& [x, y, partWidth, partHeight] : drawn) showPart_(display_, drawable_, x, y, partWidth, partHeight);
}

void Renderer::drawParts(const DrawList& list, Rect viewport, Size target, std::span<const Pixels> parts,
                         std::size_t steadyBatches) {
  recentSteady_.push_back(steadyBatches);
  if (recentSteady_.size() > GROUND_WATCH) recentSteady_.erase(recentSteady_.begin());
  if (recentParts_.size() == GROUND_WATCHED_AT_LEAST) {
    std::ranges::rotate(recentParts_, recentParts_.begin() + 1);
    recentParts_.back().assign(parts.begin(), parts.end());
  } else {
    recentParts_.emplace_back(parts.begin(), parts.end());
  }
  std::size_t held = groundBatches(list, viewport, target);
  const std::size_t steady = std::ranges::min(recentSteady_);
  if (!held && recentSteady_.size() >= GROUND_WATCHED_AT_LEAST && steady >= SMALLEST_GROUND &&
      clock().steadySeconds() - ground_.madeAt >= GROUND_REMADE_AFTER && groundPays(list, viewport, steady)) {
    if (makeGround(list, viewport, target, steady)) held = steady;
  }
  const DrawList* sparse = sparser(list, preparingSeconds_);
  const DrawList& drawn = sparse ? *sparse : list;
  // The list itself knows what its opaque pictures hide. A ground that is copied rather than drawn costs little
  // more where it is hidden, and less in one piece.
  const bool copies = held && ground_.frame;
  const std::vector<Rect> hidden = held && !copies ? list.hiddenAfter(held) : std::vector<Rect>();
  boxTriangles(drawn, triangleBoxes_);
  // What the context was told in one part holds for the next.
  Switches switches;
  glViewport(static_cast<int>(viewport.x), static_cast<int>(viewport.y), static_cast<int>(viewport.width),
             static_cast<int>(viewport.height));
  // Where the ground is copied, it is copied to all the parts before anything is drawn in them, since a copy into
  // the target waits for what was drawn there so far: so parts that overlap are cut apart first, each drawing only
  // where those before it do not.
  apart_.clear();
  for (std::size_t index = 0; index < parts.size(); ++index) {
    const std::size_t from = apart_.size();
    apart_.push_back(parts[index]);
    for (std::size_t before = 0; copies && before < index; ++before) {
      for (std::size_t at = from; at < apart_.size();) {
        const std::optional<Pixels> hole = overlap(apart_[at], parts[before]);
        if (!hole) {
          ++at;
          continue;
        }
        const Pixels piece = apart_[at];
        apart_.erase(apart_.begin() + static_cast<std::ptrdiff_t>(at));
        aroundHole(piece, *hole, [&](const Pixels& around) {
          apart_.insert(apart_.begin() + static_cast<std::ptrdiff_t>(at), around);
        });
      }
    }
  }
  planned_.clear();
  for (const Pixels& pixels : apart_) planned_.push_back(planPart(drawn, viewport, pixels, held, hidden));
  if (copies) copyGround(switches);
  for (const PlannedPart& part : planned_) submitPart(switches, drawn, list, viewport, part);
}

void Renderer::copyGroundWherePossible(bool on) {
  copiesGround_ = on;
  ground_.picture = nullptr;
  ground_.batches.clear();
}

void Renderer::copyGround(Switches& switches) {
  GLint drawingInto = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawingInto);
  glBindFramebuffer(READ_FRAMEBUFFER, ground_.frame);
  // A copy within a scissor is drawn rather than copied, and it writes every channel whatever the driver.
  switches.cut(std::nullopt);
  switches.mask({});
  const int rows = static_cast<int>(ground_.target.height);
  for (PlannedPart& part : planned_) {
    for (const auto& [x, y, width, height] : part.ground)
      copyPixels_(x, rows - y, x + width, rows - y - height, x, y, x + width, y + height, GL_COLOR_BUFFER_BIT,
                  GL_NEAREST);
    part.ground.clear();
  }
  glBindFramebuffer(READ_FRAMEBUFFER, static_cast<GLuint>(drawingInto));
}

// Made, the ground costs what its batches draw and its copy; each frame it spares the parts what those batches draw in
// them, for its own copy there. Small parts, as a badge that jumps, are drawn sooner without. What it would have spared
// the last few frames tells what it would spare the next ones: the middle of them, so that one frame that changed much
// among small ones, as a button that is enabled while a glint plays, makes none, while parts that move on as they did
// make one.
bool Renderer::groundPays(const DrawList& list, Rect viewport, std::size_t batches) const {
  const Pixels whole = pixelsOf({{}, list.surface()}, list.surface(), viewport);
  double costs = area(whole);
  std::vector<double> spared(recentParts_.size());
  for (std::size_t index = 0; index < batches; ++index) {
    const DrawList::Batch& batch = list.batches()[index];
    const std::optional<Pixels> seen = overlap(pixelsOf(batch.seen, list.surface(), viewport, true), whole);
    if (!seen || batch.count == 0) continue;
    costs += area(*seen);
    // The marks of masks are made again in the parts, the ground or not.
    if (batch.state.stencil != DrawList::Stencil::Keep) continue;
    for (std::size_t frame = 0; frame < recentParts_.size(); ++frame)
      for (const Pixels& part : recentParts_[frame])
        if (const auto under = overlap(*seen, part)) spared[frame] += area(*under);
  }
  for (std::size_t frame = 0; frame < recentParts_.size(); ++frame)
    for (const Pixels& part : recentParts_[frame]) spared[frame] -= area(part);
  if (spared.empty()) return false;
  const auto middle = spared.begin() + static_cast<std::ptrdiff_t>((spared.size() - 1) / 2);
  std::ranges::nth_element(spared, middle);
  return *middle * GROUND_PAID_WITHIN >= costs;
}

std::size_t Renderer::groundBatches(const DrawList& list, Rect viewport, Size target) const {
  const std::size_t held = ground_.batches.size();
  if (!ground_.picture || ground_.viewport != viewport || ground_.target != target || list.batches().size() < held)
    return 0;
  auto vertex = ground_.vertices.begin();
  for (std::size_t index = 0; index < held; ++index) {
    const DrawList::Batch &now = list.batches()[index], &then = ground_.batches[index];
    if (now.state != then.state || now.translucent != then.translucent || now.count != then.count ||
        (now.state.texture ? now.state.texture->version() : 0) != ground_.versions[index] ||
        !std::equal(vertex, vertex + static_cast<std::ptrdiff_t>(now.count),
                    list.vertices().begin() + static_cast<std::ptrdiff_t>(now.first)))
      return 0;
    vertex += static_cast<std::ptrdiff_t>(now.count);
  }
  return held;
}

// The first batches are drawn whole, in their own pixels with nothing over them, and kept as a picture.
bool Renderer::makeGround(const DrawList& list, Rect viewport, Size target, std::size_t batches) {
  const int width = static_cast<int>(target.width), height = static_cast<int>(target.height);
  GLint drawingInto = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawingInto);
  if (!ground_.picture || ground_.target != target) {
    ground_.picture = nullptr;
    ground_.batches.clear();
    ground_.quad.reset(list.surface());
    if (ground_.frame) glDeleteFramebuffers(1, &ground_.frame);
    ground_.frame = 0;
    // A window larger than the graphics' pictures can be, or a picture that their memory refuses, has no ground: its
    // parts are drawn as they are without one, and it is tried again a while later.
    auto refused = [this] {
      ground_.madeAt = clock().steadySeconds();
      return false;
    };
    if (std::max(width, height) > std::min(largestTextureSide_, sideLimit_.value_or(largestTextureSide_)))
      return refused();
    for (int earlier = 0; earlier < MOST_ERRORS_TOLD && glGetError() != GL_NO_ERROR; ++earlier) {
    }
    const GLuint name = newTexture();
    for (GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
      glTexParameteri(GL_TEXTURE_2D, filter, GL_NEAREST);
    if (copyPixels_ && copiesGround_) {
      glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(groundFormat_), width, height, 0, groundFormat_,
                   GL_UNSIGNED_BYTE, nullptr);
      glGenFramebuffers(1, &ground_.frame);
      glBindFramebuffer(GL_FRAMEBUFFER, ground_.frame);
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
      const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
      glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(drawingInto));
      if (!complete) {
        glDeleteFramebuffers(1, &ground_.frame);
        ground_.frame = 0;
        copyPixels_ = nullptr;
      }
    }
    // What is drawn on is opaque, and a target without alpha can only be copied to a picture without it.
    if (!ground_.frame) glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, width, height, 0, GL_RGB, GL_UNSIGNED_BYTE, nullptr);
    if (glGetError() != GL_NO_ERROR) {
      if (ground_.frame) glDeleteFramebuffers(1, &ground_.frame);
      ground_.frame = 0;
      glDeleteTextures(1, &name);
      return refused();
    }
    noteStored(name, static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * sizeof(Color));
    ground_.picture = create<Texture>(Image(1, 1));
    ground_.picture->image_ = {};
    ground_.picture->size_ = target;
    ground_.picture->glName_ = name;
    ground_.picture->opaque_ = true;
  }
  submit(list, viewport, batches);
  if (ground_.frame) {
    // Upside down: a window's rows lie from the top down, and so copy as they lie to a picture that holds them so.
    glBindFramebuffer(DRAW_FRAMEBUFFER, ground_.frame);
    glDisable(GL_SCISSOR_TEST);
    // The ground's last batch may have been a mask's marks; a copy writes every channel whatever the driver.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    copyPixels_(0, height, width, 0, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(drawingInto));
  } else {
    glBindTexture(GL_TEXTURE_2D, ground_.picture->glName_);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, width, height);
  }
  ground_.viewport = viewport;
  ground_.target = target;
  ground_.batches.assign(list.batches().begin(), list.batches().begin() + static_cast<std::ptrdiff_t>(batches));
  ground_.vertices.clear();
  ground_.versions.clear();
  for (const DrawList::Batch& batch : ground_.batches) {
    ground_.vertices.insert(ground_.vertices.end(), list.vertices().begin() + static_cast<std::ptrdiff_t>(batch.first),
                            list.vertices().begin() + static_cast<std::ptrdiff_t>(batch.first + batch.count));
    ground_.versions.push_back(batch.state.texture ? batch.state.texture->version() : 0);
  }
  ground_.madeAt = clock().steadySeconds();
  ++ground_.made;
  // Its picture runs up from the bottom row of the target.
  ground_.quad.reset(list.surface());
  ground_.quad.addQuad({}, ground_.picture.get(), {{}, list.surface()},
                       {viewport.x, viewport.y + viewport.height, viewport.width, -viewport.height});
  return true;
}

Image Renderer::drawToImage(const DrawList& list) {
  return drawOffScreen(list.surface(), [&](Rect viewport) {
    const std::optional<DrawList> sparse = sparser(list);
    submit(sparse ? *sparse : list, viewport);
  });
}

Image Renderer::drawInPartsToImage(const DrawList& first, const DrawList& next, std::span<const Rect> parts,
                                   std::size_t steadyBatches) {
  Image before;
  std::vector<Pixels> drawn;
  Image after = drawOffScreen(first.surface(), [&](Rect viewport) {
    const std::optional<DrawList> sparse = sparser(first);
    submit(sparse ? *sparse : first, viewport);
    before = readPixels(static_cast<int>(viewport.width), static_cast<int>(viewport.height));
    const Pixels shown = pixelsOf({{}, next.surface()}, next.surface(), viewport);
    for (const Rect& part : parts)
      if (auto pixels = overlap(pixelsOf(part, next.surface(), viewport, true), shown)) drawn.push_back(*pixels);
    drawParts(next, viewport, viewport.size(), drawn, steadyBatches);
  });
  // The window is shown only the parts: elsewhere it keeps the first frame, whatever the target holds there, as after a
  // ground was made on it. Rows run from the top down in the image, from the bottom up in the target.
  for (const auto& [x, y, width, height] : drawn)
    for (int row = before.height - y - height; row < before.height - y; ++row)
      std::copy_n(&after.at(x, row), width, &before.at(x, row));
  return before;
}

Image Renderer::drawOffScreen(Size size, const std::function<void(Rect viewport)>& draw) {
  const int width = static_cast<int>(std::lround(size.width));
  const int height = static_cast<int>(std::lround(size.height));
  if (width <= 0 || height <= 0 || !startHidden()) return {};

  GLuint frame = 0, stencil = 0, target = newTexture();
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glGenRenderbuffers(1, &stencil);
  glBindRenderbuffer(GL_RENDERBUFFER, stencil);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);
  glGenFramebuffers(1, &frame);
  glBindFramebuffer(GL_FRAMEBUFFER, frame);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil);

  // A target larger than the graphics take, or that their memory refuses, draws nothing to read.
  Image image;
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
    glClearColor(0, 0, 0, 0);
    ++drawing_;
    draw({0, 0, static_cast<float>(width), static_cast<float>(height)});
    image = readPixels(width, height);
  }

  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDeleteFramebuffers(1, &frame);
  glDeleteRenderbuffers(1, &stencil);
  glDeleteTextures(1, &target);
  return image;
}

namespace {
constexpr std::size_t LARGE_TEXTURE = 1 << 20;
}  // namespace

void Renderer::finish() { glFinish(); }

void Renderer::deleteTexture(unsigned name) {
  glDeleteTextures(1, &name);
  const auto held = stored_.find(name);
  if (held == stored_.end()) return;
  const bool large = held->second >= LARGE_TEXTURE;
  stored_.erase(held);
  // A software driver holds a texture's pixels in this process. The allocator keeps a large block it took from its
  // heap once freed, resident, for the next one; as pages grow and empty those would add up over an evening. They go
  // back to the system when such a texture goes, not on every allocation, which would make each frame's own large
  // blocks of the driver's come and go through the system.
  if (large) malloc_trim(0);
}

void Renderer::point(VertexBuffer& buffer, const DrawList& list, std::uint64_t drawing) {
  using Vertex = DrawList::Vertex;
  if (!buffer.name) glGenBuffers(1, &buffer.name);
  glBindBuffer(GL_ARRAY_BUFFER, buffer.name);
  const std::tuple holds{list.vertices().data(), list.vertices().size(), drawing};
  if (std::exchange(buffer.holds, holds) != holds) send(buffer, list.vertices());
  glVertexAttribPointer(POSITION, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offsetof(Vertex, position)));
  glVertexAttribPointer(UV, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, uv)));
  glVertexAttribPointer(COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offsetof(Vertex, color)));
}

void Renderer::send(VertexBuffer& buffer, std::span<const DrawList::Vertex> vertices) {
  using Vertex = DrawList::Vertex;
  auto give = [&](std::size_t first, std::size_t count) {
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(first * sizeof(Vertex)),
                    static_cast<GLsizeiptr>(count * sizeof(Vertex)), vertices.data() + first);
    sentVertices_ += count;
  };
  // The buffer keeps its storage while the vertices fit, so that a frame need not make it again.
  const std::size_t bytes = vertices.size() * sizeof(Vertex);
  if (bytes > buffer.capacity) {
    buffer.capacity = std::max(bytes, buffer.capacity * 2);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(buffer.capacity), nullptr, GL_DYNAMIC_DRAW);
    give(0, vertices.size());
    buffer.sent.assign(vertices.begin(), vertices.end());
    return;
  }
  // Of the vertices that it holds, those that stayed as they were stay, and the rest are sent in a few ranges: a range
  // is so many vertices, and two with a few between them go as one.
  changed_.clear();
  const std::size_t held = std::min(vertices.size(), buffer.sent.size());
  for (std::size_t first = 0; first < held; first += SENT_RANGE) {
    const std::size_t count = std::min(SENT_RANGE, held - first);
    if (std::memcmp(vertices.data() + first, buffer.sent.data() + first, count * sizeof(Vertex)) == 0) continue;
    if (!changed_.empty() && first - (changed_.back().first + changed_.back().second) <= SENT_RANGE * RANGES_BRIDGED)
      changed_.back().second = first + count - changed_.back().first;
    else
      changed_.emplace_back(first, count);
  }
  if (vertices.size() > held) {
    if (!changed_.empty() && held - (changed_.back().first + changed_.back().second) <= SENT_RANGE * RANGES_BRIDGED)
      changed_.back().second = vertices.size() - changed_.back().first;
    else
      changed_.emplace_back(held, vertices.size() - held);
  }
  if (changed_.size() > MOST_SENT_RANGES)
    changed_ = {{changed_.front().first, changed_.back().first + changed_.back().second - changed_.front().first}};
  buffer.sent.resize(vertices.size());
  for (const auto& [first, count] : changed_) {
    give(first, count);
    std::copy_n(vertices.begin() + static_cast<std::ptrdiff_t>(first), count,
                buffer.sent.begin() + static_cast<std::ptrdiff_t>(first));
  }
}

void Renderer::forgetSentVertices() {
  for (VertexBuffer* buffer : {&listVertices_, &groundVertices_}) {
    buffer->holds = {};
    buffer->sent.clear();
  }
}

void Renderer::drawBatch(Switches& switches, const DrawList& list, Rect viewport, const DrawList::Batch& batch,
                         const std::optional<Pixels>& cut, Shader shader, std::span<const Run> runs) {
  const DrawList::State& state = batch.state;
  const Shader used = state.alphaThreshold >= 0 ? MASK : state.grey ? GREY : shader;
  useShader(switches, used, list.surface(), state.alphaThreshold);
  Texture& texture = state.texture ? *state.texture : *white_.get();
  bind(switches, texture);
  // A page is told of the translucent pictures on it by the batches that draw them.
  const bool blends = batch.translucent || (!texture.opaque_ && !texture.isPage_);
  switches.blend(blends);
  switches.cut(cut);
  switches.mask(state);
  // Blended over what lies there, a wholly transparent texel leaves it as it was, whatever the colour: where only
  // such texels are sampled, as at full size or smaller, the picture need not be drawn. A batch that marks a mask
  // marks it wherever it draws, and so is drawn whole.
  const bool leavesOutClear = leavesOutClear_ && blends && state.stencil == DrawList::Stencil::Keep &&
                              !texture.shown_.empty() && !texture.hasMipmaps_;
  auto draw = [&](std::size_t first, std::size_t count) {
    if (leavesOutClear)
      drawLeavingOutClear(switches, list, viewport, texture, first, count, cut);
    else
      glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(count));
  };
  if (runs.empty()) draw(batch.first, batch.count);
  for (const auto& [first, count] : runs) draw(first, count);
}

void Renderer::drawLeavingOutClear(Switches& switches, const DrawList& list, Rect viewport, const Texture& texture,
                                   std::size_t first, std::size_t count, const std::optional<Pixels>& cut) {
  std::size_t pending = first;
  const std::size_t end = first + count;
  auto drawPending = [&](std::size_t upTo) {
    if (upTo <= pending) return;
    switches.cut(cut);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(pending), static_cast<GLsizei>(upTo - pending));
  };
  for (std::size_t at = first; at + 6 <= end;) {
    if (!shownOfQuad(list, viewport, texture, at, cut)) {
      at += 3;
      continue;
    }
    drawPending(at);
    // The bands lie apart, so that no pixel is drawn twice.
    for (const Pixels& band : shownPixels_) {
      switches.cut(band);
      glDrawArrays(GL_TRIANGLES, static_cast<GLint>(at), 6);
    }
    at += 6;
    pending = at;
  }
  drawPending(end);
  switches.cut(cut);
}

bool Renderer::shownOfQuad(const DrawList& list, Rect viewport, const Texture& texture, std::size_t at,
                           const std::optional<Pixels>& cut) {
  const std::vector<DrawList::Vertex>& vertices = list.vertices();
  // Two triangles of an upright quad, as a quad is drawn, upright in the picture too.
  const DrawList::Vertex &a = vertices[at], &b = vertices[at + 1], &c = vertices[at + 2], &d = vertices[at + 5];
  if (!(vertices[at + 3] == c && vertices[at + 4] == b && a.position.y == b.position.y &&
        a.position.x == c.position.x && d.position.x == b.position.x && d.position.y == c.position.y &&
        a.uv.y == b.uv.y && a.uv.x == c.uv.x && d.uv.x == b.uv.x && d.uv.y == c.uv.y) ||
      a.position.x == d.position.x || a.position.y == d.position.y || a.uv.x == d.uv.x || a.uv.y == d.uv.y)
    return false;
  const Size texels = texture.size();
  const float fromU = a.uv.x * texels.width, toU = d.uv.x * texels.width;
  const float fromV = a.uv.y * texels.height, toV = d.uv.y * texels.height;
  const Rect sampled(std::min(fromU, toU), std::min(fromV, toV), std::abs(toU - fromU), std::abs(toV - fromV));
  // A small part of a picture, as a glyph of a drawn font, is drawn whole: scaled, the bands drew such glyphs a few
  // shades apart from the glyphs drawn whole, and what they would leave out of it is little.
  if (sampled.width < SMALLEST_BANDED_PART || sampled.height < SMALLEST_BANDED_PART) return false;
  const Texture::Shown* shown = texture.shownAround(sampled);
  if (!shown) return false;
  // Where a texel falls in the viewport's pixels, along each axis.
  const Size surface = list.surface();
  const float fromX = viewport.x + a.position.x * viewport.width / surface.width,
              toX = viewport.x + d.position.x * viewport.width / surface.width;
  const float fromY = viewport.y + a.position.y * viewport.height / surface.height,
              toY = viewport.y + d.position.y * viewport.height / surface.height;
  auto column = [&](float u) { return fromX + (u - fromU) * (toX - fromX) / (toU - fromU); };
  auto row = [&](float v) { return fromY + (v - fromV) * (toY - fromY) / (toV - fromV); };
  // Two bands that meet part at the same row of pixels, so that a pixel falls in one of them at most, and in the one
  // its centre samples. At the quad's own edges they reach past it.
  const float first = sampled.y, last = sampled.top();
  const bool downward = row(last) > row(first);
  auto boundary = [&](float v) {
    if (v <= first) return static_cast<int>(downward ? std::floor(row(first)) - 1 : std::ceil(row(first)) + 1);
    if (v >= last) return static_cast<int>(downward ? std::ceil(row(last)) + 1 : std::floor(row(last)) - 1);
    return static_cast<int>(std::lround(row(v)));
  };
  shownPixels_.clear();
  for (const Texture::Band& band : shown->bands) {
    const float top = std::max(static_cast<float>(band.top), first),
                bottom = std::min(static_cast<float>(band.bottom), last);
    if (top >= bottom) continue;
    const int from = boundary(top), to = boundary(bottom);
    const float left = column(static_cast<float>(band.left)), right = column(static_cast<float>(band.right));
    const int x = static_cast<int>(std::floor(std::min(left, right))) - 1,
              width = static_cast<int>(std::ceil(std::max(left, right))) + 1 - x;
    const Pixels pixels{x, std::min(from, to), width, std::abs(to - from)};
    if (pixels[3] <= 0) continue;
    if (const std::optional<Pixels> within = cut ? overlap(pixels, *cut) : std::optional(pixels))
      shownPixels_.push_back(*within);
  }
  return true;
}

void Renderer::submit(const DrawList& list, Rect viewport, std::size_t upTo) {
  Switches switches;
  glViewport(static_cast<int>(viewport.x), static_cast<int>(viewport.y), static_cast<int>(viewport.width),
             static_cast<int>(viewport.height));
  switches.cut(std::nullopt);
  switches.mask({});
  glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  if (list.vertices().empty()) return;
  // Each list goes to the graphics card once a drawing, however many parts it is drawn in.
  point(listVertices_, list, drawing_);
  for (std::size_t index = 0; index < list.batches().size() && index < upTo; ++index) {
    const DrawList::Batch& batch = list.batches()[index];
    if (batch.count == 0) continue;
    drawBatch(
        switches, list, viewport, batch,
        batch.state.scissor ? std::optional(pixelsOf(*batch.state.scissor, list.surface(), viewport)) : std::nullopt);
  }
}

Renderer::PlannedPart Renderer::planPart(const DrawList& list, Rect viewport, const Pixels& part,
                                         std::size_t fromGround, std::span<const Rect> hidden) {
  PlannedPart planned{.pixels = part, .fromGround = fromGround};
  // Under an opaque picture that the part draws again, the ground would only be drawn over.
  if (fromGround) planned.ground.push_back(part);
  std::vector<Pixels> split;
  for (const Rect& box : hidden) {
    const Pixels within = pixelsWithin(box, list.surface(), viewport);
    if (planned.ground.empty() || within[2] <= 0 || within[3] <= 0 || !overlap(within, part)) continue;
    split.clear();
    for (const Pixels& piece : planned.ground) {
      const std::optional<Pixels> hole = overlap(piece, within);
      if (!hole) {
        split.push_back(piece);
        continue;
      }
      aroundHole(piece, *hole, [&](const Pixels& around) { split.push_back(around); });
    }
    // Each piece is a draw of its own: past so many, the rest of the ground is drawn as it is.
    if (split.size() > MOST_GROUND_PIECES) break;
    std::swap(planned.ground, split);
  }
  for (std::size_t index = 0; index < list.batches().size(); ++index) {
    const DrawList::Batch& batch = list.batches()[index];
    const bool paints = batch.state.stencil == DrawList::Stencil::Keep;
    // Of what the ground holds, only the marks that later batches are drawn in are made again.
    if (batch.count == 0 || (index < fromGround && paints)) continue;
    const std::optional<Pixels> cut =
        batch.state.scissor ? overlap(pixelsOf(*batch.state.scissor, list.surface(), viewport), part) : part;
    // Outside the part nothing is drawn.
    if (!cut || !overlap(*cut, pixelsOf(batch.seen, list.surface(), viewport, true))) continue;
    planned.draws.push_back({index, *cut});
  }
  // The stencil matters only where a batch drawn after it is marked tests it: from the last batch back, each that
  // tests it is cut to where its triangles reach, and each that marks it to where those after it test it, or left out
  // where none do.
  using enum DrawList::Stencil;
  for (std::size_t at = planned.draws.size(); at-- > 0;) {
    auto& [index, cut] = planned.draws[at];
    const DrawList::Batch& batch = list.batches()[index];
    const bool marks = batch.state.stencil != Keep;
    // A mask within a mask is raised and lowered only where the outer one shows.
    const bool tests =
        batch.state.stencil == Raise || batch.state.stencil == Lower || (!marks && batch.state.stencilDepth > 0);
    if (!marks && !tests) continue;
    const std::optional<Pixels> reach = tests            ? trianglesWithin(list, batch, viewport, cut)
                                        : planned.masked ? overlap(cut, *planned.masked)
                                                         : std::nullopt;
    if (!reach) {
      planned.draws.erase(planned.draws.begin() + static_cast<std::ptrdiff_t>(at));
      continue;
    }
    cut = *reach;
    if (tests) planned.masked = planned.masked ? united(*planned.masked, cut) : cut;
  }
  return planned;
}

void Renderer::submitPart(Switches& switches, const DrawList& list, const DrawList& whole, Rect viewport,
                          const PlannedPart& part) {
  switches.cut(part.pixels);
  switches.mask({});
  // The ground covers all that the colour was cleared to, as does an opaque picture drawn first over the whole part,
  // and the stencil matters only where a mask is drawn.
  if (!part.fromGround && !coversPart(whole, viewport, part)) glClear(GL_COLOR_BUFFER_BIT);
  if (part.masked) {
    switches.cut(part.masked);
    glClear(GL_STENCIL_BUFFER_BIT);
  }
  if (!part.ground.empty()) {
    point(groundVertices_, ground_.quad, ground_.made);
    for (const Pixels& piece : part.ground)
      drawBatch(switches, ground_.quad, viewport, ground_.quad.batches().front(), piece, COPY);
  }
  if (part.draws.empty()) return;
  point(listVertices_, list, drawing_);
  for (const auto& [batch, cut] : part.draws) {
    runsWithin(list, viewport, list.batches()[batch], cut);
    // None of its triangles reaches into the cut.
    if (!runs_.empty()) drawBatch(switches, list, viewport, list.batches()[batch], cut, PLAIN, runs_);
  }
}

bool Renderer::coversPart(const DrawList& whole, Rect viewport, const PlannedPart& part) const {
  for (const auto& [index, cut] : part.draws) {
    if (cut != part.pixels) continue;
    const DrawList::Batch& batch = whole.batches()[index];
    const DrawList::State& state = batch.state;
    const Texture& texture = state.texture ? *state.texture : *white_.get();
    // What the batch draws replaces what lay there, whatever it was: an opaque picture, untouched since it was last
    // drawn, in an opaque colour, with no test that leaves pixels out.
    if (batch.translucent || !texture.opaque_ || texture.isPage_ || !texture.patches_.empty() || !texture.glName_ ||
        state.alphaThreshold >= 0 || state.stencil != DrawList::Stencil::Keep || state.stencilDepth > 0)
      continue;
    const std::span<const DrawList::Vertex> vertices(whole.vertices().data() + batch.first, batch.count);
    for (std::size_t at = 0; at + 6 <= vertices.size(); at += 3) {
      // Two triangles of an upright quad, as a quad is drawn.
      const DrawList::Vertex &a = vertices[at], &b = vertices[at + 1], &c = vertices[at + 2], &d = vertices[at + 5];
      if (!(vertices[at + 3] == c && vertices[at + 4] == b && a.position.y == b.position.y &&
            a.position.x == c.position.x && d.position.x == b.position.x && d.position.y == c.position.y) ||
          a.color.a != 255 || b.color.a != 255 || c.color.a != 255 || d.color.a != 255)
        continue;
      const float left = std::min(a.position.x, d.position.x), bottom = std::min(a.position.y, d.position.y);
      const Pixels within = pixelsWithin(Rect(left, bottom, std::max(a.position.x, d.position.x) - left,
                                              std::max(a.position.y, d.position.y) - bottom),
                                         whole.surface(), viewport);
      const auto [x, y, width, height] = part.pixels;
      if (x >= within[0] && y >= within[1] && x + width <= within[0] + within[2] && y + height <= within[1] + within[3])
        return true;
    }
  }
  return false;
}

void Renderer::runsWithin(const DrawList& list, Rect viewport, const DrawList::Batch& batch, const Pixels& cut) {
  runs_.clear();
  // A triangle that lies wholly outside the cut draws nothing there, and is not sent: only the runs of those that reach
  // into it are, in their order. A pixel's width more all round allows for how the graphics card rounds.
  const float across = list.surface().width / viewport.width, down = list.surface().height / viewport.height;
  const Rect within((cut[0] - viewport.x - 1) * across, (cut[1] - viewport.y - 1) * down, (cut[2] + 2) * across,
                    (cut[3] + 2) * down);
  const std::size_t first = batch.first / 3, last = (batch.first + batch.count) / 3;
  std::optional<std::size_t> from;
  std::size_t to = first;
  for (std::size_t triangle = first; triangle < last && triangle < triangleBoxes_.size(); ++triangle) {
    const Rect& box = triangleBoxes_[triangle];
    if (box.x > within.right() || box.right() < within.x || box.y > within.top() || box.top() < within.y) continue;
    // A few triangles between two runs cost less than a draw of their own.
    if (from && triangle - to > MOST_TRIANGLES_BRIDGED) {
      runs_.emplace_back(*from * 3, (to - *from) * 3);
      from.reset();
    }
    if (!from) from = triangle;
    to = triangle + 1;
  }
  if (from) runs_.emplace_back(*from * 3, (to - *from) * 3);
  // Past so many draws, the batch goes in one from the first triangle that reaches into the cut to the last.
  if (runs_.size() > MOST_RUNS)
    runs_ = {{runs_.front().first, runs_.back().first + runs_.back().second - runs_.front().first}};
}

void Renderer::useShader(Switches& switches, Shader shader, Size surface, float alphaThreshold) {
  Program& program = programs_[shader];
  if (!program.name) {
    program.name = buildProgram(FRAGMENT_ENDS[shader]);
    program.surfaceAt = glGetUniformLocation(program.name, "surface");
    program.thresholdAt = glGetUniformLocation(program.name, "threshold");
    program.reachAt = glGetUniformLocation(program.name, "reach");
  }
  if (std::exchange(switches.shader, shader) != shader) glUseProgram(program.name);
  if (std::exchange(program.surface, surface) != surface) glUniform2f(program.surfaceAt, surface.width, surface.height);
  if (shader == MASK && std::exchange(switches.threshold, alphaThreshold) != alphaThreshold)
    glUniform1f(program.thresholdAt, alphaThreshold);
}

void Renderer::bind(Switches& switches, Texture& texture) {
  // Only pictures from files are drawn small, and none of them is patched: their levels come from the file.
  auto pixels = [&texture](Image image) {
    if (image.pixels.empty()) image = texture.decodedPixels().value_or(Image(1, 1));
    texture.opaque_ = premultiply(image);
    texture.noteOpaqueRuns(image);
    texture.shown_.clear();
    if (!texture.opaque_) texture.noteShown(image, {});
    return image;
  };
  Image uploaded;
  if (texture.isPage_ && texture.storedHeight_ < texture.pageHeight_) {
    storePage(texture);
    switches.texture = texture.glName_;
  } else if (texture.glName_) {
    if (std::exchange(switches.texture, texture.glName_) != texture.glName_)
      glBindTexture(GL_TEXTURE_2D, texture.glName_);
  } else {
    texture.glName_ = newTexture();
    switches.texture = texture.glName_;
    uploaded = pixels(std::move(texture.image_));
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, uploaded.width, uploaded.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 uploaded.pixels.data());
    noteStored(texture.glName_, uploaded.pixels.size() * sizeof(Color));
  }
  // A page is drawn from as a square, of which the graphics card holds the rows in use.
  Program& program = programs_[switches.shader.value_or(PLAIN)];
  const Size reach(1,
                   texture.isPage_ ? static_cast<float>(Pages::SIDE) / static_cast<float>(texture.storedHeight_) : 1);
  if (std::exchange(program.reach, reach) != reach) glUniform2f(program.reachAt, reach.width, reach.height);
  if (!texture.patches_.empty()) texture.runsKnown_ = false;
  for (Texture::Patch& patch : std::exchange(texture.patches_, {})) {
    Image part = patch.take();
    texture.opaque_ &= premultiply(part);
    glTexSubImage2D(GL_TEXTURE_2D, 0, patch.x, patch.row, part.width, part.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    part.pixels.data());
  }
  if (texture.drawnSmall_ && canMipmap_ && !std::exchange(texture.hasMipmaps_, true)) {
    uploadMipmaps(uploaded.pixels.empty() ? pixels({}) : std::move(uploaded));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    // The smaller levels take a third of the first.
    noteStored(texture.glName_, stored_[texture.glName_] / 3);
  }
}

// The graphics card holds the rows of a page that are in use, which double as it fills: what it held goes over as it
// was.
void Renderer::storePage(Texture& page) {
  const int width = Pages::SIDE, height = page.pageHeight_;
  const GLuint grown = newTexture();
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  if (page.glName_) {
    GLint drawingInto = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawingInto);
    GLuint from = 0;
    glGenFramebuffers(1, &from);
    glBindFramebuffer(GL_FRAMEBUFFER, from);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, page.glName_, 0);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, width, page.storedHeight_);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(drawingInto));
    glDeleteFramebuffers(1, &from);
    deleteTexture(page.glName_);
  }
  page.glName_ = grown;
  page.storedHeight_ = height;
  noteStored(grown, static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * sizeof(Color));
}

void Renderer::noteStored(unsigned name, std::size_t bytes) { stored_[name] += bytes; }

std::size_t Renderer::storedBytes() const {
  std::size_t bytes = 0;
  for (const auto& [name, held] : stored_) bytes += held;
  return bytes;
}

}  // namespace engine
