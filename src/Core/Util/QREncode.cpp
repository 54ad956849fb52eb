#include "Core/Util/QREncode.h"

#include <algorithm>
#include <bit>
#include <span>
#include <string>

namespace {

constexpr int LAST_VERSION = 40;

// The standard's block structure, by level and version.
// clang-format off
constexpr std::uint8_t BLOCKS[4][LAST_VERSION] = {
    { 1,  1,  1,  1,  1,  2,  2,  2,  2,  4,  4,  4,  4,  4,  6,  6,  6,  6,  7,  8,
      8,  9,  9, 10, 12, 12, 12, 13, 14, 15, 16, 17, 18, 19, 19, 20, 21, 22, 24, 25},
    { 1,  1,  1,  2,  2,  4,  4,  4,  5,  5,  5,  8,  9,  9, 10, 10, 11, 13, 14, 16,
     17, 17, 18, 20, 21, 23, 25, 26, 28, 29, 31, 33, 35, 37, 38, 40, 43, 45, 47, 49},
    { 1,  1,  2,  2,  4,  4,  6,  6,  8,  8,  8, 10, 12, 16, 12, 17, 16, 18, 21, 20,
     23, 23, 25, 27, 29, 34, 34, 35, 38, 40, 43, 45, 48, 51, 53, 56, 59, 62, 65, 68},
    { 1,  1,  2,  4,  4,  4,  5,  6,  8,  8, 11, 11, 16, 16, 18, 16, 19, 21, 25, 25,
     25, 34, 30, 32, 35, 37, 40, 42, 45, 48, 51, 54, 57, 60, 63, 66, 70, 74, 77, 81}};
constexpr std::uint8_t CORRECTION_PER_BLOCK[4][LAST_VERSION] = {
    { 7, 10, 15, 20, 26, 18, 20, 24, 30, 18, 20, 24, 26, 30, 22, 24, 28, 30, 28, 28,
     28, 28, 30, 30, 26, 28, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30},
    {10, 16, 26, 18, 24, 16, 18, 22, 22, 26, 30, 22, 22, 24, 24, 28, 28, 26, 26, 26,
     26, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28},
    {13, 22, 18, 26, 18, 24, 18, 22, 20, 24, 28, 26, 24, 20, 30, 24, 28, 28, 26, 30,
     28, 30, 30, 30, 30, 28, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30},
    {17, 28, 22, 16, 22, 28, 26, 26, 24, 28, 24, 28, 22, 24, 24, 30, 28, 28, 26, 28,
     30, 24, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30}};
// clang-format on

constexpr bool (*MASKS[])(int x, int y) = {
    [](int x, int y) { return (x + y) % 2 == 0; },
    [](int, int y) { return y % 2 == 0; },
    [](int x, int) { return x % 3 == 0; },
    [](int x, int y) { return (x + y) % 3 == 0; },
    [](int x, int y) { return (x / 3 + y / 2) % 2 == 0; },
    [](int x, int y) { return x * y % 2 + x * y % 3 == 0; },
    [](int x, int y) { return (x * y % 2 + x * y % 3) % 2 == 0; },
    [](int x, int y) { return ((x + y) % 2 + x * y % 3) % 2 == 0; },
};

/// In GF(256) modulo x^8 + x^4 + x^3 + x^2 + 1.
std::uint8_t multiply(unsigned a, unsigned b) {
  unsigned product = 0;
  for (; b; b >>= 1, a = a << 1 ^ (a & 0x80 ? 0x11d : 0)) product ^= b & 1 ? a : 0;
  return product;
}

std::vector<std::uint8_t> reedSolomon(std::vector<std::uint8_t> data, int degree) {
  std::vector<std::uint8_t> generator{1};
  for (int i = 0, root = 1; i < degree; ++i, root = multiply(root, 2)) {
    generator.push_back(0);
    for (int term = i + 1; term > 0; --term) generator[term] ^= multiply(generator[term - 1], root);
  }
  const std::size_t length = data.size();
  data.resize(length + degree);
  for (std::size_t i = 0; i < length; ++i) {
    for (int term = 1; term <= degree; ++term) data[i + term] ^= multiply(generator[term], data[i]);
  }
  return {data.end() - degree, data.end()};
}

/// `value` followed by its BCH remainder.
unsigned withCheckBits(unsigned value, unsigned generator) {
  const int width = std::bit_width(generator);
  const unsigned shifted = value << (width - 1);
  unsigned rest = shifted;
  for (int excess; (excess = static_cast<int>(std::bit_width(rest)) - width) >= 0;) rest ^= generator << excess;
  return shifted | rest;
}

/// The penalties of one row or column, '#' for dark: long runs, and what looks like a finder pattern.
int linePenalty(const std::string& line) {
  int points = 0;
  for (std::size_t start = 0, end; start < line.size(); start = end) {
    end = std::min(line.find_first_not_of(line[start], start), line.size());
    if (end - start >= 5) points += static_cast<int>(end - start) - 2;
  }
  const std::string margin = "    ";
  const std::string padded = margin + line + margin;
  for (std::size_t at = 0; (at = padded.find("# ### #", at + 1)) != padded.npos;) {
    if (padded.substr(at - 4, 4) == margin || padded.substr(at + 7, 4) == margin) points += 40;
  }
  return points;
}

}  // namespace

