// Pixels read back from a real GL context.
#include <SDL.h>
#include <fmt/format.h>

#include <cctype>
#include <chrono>
#include <fstream>
#include <numeric>
#include <thread>

#include "Platform/Engine/Base/Clock.h"
#include "Platform/Engine/Base/Files.h"
#include "Platform/Engine/Base/Utf8.h"
#include "Platform/Engine/Graphics/Assets.h"
#include "Platform/Engine/Graphics/DrawList.h"
#include "Platform/Engine/Graphics/Pages.h"
#include "Platform/Engine/Graphics/Renderer.h"
#include "Platform/Engine/Scene/Capture.h"
#include "Platform/Engine/Scene/Clipping.h"
#include "Platform/Engine/Scene/ProgressTimer.h"
#include "Platform/Engine/Text/Fonts.h"
#include "Platform/Engine/Views.h"
#include "Support/Harness/ScreenTest.h"
#include "Support/NoThreadToSpare.h"
#include "Support/ProcessorTime.h"
#include "Support/ReadFile.h"

namespace {
using namespace engine;
using support::processorTime;

struct Drawing : support::ScreenTest {
  /// A 3 x 3 picture with a red top-left corner, a green middle and a blue rest, under a wrong ending.
  std::string tile() {
    Image image(3, 3, Color::Blue);
    image.at(0, 0) = Color::Red;
    image.at(1, 1) = Color::Green;
    const std::string file = data.path() / "tile.jpg";
    writeFile(file, image.toPng());
    return file;
  }
  static RefPtr<Node> block(Color color, Rect box) {
    return place(create<ColorLayer>(color, box.size())).at(box.origin()).get();
  }

  /// 100 x 100 pixels, each of its own colour.
  static Image gradientImage() {
    Image image(100, 100);
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 100; ++x) image.at(x, y) = Color(x * 2, y * 2, (x * y) % 256);
    return image;
  }
  static Picture gradient() { return Picture(gradientImage()); }
  /// What the list's triangles cover, in square units.
  static float area(const DrawList& list) {
    float sum = 0;
    for (std::size_t i = 0; i + 2 < list.vertices().size(); i += 3) {
      const Point a = list.vertices()[i].position, b = list.vertices()[i + 1].position,
                  c = list.vertices()[i + 2].position;
      sum += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return sum;
  }

  /// The list built from what each node kept equals the list built with every node drawn again.
  static void expectKeptAsDrawnAgain(std::size_t frame) {
    DrawList kept, whole;
    director().buildDrawList(kept);
    director().buildDrawList(whole, 1, true);
    EXPECT_TRUE(kept == whole) << "frame " << frame;
  }

  Image draw() { return capture(scene, {100, 100}); }
  void expectPixels(std::initializer_list<std::pair<Point, Color>> expected) {
    const Image image = draw();
    ASSERT_EQ(image.width, 100);
    for (auto [at, color] : expected) {
      Color found = image.at(static_cast<int>(at.x), 99 - static_cast<int>(at.y));
      EXPECT_LE(std::abs(found.r - color.r) + std::abs(found.g - color.g) + std::abs(found.b - color.b), 4)
          << fmt::format("({}, {}) is {} {} {}", at.x, at.y, found.r, found.g, found.b);
    }
  }
};

/// Of a frame of many glyphs, in processor time. The thread sanitizer makes the frame some ten times slower.
#if defined(__SANITIZE_THREAD__)
constexpr std::chrono::seconds MOST_A_FRAME{20};
#elif defined(__SANITIZE_ADDRESS__)
constexpr std::chrono::seconds MOST_A_FRAME{8};
#else
constexpr std::chrono::seconds MOST_A_FRAME{2};
#endif

/// Before any window was opened.
const bool RASTER_THREADS_SET = std::getenv("LP_NUM_THREADS") != nullptr;

// Drawn by the desktop's software rasterizer, the window has the few threads chosen for the screen, not one a core,
// and what the game starts later does not take that choice for the player's.
TEST_F(Drawing, TheSoftwareRasterizerDrawsWithTheThreadsChosenForTheScreen) {
  draw();
  int rasterizing = 0;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task"))
    rasterizing += support::readFile(task.path() / "comm").value_or("").starts_with("llvmpipe-");
  if (rasterizing == 0) GTEST_SKIP() << "not drawn by the software rasterizer";
  if (RASTER_THREADS_SET) GTEST_SKIP() << "the threads were chosen: " << std::getenv("LP_NUM_THREADS");
  EXPECT_FALSE(std::getenv("LP_NUM_THREADS")) << "the choice outlived the driver's loading";
  SDL_DisplayMode screen;
  ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &screen), 0);
  EXPECT_EQ(rasterizing, rasterThreadsFor(Size(screen.w, screen.h)));
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  if (cores > 2) {
    EXPECT_LT(rasterizing, cores);
  }
  struct Case {
    Size screen;
    int threads;
  };
  for (const auto& [screen, threads] :
       {Case{{1280, 720}, 2}, Case{{1920, 1080}, 3}, Case{{2340, 1080}, 3}, Case{{2560, 1440}, 4}, Case{{16, 16}, 2}})
    EXPECT_EQ(rasterThreadsFor(screen), std::min(threads, std::max(cores, 1))) << screen.width;
}

TEST_F(Drawing, ANineSliceKeepsItsCornersAndStretchesItsMiddleCleanly) {
  place(nineSlice(tile(), {80, 60})).anchor(Anchor::BottomLeft).in(scene);
  expectPixels({{{0, 59}, Color::Red},
                {{1, 59}, Color::Blue},
                {{1, 58}, Color::Green},
                {{78, 1}, Color::Green},
                {{79, 30}, Color::Blue},
                {{80, 30}, Color::Black}});
}

// A picture clear but for a glow round its centre and the rays out of it is drawn as a fan that leaves its clear
// corners and the gaps between its rays out, and shows, turned at any angle, just what the whole picture shows; one
// that shows all over its box is drawn whole.
TEST_F(Drawing, AFanSpriteShowsWhatItsWholePictureShows) {
  Image rays(120, 120);
  for (int y = 0; y < 120; ++y) {
    for (int x = 0; x < 120; ++x) {
      const float dx = static_cast<float>(x) + 0.5f - 60, dy = static_cast<float>(y) + 0.5f - 60;
      const float distance = std::hypot(dx, dy), turned = std::fmod(std::atan2(dy, dx) + 7, 0.5236f);
      const bool shows = distance < 25 || (distance < 59 && turned < 0.2f);
      if (shows) rays.at(x, y) = Color(255, 200 + x / 2, y * 2, static_cast<std::uint8_t>(255 - distance * 4));
    }
  }
  const std::string file = data.path() / "rays.png", opaque = data.path() / "opaque.png";
  writeFile(file, rays.toPng());
  writeFile(opaque, gradientImage().toPng());
  EXPECT_TRUE(create<FanSprite>(opaque)->fan().empty());
  const std::vector<Point>& fan = create<FanSprite>(file)->fan();
  ASSERT_FALSE(fan.empty());
  float covered = 0;
  for (std::size_t i = 0; i + 2 < fan.size(); i += 3) {
    const Point a = fan[i + 1] - fan[i], b = fan[i + 2] - fan[i];
    covered += std::abs(a.x * b.y - a.y * b.x) / 2;
  }
  EXPECT_LT(covered, 0.7f) << "of the picture's box";
  for (const float angle : {0.f, 17.f, 30.f, 45.f, 71.f}) {
    auto drawn = [&](RefPtr<Sprite> sprite) {
      scene->removeChildren();
      place(sprite).at(50, 50).scale(0.84f).rotation(angle).in(scene);
      return draw();
    };
    // The triangles share the picture's corners between them otherwise than the quad's two: a pixel's place in the
    // picture may round the other way, a shade apart.
    const Image fanned = drawn(create<FanSprite>(file)), whole = drawn(create<Sprite>(file));
    ASSERT_EQ(fanned.pixels.size(), whole.pixels.size());
    int differing = 0, most = 0;
    for (std::size_t at = 0; at < whole.pixels.size(); ++at) {
      const Color one = fanned.pixels[at], other = whole.pixels[at];
      const int apart = std::max({std::abs(one.r - other.r), std::abs(one.g - other.g), std::abs(one.b - other.b)});
      differing += apart > 0;
      most = std::max(most, apart);
    }
    EXPECT_LE(most, 1) << "turned " << angle;
    EXPECT_LE(differing, 10) << "turned " << angle;
  }
}

TEST_F(Drawing, StencilsNestAndInvert) {
  ClipStencil* outside = place(create<ClipStencil>(block(Color::White, {40, 0, 20, 100}))).in(scene);
  outside->setInverted(true);
  outside->add(block(Color::Red, {0, 0, 100, 50}));
  place(create<ClipStencil>(block(Color::White, {0, 70, 100, 10})))
      .in(outside)
      ->add(block(Color::Green, {0, 0, 100, 100}));
  place(create<ClipRect>(Rect(0, 90, 50, 10))).in(scene)->add(block(Color::Blue, {0, 0, 100, 100}));
  expectPixels({{{10, 10}, Color::Red},
                {{50, 10}, Color::Black},
                {{10, 75}, Color::Green},
                {{50, 75}, Color::Black},
                {{10, 60}, Color::Black},
                {{45, 95}, Color::Blue},
                {{55, 95}, Color::Black}});
}

TEST_F(Drawing, AFrameThatEndsCutDoesNotCutTheNext) {
  place(block(Color::Red, {0, 0, 100, 100})).in(scene);
  place(create<ClipRect>(Rect(0, 90, 50, 10))).in(scene)->add(block(Color::Blue, {0, 0, 100, 100}));
  for (int frame = 0; frame < 2; ++frame) {
    SCOPED_TRACE(frame);
    expectPixels({{{10, 10}, Color::Red}, {{45, 95}, Color::Blue}, {{55, 95}, Color::Red}});
  }
}

TEST_F(Drawing, LooksAlwaysReachChildrenButOpacityOnlyWhereItCascades) {
  auto holding = [&](int x) {
    Node* parent = place(group()).in(scene);
    parent->add(block(Color::Red, {x, 0, 10, 10}));
    return place(parent);
  };
  holding(0).look(Look::Grey);
  holding(10).look(Look::Dark);
  holding(20).opacity(51);
  holding(30).opacity(51).cascading();
  expectPixels({{{5, 5}, {76, 76, 76}}, {{15, 5}, {127, 0, 0}}, {{25, 5}, Color::Red}, {{35, 5}, {51, 0, 0}}});
}

TEST_F(Drawing, AProgressSectorGrowsClockwiseFromTheTop) {
  auto* timer = place(create<ProgressTimer>(Picture(Image(100, 100, Color::Red)))).at(50, 50).in(scene);
  timer->setRadial();
  timer->setPercent(30);
  expectPixels({{{90, 90}, Color::Red}, {{90, 45}, Color::Red}, {{90, 10}, Color::Black}, {{10, 90}, Color::Black}});
}

TEST_F(Drawing, ChineseTextIsDrawnWithItsOwnStrokes) {
  Label* text = place(label("", 80)).at(50, 50).in(scene);
  for (auto [character, strokes] : {std::pair{"一", 1}, {"二", 2}, {"三", 3}}) {
    text->setText(character);
    const Image image = draw();
    int crossed = 0;
    for (int row = 1; row < 100; ++row) crossed += image.at(50, row).r > 128 && image.at(50, row - 1).r <= 128;
    EXPECT_EQ(crossed, strokes) << character;
  }
}

/// What the process holds resident of the font files that it maps, in bytes.
std::size_t residentOfFontFiles() {
  std::ifstream maps("/proc/self/smaps");
  std::size_t resident = 0;
  bool font = false;
  for (std::string line; std::getline(maps, line);) {
    if (line.find(".ttc") != std::string::npos || line.find(".otf") != std::string::npos ||
        line.find(".ttf") != std::string::npos)
      font = true;
    else if (!line.empty() && std::isxdigit(static_cast<unsigned char>(line[0])) && line.find('-') < line.find(' '))
      font = false;
    else if (font && line.starts_with("Rss:"))
      resident += std::stoul(line.substr(4)) * 1024;
  }
  return resident;
}

