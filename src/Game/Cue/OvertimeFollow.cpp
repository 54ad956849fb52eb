/*
 * Builds a follow for a player whose time ran out and falls back to the plain legal follow when
 * the built one does not pass. `choose` calls `compose`, which first takes the forbidden cards out
 * of the raised ones and then runs a `Composer` over the hand. The composer pays the lead in three
 * passes, tractors, pairs, single cards, and what one pass cannot pay is carried to the next: a
 * missing tractor pair becomes a plain pair, a missing pair becomes two single cards. `cheapest`
 * is the one measure of cost behind these choices.
 */
#include "Game/Cue/OvertimeFollow.h"

#include <algorithm>

#include "Rules/Cards/CardUtil.h"
#include "Rules/Cards/RuleCardSet.h"
#include "Rules/Cards/RuleFollow.h"
#include "Rules/Computer/Tractors.h"
#include "Rules/Hints/FollowHints.h"

namespace OvertimeFollow {
namespace {

using game::CardUtil::getOtherSeqs;

bool stronger(int a, int b) { return card::weight(a) > card::weight(b); }

/// Whether `a` is to be spent after `b`.
bool later(int a, int b) {
  // The tests run from the strongest reason to the weakest: a side card with points still goes
  // before a trump without any. Between two trumps of which one is a joker weight alone decides,
  // because the points test below would otherwise put a pointless joker before a trump that
  // carries points.
  if (card::isTrump(a) != card::isTrump(b)) return card::isTrump(a);
  if (card::isTrump(a) && (card::isJoker(a) || card::isJoker(b))) return stronger(a, b);
  const bool pointsA = card::points(a) > 0, pointsB = card::points(b) > 0;
  if (pointsA != pointsB) return pointsA;
  return stronger(a, b);
}

bool contains(const Seqs& cards, int seq) { return std::ranges::find(cards, seq) != cards.end(); }

/// Each pair as both of its cards.
Seqs doubled(const Seqs& pairs) {
  Seqs cards;
  for (int pair : pairs) cards.insert(cards.end(), {pair, pair});
  return cards;
}

// Two cards for each pair in the tractors, so a tractor of three pairs gives six cards.
Seqs tractorCards(const Tractors& tractors) { return doubled(AIOpt::pairsOf(tractors)); }

struct Parts {
  Seqs singles;
  Seqs pairs;  ///< one seq a pair, outside the tractors
  Tractors tractors;

