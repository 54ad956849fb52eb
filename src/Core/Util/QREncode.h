// The QR Code encoder of ISO/IEC 18004: model 2, versions 1 to 40, the text as one segment of bytes.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

class CQR_Encode {
 public:
  enum class Level { L, M, Q, H };
  static constexpr int SMALLEST_VERSION = 0;
  static constexpr int BEST_MASK = -1;

  /// With `extend`, a version that is too small grows. False when the text is empty or does not fit.
  bool EncodeData(Level level, int version, bool extend, int mask, std::string_view text);

  int version() const { return version_; }
  /// Modules per side.
  int size() const { return 17 + 4 * version_; }
  /// Column from the left, row from the top.
  bool isDark(int x, int y) const { return modules_[y * size() + x].dark; }

 private:
  struct Module {
    bool dark = false;
    bool holdsData = true;
  };
  using Bytes = std::vector<std::uint8_t>;

  Module& at(int x, int y) { return modules_[y * size() + x]; }
  void setFixed(int x, int y, bool dark);
  void startSymbol(int version);
  void drawRings(int centreX, int centreY, std::string_view rings);
  void drawAlignmentPatterns();
  void drawVersion();
  void drawFormat(int mask);

  int totalCodewords() const;
  int dataCodewords() const;
  int countBits() const { return version_ < 10 ? 8 : 16; }
  bool holds(std::string_view text) const;
  Bytes dataStream(std::string_view text) const;
  Bytes interleaveWithCorrection(const Bytes& data) const;
  void placeCodewords(const Bytes& codewords);

  void applyMask(int mask);
  int bestMask() const;
  int penalty() const;

  Level level_ = Level::H;
  int version_ = 0;
  std::vector<Module> modules_;
};