// The glyphs of many characters, plain and bold, drawn ahead and when shown, leave little of the fonts' files in the
// process: a glyph is read from its file as it is drawn, and each glyph read from a mapping of a file of some 20 MiB
// kept the pages about it, 5 MiB of each font over a hand.
TEST_F(Drawing, GlyphsOfManyCharactersKeepLittleOfTheFontsFilesResident) {
  std::u32string characters;
  for (char32_t c = U'\u4E00'; c < U'\u9FA0'; c += 37) characters.push_back(c);
  const std::string text = encodeUtf8(characters);
  const RefPtr<Label> ahead = label(text, 20), bold = label(text, 24);
  bold->setBold(true);
  ahead->drawAhead(text);
  for (int waited = 0; fonts().drawingAhead() && waited < 2000; ++waited)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  place(ahead).at(50, 50).in(scene);
  place(bold).at(50, 20).in(scene);
  for (int frame = 0; frame < 3; ++frame) {
    DrawList list;
    director().buildDrawList(list);
  }
  EXPECT_GT(fonts().drawnAhead(), characters.size() / 2);
  EXPECT_LT(residentOfFontFiles(), 512 * 1024);
  // And a glyph read so shows its strokes.
  ahead->remove();
  bold->remove();
  place(label("三", 80)).at(50, 50).in(scene);
  const Image image = draw();
  int crossed = 0;
  for (int row = 1; row < 100; ++row) crossed += image.at(50, row).r > 128 && image.at(50, row - 1).r <= 128;
  EXPECT_EQ(crossed, 3);
}

