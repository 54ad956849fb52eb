// The four cases of a follow, by what was led and who is winning, and the discards that complete them.
#pragma once

#include "Rules/Computer/Selection.h"
#include "Rules/Computer/Turn.h"

namespace AIOpt {

Seqs checkSubFollowOppo(const FollowTurn& turn);
Seqs checkMainFollowOppo(const FollowTurn& turn);
Seqs checkSubFollowParter(const FollowTurn& turn);
Seqs checkMainFollowParter(const FollowTurn& turn);

// The selection's cards, completed from the other suits as cheaply as can be.
Seqs checkAttachOppo(const FollowTurn& turn, const Selection& selection);
// The selection's cards, completed with points unless a later opponent is likely to take the trick.
Seqs checkAttachParter(const FollowTurn& turn, const Selection& selection);

}  // namespace AIOpt
