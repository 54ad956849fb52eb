// What the benchmarks hold the game against: the plainest SDL2 and OpenGL ES 2 program that shows a picture, one
// full-window textured quad drawn in every frame at 60 frames a second, and nothing else; or, for a picture of "-",
// an empty window, only cleared in every frame.
//
//   bench-bare PICTURE SECONDS WIDTH HEIGHT
//
// It tells on descriptor 3 the cores it took on average, all its threads counted, and the frames it drew.
#include <GLES2/gl2.h>
#include <SDL.h>
#include <SDL_image.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

constexpr int REPORT = 3;

// Maps clip space from -1..1 to texture space 0..1 and turns y over, since the first row of the
// picture is its top: the corner (-1, 1) gets uv (0, 0).
const char VERTEX[] = R"(
attribute vec2 position;
varying vec2 uv;
void main() {
  uv = vec2(position.x * 0.5 + 0.5, 0.5 - position.y * 0.5);
  gl_Position = vec4(position, 0.0, 1.0);
})";

const char FRAGMENT[] = R"(
precision mediump float;
uniform sampler2D picture;
varying vec2 uv;
void main() { gl_FragColor = texture2D(picture, uv); })";

// Adds user and system time of the whole process, so threads started by the GL driver count as
// well.
double processorSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](timeval time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
  };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

GLuint shader(GLenum kind, const char* source) {
  const GLuint name = glCreateShader(kind);
  glShaderSource(name, 1, &source, nullptr);
  glCompileShader(name);
  return name;
}

// Prints SDL's last error, so it belongs right after a failed SDL or SDL_image call; the result is
// meant as the exit status of main.
int fail(const char* what) {
  std::fprintf(stderr, "bench-bare: %s: %s\n", what, SDL_GetError());
  return EXIT_FAILURE;
}

/// Makes the picture's texture and the program that draws it over the whole window.
bool showPicture(const char* file, int width, int height) {
  SDL_Surface* loaded = IMG_Load(file);
  if (!loaded) return false;
  // On a little-endian machine this packed format lies in memory as R, G, B, A bytes, which is
  // what the upload below declares.
  SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(loaded);
  if (!picture) return false;
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  // The default minifying filter needs mipmaps, and OpenGL ES 2 samples a texture whose sides are
  // no powers of two only with clamped edges; without these settings the picture could come out
  // black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, picture->w, picture->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, picture->pixels);
  // The upload has copied the pixels, so the surface is no longer needed.
  SDL_FreeSurface(picture);

  const GLuint program = glCreateProgram();
  glAttachShader(program, shader(GL_VERTEX_SHADER, VERTEX));
  glAttachShader(program, shader(GL_FRAGMENT_SHADER, FRAGMENT));
  // Must come before linking, as a binding takes effect at the next link; attribute 0 is the one
  // fed below.
  glBindAttribLocation(program, 0, "position");
  glLinkProgram(program);
  glUseProgram(program);
  // In the order of a triangle strip: bottom left, bottom right, top left, top right, so four
  // corners make two triangles.
  const GLfloat corners[] = {-1, -1, 1, -1, -1, 1, 1, 1};
  GLuint buffer = 0;
  glGenBuffers(1, &buffer);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  glEnableVertexAttribArray(0);
  glViewport(0, 0, width, height);
  return true;
}

}  // namespace

int main(int count, char** arguments) {
  if (count != 5) {
    std::fprintf(stderr, "usage: bench-bare PICTURE SECONDS WIDTH HEIGHT\n");
    return EXIT_FAILURE;
  }
  const double seconds = std::atof(arguments[2]);
  const int width = std::atoi(arguments[3]), height = std::atoi(arguments[4]);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return fail("no video");
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_Window* window = SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
  if (!window) return fail("no window");
  if (!SDL_GL_CreateContext(window)) return fail("no GL context");
  SDL_GL_SetSwapInterval(1);

  const bool empty = std::string(arguments[1]) == "-";
  if (!empty && !showPicture(arguments[1], width, height)) return fail("no picture");
  using Clock = std::chrono::steady_clock;
  // Both clocks start after the window and the picture are ready, which keeps the set-up out of
  // the figures.
  const double processorStart = processorSeconds();
  const Clock::time_point start = Clock::now();
  const auto end = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  int frames = 0;
  for (auto frame = start; frame < end; frame = Clock::now()) {
    // Events are taken and dropped, so that the queue does not fill up while the program runs.
    for (SDL_Event event; SDL_PollEvent(&event);) {
    }
    glClear(GL_COLOR_BUFFER_BIT);
    if (!empty) glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    SDL_GL_SwapWindow(window);
    ++frames;
    // Sleeps until 15,833 microseconds after the frame began, 95 hundredths of a sixtieth of a
    // second; the swap of the next frame waits out the rest where the driver keeps to the
    // display's refresh.
    std::this_thread::sleep_until(frame + std::chrono::microseconds(1'000'000 * 95 / 6000));
  }
  const double wall = std::chrono::duration<double>(Clock::now() - start).count();
  // Processor seconds over real seconds: 0.5 s used in 10 s gives 0.05 cores. The two zeros only
  // fill their places in the line.
  const std::string line = std::to_string((processorSeconds() - processorStart) / wall) + " " + std::to_string(frames) +
                           (empty ? " 0 0 empty\n" : " 0 0 bare\n");
  // A short write, or a descriptor 3 that the parent did not open, makes the run a failure.
  return write(REPORT, line.data(), line.size()) == static_cast<ssize_t>(line.size()) ? EXIT_SUCCESS : EXIT_FAILURE;
}