// A text whose glyphs were drawn ahead, on their own thread, shows the pixels that it shows with them drawn when it is
// first shown, and its glyphs lie where they would on the pages: every vertex of the frame is the same.
TEST_F(Drawing, TextsDrawnAheadShowWhatTheyShowDrawnWhenFirstShown) {
  const auto show = [this](bool ahead) {
    scene->removeChildren();
    const RefPtr<Label> plain = label("永1", 30), outlined = label("牌+", 24);
    outlined->setBold(true);
    outlined->setOutline(Color::Red, 2);
    if (ahead) {
      plain->drawAhead(plain->text(), 1.5f);
      outlined->drawAhead(outlined->text());
      for (int waited = 0; fonts().drawingAhead() && waited < 1000; ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    place(plain).scale(1.5f).at(50, 70).in(scene);
    place(outlined).at(50, 25).in(scene);
    DrawList list;
    director().buildDrawList(list);
    return std::pair(list.vertices(), draw());
  };
  const auto [ownVertices, own] = show(false);
  EXPECT_EQ(fonts().takenAhead(), 0u);
  director().shutDown();
  endRun();
  support::beginRun(data.path());
  director().runScene(create<ColorLayer>(Color::Black));
  scene = director().scene();

  const auto [aheadVertices, ahead] = show(true);
  EXPECT_EQ(fonts().takenAhead(), 6u) << "the letters of both, and the outline's";
  EXPECT_TRUE(aheadVertices == ownVertices);
  ASSERT_EQ(ahead.pixels.size(), own.pixels.size());
  EXPECT_TRUE(ahead.pixels == own.pixels);
}

// Where no thread can start, the glyphs are drawn when they are first shown.
TEST_F(Drawing, TextsThatCannotBeDrawnAheadAreDrawnWhenShown) {
  if (!support::CAN_REFUSE_THREADS) GTEST_SKIP() << support::WHY_THREADS_ARE_NOT_REFUSED;
  Label* text = place(label("", 80)).at(50, 50).in(scene);
  {
    const support::NoThreadToSpare none;
    text->drawAhead("三");
  }
  EXPECT_FALSE(fonts().drawingAhead());
  text->setText("三");
  const Image image = draw();
  int crossed = 0;
  for (int row = 1; row < 100; ++row) crossed += image.at(50, row).r > 128 && image.at(50, row - 1).r <= 128;
  EXPECT_EQ(crossed, 3);
  EXPECT_EQ(fonts().takenAhead(), 0u);
}

// A glyph shown before the thread came to it, and asked for again once the pages let it go, waits twice for the thread:
// it is drawn once, and what waits drawn counts it once against what may wait.
TEST_F(Drawing, AGlyphAskedAheadAgainBeforeTheThreadCameToItIsDrawnOnce) {
  Fonts& glyphs = fonts();
  // So large that the pages hold their share, and the next trim forgets every glyph.
  for (char32_t filled : std::u32string_view(U"国圆图固团回")) glyphs.glyph(Typeface::Sans, filled, 1000, 0);
  // The thread draws this one for some milliseconds while the rest is asked for.
  glyphs.drawAhead(Typeface::Sans, U"国", 1500, 0);
  glyphs.drawAhead(Typeface::Sans, U"a", 20, 0);
  glyphs.glyph(Typeface::Sans, U'a', 20, 0);
  ASSERT_EQ(glyphs.takenAhead(), 0u) << "shown before the thread came to it";
  glyphs.trim();
  glyphs.drawAhead(Typeface::Sans, U"a", 20, 0);
  // Behind both asks for the letter: once it is drawn, both have been met.
  glyphs.drawAhead(Typeface::Sans, U"b", 20, 0);
  for (int waited = 0; glyphs.drawingAhead() && waited < 1000; ++waited)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ASSERT_FALSE(glyphs.drawingAhead());
  EXPECT_EQ(glyphs.drawnAhead(), 3u) << "the busy one, the letter and the last";
  glyphs.glyph(Typeface::Sans, U'a', 20, 0);
  EXPECT_EQ(glyphs.takenAhead(), 1u);
}

// Zero-width spaces and joiners, direction overrides and the like, which the font has no picture of, take no room and
// show nothing, where they were drawn as boxes.
TEST_F(Drawing, CharactersThatOnlySteerTheTextShowNothing) {
  Label* text = place(label("AB", 40)).at(50, 50).in(scene);
  text->setKerning(2);
  const Image plain = draw();
  const float width = text->width();
  text->setText("A\u200B\u200C\u200D\u200E\u202E\u2066\uFEFF\U000E0041B\u2069");
  EXPECT_EQ(text->width(), width);
  EXPECT_TRUE(draw().pixels == plain.pixels);

  text->remove();
  const Size screen = director().surfaceSize();
  place(label("星柚\u200B玩家\u200D\u202E小\u2066明\u200F01\uFEFF", 48))
      .at(screen.width / 2, screen.height / 2)
      .in(scene);
  gallery("text/steering_characters");
}

// A text of thousands of different characters, large or small, as a hostile package's script may show, costs a frame
// no more than the glyphs' share of the pages, and no more than some thousands of glyphs drawn: the rest of it waits
// for later frames. Once it is gone the next text is drawn whole at once.
TEST_F(Drawing, ATextOfManyDifferentCharactersTakesNoMoreThanTheGlyphsShareOfThePages) {
  constexpr std::size_t PAGE = std::size_t{Pages::SIDE} * Pages::SIDE;
  const struct {
    char32_t first;
    int count;
    float size;
  } cases[] = {
      {U'\u4E00', 3000, 300},
      // None of them in the font, so each is drawn as its box.
      {U'\U000F0000', 60000, 30},
      {U'\U000F0000', 300000, 4},
  };
  for (auto [first, count, size] : cases) {
    std::u32string characters(static_cast<std::size_t>(count), 0);
    std::iota(characters.begin(), characters.end(), first);
    Label* text = place(label(encodeUtf8(characters), size)).at(50, 50).in(scene);
    for (int frame = 1; frame <= 3; ++frame) {
      DrawList list;
      const std::chrono::nanoseconds began = processorTime();
      director().buildDrawList(list);
      // Tens of milliseconds, and some seconds under the sanitizers; drawn whole, such a text took 35 s a frame.
      EXPECT_LT(processorTime() - began, MOST_A_FRAME) << count << " at " << size << ", frame " << frame;
      // The glyphs kept from the frames before, and a frame's own share of new ones: three pages.
      EXPECT_LE(pages().heldPixels(), 3 * PAGE) << count << " at " << size << ", frame " << frame;
    }
    text->remove();
  }
  // A frame that finds the pages all but full of the glyphs of the frames before still draws its own text whole: it is
  // only a frame's own share that holds glyphs back. Boxes of 4 pixels count as small glyphs, 4,096 of them the share.
  {
    auto boxes = [](char32_t first, std::size_t count) {
      std::u32string characters(count, 0);
      std::iota(characters.begin(), characters.end(), first);
      return encodeUtf8(characters);
    };
    DrawList list;
    director().buildDrawList(list);
    const std::size_t empty = list.vertices().size();
    Label* alone = place(label(boxes(U'\U000F3000', 20), 4)).at(50, 150).in(scene);
    director().buildDrawList(list);
    const std::size_t twenty = list.vertices().size() - empty;
    alone->remove();
    Label* filling = place(label(boxes(U'\U000F0000', 4060), 4)).at(50, 50).in(scene);
    director().buildDrawList(list);
    const std::size_t filled = list.vertices().size();
    Label* next = place(label(boxes(U'\U000F2000', 20), 4)).at(50, 150).in(scene);
    director().buildDrawList(list);
    EXPECT_EQ(list.vertices().size(), filled + twenty);
    filling->remove();
    next->remove();
    // A screen of more texts than the glyphs may keep from frame to frame is drawn whole in each frame, up to twice
    // as many: 6,000 boxes in rows.
    std::vector<Label*> rows;
    for (int row = 0; row < 60; ++row)
      rows.push_back(place(label(boxes(U'\U000F4000' + 100 * row, 100), 4))
                         .anchor(Anchor::BottomLeft)
                         .at(20, 20 + 6 * row)
                         .in(scene));
    for (int frame = 1; frame <= 2; ++frame) {
      director().buildDrawList(list);
      EXPECT_EQ(list.vertices().size(), empty + twenty * 300) << "frame " << frame;
    }
    for (Label* row : rows) row->remove();
  }
  // A picture of the screen between frames is drawn whole, as the next frame is.
  place(label("二", 80)).at(50, 50).in(scene);
  const Image image = draw();
  int crossed = 0;
  for (int row = 1; row < 100; ++row) crossed += image.at(50, row).r > 128 && image.at(50, row - 1).r <= 128;
  EXPECT_EQ(crossed, 2);
}

TEST_F(Drawing, SpritesOfOneTextureShareABatch) {
  const Picture picture(Image(4, 4, Color::Red));
  for (int i = 0; i < 50; ++i) place(create<Sprite>(picture)).at(i, i).in(scene);
  DrawList list;
  director().buildDrawList(list);
  EXPECT_EQ(list.batches().size(), 2u);
}

// A group that did not change adds what it added last frame in one move, as long as that is what asking it again
// would add: the same list as one drawn whole, while what lies before it moves beside, under and out from under its
// opaque block, and shares its batch or not; and so does the group around it, once what moved beside it within stops.
TEST_F(Drawing, AGroupKeptFromTheLastFrameAddsWhatItWouldAddDrawnAgain) {
  const Picture red(Image(4, 4, Color::Red));
  Node* mover = place(create<ColorLayer>(Color::Red, Size(10, 10))).at(0, 0).in(scene);
  Sprite* picture = place(create<Sprite>(red)).at(5, 80).in(scene);
  Node* outer = place(create<Node>()).at(0, 0).in(scene);
  Node* group = place(create<Node>()).at(0, 0).in(outer);
  group->add(block(Color::Blue, {30, 30, 40, 40}).get());
  place(create<Sprite>(red)).at(60, 10).in(group);
  Node* beside = place(create<ColorLayer>(Color::Green, Size(4, 4))).at(90, 0).in(outer);
  const Point places[] = {{0, 0},   {1, 0},   {2, 0},   {3, 0}, {4, 0}, {35, 35}, {36, 35}, {80, 80}, {81, 80},
                          {82, 80}, {36, 36}, {37, 36}, {0, 0}, {1, 0}, {2, 0},   {3, 0},   {4, 0},   {5, 0}};
  for (std::size_t frame = 0; frame < std::size(places); ++frame) {
    mover->setPosition(places[frame]);
    if (frame < 3) beside->setPosition({90.f + static_cast<float>(frame), 0});
    picture->setVisible(frame < 12 || frame % 2 == 0);
    expectKeptAsDrawnAgain(frame);
  }
}

// A group that moves is drawn anew with all in it, which keeps nothing of its own while it moves: the list is the one
// built whole as it moves, once it stops, as something in it changes or moves after, and as it moves again.
TEST_F(Drawing, AMovingGroupAddsWhatItWouldAddDrawnAgain) {
  const Picture red(Image(4, 4, Color::Red));
  Node* group = place(create<Node>()).at(0, 0).in(scene);
  Node* inner = place(create<Node>()).at(10, 10).in(group);
  Sprite* picture = place(create<Sprite>(red)).at(5, 5).in(inner);
  inner->add(block(Color::Blue, {30, 30, 20, 20}).get());
  Node* beside = place(create<ColorLayer>(Color::Green, Size(4, 4))).at(60, 0).in(group);
  for (int frame = 0; frame < 14; ++frame) {
    if (frame < 4 || frame >= 11) group->setPosition({static_cast<float>(frame), 0});
    if (frame == 6 || frame == 11) picture->setPosition({5.f + static_cast<float>(frame), 5});
    if (frame == 8) inner->setPosition({12, 10});
    if (frame == 9) beside->setVisible(false);
    expectKeptAsDrawnAgain(static_cast<std::size_t>(frame));
  }
}

// A list built frame after frame hands the memory of the recordings that the nodes let go to those they make next:
// each list is still the one built whole, while a recording that something else still holds stays as it was, and
// one made in the memory of another holds only what was asked of it.
TEST_F(Drawing, RecordingsLetGoHoldTheNextAndLeaveThoseStillHeld) {
  const Picture red(Image(4, 4, Color::Red));
  Node* outer = place(create<Node>()).in(scene);
  Node* group = place(create<Node>()).in(outer);
  Node* mover = place(create<ColorLayer>(Color::Green, Size(10, 10))).at(0, 0).in(group);
  place(create<Sprite>(red)).at(60, 10).in(group);
  Node* still = place(create<Node>()).in(outer);
  still->add(block(Color::Blue, {30, 30, 40, 40}).get());
  DrawList built;
  for (int frame = 0; frame < 8; ++frame) {
    mover->setPosition({static_cast<float>(frame * 3), 0});
    if (frame == 5) still->setOpacity(128);
    DrawList whole;
    director().buildDrawList(built);
    director().buildDrawList(whole, 1, true);
    EXPECT_TRUE(built == whole) << "frame " << frame;
  }

  const Pen pen;
  const Rect first(0, 0, 10, 10), second(20, 20, 30, 30);
  DrawList list;
  auto record = [&](Rect box) {
    list.reset({100, 100});
    list.beginRecording();
    list.addQuad(pen, nullptr, box, {});
    return list.endRecording(pen);
  };
  auto drawn = [&](Rect box) {
    DrawList alone;
    alone.reset({100, 100});
    alone.addQuad(pen, nullptr, box, {});
    alone.gather();
    return alone;
  };
  auto replayed = [&](const std::shared_ptr<const DrawRecording>& recording) {
    list.reset({100, 100});
    list.replay(recording);
    list.gather();
    return list;
  };
  std::shared_ptr<const DrawRecording> held = record(first);
  list.retire(held);
  const std::shared_ptr<const DrawRecording> next = record(second);
  EXPECT_NE(next, held);
  EXPECT_TRUE(replayed(held) == drawn(first));
  const DrawRecording* spare = held.get();
  list.retire(std::move(held));
  const std::shared_ptr<const DrawRecording> again = record(second);
  EXPECT_EQ(again.get(), spare) << "the memory of a recording that nothing holds is used again";
  EXPECT_EQ(again->calls.size(), 1u);
  EXPECT_TRUE(replayed(again) == drawn(second));
}

// What a kept group draws takes its texture from itself, so it adds what it added last frame whatever was drawn just
// before it, joining the batch before or not; but not where it is cut off by another scissor than it was.
TEST_F(Drawing, AGroupIsKeptAfterAnotherPictureButNotUnderAnotherScissor) {
  const Picture red(Image(4, 4, Color::Red)), blue(Image(4, 4, Color::Blue));
  Sprite* before = place(create<Sprite>(red)).at(5, 5).in(scene);
  Node* group = place(create<Node>()).in(scene);
  place(create<Sprite>(red)).at(20, 20).in(group);
  place(create<Sprite>(blue)).at(30, 30).in(group);
  auto* clip = place(create<ClipRect>(Rect(0, 0, 100, 100))).in(scene);
  Node* clipped = place(create<Node>()).in(clip);
  place(create<Sprite>(red)).at(50, 50).in(clipped);
  place(create<Sprite>(blue)).at(60, 60).in(clipped);
  for (int frame = 0; frame < 10; ++frame) {
    before->setPicture(frame % 2 == 0 ? red : blue);
    if (frame >= 6) clip->setRegion(Rect(0, 0, 100.f - static_cast<float>(frame), 100));
    expectKeptAsDrawnAgain(frame);
  }
}

// A card of a row tells the box that its paper hides beside the box of the card before, and the two join. What it drew
// is kept all the same, and added again in one move where its box joins the last one told just as it did, with what
// lies under both left out; where the box before lies elsewhere, or there is none, it is drawn anew.
TEST_F(Drawing, ADrawingWhoseBoxJoinsTheOneBeforeIsKeptWhereItJoinsItAgain) {
  const Pen pen;
  DrawList list;
  list.reset({100, 100});
  list.beginRecording();
  list.hideUnder({50, 0, 50, 50});
  list.addQuad(pen, nullptr, {50, 0, 50, 50}, {}, Color::Green, Color::Green);
  const std::shared_ptr<const DrawRecording> card = list.endRecording(pen);
  // The card before it, at `before`'s height, over a ground that both hide; `replayed` asks the card again after it.
  auto build = [&](DrawList& into, std::optional<float> before, bool replayed) {
    into.reset({100, 100});
    into.addQuad(pen, nullptr, {0, 0, 100, 100}, {}, Color::Red, Color::Red);
    if (before) {
      into.hideUnder({0, *before, 50, 50});
      into.addQuad(pen, nullptr, {0, *before, 50, 50}, {}, Color::Blue, Color::Blue);
    }
    if (replayed) {
      into.replay(card);
    } else {
      into.hideUnder({50, 0, 50, 50});
      into.addQuad(pen, nullptr, {50, 0, 50, 50}, {}, Color::Green, Color::Green);
    }
    into.gather();
  };
  using Height = std::optional<float>;
  for (const Height before : {Height(0), Height(0), Height(10), Height(), Height(0)}) {
    const std::string where = before ? fmt::format("the card before at {}", *before) : "no card before";
    build(list, before, true);
    EXPECT_TRUE(card->copied) << where << ": what it drew is kept";
    DrawList whole;
    build(whole, before, false);
    EXPECT_TRUE(list == whole) << where;
    EXPECT_TRUE(list.withoutHidden() == whole.withoutHidden()) << where;
    EXPECT_EQ(renderer().drawToImage(list).pixels, renderer().drawToImage(whole).pixels) << where;
  }
  // Beside the card before, the ground lies wholly under the joined box.
  build(list, 0.f, true);
  EXPECT_FLOAT_EQ(area(list) - area(list.withoutHidden()), 100 * 50);
}

// Red, blue, red again: the second red joins the first unless it lies over the blue, which must stay below it.
TEST_F(Drawing, APictureJoinsTheBatchOfItsTextureOnlyPastWhatItDoesNotCover) {
  const Picture red(Image(4, 4, Color::Red)), blue(Image(4, 4, Color::Blue));
  auto batches = [this] {
    DrawList list;
    director().buildDrawList(list);
    return list.batches().size();
  };
  auto square = [this](const Picture& picture, Point at) {
    Sprite* sprite = place(create<Sprite>(picture)).anchor(Anchor::BottomLeft).at(at).in(scene);
    sprite->setScale(5);
  };
  square(red, {0, 0});
  square(blue, {40, 0});
  square(red, {0, 40});
  EXPECT_EQ(batches(), 3u) << "the ground, the reds, the blue";
  square(red, {50, 10});
  EXPECT_EQ(batches(), 4u) << "the last red lies over the blue";
  expectPixels({{{2, 2}, Color::Red}, {{42, 2}, Color::Blue}, {{2, 42}, Color::Red}, {{55, 15}, Color::Red}});
}

TEST_F(Drawing, APatchIsShownWhetherItCameBeforeTheFirstDrawingOrAfterIt) {
  Sprite* sprite = place(create<Sprite>(Picture(Image(4, 1, Color::Red)))).anchor(Anchor::BottomLeft).in(scene);
  sprite->setScale(25);
  Texture& texture = *sprite->picture().texture;
  texture.patch(0, 0, Image(2, 1, Color::Green));
  expectPixels({{{12, 12}, Color::Green}, {{87, 12}, Color::Red}});
  texture.patch(2, 0, Image(2, 1, Color::Blue));
  expectPixels({{{12, 12}, Color::Green}, {{87, 12}, Color::Blue}});
}

// Under an opaque picture a face that it covers whole is not drawn, in the same mask or in none; one that shows past
// it, or shows in another mask, is.
TEST_F(Drawing, WhatAnOpaquePictureCoversWholeIsNotDrawn) {
  const Picture opaque(Image(2, 2, Color::Blue));
  enum Where { Outside, SameMask, OtherMask };
  auto drawn = [&](Where where, Rect under) {
    DrawList list;
    list.reset({100, 100});
    Pen pen;
    pen.transform = Transform{{20, 0}, {0, 20}, {10, 10}};
    auto cover = [&] { list.addQuad(pen, opaque.texture.get(), {0, 0, 2, 2}, {0, 0, 2, 2}); };
    auto square = [&] { list.addQuad({}, nullptr, {0, 0, 60, 60}, {}); };
    list.mask(square, -1, false, [&] {
      list.addQuad({}, nullptr, under, {}, Color::Red, Color::Red);
      if (where == SameMask) cover();
    });
    if (where == OtherMask) list.mask(square, -1, false, cover);
    if (where == Outside) cover();
    std::size_t flat = 0;
    const auto& corners = list.vertices();
    for (std::size_t i = 0; i + 5 < corners.size(); i += 6)
      flat += std::all_of(corners.begin() + i, corners.begin() + i + 6,
                          [&](const DrawList::Vertex& each) { return each == corners[i]; });
    return std::pair(flat, renderer().drawToImage(list));
  };
  drawn(Outside, {});  // Now the picture is known to be opaque.
  const Rect inside(20, 20, 20, 20);
  EXPECT_EQ(drawn(Outside, inside).first, 1u);
  EXPECT_EQ(drawn(SameMask, inside).first, 1u);
  EXPECT_EQ(drawn(OtherMask, inside).first, 0u);
  EXPECT_EQ(drawn(Outside, {20, 20, 40, 20}).first, 0u) << "it reaches past the picture";
  EXPECT_EQ(drawn(Outside, {0, 0, 100, 100}).first, 0u) << "it shows past the picture within the mask";
  const auto [flat, hidden] = drawn(Outside, {20, 20, 20, 20});
  EXPECT_EQ(flat, 1u);
  EXPECT_EQ(hidden.at(30, 69), Color::Blue);
}

// A batch all of whose quads an opaque picture hides is left out when the list is gathered; one with a quad still in
// sight is kept whole.
TEST_F(Drawing, ABatchHiddenWholeIsLeftOut) {
  const Picture opaque(Image(2, 2, Color::Blue));
  auto drawn = [&](bool partlySeen) {
    DrawList list;
    list.reset({100, 100});
    Pen pen;
    pen.transform = Transform{{20, 0}, {0, 20}, {10, 10}};
    auto square = [&] { list.addQuad({}, nullptr, {0, 0, 60, 60}, {}); };
    list.mask(square, -1, false, [&] {
      list.addQuad({}, nullptr, {20, 20, 20, 20}, {}, Color::Red, Color::Red);
      if (partlySeen) list.addQuad({}, nullptr, {0, 0, 10, 10}, {}, Color::Red, Color::Red);
      list.addQuad(pen, opaque.texture.get(), {0, 0, 2, 2}, {0, 0, 2, 2});
    });
    const std::size_t before = list.batches().size();
    list.gather();
    return std::tuple(before, list.batches().size(), renderer().drawToImage(list));
  };
  drawn(false);  // Now the picture is known to be opaque.
  const auto [before, after, image] = drawn(false);
  EXPECT_EQ(before, 3u);
  EXPECT_EQ(after, 2u) << "the mark and the picture";
  EXPECT_EQ(image.at(30, 69), Color::Blue);
  const auto [_, afterSeen, imageSeen] = drawn(true);
  EXPECT_EQ(afterSeen, 3u);
  EXPECT_EQ(imageSeen.at(5, 94), Color::Red);
  EXPECT_EQ(imageSeen.at(30, 69), Color::Blue);
}

// What an opaque box hides of the quads drawn before it is left out of what is drawn, to the same pixels; the list
// itself keeps them whole, and what is drawn over the box, or within a mask, or as a mask, stays.
TEST_F(Drawing, WhatAnOpaqueBoxHidesIsLeftOutOfWhatIsDrawn) {
  const Picture picture = gradient();
  auto drawn = [&](bool hiding) {
    DrawList list;
    list.reset({100, 100});
    list.addQuad({}, picture.texture.get(), {0, 0, 100, 100}, {0, 0, 100, 100});
    list.addQuad({}, nullptr, {20, 25, 30, 30}, {}, Color(200, 0, 0, 128), Color(200, 0, 0, 128));
    auto square = [&] { list.addQuad({}, nullptr, {0, 0, 60, 60}, {}); };
    list.mask(square, -1, false, [&] {
      // Within a mask the box is not known to be drawn, and hides nothing.
      if (hiding) list.hideUnder({0, 0, 10, 10});
      list.addQuad({}, nullptr, {0, 0, 10, 10}, {}, Color::Green, Color::Green);
    });
    // Two boxes side by side, each drawn after it is told, as the cards of a row.
    for (float x : {30.f, 55.f}) {
      if (hiding) list.hideUnder({x, 30, 40, 45});
      list.addQuad({}, nullptr, {x, 30, 40, 45}, {}, Color::Blue, Color::Blue);
      list.addQuad({}, nullptr, {x + 5, 35, 10, 10}, {}, Color(0, 0, 0, 100), Color(0, 0, 0, 100));
    }
    list.gather();
    return list;
  };
  drawn(false);  // The picture is on the graphics card.
  const DrawList whole = drawn(false), hidden = drawn(true);
  EXPECT_EQ(hidden.vertices(), whole.vertices()) << "frames compare by what they show";
  const DrawList sparse = hidden.withoutHidden();
  // Under the joined box, 65 x 45, the ground and the red square's part, 20 x 25, are left out.
  EXPECT_FLOAT_EQ(area(whole) - area(sparse), 65 * 45 + 20 * 25);
  EXPECT_EQ(renderer().drawToImage(hidden).pixels, renderer().drawToImage(whole).pixels);
}

// Of the frame before, each batch is told whether it draws just the same, from the one look at its triangles that
// also keeps what moved too little to see: a mask that moved, which is never kept, is told apart.
TEST_F(Drawing, BatchesThatDrawAsTheFrameBeforeAreToldFromThoseThatMoved) {
  const Picture picture = gradient();
  auto build = [&](float shift, float maskShift) {
    DrawList list;
    list.reset({100, 100});
    list.addQuad({}, picture.texture.get(), {0, 0, 100, 100}, {0, 0, 100, 100});
    list.mask(
        [&] {
          list.addQuad({}, nullptr, {maskShift, 0, 60, 60}, {});
        },
        -1, false,
        [&] {
          list.addQuad({}, nullptr, {10 + shift, 10, 20, 20}, {}, Color::Green, Color::Green);
        });
    list.gather();
    return list;
  };
  const DrawList shown = build(0, 0);
  ASSERT_GE(shown.batches().size(), 3u);
  const struct {
    float shift, maskShift;
    bool same;
  } cases[] = {{0, 0, true}, {0.2f, 0, true}, {3, 0, false}, {0, 0.2f, false}, {0, 3, false}};
  for (const auto& [shift, maskShift, same] : cases) {
    DrawList next = build(shift, maskShift);
    std::vector<std::uint8_t> told, plain;
    next.keepAlike(shown, 0.5f, 2, &told);
    next.sameBatches(shown, plain);
    EXPECT_EQ(told, plain) << shift << " " << maskShift;
    EXPECT_EQ(std::ranges::all_of(told, [](std::uint8_t one) { return one != 0; }), same) << shift << " " << maskShift;
    EXPECT_EQ(next.vertices() == shown.vertices(), same) << shift << " " << maskShift;
  }
}

// A picture drawn at full size or larger hides what lies under the opaque rows about its middle, slice by slice for
// a nine-slice, to the same pixels; drawn smaller, or once its pixels change, it hides nothing.
TEST_F(Drawing, APictureHidesWhatLiesUnderItsOpaqueMiddle) {
  // Opaque but for a soft rim three pixels wide and a cut-off corner.
  Image panel(60, 40, Color(0, 90, 200));
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 60; ++x)
      if (x < 3 || y < 3 || x >= 57 || y >= 37)
        panel.at(x, y) = Color(0, 45, 100, 128);
      else if (x + y < 6)
        panel.at(x, y) = Color::Clear;
  const Picture panelPicture(std::move(panel));
  place(create<Sprite>(gradient())).at(50, 50).in(scene);
  auto* whole = place(create<Sprite>(panelPicture)).at(35, 75).in(scene);
  RefPtr<NineSlice> stretched = create<NineSlice>();
  stretched->setPicture(panelPicture);
  stretched->setInsets({10, 10, 40, 20});
  stretched->setSize({90, 50});
  place(stretched).anchor(Anchor::BottomLeft).at(5, 5).in(scene);
  auto build = [&] {
    DrawList list;
    list.reset({100, 100});
    scene->draw(list, {});
    list.gather();
    return list;
  };
  EXPECT_FALSE(build().hidesAny()) << "before its pixels are on the graphics card";
  const Image unhidden = draw();
  const DrawList list = build();
  ASSERT_TRUE(list.hidesAny());
  // Under the sprite: rows 3 to 36 are opaque from column 3 to 56 about the middle, less a pixel all round; under
  // the nine-slice, its middle slice, sampled from 36 x 16 opaque pixels and stretched by 70 / 39 x 30 / 19.
  EXPECT_GE(area(list) - area(list.withoutHidden()), 52 * 32 + 64 * 25);
  EXPECT_EQ(draw().pixels, unhidden.pixels);

  whole->setScale(0.9f);
  stretched->setVisible(false);
  EXPECT_FALSE(build().hidesAny()) << "drawn smaller";
  whole->setScale(1);
  panelPicture.texture->patch(0, 0, Image(1, 1, Color::Red));
  EXPECT_FALSE(build().hidesAny()) << "its pixels changed";
}

// A clip that ends half-way across a pixel leaves that pixel to what lies under it: what an opaque picture in the clip
// hides ends a pixel in from the clip's edges.
TEST_F(Drawing, WhatAPictureInAClipHidesEndsWithinTheClip) {
  place(create<Sprite>(gradient())).at(50, 50).in(scene);
  place(create<ClipRect>(Rect(20.5f, 20.5f, 59, 59)))
      .in(scene)
      ->add(place(create<Sprite>(Picture(Image(90, 90, Color(0, 90, 200))))).at(50, 50).get());
  const Image unhidden = draw();
  DrawList list;
  director().buildDrawList(list);
  ASSERT_TRUE(list.hidesAny());
  EXPECT_EQ(draw().pixels, unhidden.pixels);
}

// Drawn in parts, with the picture of the first batches copied to the parts where the graphics can, or drawn there.
struct DrawingInParts : Drawing, testing::WithParamInterface<bool> {
  DrawingInParts() { renderer().copyGroundWherePossible(GetParam()); }
  ~DrawingInParts() override {
    renderer().copyGroundWherePossible(true);
    renderer().limitTextureSide(std::nullopt);
  }
};

INSTANTIATE_TEST_SUITE_P(TheGround, DrawingInParts, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Copied" : "Drawn"; });

// A frame drawn in parts on the one before it shows just what it shows drawn whole: once the first batches have
// stayed as they were for some frames, from a picture of what they drew, with the marks of a mask among them made
// again; and once they change, without it.
TEST_P(DrawingInParts, AFrameDrawnInPartsShowsWhatItShowsWhole) {
  const Picture picture = gradient();
  auto frame = [&](float moved, Color under) {
    DrawList list;
    list.reset({100, 100});
    list.addQuad({}, picture.texture.get(), {0, 0, 100, 100}, {0, 0, 100, 100});
    list.addQuad({}, nullptr, {10, 10, 50, 50}, {}, under, under);
    list.mask(
        [&] {
          list.addQuad({}, nullptr, {20, 20, 40, 40}, {});
        },
        -1, false,
        [&] {
          list.addQuad({}, nullptr, {moved, 30, 30, 10}, {}, Color::Green, Color::Green);
        });
    list.addQuad({}, nullptr, {moved + 5, 32, 5, 5}, {}, Color(0, 0, 0, 100), Color(0, 0, 0, 100));
    list.gather();
    return list;
  };
  const Color red(200, 0, 0, 128);
  const DrawList first = frame(10, red), next = frame(35, red);
  ASSERT_EQ(first.batches().size(), 5u);
  const std::vector<Rect> parts{{10, 30, 55, 10}};
  renderer().drawToImage(first);  // The picture is on the graphics card.
  const Image whole = renderer().drawToImage(next);
  for (int drawn = 0; drawn < 5; ++drawn)
    EXPECT_EQ(renderer().drawInPartsToImage(first, next, parts, 3).pixels, whole.pixels) << "frame " << drawn;
  EXPECT_EQ(renderer().groundHolds(), 3u) << "the ground, the red square and the mask's marks";
  // The red square under the part changes: the picture of the ground holds no more.
  const DrawList changed = frame(35, Color(0, 0, 200, 128));
  EXPECT_EQ(renderer().drawInPartsToImage(first, changed, {{{10, 10, 50, 50}}}, 0).pixels,
            renderer().drawToImage(changed).pixels);
}

// Graphics that hold no picture as large as the window draw its parts without a ground, and show what the frame
// shows whole; where they take one again, the ground is made a while later. A picture drawn off the screen larger
// than they take is none.
TEST_P(DrawingInParts, GraphicsThatHoldNoPictureOfTheWindowsSizeDrawThePartsWithoutAGround) {
  const Picture picture = gradient();
  const Color red(200, 0, 0, 128), shade(0, 0, 0, 100);
  auto frame = [&](float moved) {
    DrawList list;
    list.reset({100, 100});
    list.addQuad({}, picture.texture.get(), {0, 0, 100, 100}, {0, 0, 100, 100});
    list.addQuad({}, nullptr, {10, 10, 50, 50}, {}, red, red);
    list.addQuad({}, nullptr, {moved, 30, 30, 10}, {}, shade, shade);
    list.gather();
    return list;
  };
  const DrawList first = frame(10), next = frame(35);
  const std::vector<Rect> parts{{10, 30, 55, 10}};
  renderer().drawToImage(first);
  const Image whole = renderer().drawToImage(next);
  renderer().limitTextureSide(64);
  for (int drawn = 0; drawn < 6; ++drawn)
    EXPECT_EQ(renderer().drawInPartsToImage(first, next, parts, 2).pixels, whole.pixels) << "frame " << drawn;
  EXPECT_EQ(renderer().groundHolds(), 0u);
  DrawList wide;
  wide.reset({static_cast<float>(renderer().largestTextureSide()) + 1, 1});
  wide.addQuad({}, nullptr, {0, 0, 10, 1}, {}, red, red);
  wide.gather();
  EXPECT_TRUE(renderer().drawToImage(wide).pixels.empty());

  renderer().limitTextureSide(std::nullopt);
  engine::clock().advance(2);
  for (int drawn = 0; drawn < 6; ++drawn)
    EXPECT_EQ(renderer().drawInPartsToImage(first, next, parts, 2).pixels, whole.pixels) << "frame " << drawn;
  EXPECT_EQ(renderer().groundHolds(), 2u);
}

// Parts that overlap, drawn from a picture of the ground, show what the frame shows whole: what is translucent where
// they overlap is drawn there once.
TEST_P(DrawingInParts, OverlappingPartsDrawnFromTheGroundShowWhatTheFrameShowsWhole) {
  const Picture picture = gradient(), shade(Image(4, 4, Color(0, 0, 0, 100)));
  const Color red(200, 0, 0, 128);
  auto frame = [&](float moved) {
    DrawList list;
    list.reset({100, 100});
    list.addQuad({}, picture.texture.get(), {0, 0, 100, 100}, {0, 0, 100, 100});
    list.addQuad({}, nullptr, {10, 10, 50, 50}, {}, red, red);
    list.addQuad({}, shade.texture.get(), {moved, 20, 30, 30}, shade.region);
    list.gather();
    return list;
  };
  renderer().drawToImage(frame(10));
  const DrawList first = frame(10), next = frame(40);
  ASSERT_EQ(first.batches().size(), 3u);
  const std::vector<Rect> parts{{8, 18, 40, 35}, {30, 15, 45, 40}};
  const Image whole = renderer().drawToImage(next);
  engine::clock().advance(2);
  for (int drawn = 0; drawn < 5; ++drawn)
    EXPECT_EQ(renderer().drawInPartsToImage(first, next, parts, 2).pixels, whole.pixels) << "frame " << drawn;
  EXPECT_EQ(renderer().groundHolds(), 2u);
}

// A picture of the ground is made for parts that keep changing as the last few did, and not for one frame that changed
// much among frames that changed little, as a glint's: the ground would cost a whole frame that they never repay.
TEST_P(DrawingInParts, OneLargePartAmongSmallOnesMakesNoGround) {
  const Picture picture = gradient();
  const Color red(200, 0, 0, 128), shade(0, 0, 0, 100);
  auto frame = [&](float glint, float moved) {
    DrawList list;
    list.reset({100, 100});
    list.addQuad({}, picture.texture.get(), {0, 0, 100, 100}, {0, 0, 100, 100});
    list.addQuad({}, nullptr, {10, 10, 50, 50}, {}, red, red);
    list.addQuad({}, nullptr, {glint, 30, 2, 2}, {}, shade, shade);
    list.addQuad({}, nullptr, {moved, 30, 30, 10}, {}, shade, shade);
    list.gather();
    return list;
  };
  const DrawList start = frame(10, 10), glinted = frame(12, 10), moved = frame(12, 35);
  renderer().drawToImage(start);
  engine::clock().advance(2);
  const Image glintedWhole = renderer().drawToImage(glinted), movedWhole = renderer().drawToImage(moved);
  for (int drawn = 0; drawn < 6; ++drawn)
    EXPECT_EQ(renderer().drawInPartsToImage(start, glinted, {{{10, 30, 4, 2}}}, 2).pixels, glintedWhole.pixels)
        << "glint " << drawn;
  const std::vector<Rect> large{{10, 30, 55, 10}};
  EXPECT_EQ(renderer().drawInPartsToImage(glinted, moved, large, 2).pixels, movedWhole.pixels);
  EXPECT_EQ(renderer().groundHolds(), 0u) << "one large part";
  for (int drawn = 0; drawn < 3; ++drawn)
    EXPECT_EQ(renderer().drawInPartsToImage(glinted, moved, large, 2).pixels, movedWhole.pixels) << "move " << drawn;
  EXPECT_EQ(renderer().groundHolds(), 2u) << "large parts, frame after frame";
}

// Where an opaque picture drawn after the ground covers a part, the ground is left out under it; where the opaque
// picture is itself in the ground, the ground is drawn there as anywhere, since nothing else would be.
TEST_P(DrawingInParts, AFrameDrawnInPartsOverAnOpaquePictureShowsWhatItShowsWhole) {
  const Picture picture = gradient(), red(Image(4, 4, Color(200, 0, 0, 128))), blue(Image(60, 60, Color(0, 60, 220)));
  const Color green(0, 150, 0, 150), shade(0, 0, 0, 100);
  auto opaque = [&](DrawList& list) {
    list.addHidingQuad({}, blue.texture.get(), {15.5f, 15.25f, 60, 60}, blue.region);
  };
  // The opaque picture over what moves, or under it in the ground.
  auto frame = [&](float moved, bool over) {
    DrawList list;
    list.reset({100, 100});
    list.addQuad({}, picture.texture.get(), {0, 0, 100, 100}, {0, 0, 100, 100});
    if (over) list.addQuad({}, red.texture.get(), {5, 5, 90, 90}, red.region);
    if (!over) opaque(list);
    list.addQuad({}, nullptr, {moved, 20, 40, 40}, {}, green, green);
    if (over) opaque(list);
    list.addQuad({}, nullptr, {moved + 5, 30, 30, 30}, {}, shade, shade);
    list.gather();
    return list;
  };
  for (const bool over : {true, false}) {
    // The pictures are on the graphics card, and what the opaque one hides is known.
    renderer().drawToImage(frame(10, over));
    const DrawList first = frame(10, over), next = frame(30, over);
    ASSERT_TRUE(next.hidesAny());
    ASSERT_EQ(next.hiddenAfter(2).size(), over ? 1u : 0u);
    const std::vector<Rect> parts{{10, 20, 60, 40}};
    const Image whole = renderer().drawToImage(next);
    engine::clock().advance(2);
    for (int drawn = 0; drawn < 5; ++drawn)
      EXPECT_EQ(renderer().drawInPartsToImage(first, next, parts, 2).pixels, whole.pixels)
          << (over ? "over" : "under") << ", frame " << drawn;
    EXPECT_EQ(renderer().groundHolds(), 2u);
  }
}

// A large picture whose opaque middle is broken, but which holds a large opaque box elsewhere, covers that box: the
// ground is left out under it where it is drawn after the ground, and nothing that the ground draws after it reaches
// into the box; where it is in the ground, the ground is drawn there as anywhere.
TEST_P(DrawingInParts, AFrameDrawnInPartsOverALargeOpaqueBoxShowsWhatItShowsWhole) {
  Image holed(140, 140, Color(0, 0, 0, 0));
  for (int y = 10; y < 130; ++y)
    for (int x = 10; x < 130; ++x) holed.at(x, y) = Color(0, 60 + x, 220, 255);
  for (int y = 69; y < 72; ++y)
    for (int x = 69; x < 72; ++x) holed.at(x, y) = Color(0, 0, 0, 0);
  const Picture picture = gradient(), red(Image(4, 4, Color(200, 0, 0, 128))), box(holed);
  const Color green(0, 150, 0, 150), shade(0, 0, 0, 100);
  enum Order { Over, Under, GroundDrawnPast };
  auto frame = [&](float moved, Order order) {
    DrawList list;
    list.reset({200, 200});
    auto covering = [&] { list.addHidingQuad({}, box.texture.get(), {30.5f, 30.25f, 140, 140}, box.region); };
    list.addQuad({}, picture.texture.get(), {0, 0, 200, 200}, {0, 0, 100, 100});
    list.addQuad({}, red.texture.get(), {40, 40, 120, 120}, red.region);
    if (order == Under) covering();
    list.addQuad({}, nullptr, {moved, 60, 60, 60}, {}, green, green);
    if (order != Under) covering();
    list.addQuad({}, nullptr, {moved + 10, 70, 40, 40}, {}, shade, shade);
    // Drawn after the large picture, far from it, it joins the ground's first batch.
    if (order == GroundDrawnPast) list.addQuad({}, picture.texture.get(), {0, 180, 20, 20}, {0, 0, 10, 10});
    list.gather();
    return list;
  };
  const struct {
    Order order;
    std::size_t steady, covered, batches;
  } cases[] = {// Under it, the two that move share a batch; the corner joins the first.
               {Under, 3, 0, 4},
               {Over, 2, 1, 5},
               {GroundDrawnPast, 2, 1, 5}};
  for (const auto& [order, steady, covered, batches] : cases) {
    // The pictures are on the graphics card, and their opaque boxes are known.
    renderer().drawToImage(frame(40, order));
    const DrawList first = frame(40, order), next = frame(80, order);
    ASSERT_FALSE(next.hidesAny()) << "its opaque middle is broken";
    ASSERT_EQ(next.batches().size(), batches) << "case " << order;
    EXPECT_EQ(next.hiddenAfter(steady).size(), covered) << "case " << order;
    const std::vector<Rect> parts{{40, 60, 110, 60}};
    const Image whole = renderer().drawToImage(next);
    engine::clock().advance(2);
    for (int drawn = 0; drawn < 5; ++drawn)
      EXPECT_EQ(renderer().drawInPartsToImage(first, next, parts, steady).pixels, whole.pixels)
          << "case " << order << ", frame " << drawn;
    EXPECT_EQ(renderer().groundHolds(), steady) << "case " << order;
  }
}

// Where an opaque picture covers the whole of a part, what the window held there is drawn over and need not be
// cleared first; where it leaves a strip of the part, or is translucent, the strip shows the clear ground, not what
// the frame before drew there.
TEST_P(DrawingInParts, APartCoveredByAnOpaquePictureShowsWhatItShowsWhole) {
  const Picture picture = gradient(), faint(Image(4, 4, Color(200, 200, 0, 100)));
  const Color green(0, 150, 0, 150);
  auto frame = [&](const Picture& under, Rect covered, float moved) {
    DrawList list;
    list.reset({100, 100});
    list.addQuad({}, under.texture.get(), covered, under.region);
    list.addQuad({}, nullptr, {moved, 20, 30, 30}, {}, green, green);
    // The first frame drew something where the next is left clear.
    if (moved < 20) list.addQuad({}, nullptr, {85, 15, 15, 40}, {}, Color::Red, Color::Red);
    list.gather();
    return list;
  };
  const struct {
    const Picture& under;
    Rect covered;
  } cases[] = {{picture, {0, 0, 100, 100}}, {picture, {0, 0, 80, 100}}, {faint, {0, 0, 100, 100}}};
  for (const auto& [under, covered] : cases) {
    const DrawList first = frame(under, covered, 10), next = frame(under, covered, 40);
    renderer().drawToImage(first);  // The pictures are on the graphics card.
    const Image whole = renderer().drawToImage(next);
    EXPECT_EQ(renderer().drawInPartsToImage(first, next, {{{5, 10, 95, 50}}}, 0).pixels, whole.pixels)
        << covered.width << " wide, " << (&under == &faint ? "translucent" : "opaque");
  }
}

// The graphics card keeps the vertices of the drawing before, and a drawing sends it only those that differ: however
// a list changes from the last, in whichever ranges, it shows what it shows with every vertex sent anew.
TEST_F(Drawing, AListShowsWhatItShowsWithEveryVertexSentAnew) {
  const Picture picture = gradient();
  const Pages::Spot spot = pages().store(gradientImage());
  // A grid of small quads, each of its own colour, on a picture or from a page: `moved` is shifted, `added` is one
  // more before the one of its index, and `removed` is left out.
  struct Grid {
    std::size_t count = 150;
    std::optional<std::size_t> moved, added, removed;
    bool paged = false;
  };
  auto build = [&](const Grid& grid) {
    DrawList list;
    list.reset({100, 100});
    list.addQuad({}, picture.texture.get(), {0, 0, 100, 100}, {0, 0, 100, 100});
    for (std::size_t index = 0; index < grid.count; ++index) {
      const float x = static_cast<float>(index % 20) * 5, y = static_cast<float>(index / 20) * 5;
      const Color color(static_cast<int>(index * 7 % 256), static_cast<int>(index * 13 % 256), 90, 200);
      if (grid.added == index) list.addQuad({}, nullptr, {x + 1, y + 1, 2, 2}, {}, Color::White, Color::White);
      if (grid.removed == index) continue;
      const Rect box(x + (grid.moved == index ? 2 : 0), y, 4, 4);
      if (grid.paged)
        list.addQuad({}, spot.page.get(), box, spot.region, color, color);
      else
        list.addQuad({}, nullptr, box, {}, color, color);
    }
    list.gather();
    return list;
  };
  const struct {
    const char* change;
    Grid grid;
  } frames[] = {{"the grid", {}},
                {"a quad moved", {.moved = 70}},
                {"one added", {.added = 40}},
                {"one removed", {.removed = 10}},
                {"the list shrinks", {.count = 20}},
                {"it grows again", {.count = 160}},
                {"beyond what the buffer holds", {.count = 400}},
                {"from a page", {.count = 400, .paged = true}},
                {"the page grown", {.count = 400, .paged = true}}};
  renderer().drawToImage(build({}));
  Pages::Spot tall;
  for (const auto& [change, grid] : frames) {
    // Too high for the page as it is: it grows, and what it held goes over.
    if (std::string_view(change) == "the page grown") {
      tall = pages().store(Image(10, 1000, Color::Green));
      ASSERT_EQ(tall.page, spot.page);
    }
    const DrawList list = build(grid);
    const std::size_t sentBefore = renderer().sentVertices();
    const Image kept = renderer().drawToImage(list);
    const std::size_t sent = renderer().sentVertices() - sentBefore;
    renderer().forgetSentVertices();
    EXPECT_EQ(kept.pixels, renderer().drawToImage(list).pixels) << change;
    if (grid.moved) {
      EXPECT_LT(sent, list.vertices().size() / 4) << "only the quad moved and those near it are sent";
    }
  }
  pages().release(spot);
  pages().release(tall);
}

// Masks within masks that move, drawn in two parts that overlap, where what is drawn in them reaches beyond their
// shapes: a frame so drawn shows what it shows whole, though the masks are marked and the stencil cleared only where
// what is drawn in them reaches within each part.
TEST_P(DrawingInParts, MasksInAFrameDrawnInPartsShowWhatTheyShowWhole) {
  const Picture picture = gradient(), red(Image(4, 4, Color(200, 0, 0, 128)));
  const Color green(0, 150, 0, 150), blue(0, 0, 200, 200), shade(0, 0, 0, 100);
  auto frame = [&](float moved) {
    DrawList list;
    list.reset({100, 100});
    list.addQuad({}, picture.texture.get(), {0, 0, 100, 100}, {0, 0, 100, 100});
    list.addQuad({}, red.texture.get(), {5, 5, 90, 90}, red.region);
    list.mask(
        [&] {
          list.addQuad({}, nullptr, {moved - 5, 10, 60, 80}, {});
        },
        -1, false,
        [&] {
          list.addQuad({}, nullptr, {moved, 20, 30, 30}, {}, green, green);
          list.mask(
              [&] {
                list.addQuad({}, nullptr, {moved + 20, 40, 20, 20}, {});
              },
              -1, false,
              [&] {
                list.addQuad({}, nullptr, {moved + 10, 35, 40, 30}, {}, blue, blue);
              });
          list.addQuad({}, nullptr, {0, 60, 100, 10}, {}, shade, shade);
        });
    list.addQuad({}, nullptr, {moved + 5, 5, 10, 10}, {}, shade, shade);
    list.gather();
    return list;
  };
  renderer().drawToImage(frame(10));
  const DrawList first = frame(10), next = frame(30);
  const Image whole = renderer().drawToImage(next);
  for (const std::vector<Rect>& parts :
       {std::vector<Rect>{{0, 0, 100, 100}}, std::vector<Rect>{{0, 0, 60, 100}, {40, 0, 60, 100}},
        std::vector<Rect>{{0, 0, 100, 60}, {0, 40, 100, 60}}})
    for (const std::size_t steady : {0u, 2u})
      EXPECT_EQ(renderer().drawInPartsToImage(first, next, parts, steady).pixels, whole.pixels)
          << parts.size() << " parts, " << steady << " batches steady";
}

// More masks than the stencil has marks for, each over the whole surface in its own colour: each shows only its own.
TEST_F(Drawing, EveryOneOfManyMasksShowsOnlyWhatLiesInIt) {
  constexpr int MASKS = 600;
  auto colourOf = [](int index) { return Color(index % 7 * 40, index / 7 % 7 * 40, index / 49 * 20); };
  auto cellOf = [](int index) { return Point(index % 25 * 4, index / 25 * 4); };
  for (int index = 0; index < MASKS; ++index)
    place(create<ClipStencil>(block(Color::White, {cellOf(index), Size(2, 2)})))
        .in(scene)
        ->add(block(colourOf(index), {0, 0, 100, 100}));
  const Image image = draw();
  ASSERT_EQ(image.width, 100);
  int wrong = 0;
  for (int index = 0; index < MASKS; ++index) {
    const Point cell = cellOf(index);
    const Color found = image.at(static_cast<int>(cell.x), 99 - static_cast<int>(cell.y));
    wrong += found.r != colourOf(index).r || found.g != colourOf(index).g || found.b != colourOf(index).b;
  }
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(image.at(2, 97), Color::Black) << "between the masks";
}

// The block in the right mask reaches over the left one, but shows in neither: gathered with the left mask's block,
// which it is drawn alike to, it would show there.
TEST_F(Drawing, WhatAMaskHidesStaysHiddenThoughItIsDrawnAlikeToWhatAnotherShows) {
  place(create<ClipStencil>(block(Color::White, {0, 0, 40, 40}))).in(scene)->add(block(Color::Red, {0, 0, 40, 40}));
  place(create<ClipStencil>(block(Color::White, {60, 0, 40, 40}))).in(scene)->add(block(Color::Green, {0, 0, 50, 40}));
  expectPixels({{{20, 20}, Color::Red}, {{45, 20}, Color::Black}, {{80, 20}, Color::Black}});
}

TEST_F(Drawing, WhatAnOpaquePictureOverTheWholeSurfaceHidesIsLeftOut) {
  scene->add(block(Color::Red, {0, 0, 100, 100}));
  Sprite* cover = place(create<Sprite>(Picture(Image(2, 2, Color::Blue)))).anchor(Anchor::BottomLeft).in(scene);
  cover->setScale(50);
  RefPtr<Node> veil = block(Color::Green.withAlpha(128), {0, 0, 100, 100});
  scene->add(veil.get());
  auto batches = [this] {
    DrawList list;
    list.reset({100, 100});
    scene->draw(list, {});
    return list.batches().size();
  };
  const std::size_t before = batches();
  draw();  // Now the cover's picture is known to be opaque.
  EXPECT_EQ(batches(), before - 1) << "the red is drawn";
  expectPixels({{{50, 50}, {0, 128, 127}}});

  cover->setOpacity(254);
  EXPECT_EQ(batches(), before);
  cover->setOpacity(255);
  cover->setScale(49);
  EXPECT_EQ(batches(), before) << "it leaves a strip of the red showing";
  veil->setVisible(false);
  cover->setScale(50);
  EXPECT_EQ(batches(), before - 2);
}

// A picture of stripes under a box that an opaque block covers later: only what shows of it is drawn, and it looks the
// same. A turned picture is drawn whole, and one that lies wholly under the box not at all.
TEST_F(Drawing, WhatALaterOpaqueBlockCoversIsLeftOutOfUprightQuads) {
  Image stripes(8, 8);
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 8; ++y) stripes.at(x, y) = Color(x * 32, y * 32, 255 - x * 16, 255);
  const Picture picture(stripes);
  const Rect box(30, 20, 100, 40);
  auto list = [&](bool covering, float turn) {
    DrawList drawn;
    drawn.reset({100, 100});
    Pen pen;
    pen.transform = Transform{{std::cos(turn), std::sin(turn)}, {-std::sin(turn), std::cos(turn)}, {10, 5}};
    auto pictures = [&] {
      drawn.addQuad(pen, picture.texture.get(), {0, 0, 60, 90}, {0, 0, 8, 8});
      drawn.addQuad({}, picture.texture.get(), {40, 30, 20, 20}, {2, 2, 4, 4});
    };
    if (covering) {
      drawn.cover(box, pictures);
    } else {
      pictures();
    }
    drawn.addQuad({}, nullptr, box, {}, Color::Red, Color::Red);
    return drawn;
  };
  const DrawList whole = list(false, 0), covered = list(true, 0);
  EXPECT_EQ(whole.vertices().size(), 18u);
  EXPECT_EQ(covered.vertices().size(), 6u * 3 + 6) << "below, above and left of the box, and the block";
  EXPECT_EQ(renderer().drawToImage(covered).pixels, renderer().drawToImage(whole).pixels);
  EXPECT_EQ(list(true, 0.3f).vertices().size(), 6u + 6) << "turned, the first is drawn whole";
}

// Columns of one pixel, black and white, a third of their size: with the smaller levels each pixel is their mean;
// without them the samples would fall on single columns.
TEST_F(Drawing, APictureDrawnSmallIsSampledFromItsSmallerLevels) {
  Image columns(64, 32, Color::Black);
  for (int x = 1; x < 64; x += 2)
    for (int y = 0; y < 32; ++y) columns.at(x, y) = Color::White;
  writeFile(data.path() / "columns.png", columns.toPng());
  files().addSearchPath(data.path());
  place(sprite("columns.png")).anchor(Anchor::BottomLeft).scale(1 / 3.f).in(scene);
  draw();  // The first drawing finds it drawn small.
  const Image image = draw();
  for (int x = 2; x < 19; ++x) {
    const Color found = image.at(x, 95);
    EXPECT_NEAR(found.g, 128, 12) << "at " << x;
  }
}

// Small pictures from files and the glyphs of text are drawn from one page, in one batch, and look as they would from
// textures of their own: magnified, off whole pixels, with translucent edges.
TEST_F(Drawing, SmallPicturesAndTextShareAPageAndLookAsOnTheirOwn) {
  files().addSearchPath(data.path());
  auto picture = [this](const char* name, int width, int height) {
    Image image(width, height);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        image.at(x, y) = Color(40 * x, 50 * y, 255 - 30 * x, x == 0 || y == height - 1 ? 128 : 255);
    writeFile(data.path() / name, image.toPng());
    return Picture(image);
  };
  const Picture wide = picture("wide.png", 6, 4), square = picture("square.png", 5, 5);
  auto lay = [this](RefPtr<Sprite> first, RefPtr<Sprite> second) {
    scene->removeChildren();
    place(first).anchor(Anchor::BottomLeft).at(3.3f, 2.6f).scale(7).in(scene);
    place(label("一", 30)).at(50, 70).in(scene);
    place(second).anchor(Anchor::BottomLeft).at(60.5f, 10.2f).scale(5.5f).in(scene);
    DrawList list;
    director().buildDrawList(list);
    return std::pair(list.batches().size(), draw());
  };
  const auto [ownBatches, own] = lay(create<Sprite>(wide), create<Sprite>(square));
  const auto [pageBatches, paged] = lay(sprite("wide.png"), sprite("square.png"));
  EXPECT_EQ(ownBatches, 4u) << "the ground, a picture, the text, a picture";
  EXPECT_EQ(pageBatches, 2u) << "the ground and the page";
  ASSERT_EQ(paged.pixels.size(), own.pixels.size());
  int unlike = 0;
  for (std::size_t i = 0; i < own.pixels.size(); ++i) {
    const Color a = own.pixels[i], b = paged.pixels[i];
    unlike += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)}) > 1;
  }
  EXPECT_EQ(unlike, 0);

  // A picture that ends in clear pixels, as a glyph does, takes nothing from an opaque one beside it on the page.
  const Pages::Spot red = pages().store(Image(10, 10, Color::Red));
  Image ring(6, 6);
  for (int y = 1; y < 5; ++y)
    for (int x = 1; x < 5; ++x) ring.at(x, y) = Color::White;
  const Pages::Spot beside = pages().store(ring);
  ASSERT_EQ(beside.page, red.page);
  auto magnified = [](Texture* texture, Rect region) {
    DrawList list;
    list.reset({100, 100});
    list.addQuad({}, texture, {10.3f, 10.6f, 48, 48}, region);
    return renderer().drawToImage(list);
  };
  const Picture alone(ring);
  EXPECT_EQ(magnified(beside.page.get(), beside.region).pixels, magnified(alone.texture.get(), alone.region).pixels);
}

