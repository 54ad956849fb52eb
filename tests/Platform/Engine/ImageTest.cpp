// Pictures from the program's package and from elsewhere, sound and hostile.
#include <gmock/gmock.h>

#include <chrono>

#include "Platform/Engine/Graphics/Image.h"
#include "Support/Fuzz/Mutator.h"
#include "Support/Hostile.h"
#include "Support/ProcessorTime.h"
#include "Support/RunTest.h"

using engine::Image;

namespace {

constexpr auto PATIENCE = std::chrono::seconds(1);

struct Pictures : support::RunTest {
  /// What decoding gave, and fails the test if it held the caller past its patience, on the processor.
  static std::optional<Image> decodeInTime(std::string_view bytes, const std::string& what) {
    const auto before = support::processorTime();
    auto image = Image::decode(bytes, engine::Image::LONGEST_SIDE);
    EXPECT_LT(support::processorTime() - before, PATIENCE) << what;
    return image;
  }
};

TEST_F(Pictures, EachFormatIsReadByItsOwnDecoderAndNothingElseIsRead) {
  Image drawn(40, 30, engine::Color::Red);
  drawn.at(3, 2) = engine::Color(0, 0, 255, 128);
  const auto png = Image::decode(drawn.toPng(), engine::Image::LONGEST_SIDE);
  ASSERT_TRUE(png);
  EXPECT_EQ(png->width, 40);
  EXPECT_EQ(png->height, 30);
  EXPECT_EQ(png->at(3, 2).a, 128);
  const auto jpeg = Image::decode(drawn.toJpeg(), engine::Image::LONGEST_SIDE);
  ASSERT_TRUE(jpeg);
  EXPECT_EQ(jpeg->width, 40);
  EXPECT_NEAR(jpeg->at(20, 20).r, 255, 8);
  EXPECT_NEAR(jpeg->at(20, 20).g, 0, 8);
  const auto progressive = Image::decode(support::jpegOfManyScans(64, 1), engine::Image::LONGEST_SIDE);
  ASSERT_TRUE(progressive) << "a progressive JPEG of the usual scans";
  EXPECT_EQ(progressive->width, 64);

  const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="16000" height="16000"><rect/></svg>)";
  const std::string pngHeader = drawn.toPng().substr(0, 33);
  const std::pair<std::string, std::string> broken[] = {
      {"a JPEG frame's header before an SVG", support::jpegHeaderBefore(svg)},
      {"a JPEG frame's header before a PNG", support::jpegHeaderBefore(drawn.toPng(), 40)},
      {"a PNG's header before a JPEG", pngHeader + drawn.toJpeg()},
      {"an SVG", svg},
      {"a JPEG cut short", drawn.toJpeg().substr(0, 200)},
      {"two frames of two sizes", support::jpegHeaderBefore(drawn.toJpeg().substr(2), 41)},
      {"a JPEG past 4096 a side", support::jpegOfManyScans(4104, 1)},
  };
  for (const auto& [what, bytes] : broken) EXPECT_FALSE(decodeInTime(bytes, what)) << what;
}

