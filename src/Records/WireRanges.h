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
/// The longest that a table waits for a step: a deal, a call, a turn, a result.
inline constexpr int LONGEST_WAIT = 120;
/// Ten years: what a prop lasts, what a countdown has left.
inline constexpr int LONGEST_SPAN = 10 * 366 * 24 * 60 * 60;
/// Milliseconds since 1970 still fit a double exactly.
inline constexpr std::int64_t LATEST_MOMENT = std::int64_t{1} << 53;

/// The most entries of one list of a web reply that are read: the rest are left unread.
inline constexpr std::size_t MOST_ENTRIES = 20'000;
/// The longest text of a web reply that is read, in bytes: past it the text is cut at a whole character.
inline constexpr std::size_t LONGEST_TEXT = 64 << 10;
/// What all the texts read of one web reply may take, in bytes: past it a text is cut, or read as empty, so that a
/// reply swollen to its bound leaves the models holding no more than this of its texts.
inline constexpr std::size_t MOST_TEXT_OF_A_REPLY = 1 << 20;

/// A wait that the game server gives a seat or the table.
inline int waitOf(std::int64_t seconds) { return static_cast<int>(std::clamp<std::int64_t>(seconds, 0, LONGEST_WAIT)); }
/// Beans, or a change of them, from the game server.
inline std::int64_t beansOf(std::int64_t beans) { return std::clamp(beans, -MOST_BIG_AMOUNT, MOST_BIG_AMOUNT); }

}  // namespace wire