// Pictures from files are decoded on the side once they are opened: each draws its own pixels whether it was decoded
// by then or not, also among many opened at once of which some are let go before they are drawn.
TEST_F(Drawing, PicturesDecodedAheadDrawTheirOwnPixels) {
  files().addSearchPath(data.path());
  constexpr int COUNT = 24;
  std::vector<Image> images;
  for (int index = 0; index < COUNT; ++index) {
    Image image(20, 20);
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 20; ++x) image.at(x, y) = Color(10 * index, 12 * x, 12 * y);
    writeFile(data.path() / fmt::format("ahead_{}.png", index), image.toPng());
    images.push_back(std::move(image));
  }
  std::vector<Picture> kept;
  for (int index = 0; index < COUNT; ++index) {
    Picture picture = assets().findPicture(fmt::format("ahead_{}.png", index));
    ASSERT_TRUE(picture);
    if (index % 3 != 1) kept.push_back(std::move(picture));
  }
  assets().dropUnusedPictures();
  scene->removeChildren();
  for (const Picture& picture : kept) place(create<Sprite>(picture)).in(scene);
  DrawList list;
  director().buildDrawList(list);
  EXPECT_EQ(list.batches().size(), 2u) << "the ground and the page that they all lie on";
  auto drawn = [this](RefPtr<Sprite> sprite) {
    scene->removeChildren();
    place(sprite).anchor(Anchor::BottomLeft).at(40, 40).in(scene);
    return draw();
  };
  for (int index = 0, at = 0; index < COUNT; ++index) {
    if (index % 3 == 1) continue;
    const Image ahead = drawn(create<Sprite>(kept[at++])), own = drawn(create<Sprite>(Picture(images[index])));
    ASSERT_EQ(ahead.pixels.size(), own.pixels.size());
    int unlike = 0;
    for (std::size_t i = 0; i < own.pixels.size(); ++i) {
      const Color a = own.pixels[i], b = ahead.pixels[i];
      unlike += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)}) > 1;
    }
    EXPECT_EQ(unlike, 0) << index;
  }
}