bool CQR_Encode::EncodeData(Level level, int version, bool extend, int mask, std::string_view text) {
  if (text.empty() || version < 0 || version > LAST_VERSION || mask < BEST_MASK || mask >= std::ssize(MASKS)) {
    return false;
  }
  level_ = level;
  const int last = extend || version == SMALLEST_VERSION ? LAST_VERSION : version;
  for (startSymbol(std::max(version, 1)); !holds(text); startSymbol(version_ + 1)) {
    if (version_ == last) return false;
  }
  placeCodewords(interleaveWithCorrection(dataStream(text)));
  applyMask(mask == BEST_MASK ? bestMask() : mask);
  return true;
}

void CQR_Encode::setFixed(int x, int y, bool dark) {
  if (x >= 0 && y >= 0 && x < size() && y < size()) at(x, y) = {.dark = dark, .holdsData = false};
}

/// Draws the function patterns; what they leave free holds the codewords.
void CQR_Encode::startSymbol(int version) {
  version_ = version;
  modules_.assign(size() * size(), {});
  for (int i = 0; i < size(); ++i) {
    setFixed(6, i, i % 2 == 0);
    setFixed(i, 6, i % 2 == 0);
  }
  const int far = size() - 4;
  for (auto [x, y] : {std::pair{3, 3}, {far, 3}, {3, far}}) drawRings(x, y, "## # ");
  if (version_ >= 2) drawAlignmentPatterns();
  if (version_ >= 7) drawVersion();
  drawFormat(0);
}

/// Square rings from the centre outwards, '#' for a dark one.
void CQR_Encode::drawRings(int centreX, int centreY, std::string_view rings) {
  const int radius = static_cast<int>(rings.size()) - 1;
  for (int y = -radius; y <= radius; ++y) {
    for (int x = -radius; x <= radius; ++x) {
      setFixed(centreX + x, centreY + y, rings[std::max(std::abs(x), std::abs(y))] == '#');
    }
  }
}

void CQR_Encode::drawAlignmentPatterns() {
  constexpr int FIRST = 6;
  const int last = size() - 7;
  const int gaps = version_ / 7 + 1;
  // The smallest even step that spans the symbol; version 32 is the standard's one exception.
  const int step = version_ == 32 ? 26 : (last - FIRST + 2 * gaps - 1) / (2 * gaps) * 2;
  std::vector<int> centres{FIRST};
  for (int i = 0; i < gaps; ++i) centres.push_back(last - i * step);
  for (int y : centres) {
    for (int x : centres) {
      const bool onFinder = std::min(x, y) == FIRST && (x == y || std::max(x, y) == last);
      if (!onFinder) drawRings(x, y, "# #");
    }
  }
}

void CQR_Encode::drawVersion() {
  const unsigned bits = withCheckBits(version_, 0x1f25);
  for (int i = 0; i < 18; ++i) {
    setFixed(size() - 11 + i % 3, i / 3, bits >> i & 1);
    setFixed(i / 3, size() - 11 + i % 3, bits >> i & 1);
  }
}

void CQR_Encode::drawFormat(int mask) {
  constexpr int LEVEL_BITS[] = {0b01, 0b00, 0b11, 0b10};
  const unsigned bits = withCheckBits(LEVEL_BITS[static_cast<int>(level_)] << 3 | mask, 0x537) ^ 0x5412;
  auto pastTiming = [](int place) { return place < 6 ? place : place + 1; };
  for (int i = 0; i < 15; ++i) {
    setFixed(8, i < 8 ? pastTiming(i) : size() - 15 + i, bits >> i & 1);
    setFixed(i < 8 ? size() - 1 - i : pastTiming(14 - i), 8, bits >> i & 1);
  }
  setFixed(8, size() - 8, true);
}

