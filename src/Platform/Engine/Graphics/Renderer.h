// Draws a DrawList with OpenGL ES 2. It owns the window, which stays hidden unless it is opened.
#pragma once

#include <array>
#include <optional>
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

  std::optional<std::string> start(const std::string& title, Size size, unsigned windowFlags);
  bool startHidden();
  void submit(const DrawList& list, Rect viewport);
  void useShader(Switches& switches, Shader shader, Size surface, float alphaThreshold);
  void bind(Switches& switches, Texture& texture);

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool videoStarted_ = false;
  bool canMipmap_ = false;
  std::array<Program, SHADER_COUNT> programs_{};
  RefPtr<Texture> white_;
};

Renderer& renderer();

}  // namespace engine