  std::size_t count() const { return singles.size() + 2 * pairs.size() + tractorCards(tractors).size(); }
};

/// Singles, pairs and tractors, each suit group on its own.
Parts split(Seqs cards, CARD_SUIT mainSuit) {
  // Sorting puts equal seqs side by side, which the pair search below relies on. With 7 7 7 9 the
  // first two make a pair, `++i` steps over the second of them, and the third 7 and the 9 end up
  // as singles.
  std::ranges::sort(cards);
  Parts parts;
  std::map<CARD_SUIT, Seqs> pairsBySuit;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    if (i + 1 < cards.size() && cards[i] == cards[i + 1]) {
      pairsBySuit[card::group(cards[i], mainSuit)].push_back(cards[i]);
      ++i;
    } else {
      parts.singles.push_back(cards[i]);
    }
  }
  // Runs are looked for suit by suit, so a tractor cannot join pairs of two suits. The call takes
  // the pairs it uses out of `pairs`, so the tractors have to be taken before the rest is copied
  // into `parts.pairs`.
  for (auto& [suit, pairs] : pairsBySuit) {
    const Tractors tractors = AIOpt::takeTractorsFromPairs(pairs);
    parts.tractors.insert(parts.tractors.end(), tractors.begin(), tractors.end());
    parts.pairs.insert(parts.pairs.end(), pairs.begin(), pairs.end());
  }
  return parts;
}

/// Fewer pairs first, then the weaker first pair.
bool shorterTractor(const ZZCARDTRACTOR& a, const ZZCARDTRACTOR& b) {
  if (a.pairCount != b.pairCount) return a.pairCount < b.pairCount;
  return card::weight(a.firstSeq) < card::weight(b.firstSeq);
}

// One raised pair is enough to make the whole tractor count as selected, so a selected tractor may
// contain pairs that nobody raised.
bool holdsSelected(const ZZCARDTRACTOR& tractor, const Seqs& selected) {
  return std::ranges::any_of(tractor.pairSeqs, [&](int pair) { return contains(selected, pair); });
}

/// The selected pairs, cheapest first, then the others, cheapest first.
Seqs selectedFirst(const Seqs& pairs, const Seqs& selected) {
  Seqs chosen, others;
  for (int pair : pairs) (contains(selected, pair) ? chosen : others).push_back(pair);
  chosen = cheapest(chosen, chosen.size());
  const Seqs rest = cheapest(others, others.size());
  chosen.insert(chosen.end(), rest.begin(), rest.end());
  return chosen;
}

/// `n` pairs that form a run, preferring a run with a raised card.
Seqs runOfLength(const Seqs& pairs, const Seqs& selected, int n) {
  // Gives no pairs at all when there are fewer than `n`; otherwise the result has `n` pairs, which
  // need not be one run if no tractor is long enough.
  if (static_cast<int>(pairs.size()) < n) return {};
  Tractors tractors = split(doubled(pairs), SUIT_NONE).tractors;
  Tractors longEnough;
  for (const ZZCARDTRACTOR& tractor : tractors)
    if (tractor.pairCount >= n) longEnough.push_back(tractor);
  // The shortest tractor that is long enough is cut, which leaves the longer ones whole.
  std::ranges::stable_sort(longEnough, shorterTractor);
  if (!longEnough.empty()) {
    const Seqs& all = longEnough.front().pairSeqs;
    std::vector<Seqs> runs;
    // Every window of `n` neighbours is a candidate: five pairs and `n` = 3 give the starts 0, 1
    // and 2. The stable partition moves the windows with a raised pair to the front and keeps
    // their order, so the earliest of them wins, or the very first window if none has one.
    for (std::size_t start = 0; start + n <= all.size(); ++start)
      runs.emplace_back(all.begin() + start, all.begin() + start + n);
    std::ranges::stable_partition(runs, [&](const Seqs& run) {
      return std::ranges::any_of(run, [&](int pair) { return contains(selected, pair); });
    });
    return runs.front();
  }
  // No tractor reaches `n`, so the shortest is used whole and filled up with the cheapest other
  // pairs. With `n` = 4 and tractors of two and three pairs, the one of two is taken and two more
  // pairs are added. The subtraction cannot go below zero here, since each tractor is shorter than
  // `n`.
  std::ranges::stable_sort(tractors, shorterTractor);
  Seqs run = tractors.empty() ? Seqs() : tractors.front().pairSeqs;
  const Seqs more = cheapest(getOtherSeqs(pairs, run), n - run.size());
  run.insert(run.end(), more.begin(), more.end());
  return run;
}

/// `count` cards from the singles and the given pairs: a pair is split only when the count is odd.
Seqs completeFrom(const Seqs& singles, const Seqs& pairs, std::size_t count) {
  // Callers come here only when the singles alone are too few, so all of them go into the pool and
  // `needed` is at least one.
  const std::size_t needed = count > singles.size() ? count - singles.size() : 0;
  Seqs pool = singles;
  if (needed % 2 == 0) {
    const Seqs used = doubled(cheapest(pairs, needed / 2));
    pool.insert(pool.end(), used.begin(), used.end());
    return pool;
  }
  // An odd need takes one pair more than it can use whole, and the dearest card of the pool is
  // then left out. One single and `count` = 4 need three cards: two pairs make a pool of five, of
  // which four stay. The card left out can be the single, and then both pairs remain whole.
  const Seqs used = doubled(cheapest(pairs, needed / 2 + 1));
  pool.insert(pool.end(), used.begin(), used.end());
  return cheapest(pool, count);
}

// Holds the working state of one follow. The hand, the raised cards and the pair pools shrink as
// cards are placed, while `follow_` grows, so an object serves for a single `compose` call.
class Composer {
 public:
  Composer(const ZZCARDSET& lead, Seqs hand, Seqs selected, CARD_SUIT mainSuit)
      : lead_(lead), hand_(std::move(hand)), selected_(std::move(selected)), mainSuit_(mainSuit) {
    // Only cards of the led suit go into the pair pools, because pairs of other suits cannot pay a
    // led pair. `hand_` is read here, as the parameter `hand` has already been moved from.
    const Parts led = split(RuleCardSet::getSeqSameSuit(hand_, lead.suit, mainSuit), mainSuit);
    ledPairs_ = led.pairs;
    for (const ZZCARDTRACTOR& tractor : led.tractors) {
      const Seqs pairs = AIOpt::pairsOf({tractor});
      Seqs& into = holdsSelected(tractor, selected_) ? selectedPairs_ : otherPairs_;
      into.insert(into.end(), pairs.begin(), pairs.end());
      (holdsSelected(tractor, selected_) ? selectedTractors_ : otherTractors_).push_back(tractor);
    }
    // The debt counts pairs, not cards: a led tractor of three pairs starts it at 3.
    debt_ = AIOpt::pairsOf(lead.tractors).size();
  }