int CQR_Encode::totalCodewords() const { return std::ranges::count(modules_, true, &Module::holdsData) / 8; }

int CQR_Encode::dataCodewords() const {
  const int level = static_cast<int>(level_);
  return totalCodewords() - BLOCKS[level][version_ - 1] * CORRECTION_PER_BLOCK[level][version_ - 1];
}

bool CQR_Encode::holds(std::string_view text) const {
  return 4 + countBits() + 8 * std::ssize(text) <= 8 * dataCodewords();
}

CQR_Encode::Bytes CQR_Encode::dataStream(std::string_view text) const {
  constexpr unsigned BYTE_MODE = 0b0100;
  Bytes stream;
  int used = 0;
  auto append = [&](unsigned value, int width) {
    for (; width-- > 0; ++used) {
      if (used % 8 == 0) stream.push_back(0);
      stream.back() |= (value >> width & 1) << (7 - used % 8);
    }
  };
  append(BYTE_MODE, 4);
  append(text.size(), countBits());
  for (unsigned char byte : text) append(byte, 8);
  // The half byte that is left over is the terminator.
  for (int pad = 0, missing = dataCodewords() - stream.size(); pad < missing; ++pad) {
    stream.push_back(pad % 2 == 0 ? 0xec : 0x11);
  }
  return stream;
}

CQR_Encode::Bytes CQR_Encode::interleaveWithCorrection(const Bytes& data) const {
  const int level = static_cast<int>(level_);
  std::vector<Bytes> blocks, corrections;
  auto next = data.begin();
  for (int left = BLOCKS[level][version_ - 1]; left > 0; --left) {
    const auto length = (data.end() - next) / left;  // So the longer blocks come last.
    blocks.emplace_back(next, next + length);
    corrections.push_back(reedSolomon(blocks.back(), CORRECTION_PER_BLOCK[level][version_ - 1]));
    next += length;
  }
  Bytes codewords;
  for (const auto* group : {&blocks, &corrections}) {
    for (std::size_t i = 0; i < group->back().size(); ++i) {
      for (const Bytes& block : *group) {
        if (i < block.size()) codewords.push_back(block[i]);
      }
    }
  }
  return codewords;
}

/// In columns two modules wide, from the right, up and down in turn.
void CQR_Encode::placeCodewords(const Bytes& codewords) {
  std::size_t bit = 0;
  bool upwards = true;
  for (int right = size() - 1; right > 0; right -= right == 8 ? 3 : 2, upwards = !upwards) {
    for (int i = 0; i < 2 * size() && bit < codewords.size() * 8; ++i) {
      Module& module = at(right - i % 2, upwards ? size() - 1 - i / 2 : i / 2);
      if (!module.holdsData) continue;
      module.dark = codewords[bit / 8] >> (7 - bit % 8) & 1;
      ++bit;
    }
  }
}

void CQR_Encode::applyMask(int mask) {
  for (int y = 0; y < size(); ++y) {
    for (int x = 0; x < size(); ++x) at(x, y).dark ^= at(x, y).holdsData && MASKS[mask](x, y);
  }
  drawFormat(mask);
}

int CQR_Encode::bestMask() const {
  std::vector<int> penalties;
  for (int mask = 0; mask < std::ssize(MASKS); ++mask) {
    CQR_Encode trial = *this;
    trial.applyMask(mask);
    penalties.push_back(trial.penalty());
  }
  return std::ranges::min_element(penalties) - penalties.begin();
}

int CQR_Encode::penalty() const {
  int points = 0;
  for (int i = 0; i < size(); ++i) {
    std::string row, column;
    for (int j = 0; j < size(); ++j) {
      row += isDark(j, i) ? '#' : ' ';
      column += isDark(i, j) ? '#' : ' ';
      if (i == 0 || j == 0) continue;
      const int darkInBlock = isDark(j, i) + isDark(j - 1, i) + isDark(j, i - 1) + isDark(j - 1, i - 1);
      if (darkInBlock % 4 == 0) points += 3;
    }
    points += linePenalty(row) + linePenalty(column);
  }
  const int all = size() * size();
  const int dark = std::ranges::count(modules_, true, &Module::dark);
  return points + 10 * (std::abs(20 * dark - 10 * all) / all);
}