// A picture decoded on the side learns there where it is opaque and where it is clear: drawn, it hides what the same
// picture decoded as it is first drawn hides, and shows the same pixels.
TEST_F(Drawing, APictureDecodedAheadHidesAndShowsAsOneDecodedWhenDrawn) {
  files().addSearchPath(data.path());
  // Mostly clear, with an opaque block and a faint stripe beside it.
  Image image(180, 150, Color(0, 0, 0, 0));
  for (int y = 30; y < 110; ++y)
    for (int x = 20; x < 140; ++x) image.at(x, y) = Color(x, y, 90, x < 130 ? 255 : 100);
  for (int y = 120; y < 126; ++y)
    for (int x = 10; x < 170; ++x) image.at(x, y) = Color(200, 40, x, 60);
  writeFile(data.path() / "framed.png", image.toPng());
  const Picture ahead = assets().findPicture("framed.png");
  ASSERT_TRUE(ahead);
  // Time to be decoded on the side before it is drawn.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  const auto whenDrawn = create<Texture>(data.path() / "framed.png", Size(180, 150));
  struct Drawn {
    std::vector<Rect> hidden;
    Image pixels;
  };
  auto drawn = [this](Texture* texture) {
    Drawn result;
    // The first list learns how the picture is; the second hides what it covers.
    for (int frame = 0; frame < 2; ++frame) {
      DrawList list;
      list.reset({200, 200});
      list.addQuad({.color = Color::White}, nullptr, {0, 0, 200, 200}, {}, Color(30, 60, 90), Color(30, 60, 90));
      list.addHidingQuad({.color = Color::White}, texture, {10, 20, 180, 150}, {0, 0, 180, 150});
      list.gather();
      std::vector<DrawList::Hidden> found;
      list.hiddenFrom(found);
      result.hidden.clear();
      for (const DrawList::Hidden& hidden : found) result.hidden.push_back(hidden.box);
      result.pixels = renderer().drawToImage(list);
    }
    return result;
  };
  const Drawn decodedAhead = drawn(ahead.texture.get()), decodedWhenDrawn = drawn(whenDrawn.get());
  EXPECT_FALSE(decodedAhead.hidden.empty()) << "its opaque block hides what lies under it";
  EXPECT_EQ(decodedAhead.hidden, decodedWhenDrawn.hidden);
  EXPECT_EQ(decodedAhead.pixels.pixels, decodedWhenDrawn.pixels.pixels);
}