  // The order of the passes matters, as each works on what the earlier ones left. Say the lead is
  // a tractor of two pairs and one single, and the hand has one loose pair of the suit: `tractors`
  // leaves a debt of 2, `pairs` pays one and returns 1, and `singles` is asked for 1 + 2 = 3
  // cards, five in all.
  Seqs compose() {
    if (!lead_.tractors.empty()) tractors();
    const int pairsStillOwed = pairs(static_cast<int>(lead_.pairs.size()) + debt_);
    singles(lead_.singles.size() + 2 * pairsStillOwed);
    return follow_;
  }

 private:
  void add(const Seqs& cards, Seqs* from = nullptr) {
    follow_.insert(follow_.end(), cards.begin(), cards.end());
    hand_ = getOtherSeqs(hand_, cards);
    selected_ = getOtherSeqs(selected_, cards);
    if (from) *from = getOtherSeqs(*from, cards);
  }
  void addPairs(const Seqs& pairs, Seqs& from) {
    // The cards are placed before `from` is reduced, because callers also pass the same list as
    // both arguments and the second step then empties `pairs` too.
    add(doubled(pairs));
    from = getOtherSeqs(from, pairs);
  }

  static int longest(const Tractors& tractors) {
    int most = 0;
    for (const ZZCARDTRACTOR& tractor : tractors) most = std::max(most, tractor.pairCount);
    return most;
  }

