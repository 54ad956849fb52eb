// What a JSON text makes once decoded, reckoned before the decoder runs: the decoder makes every string and table of
// a text in one call, where no look at the clock cuts in, so a text is weighed first and refused past its bounds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

namespace engine::script {

struct DecodeCost {
  /// Strings, numbers, tables, booleans and nulls, keys among them.
  std::size_t values = 0;
  /// The keys that making them passes along the chains of the state's strings, and of each table's keys, beside
  /// the one it looks for: strings of one hash fall into one chain, and each makes every later one walk it.
  std::size_t steps = 0;
  /// The reckoning stopped there, since `goOn` said so.
  bool cut = false;

  std::size_t total() const { return values + steps; }
};

/// Reckons the cost of decoding `text` until its total passes `most`. `goOn` is asked now and then, and a false
/// stops the reckoning. A text that is no JSON is reckoned as far as the decoder would read it, or further.
DecodeCost decodeCost(std::string_view text, std::size_t most, const std::function<bool()>& goOn);

/// The hash that the script engine gives a string: its length, stirred with each byte from the last one, and of a
/// string of 32 bytes or more with only every so many of them.
std::uint32_t stringHash(std::string_view text);

}  // namespace engine::script
