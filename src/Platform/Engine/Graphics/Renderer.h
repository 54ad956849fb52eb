// Draws a DrawList with OpenGL ES 2. It owns the window, which stays hidden unless it is opened.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>

#include "Platform/Engine/Graphics/DrawList.h"

struct SDL_Window;

namespace engine {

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
  /// window keeps what it showed. Needs `showsParts`.
  void drawPartsToWindow(const DrawList& list, Rect viewport, std::span<const Rect> parts);
  /// Draws on a clear ground of the list's surface size. Empty when there is no GL to be had.
  Image drawToImage(const DrawList& list);
  /// Waits until the graphics card has done all that it was given.
  void finish();

  void deleteTexture(unsigned name);

 private:
  enum Shader { PLAIN, GREY, MASK, SHADER_COUNT };
  struct Program {
    unsigned name = 0;
    int surfaceAt = -1;
    int thresholdAt = -1;
    /// What its uniform was last given.
    Size surface;
  };
  struct Switches;

  /// Shows a part of the drawn window, from its bottom left in pixels.
  using ShowPart = void (*)(void* display, unsigned long window, int x, int y, int width, int height);
  using Pixels = std::array<int, 4>;

  std::optional<std::string> start(const std::string& title, Size size, unsigned windowFlags);
  bool startHidden();
  void findPartShowing();
  /// Draws only inside `part`, in the viewport's pixels, when there is one.
  /// Where the texture's rows are opaque, from its pixels as they go to the graphics card.
  static void findOpaqueRuns(Texture& texture, const Image& image);
  void submit(const DrawList& list, Rect viewport, const std::optional<Pixels>& part = {});
  void useShader(Switches& switches, Shader shader, Size surface, float alphaThreshold);
  void bind(Switches& switches, Texture& texture);

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool videoStarted_ = false;
  bool canMipmap_ = false;
  ShowPart showPart_ = nullptr;
  void* display_ = nullptr;
  unsigned long drawable_ = 0;
  std::array<Program, SHADER_COUNT> programs_{};
  RefPtr<Texture> white_;
};

Renderer& renderer();

}  // namespace engine
