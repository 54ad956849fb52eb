// The ranges of what the servers' numbers mean. Every number read off the wire is read into the range of its
// meaning, where it is read, so that nothing computed from it overflows and no wait outlasts what a table can use.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace wire {

/// Two counts still add up within an int.
inline constexpr int MOST_COUNT = 1'000'000'000;
/// Beans, coins and points in an int: two of them still add up.
inline constexpr int MOST_AMOUNT = 1'000'000'000;
/// In 64 bits: a price times any count of an order still fits.
inline constexpr std::int64_t MOST_BIG_AMOUNT = 1'000'000'000'000'000;
/// Points of cards and of penalties, as the game server counts them before the bottom's are multiplied: a hand of two
/// decks holds 200 and a failed throw costs tens, so no hand comes near this; a figure of them times MOST_MULTIPLE
/// still fits 64 bits.
inline constexpr int MOST_POINTS = 1'000'000;
/// The bottom's multiple is 4 to the pairs of the longest tractor of the last trick, and a hand of two decks holds a
/// tractor of twelve pairs: 4^12.
inline constexpr int MOST_MULTIPLE = 1 << 24;
/// Points with the bottom's multiplied in. A bottom of eight tens and kings times 4^12 makes 80 * 2^24, some 1.34
/// billion, with the tricks' points and the penalties on top; this is above every such total, and a figure of points
/// added to it still fits an int.
inline constexpr int MOST_SCORE = 2'000'000'000;
/// The longest that a table waits for a step: a deal, a call, a turn, a result.
inline constexpr int LONGEST_WAIT = 120;
/// Ten years: what a prop lasts, what a countdown has left.
inline constexpr int LONGEST_SPAN = 10 * 366 * 24 * 60 * 60;
/// Milliseconds since 1970 still fit a double exactly.
inline constexpr std::int64_t LATEST_MOMENT = std::int64_t{1} << 53;

/// The most entries of one list, or members of one map, of a web reply that are read: the rest are left unread.
inline constexpr std::size_t MOST_ENTRIES = 20'000;
/// The most values of a web reply that are read, lists and maps among them: the rest are left unread, so that a reply
/// swollen to its bound costs some tens of MiB to read, not hundreds.
inline constexpr std::size_t MOST_VALUES_OF_A_REPLY = 500'000;
/// Lists and maps within each other: a reply nested deeper is refused as no JSON, since the reading keeps a step for
/// each level. From the 64th level down they read as nothing.
inline constexpr std::size_t DEEPEST_REPLY = 1 << 20;
/// The longest text of a web reply that is read, in bytes: past it the text is cut at a whole character.
inline constexpr std::size_t LONGEST_TEXT = 64 << 10;
/// What all the texts read of one web reply may take, in bytes: past it a text is cut, or read as empty, so that a
/// reply swollen to its bound leaves the models holding no more than this of its texts.
inline constexpr std::size_t MOST_TEXT_OF_A_REPLY = 1 << 20;

/// A wait that the game server gives a seat or the table.
inline int waitOf(std::int64_t seconds) { return static_cast<int>(std::clamp<std::int64_t>(seconds, 0, LONGEST_WAIT)); }
/// Beans, or a change of them, from the game server.
inline std::int64_t beansOf(std::int64_t beans) { return std::clamp(beans, -MOST_BIG_AMOUNT, MOST_BIG_AMOUNT); }
/// Beans or coins that a player holds, from the game server: never fewer than none.
inline std::int64_t holdingOf(std::int64_t amount) { return std::clamp<std::int64_t>(amount, 0, MOST_BIG_AMOUNT); }
/// Beans times a count or a multiple, held within ±MOST_BIG_AMOUNT however large the product.
inline std::int64_t beansTimes(std::int64_t beans, std::int64_t times) {
  std::int64_t product = 0;
  if (__builtin_mul_overflow(beans, times, &product))
    return (beans < 0) == (times < 0) ? MOST_BIG_AMOUNT : -MOST_BIG_AMOUNT;
  return beansOf(product);
}
/// A player's points, the ranking kind that hands win and lose, or a change of them, in 64 bits.
inline std::int64_t bigAmountOf(std::int64_t amount) { return std::clamp(amount, -MOST_BIG_AMOUNT, MOST_BIG_AMOUNT); }
/// A count of games, wins, streaks, players or props, or a change of one, from the game server; also a count after a
/// change is added, worked out in 64 bits.
inline int countOf(std::int64_t count) {
  return static_cast<int>(std::clamp<std::int64_t>(count, -MOST_COUNT, MOST_COUNT));
}
/// Points of cards or of penalties, or a change of them.
inline int pointsOf(std::int64_t points) {
  return static_cast<int>(std::clamp<std::int64_t>(points, -MOST_POINTS, MOST_POINTS));
}
/// The bottom's multiple; 0 before the bottom is dug out.
inline int multipleOf(std::int64_t multiple) {
  return static_cast<int>(std::clamp<std::int64_t>(multiple, 0, MOST_MULTIPLE));
}
/// Points that may hold the bottom's multiplied.
inline int scoreOf(std::int64_t score) {
  return static_cast<int>(std::clamp<std::int64_t>(score, -MOST_SCORE, MOST_SCORE));
}
/// The points with those of the bottom times its multiple added; exact for every total that a hand can make.
inline int scoreWithBottom(std::int64_t points, int bottom, int multiple) {
  return scoreOf(points + std::int64_t{bottom} * multipleOf(multiple));
}

}  // namespace wire