  // Goes through the led tractors from the longest to the shortest and lowers `debt_` by the pairs
  // placed for them. What remains in `debt_` is left for `pairs`.
  void tractors() {
    Tractors led = lead_.tractors;
    std::ranges::stable_sort(led, shorterTractor);
    const int longestSelected = longest(selectedTractors_);
    Tractors all = selectedTractors_;
    all.insert(all.end(), otherTractors_.begin(), otherTractors_.end());
    // False when an unselected tractor is longer than the selected ones and these are too short
    // for the longest led tractor. With three pairs led, a raised tractor of two and another of
    // three, 3 differs from 2 and 2 is less than 3, so the longest led tractor is served from the
    // unselected pairs.
    const bool modeA = longest(all) == longestSelected || longestSelected >= longest(led);
    for (auto tractor = led.rbegin(); tractor != led.rend(); ++tractor) {
      const int n = tractor->pairCount;
      if (!modeA && tractor == led.rbegin()) {
        const Seqs served = static_cast<int>(otherPairs_.size()) < n
                                ? otherPairs_
                                : RuleCardSet::getTractorFromPairBySize(otherPairs_, n);
        addPairs(served, otherPairs_);
        // The size of what was served is subtracted, not `n`, since this pool may hold fewer pairs
        // than the led tractor: one of four pairs met by three leaves a debt of 1.
        debt_ -= static_cast<int>(served.size());
        continue;
      }
      if (static_cast<int>(selectedPairs_.size()) >= n) {
        addPairs(modeA ? runOfLength(selectedPairs_, selected_, n)
                       : RuleCardSet::getTractorFromPairBySize(selectedPairs_, n),
                 selectedPairs_);
        debt_ -= n;
      } else if (static_cast<int>(otherPairs_.size()) >= n) {
        addPairs(RuleCardSet::getTractorFromPairBySize(otherPairs_, n), otherPairs_);
        debt_ -= n;
      } else if (static_cast<int>(selectedPairs_.size() + otherPairs_.size()) >= n) {
        // Neither pool suffices alone. The missing number is worked out before the selected pairs
        // are placed, because placing them empties the pool whose size it uses.
        const Seqs rest = cheapest(otherPairs_, n - selectedPairs_.size());
        addPairs(selectedPairs_, selectedPairs_);
        addPairs(rest, otherPairs_);
        debt_ -= n;
      } else {
        debt_ -= static_cast<int>(selectedPairs_.size() + otherPairs_.size());
        addPairs(selectedPairs_, selectedPairs_);
        addPairs(otherPairs_, otherPairs_);
      }
    }
  }

  /// Returns the pairs that no pool could give.
  int pairs(int owed) {
    if (owed <= 0) return 0;
    Seqs raisedLed, otherLed;
    for (int pair : ledPairs_) (contains(selected_, pair) ? raisedLed : otherLed).push_back(pair);
    // The order of preference: raised loose pairs, pairs of selected tractors, other loose pairs,
    // and last the pairs of the other tractors, so that an unselected tractor is broken up only
    // when nothing else is left.
    Seqs* pools[] = {&raisedLed, &selectedPairs_, &otherLed, &otherPairs_};
    for (int pool = 0; pool < 4 && owed > 0; ++pool) {
      Seqs& pairs = *pools[pool];
      // A pool that is too small is used up and the next pays the rest. With three pairs owed, one
      // raised loose pair, no selected tractor and four other loose pairs, the first gives one and
      // the third its two cheapest.
      if (static_cast<int>(pairs.size()) < owed) {
        owed -= static_cast<int>(pairs.size());
        addPairs(Seqs(pairs), pairs);
        continue;
      }
      // The second pool can hold pairs that were not raised themselves, so its raised ones are put
      // first before the list is cut to `owed`.
      Seqs taken = pool == 1 ? selectedFirst(pairs, selected_) : cheapest(pairs, owed);
      taken.resize(owed);
      addPairs(taken, pairs);
      owed = 0;
    }
    return owed;
  }