// What was decoded on the side is what a picture draws, however it is first drawn and whenever there was room for it:
// a file changed after that is not read. A picture drawn small first, from its own texture, draws the same pixels
// larger, from a page. One opened while too many pixels were held ahead is decoded ahead once there is room, and the
// pixels held for a picture that nothing shows any more make room for another.
TEST_F(Drawing, PicturesAreDecodedAheadOnceWhereverTheyAreDrawnAndWhenThereIsRoom) {
  files().addSearchPath(data.path());
  const auto write = [&](const char* name, int side, Color color) {
    writeFile(data.path() / name, Image(side, side, color).toPng());
  };
  const auto drawnColor = [this](const Picture& picture, float scale) {
    scene->removeChildren();
    place(create<Sprite>(picture)).anchor(Anchor::Center).at(50, 50).scale(scale).in(scene);
    const Image image = draw();
    return image.at(50, 49);
  };
  const auto decodedAhead = [] { std::this_thread::sleep_for(std::chrono::milliseconds(300)); };

  write("popping.png", 40, Color::Red);
  const Picture popping = assets().findPicture("popping.png");
  ASSERT_TRUE(popping);
  decodedAhead();
  EXPECT_EQ(drawnColor(popping, 0.2f), Color::Red);
  write("popping.png", 40, Color::Blue);
  EXPECT_EQ(drawnColor(popping, 1), Color::Red) << "drawn larger, it is not decoded again";

  // Two of these fill what is held ahead, and a third does not fit.
  constexpr int LARGE = 700;
  for (const char* name : {"first.png", "second.png", "third.png", "fourth.png"}) write(name, LARGE, Color::Green);
  const Picture first = assets().findPicture("first.png");
  Picture second = assets().findPicture("second.png");
  const Picture third = assets().findPicture("third.png");
  decodedAhead();
  EXPECT_EQ(drawnColor(first, 1), Color::Green);
  decodedAhead();
  write("third.png", LARGE, Color::Blue);
  // What is held ahead is full again, of the second and the third.
  second = {};
  const Picture fourth = assets().findPicture("fourth.png");
  decodedAhead();
  write("fourth.png", LARGE, Color::Blue);
  EXPECT_EQ(drawnColor(third, 0.1f), Color::Green) << "decoded ahead once the first was drawn";
  EXPECT_EQ(drawnColor(fourth, 0.1f), Color::Green) << "in the room of the second, which nothing shows";
}

