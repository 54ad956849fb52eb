/*
 * Encodes texts as QR symbols and reads them back with a separate decoder, so that a mistake in
 * the encoder cannot cancel itself out, then checks which version a text gets.
 */
#include <gmock/gmock.h>

#include "Core/QRReader.h"
#include "Core/Util/QREncode.h"

namespace {

using Level = CQR_Encode::Level;

// Draws a module as 3 by 3 pixels inside the light margin of 4 modules that readers expect.
// Version 1 has 21 modules, so its picture is (21 + 8) * 3 = 87 pixels wide.
std::string readBack(const CQR_Encode& symbol) {
  constexpr int MODULE = 3, MARGIN = 4;
  const int width = (symbol.size() + 2 * MARGIN) * MODULE;
  std::vector<std::uint8_t> grey(width * width, 255);
  for (int y = 0; y < symbol.size() * MODULE; ++y) {
    for (int x = 0; x < symbol.size() * MODULE; ++x) {
      if (symbol.isDark(x / MODULE, y / MODULE)) grey[(y + MARGIN * MODULE) * width + x + MARGIN * MODULE] = 0;
    }
  }
  return readQR(grey, width);
}

TEST(QREncode, EveryVersionLevelAndMaskIsReadBack) {
  for (Level level : {Level::L, Level::M, Level::Q, Level::H}) {
    for (int version = 1; version <= 40; ++version) {
      // The text grows with the version, from 3 characters to 803, and still fits at the highest
      // level.
      std::string text;
      while (std::ssize(text) < version * version / 2 + 3) text += static_cast<char>('a' + text.size() % 26);
      CQR_Encode symbol;
      // Extending is off, so the asked version is kept; the remainder takes the mask through 0 to
      // 7.
      ASSERT_TRUE(symbol.EncodeData(level, version, false, version % 8, text));
      EXPECT_EQ(readBack(symbol), text) << "version " << version << ", level " << static_cast<int>(level);
    }
  }
}

TEST(QREncode, TakesTheSmallestVersionThatHoldsTheText) {
  // Returns 0 when the text is refused.
  auto versionFor = [](std::size_t length, int asked = 0, bool extend = true) {
    CQR_Encode symbol;
    return symbol.EncodeData(Level::H, asked, extend, 0, std::string(length, 'x')) ? symbol.version() : 0;
  };
  EXPECT_EQ(versionFor(7), 1);
  EXPECT_EQ(versionFor(8), 2);
  EXPECT_EQ(versionFor(1273), 40);
  EXPECT_EQ(versionFor(1274), 0);
  EXPECT_EQ(versionFor(0), 0);
  EXPECT_EQ(versionFor(8, 1, false), 0);
}

}  // namespace