  void singles(std::size_t count) {
    if (count == 0) return;
    // The hand is split afresh, because pairs and tractors that the earlier passes did not use may
    // now have to give single cards. Cards of the led suit are offered before the others, as
    // following suit requires.
    const Seqs ledCards = RuleCardSet::getSeqSameSuit(hand_, lead_.suit, mainSuit_);
    const Parts led = split(ledCards, mainSuit_), other = split(getOtherSeqs(hand_, ledCards), mainSuit_);
    std::size_t wanted = count;
    for (const auto& [source, raised] :
         {std::pair{&led, true}, std::pair{&led, false}, std::pair{&other, true}, std::pair{&other, false}}) {
      Parts group;
      for (int single : source->singles)
        if (contains(selected_, single) == raised) group.singles.push_back(single);
      for (int pair : source->pairs)
        if (contains(selected_, pair) == raised) group.pairs.push_back(pair);
      for (const ZZCARDTRACTOR& tractor : source->tractors)
        if (holdsSelected(tractor, selected_) == raised) group.tractors.push_back(tractor);

      const std::size_t singles = group.singles.size(), pairCards = 2 * group.pairs.size();
      if (singles >= wanted) return add(cheapest(group.singles, wanted));
      if (singles + pairCards >= wanted) {
        // Rounds up to whole pairs: four wanted with one single leaves three cards, hence (3 + 1)
        // / 2 = 2 pairs. `completeFrom` then drops the surplus card.
        const Seqs pairs = cheapest(group.pairs, (wanted - singles + 1) / 2);
        return add(completeFrom(group.singles, pairs, wanted));
      }
      const Seqs tractorPairs = AIOpt::pairsOf(group.tractors);
      if (singles + pairCards + 2 * tractorPairs.size() >= wanted) {
        const Seqs ordered =
            raised ? selectedFirst(tractorPairs, selected_) : cheapest(tractorPairs, tractorPairs.size());
        Seqs pairs = group.pairs;
        // Tractors are broken last, after the singles and loose pairs are counted in. Six wanted
        // with one single and one loose pair leaves three cards, so two tractor pairs are added.
        // The test above ensures that `ordered` is long enough for this.
        pairs.insert(pairs.end(), ordered.begin(), ordered.begin() + (wanted - singles - pairCards + 1) / 2);
        return add(completeFrom(group.singles, pairs, wanted));
      }
      Seqs whole = group.singles;
      for (const Seqs& more : {doubled(group.pairs), tractorCards(group.tractors)})
        whole.insert(whole.end(), more.begin(), more.end());
      add(whole);
      wanted -= whole.size();
      if (wanted == 0) return;
    }
  }

  ZZCARDSET lead_;
  Seqs hand_;
  Seqs selected_;
  CARD_SUIT mainSuit_;
  Seqs ledPairs_;
  Seqs selectedPairs_, otherPairs_;
  Tractors selectedTractors_, otherTractors_;
  int debt_ = 0;
  Seqs follow_;
};

}  // namespace

Seqs cheapest(Seqs cards, std::size_t count) {
  // After each outer round the cheapest remaining card stands at `i`. A `count` larger than the
  // list returns all of it, so callers that need an exact number must check the size first.
  for (std::size_t i = 0; i < cards.size(); ++i) {
    for (std::size_t j = i + 1; j < cards.size(); ++j) {
      if (later(cards[i], cards[j])) std::swap(cards[i], cards[j]);
    }
  }
  if (count < cards.size()) cards.resize(count);
  return cards;
}

Seqs compose(const ZZCARDSET& lead, Seqs hand, Seqs selected, CARD_SUIT mainSuit) {
  // A raised card that the rules forbid must not steer the choice, so it is dropped from the
  // selection while staying in the hand. This has to happen before `hand` is moved into the
  // composer.
  selected = getOtherSeqs(selected, RuleCardSet::getDisabledCardSeqs(hand, lead, mainSuit));
  return Composer(lead, std::move(hand), std::move(selected), mainSuit).compose();
}

Seqs choose(const ZZCARDSET& lead, const Seqs& hand, const ZZHANDDECK& deck, const Seqs& selected, CARD_SUIT mainSuit) {
  const Seqs follow = compose(lead, hand, selected, mainSuit);
  // The number of cards and their presence in the hand are checked before the rules are asked, and
  // a negative pattern means that the rules refuse the follow.
  const bool whole = static_cast<int>(follow.size()) == lead.count && game::CardUtil::holds(hand, follow);
  // What the rules refuse would be sent all the same and leave the shown hand short: the plain follow goes instead.
  if (whole && RuleFollow::getFollowResult(lead, mainSuit, deck, follow).pattern >= 0) return follow;
  return RuleFollow::getPlainFollow(lead, mainSuit, deck);
}

}  // namespace OvertimeFollow
