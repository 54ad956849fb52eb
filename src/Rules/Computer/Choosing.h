// The words in which the computer player's heuristics are written: tests of a card, picks from a list, strategies in
// order.
#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "Rules/Computer/Evaluation.h"

namespace AIOpt {

using game::CardUtil::append;

// A card, or nothing when a step has no candidate.
using Pick = std::optional<int>;

inline bool anyCard(int) { return true; }
inline bool isPlain(int seq) { return !checkScoreCardBySeq(seq); }
inline bool isAce(int seq) { return card::face(seq) == FACE_A; }
inline bool isBigJoker(int seq) { return card::face(seq) == FACE_BIG_JOKER; }
inline bool notJoker(int seq) { return !isJoker(seq); }
inline auto beats(int other) {
  return [other](int seq) { return cmpSeq(seq, other); };
}
template <class... Tests>
auto allOf(Tests... tests) {
  return [=](int seq) { return (tests(seq) && ...); };
}

// The first card that passes the first test; failing that, the first that passes the second, and so on.
template <class Test, class... Others>
Pick firstOf(const Seqs& seqs, Test test, Others... others) {
  if (const auto found = std::ranges::find_if(seqs, test); found != seqs.end()) return *found;
  if constexpr (sizeof...(others) > 0) return firstOf(seqs, others...);
  return std::nullopt;
}
inline Pick firstOf(const Seqs& seqs) { return seqs.empty() ? Pick{} : seqs.front(); }
inline Pick lastOf(const Seqs& seqs) { return seqs.empty() ? Pick{} : seqs.back(); }

template <class Test>
Seqs only(Seqs seqs, Test test) {
  std::erase_if(seqs, std::not_fn(test));
  return seqs;
}
inline Seqs reversed(const Seqs& seqs) { return {seqs.rbegin(), seqs.rend()}; }
inline Seqs sortedByFace(Seqs seqs) {
  std::ranges::stable_sort(seqs, {}, [](int seq) { return card::face(seq); });
  return seqs;
}
inline Seqs joined(std::initializer_list<Seqs> lists) {
  Seqs all;
  for (const Seqs& list : lists) append(all, list);
  return all;
}
inline Seqs firstCards(Seqs seqs, int count) {
  seqs.resize(std::clamp(count, 0, countOf(seqs)));
  return seqs;
}

inline Seqs asSingle(Pick seq) { return seq ? Seqs{*seq} : Seqs{}; }
inline Seqs asPair(Pick seq) { return seq ? Seqs{*seq, *seq} : Seqs{}; }

// The single that passes the test, else the pair that does.
template <class Test>
Seqs singleElsePair(const Seqs& singles, const Seqs& pairs, Test test) {
  const Pick single = firstOf(singles, test);
  return single ? asSingle(single) : asPair(firstOf(pairs, test));
}

// The answer of the first strategy that has one.
template <class Context, class... Strategies>
Seqs firstAnswer(const Context& context, Strategies... strategies) {
  Seqs answer;
  (... || !(answer = strategies(context)).empty());
  return answer;
}

}  // namespace AIOpt