// A picture opened while no thread is to be had is decoded when it is drawn, as one that the decoder never took; one
// opened later is decoded ahead. What an earlier run decoded ahead leaves no thread to this one.
TEST_F(Drawing, APictureThatCannotBeDecodedAheadIsDecodedWhenDrawn) {
  if (!support::CAN_REFUSE_THREADS) GTEST_SKIP() << support::WHY_THREADS_ARE_NOT_REFUSED;
  const auto write = [&](const char* name, Color color) {
    writeFile(data.path() / name, Image(40, 40, color).toPng());
  };
  const auto drawnColor = [this](const Picture& picture) {
    scene->removeChildren();
    place(create<Sprite>(picture)).anchor(Anchor::Center).at(50, 50).in(scene);
    return draw().at(50, 49);
  };
  write("earlier.png", Color::Red);
  files().addSearchPath(data.path());
  {
    const Picture earlier = assets().findPicture("earlier.png");
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_EQ(drawnColor(earlier), Color::Red);
  }
  director().shutDown();
  endRun();
  support::beginRun(data.path());
  director().runScene(create<ColorLayer>(Color::Black));
  scene = director().scene();
  files().addSearchPath(data.path());

  write("starved.png", Color::Red);
  write("later.png", Color::Red);
  Picture starved;
  {
    const support::NoThreadToSpare none;
    starved = assets().findPicture("starved.png");
  }
  ASSERT_TRUE(starved);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  write("starved.png", Color::Blue);
  EXPECT_EQ(drawnColor(starved), Color::Blue) << "read when it is drawn";

  const Picture later = assets().findPicture("later.png");
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  write("later.png", Color::Blue);
  EXPECT_EQ(drawnColor(later), Color::Red) << "decoded ahead";
}

// A place let go is taken again once the frame that may still show it is done, and a page that holds nothing goes.
// A picture sampled beyond its edges is drawn from its own texture, which repeats them.
TEST_F(Drawing, APageTakesBackWhatIsLetGoOnceTheFrameIsDone) {
  Pages& shared = pages();
  ASSERT_EQ(shared.count(), 0u);
  const Image red(10, 10, Color::Red);
  Pages::Spot first = shared.store(red);
  shared.release(first);
  Pages::Spot second = shared.store(red);
  EXPECT_NE(second.region, first.region);
  shared.trim();
  Pages::Spot third = shared.store(red);
  EXPECT_EQ(third.region, first.region);
  EXPECT_EQ(third.page, first.page);
  EXPECT_FALSE(shared.store(Image(Pages::SIDE, 1)).page) << "larger than a page with its border";
  // What a small picture leaves of a large place is taken by the next.
  Pages::Spot large = shared.store(Image(1000, 1000));
  const Rect was = large.region;
  shared.release(large);
  shared.trim();
  const Pages::Spot small = shared.store(Image(10, 10)), next = shared.store(Image(900, 900));
  EXPECT_EQ(small.region.origin(), was.origin());
  EXPECT_LT(next.region.x, was.right());
  EXPECT_LT(next.region.y, was.top());
  first = second = third = large = {};
  shared.trim();
  EXPECT_EQ(shared.count(), 1u) << "the page of the last two";

  writeFile(data.path() / "red.png", red.toPng());
  const RefPtr<Texture> texture = create<Texture>(data.path() / "red.png", Size(10, 10));
  DrawList list;
  list.reset({100, 100});
  list.addQuad({}, texture.get(), {0, 0, 20, 20}, {0, 0, 10, 10});
  EXPECT_NE(list.batches().back().state.texture, texture.get()) << "on a page";
  list.addQuad({}, texture.get(), {40, 0, 30, 20}, {-5, 0, 15, 10});
  EXPECT_EQ(list.batches().back().state.texture, texture.get());
  list.addQuad({}, texture.get(), {0, 40, 20, 20}, {0, 0, 10, 10});
  EXPECT_EQ(list.batches().back().state.texture, texture.get()) << "for good";
  EXPECT_EQ(renderer().drawToImage(list).at(65, 90), Color::Red);

  // Once a picture has smaller levels, it is drawn from them wherever it is drawn at less than 0.7, turned too.
  writeFile(data.path() / "gradient.png", gradientImage().toPng());
  const RefPtr<Texture> levelled = create<Texture>(data.path() / "gradient.png", Size(100, 100));
  list.addQuad({}, levelled.get(), {0, 0, 100, 100}, {0, 0, 100, 100});
  EXPECT_NE(list.batches().back().state.texture, levelled.get()) << "on a page";
  list.addQuad({}, levelled.get(), {0, 0, 40, 40}, {0, 0, 100, 100});
  EXPECT_EQ(list.batches().back().state.texture, levelled.get());
  Pen turned;
  const float side = 0.6f * std::sqrt(0.5f);
  turned.transform = {{side, side}, {-side, side}, {50, 10}};
  list.addQuad(turned, levelled.get(), {0, 0, 100, 100}, {0, 0, 100, 100});
  EXPECT_EQ(list.batches().back().state.texture, levelled.get());
}

// A page starts with few rows, and the graphics card holds no more of it than those; they double while a picture
// does not fit, up to a square, and what was drawn from the page before draws the same after. A page that holds
// nothing goes, and with it what the graphics card held.
TEST_F(Drawing, APageGrowsToWhatItHoldsAndGoesOnceEmpty) {
  Pages& shared = pages();
  constexpr std::size_t FIRST = std::size_t{Pages::SIDE} * Pages::FIRST_HEIGHT * sizeof(Color);
  constexpr std::size_t LARGEST = std::size_t{Pages::SIDE} * Pages::SIDE * sizeof(Color);
  auto drawn = [](const Pages::Spot& spot) {
    DrawList list;
    list.reset({100, 100});
    list.addQuad({}, spot.page.get(), {0, 0, 100, 100}, spot.region);
    return renderer().drawToImage(list);
  };
  Pages::Spot small = shared.store(gradientImage());
  const Image before = drawn(small);
  const std::size_t held = renderer().storedBytes();
  ASSERT_EQ(shared.heldPixels() * sizeof(Color), FIRST);
  ASSERT_GE(held, FIRST);

  // Too high for the page as it is and for the page's double: it doubles twice.
  Pages::Spot large = shared.store(Image(1000, 1100, Color::Green));
  EXPECT_EQ(large.page, small.page);
  EXPECT_EQ(shared.count(), 1u);
  EXPECT_EQ(shared.heldPixels() * sizeof(Color), LARGEST);
  const Image after = drawn(small);
  EXPECT_EQ(renderer().storedBytes() - held, LARGEST - FIRST) << "the rows held before are let go";
  EXPECT_EQ(after.pixels, before.pixels);
  EXPECT_EQ(drawn(large).at(50, 50), Color::Green);
  // A picture too large for a page does not make one.
  EXPECT_FALSE(shared.store(Image(10, Pages::SIDE - 1)).page);
  EXPECT_EQ(shared.count(), 1u);

  // Only once the frame is done.
  shared.release(small);
  shared.release(large);
  small = large = {};
  EXPECT_EQ(shared.count(), 1u);
  shared.trim();
  Object::freeUnreferenced();
  EXPECT_EQ(shared.count(), 0u);
  EXPECT_EQ(shared.heldPixels(), 0u);
  EXPECT_EQ(renderer().storedBytes(), held - FIRST);
}

// Pictures of many heights fill the rows that a page has before it grows: each goes as near the top as it fits, under
// those placed before, and what it leaves above a lower one is taken by a picture that fits there.
TEST_F(Drawing, PicturesOfManyHeightsShareTheRowsOfAPage) {
  Pages& shared = pages();
  std::vector<Pages::Spot> spots;
  for (auto [width, height] : {std::pair(1000, 300), {1000, 100}, {1000, 150}, {1000, 150}, {1000, 150}})
    spots.push_back(shared.store(Image(width, height, Color::Red)));
  EXPECT_EQ(shared.heldPixels(), std::size_t{Pages::SIDE} * Pages::FIRST_HEIGHT) << "not grown";
  EXPECT_EQ(shared.count(), 1u);
  // To the right of the second and the fourth lies a strip 44 columns wide, free from the top.
  spots.push_back(shared.store(Image(40, 400, Color::Green)));
  EXPECT_EQ(spots.back().region.origin(), Point(2005, 1));
  // Across the first and the fourth, it lies on the first and leaves rows free above the fourth, which a small one
  // takes.
  spots.push_back(shared.store(Image(1100, 40, Color::Red)));
  EXPECT_EQ(spots.back().region.origin(), Point(1, 455));
  spots.push_back(shared.store(Image(20, 20, Color::Blue)));
  EXPECT_EQ(spots.back().region.origin(), Point(1003, 407));
  EXPECT_EQ(shared.heldPixels(), std::size_t{Pages::SIDE} * Pages::FIRST_HEIGHT);
  for (std::size_t one = 0; one < spots.size(); ++one)
    for (std::size_t other = one + 1; other < spots.size(); ++other) {
      const Rect& a = spots[one].region;
      const Rect& b = spots[other].region;
      EXPECT_FALSE(a.x < b.right() + 2 && b.x < a.right() + 2 && a.y < b.top() + 2 && b.y < a.top() + 2)
          << one << " and " << other << " overlap with their borders";
    }
  DrawList list;
  list.reset({100, 100});
  list.addQuad({}, spots[2].page.get(), {0, 0, 50, 100}, spots[2].region);
  list.addQuad({}, spots[5].page.get(), {50, 0, 50, 100}, spots[5].region);
  const Image drawn = renderer().drawToImage(list);
  EXPECT_EQ(drawn.at(25, 50), Color::Red);
  EXPECT_EQ(drawn.at(75, 50), Color::Green);
}

