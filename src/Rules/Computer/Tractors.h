// How the computer player splits cards into singles, pairs and tractors, and matches its tractors with the led ones.
#pragma once

#include <optional>

#include "Rules/Computer/Evaluation.h"

namespace AIOpt {

// Cards split into units, each list weakest first. `pairs` has one seq for each pair that is in no tractor.
struct Units {
  Seqs singles;
  Seqs pairs;
  Tractors tractors;

  int count() const { return countOf(singles) + countOf(pairs) + countOf(tractors); }
};

Units unitsOf(const CardCounts& group);
// The units of all side suits together; tractors are listed suit by suit.
Units sideUnitsOf(const ZZHANDDECK& deck, CARD_SUIT mainSuit);

// The tractors among the pairs of one suit group, weakest first. The second form takes their pairs out of the list.
Tractors getTractorsFromPairs(Seqs pairs);
Tractors takeTractorsFromPairs(Seqs& pairs);

// The pair seqs of the tractors, tractor after tractor, each from its weakest pair.
Seqs pairsOf(const Tractors& tractors);
Seqs cardsOf(const Tractors& tractors);

// Longest first, then strongest first.
void sortTractor(Tractors& tractors);

// Cuts a tractor of each led length from the top of the available ones, as strong as can be; empty when that fails.
Tractors orgTractorsTransformDstTractors(Tractors available, const Tractors& led);

// The weakest run of `length` pairs among ascending pairs.
std::optional<ZZCARDTRACTOR> includeSpecialTractorBylen(const Seqs& pairs, int length);

}  // namespace AIOpt