// A picture longer than it may be is scaled down as it is decoded, its shape kept and each pixel the mean of those that
// it covers, by how opaque they are: the colour of what is clear never darkens the edge of what is not.
TEST_F(Pictures, APictureLongerThanItMayBeIsScaledDownAsItIsDecoded) {
  // White and opaque on the left, clear black on the right; a blue band below.
  Image drawn(400, 100, engine::Color(0, 0, 0, 0));
  for (int row = 0; row < 100; ++row)
    for (int x = 0; x < 400; ++x)
      if (row >= 80)
        drawn.at(x, row) = engine::Color::Blue;
      else if (x < 201)
        drawn.at(x, row) = engine::Color::White;
  const struct {
    std::string format;
    std::string bytes;
    int side, width, height;
  } cases[] = {
      {"PNG", drawn.toPng(), 4096, 400, 100}, {"PNG", drawn.toPng(), 100, 100, 25}, {"PNG", drawn.toPng(), 1, 1, 1},
      {"JPEG", drawn.toJpeg(), 200, 200, 50}, {"JPEG", drawn.toJpeg(), 37, 37, 9},
  };
  for (const auto& [format, bytes, side, width, height] : cases) {
    SCOPED_TRACE(format + " within " + std::to_string(side));
    const std::optional<Image> image = Image::decode(bytes, side);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, width);
    EXPECT_EQ(image->height, height);
    if (width < 4) continue;
    const Image& read = *image;
    const auto near = [&](engine::Color at, engine::Color expected, int slack) {
      EXPECT_NEAR(at.r, expected.r, slack);
      EXPECT_NEAR(at.g, expected.g, slack);
      EXPECT_NEAR(at.b, expected.b, slack);
    };
    near(read.at(1, 1), engine::Color::White, 12);
    near(read.at(width - 1, height - 1), engine::Color::Blue, 40);
    if (format == "JPEG" || width == drawn.width) continue;
    // The column across the edge is partly clear, and white all the same.
    const engine::Color edge = read.at(width / 2, 1);
    EXPECT_GT(edge.a, 0);
    EXPECT_LT(edge.a, 255);
    near(edge, engine::Color::White, 1);
    EXPECT_EQ(read.at(width - 1, 1).a, 0);
  }
}

// The loader reads on past the end of a cut PNG without a word, so a chunk cut short could send it round for ever.
TEST_F(Pictures, APngCutShortIsRefusedAtOnce) {
  const std::string sound = Image(23, 23, engine::Color::Red).toPng(), header = sound.substr(0, 33);
  ASSERT_TRUE(decodeInTime(sound, "whole"));
  // A background chunk after the header, cut within its data.
  const std::string background = support::fuzz::pngChunk("bKGD", std::string("\0\xff\0\xff\0\xff", 6));
  const std::pair<std::string, std::string> cut[] = {
      {"a background chunk cut within its data", header + background.substr(0, 12)},
      {"a background chunk cut within its check", header + background.substr(0, background.size() - 2)},
      {"a background chunk and no more", header + background},
      {"a header and no more", header},
      {"the pixels cut short", sound.substr(0, sound.size() - 20)},
      {"all but the end", sound.substr(0, sound.size() - 12)},
      {"a chunk longer than the bytes", header + support::fuzz::pngChunk("tEXt", "a").substr(0, 3) + "\x7f" + "tEXta"},
  };
  for (const auto& [what, bytes] : cut) EXPECT_FALSE(decodeInTime(bytes, what)) << what;
  EXPECT_TRUE(decodeInTime(sound + "trailing bytes", "trailing bytes")) << "what follows the end is not read";
}

TEST_F(Pictures, AJpegOfEndlessScansIsRefusedAtItsBoundBeforeItHoldsTheFrame) {
  const std::string hostile = support::jpegOfManyScans(4096, 20'000), sound = support::jpegOfManyScans(4096, 1);
  EXPECT_LT(hostile.size(), 4u << 20);
  const auto timed = [](const std::string& bytes, bool decodes) {
    const auto before = support::processorTime();
    EXPECT_EQ(Image::decode(bytes, engine::Image::LONGEST_SIDE).has_value(), decodes);
    return support::processorTime() - before;
  };
  const auto soundTime = timed(sound, true);
  const support::MemoryPeak peak;
  const auto hostileTime = timed(hostile, false);
  // Refused after a few dozen of its 20,000 passes: not much longer than the whole of a picture of ten scans.
  EXPECT_LT(hostileTime, 8 * soundTime + std::chrono::milliseconds(100));
  // The picture's coefficients, 4096 a side, and no more.
  EXPECT_LT(peak.grownBytes(), support::SANITIZED_MEMORY * 400u << 20);

  // The usual progression of a colour picture takes ten scans, and the last of them comes again.
  const int most = engine::pictureBounds().mostScans;
  const std::string within = support::jpegOfManyScans(256, most - 9), past = support::jpegOfManyScans(256, most - 8);
  EXPECT_TRUE(decodeInTime(within, "within the bound"));
  EXPECT_FALSE(decodeInTime(past, "past the bound"));
  engine::pictureBounds().mostScans = most + 1;
  EXPECT_TRUE(decodeInTime(past, "within a wider bound"));
}

}  // namespace