// However long lists are built and none is drawn, what waits to go to the graphics card for a page never exceeds the
// page: what a later part covers and the places given up are left out, and the pictures from files and the glyphs
// wait as what makes them once a frame has passed them by. What is drawn in the end is what was patched last. Nor do
// the places crumble: what was cut from a place joins it again when both are let go.
TEST_F(Drawing, WhatWaitsForThePagesNeverExceedsAPage) {
  Pages& shared = pages();
  constexpr std::size_t PAGE = std::size_t{Pages::SIDE} * Pages::SIDE * sizeof(Color);
  Pages::Spot large = shared.store(Image(1000, 1000));
  const Rect was = large.region;
  shared.release(large);
  shared.trim();
  const Pages::Spot small = shared.store(Image(10, 10));
  shared.release(small);
  shared.trim();
  large = shared.store(Image(1000, 1000));
  EXPECT_EQ(large.region, was);
  shared.release(large);
  shared.trim();
  for (int round = 0; round < 6; ++round) {
    std::vector<Pages::Spot> spots;
    for (int picture = 0; picture < 4; ++picture) spots.push_back(shared.store(Image(1000, 1000, Color::Red)));
    ASSERT_EQ(shared.count(), 1u);
    EXPECT_LE(spots.front().page->waitingBytes(), PAGE) << "round " << round;
    for (const Pages::Spot& spot : spots) shared.release(spot);
    shared.trim();
  }

  Sprite* parts = place(create<Sprite>(Picture(Image(4, 1, Color::Red)))).anchor(Anchor::BottomLeft).in(scene);
  parts->setScale(25);
  draw();
  Texture& texture = *parts->picture().texture;
  texture.patch(0, 0, Image(4, 1, Color::Green));
  texture.patch(0, 0, Image(4, 1, Color::Blue));
  texture.patch(1, 0, Image(2, 1, Color::Green));
  EXPECT_EQ(texture.waitingBytes(), 4 * sizeof(Color));
  expectPixels({{{12, 12}, Color::Blue}, {{37, 12}, Color::Green}, {{62, 12}, Color::Green}, {{87, 12}, Color::Blue}});

  scene->removeChildren();
  files().addSearchPath(data.path());
  writeFile(data.path() / "gradient.png", gradientImage().toPng());
  place(sprite("gradient.png")).anchor(Anchor::BottomLeft).in(scene);
  place(label("一", 30)).at(50, 50).in(scene);
  DrawList list;
  director().buildDrawList(list);
  const Texture* page = list.batches().back().state.texture;
  ASSERT_TRUE(page && page->size() == Size(Pages::SIDE, Pages::SIDE));
  EXPECT_GE(page->waitingBytes(), 100 * 100 * sizeof(Color));
  director().buildDrawList(list);
  EXPECT_EQ(page->waitingBytes(), 0u);
  const Image gradient = gradientImage(), drawn = draw();
  int unlike = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x) {
      const Color a = drawn.at(x, y), b = gradient.at(x, y);
      unlike += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 4;
    }
  EXPECT_GT(unlike, 20) << "the glyph";
  EXPECT_LT(unlike, 400) << "and the picture round it";
}

}  // namespace

// A large picture that is mostly clear is drawn only in the bands of it that may show: every pixel comes out as it
// does when the picture is drawn whole, at any size, turned or not, in a mask, a clip or a part, and beside the
// other pictures of its batch.
TEST_P(DrawingInParts, AMostlyClearPictureShowsWhatItShowsDrawnWhole) {
  // Clear but for a block, a stripe and a lone pixel in its corner, with soft edges and faint pixels.
  Image clear(160, 160, Color(0, 0, 0, 0));
  for (int y = 40; y < 80; ++y)
    for (int x = 20; x < 60; ++x) clear.at(x, y) = Color(5 * x, 6 * y % 256, 200, x == 20 || y == 79 ? 1 : 180);
  for (int y = 90; y < 96; ++y)
    for (int x = 90; x < 150; ++x) clear.at(x, y) = Color(255, 2 * x, 40, 255);
  clear.at(159, 159) = Color(255, 255, 255, 1);
  clear.at(0, 0) = Color(0, 255, 0, 255);
  writeFile(data.path() / "clear.png", clear.toPng());
  writeFile(data.path() / "dot.png", Image(8, 8, Color(0, 0, 255, 120)).toPng());
  const Picture ground = gradient(), own(clear);
  const auto paged = create<Texture>(data.path() / "clear.png", Size(160, 160));
  const auto dot = create<Texture>(data.path() / "dot.png", Size(8, 8));
  auto turned = [](float degrees, Point origin) {
    const float angle = degrees * 3.14159265f / 180;
    return Pen{.transform = {{std::cos(angle), std::sin(angle)}, {-std::sin(angle), std::cos(angle)}, origin},
               .color = Color::White};
  };
  const Pen plain{.color = Color::White}, faint{.color = Color(255, 255, 255, 140)};
  struct Case {
    const char* name;
    std::function<void(DrawList&, Texture*)> draw;
  };
  const Case cases[] = {
      {"at full size",
       [&](DrawList& list, Texture* texture) {
         list.addQuad(plain, texture, {13, 21, 160, 160}, {0, 0, 160, 160});
       }},
      {"larger, between pixels, faint",
       [&](DrawList& list, Texture* texture) {
         list.addQuad(faint, texture, {-31.3f, -17.6f, 271.7f, 259.1f}, {0, 0, 160, 160});
       }},
      {"smaller",
       [&](DrawList& list, Texture* texture) {
         list.addQuad(plain, texture, {40.4f, 30.2f, 61.3f, 58.9f}, {0, 0, 160, 160});
       }},
      {"a part of it, mirrored",
       [&](DrawList& list, Texture* texture) {
         list.addQuad(plain, texture, {150.5f, 10, -120.25f, 170}, {15, 35, 120, 70});
       }},
      {"turned a quarter and a little",
       [&](DrawList& list, Texture* texture) {
         list.addQuad(turned(90, {180, 10}), texture, {0, 0, 160, 160}, {0, 0, 160, 160});
         list.addQuad(turned(17, {40, 0}), texture, {0, 0, 160, 160}, {0, 0, 160, 160});
       }},
      {"in a clip",
       [&](DrawList& list, Texture* texture) {
         list.clip({30, 50, 47, 61}, [&] { list.addQuad(plain, texture, {0, 0, 200, 200}, {0, 0, 160, 160}); });
       }},
      {"in a mask, and as one",
       [&](DrawList& list, Texture* texture) {
         list.mask(
             [&] {
               list.addQuad({}, nullptr, {25, 20, 100, 150}, {});
             },
             -1, false,
             [&] {
               list.addQuad(plain, texture, {0, 0, 200, 200}, {0, 0, 160, 160});
             });
         list.mask(
             [&] {
               list.addQuad(plain, texture, {10, 0, 190, 190}, {0, 0, 160, 160});
             },
             -1, false,
             [&] {
               list.addQuad({}, nullptr, {0, 0, 200, 200}, {}, Color(0, 120, 0, 90), Color(0, 120, 0, 90));
             });
       }},
      {"between others of its batch",
       [&](DrawList& list, Texture* texture) {
         list.addQuad(plain, dot.get(), {20, 50, 60, 60}, {0, 0, 8, 8});
         list.addQuad(plain, texture, {0, 0, 200, 200}, {0, 0, 160, 160});
         list.addQuad(plain, dot.get(), {35, 65, 50, 20}, {0, 0, 8, 8});
         list.addQuad(plain, texture, {7, 3, 180, 150}, {0, 0, 160, 160});
       }},
  };
  for (Texture* texture : {own.texture.get(), paged.get()})
    for (const Case& each : cases) {
      auto frame = [&](float moved) {
        DrawList list;
        list.reset({200, 200});
        list.addQuad({}, ground.texture.get(), {0, 0, 200, 200}, {0, 0, 100, 100});
        list.addQuad({}, nullptr, {moved, 60, 30, 30}, {}, Color(200, 0, 0, 128), Color(200, 0, 0, 128));
        each.draw(list, texture);
        list.gather();
        return list;
      };
      const DrawList first = frame(0), next = frame(50);
      const std::vector<Rect> parts{{40, 50, 70, 50}, {0, 150, 200, 13}};
      renderer().leaveOutClear(false);
      renderer().drawToImage(next);  // The pictures are on the graphics card.
      const Image whole = renderer().drawToImage(next);
      const Image inParts = renderer().drawInPartsToImage(first, next, parts, 1);
      renderer().leaveOutClear(true);
      const std::string name = fmt::format("{}, {}", each.name, texture == paged.get() ? "from a page" : "on its own");
      EXPECT_EQ(renderer().drawToImage(next).pixels, whole.pixels) << name;
      EXPECT_EQ(renderer().drawInPartsToImage(first, next, parts, 1).pixels, inParts.pixels) << name << ", in parts";
    }
}

/// A frame as the window has it made: between frames the program's own pictures are kept within their bound.
Image madeFrame() {
  DrawList list;
  director().buildDrawList(list);
  return renderer().drawToImage(list);
}

/// Holds the bound of the pictures' decoded pixels at `pixels` while it lives.
struct DecodedBound {
  explicit DecodedBound(std::int64_t pixels) : before(std::exchange(pictureBounds().ownDecoded, pixels)) {}
  ~DecodedBound() { pictureBounds().ownDecoded = before; }
  std::int64_t before;
};

// Past their bound, the pictures drawn longest ago let go of their pixels, those on a page and those on their own,
// while the sprites that show them stay: the pixels held never exceed the bound by more than what a frame draws, and
// each picture decoded again from its file draws what it drew first.
TEST_F(Drawing, PicturesPastTheirBoundLetGoOfTheirPixelsAndDrawTheSameOnceDecodedAgain) {
  files().addSearchPath(data.path());
  constexpr int COUNT = 12;
  // Every third one is wider than a page takes, and is drawn small from its own texture.
  auto sizeOf = [](int index) {
    return index % 3 == 2 ? std::pair(Pages::LARGEST_PICTURE + 100, 20) : std::pair(40, 40);
  };
  std::size_t all = 0;
  std::vector<RefPtr<Sprite>> sprites;
  for (int index = 0; index < COUNT; ++index) {
    const auto [width, height] = sizeOf(index);
    Image image(width, height);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) image.at(x, y) = Color(20 * index, (6 * x) % 256, 6 * y);
    writeFile(data.path() / fmt::format("held_{}.png", index), image.toPng());
    all += static_cast<std::size_t>(width * height);
    RefPtr<Sprite> shown = sprite(fmt::format("held_{}.png", index));
    place(shown).anchor(Anchor::BottomLeft).at(10, 10).scale(width > 40 ? 0.08f : 1).in(scene);
    shown->setVisible(false);
    sprites.push_back(shown);
  }
  // Room for one wide picture, with its smaller levels, and a few small ones.
  constexpr std::size_t BOUND = 40'000;
  ASSERT_LT(BOUND * 2, all);
  const DecodedBound bound(BOUND);
  std::vector<Image> first;
  for (int round = 0; round < 3; ++round)
    for (int index = 0; index < COUNT; ++index) {
      for (int other = 0; other < COUNT; ++other) sprites[other]->setVisible(other == index);
      const Image shown = madeFrame();
      const auto [width, height] = sizeOf(index);
      EXPECT_LE(Texture::ownPixelsHeld(), BOUND + static_cast<std::size_t>(width * height) * 4 / 3)
          << "round " << round << ", picture " << index;
      if (round == 0)
        first.push_back(shown);
      else
        EXPECT_EQ(shown.pixels, first[index].pixels) << "round " << round << ", picture " << index;
    }
}

// What the last frame drew keeps its pixels past the bound, whether its nodes drew it anew or what they kept from the
// frame before: only a picture that the window no longer shows lets go of them.
TEST_F(Drawing, APictureOnScreenKeepsItsPixelsHoweverLowTheBound) {
  files().addSearchPath(data.path());
  const Image red(40, 40, Color::Red), green(30, 30, Color::Green);
  writeFile(data.path() / "red.png", red.toPng());
  writeFile(data.path() / "green.png", green.toPng());
  const DecodedBound bound(0);
  place(sprite("red.png")).anchor(Anchor::BottomLeft).at(10, 10).in(scene);
  RefPtr<Sprite> second = sprite("green.png");
  place(second).anchor(Anchor::BottomLeft).at(60, 10).in(scene);
  const Image both = madeFrame();
  EXPECT_EQ(both.at(20, both.height - 20), Color::Red);
  EXPECT_EQ(both.at(70, both.height - 20), Color::Green);
  const std::uint64_t placed = pages().generation();
  for (int frame = 0; frame < 4; ++frame) {
    EXPECT_EQ(madeFrame().pixels, both.pixels) << frame;
    EXPECT_EQ(Texture::ownPixelsHeld(), 40u * 40 + 30 * 30) << frame;
    EXPECT_EQ(pages().generation(), placed) << "nothing let go, frame " << frame;
  }
  second->setVisible(false);
  const Image one = madeFrame();
  EXPECT_EQ(one.at(20, one.height - 20), Color::Red);
  EXPECT_EQ(Texture::ownPixelsHeld(), 40u * 40 + 30 * 30) << "the frame on screen showed both";
  for (int frame = 0; frame < 4; ++frame) {
    EXPECT_EQ(madeFrame().pixels, one.pixels) << frame;
    EXPECT_EQ(Texture::ownPixelsHeld(), 40u * 40) << frame;
  }
  EXPECT_EQ(pages().generation(), placed + 1) << "the green picture's place alone was let go";
}
