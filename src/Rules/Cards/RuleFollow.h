// What a player may follow with. `lead` is the card set that is winning the trick; it carries the led suit and shape.
#pragma once

#include "Records/Cards.h"

namespace RuleFollow {

/// The classified follow: PATTERN_INVALID when it is illegal, PATTERN_ATTACH when it is legal but cannot win, and
/// the lead's pattern when it may. `handDeck` still holds the follow; that it does is not checked here.
ZZCARDSET getFollowResult(const ZZCARDSET& lead, CARD_SUIT mainSuit, const ZZHANDDECK& handDeck, const Seqs& follow);

/// Whether the cards are held and may be played.
bool isLegalFollow(const ZZCARDSET& lead, CARD_SUIT mainSuit, const ZZHANDDECK& handDeck, const Seqs& follow);

/// A legal follow with no thought in it: the tractors that the rules demand, then pairs, then the weakest cards of
/// the suit, then the weakest others.
Seqs getPlainFollow(const ZZCARDSET& lead, CARD_SUIT mainSuit, const ZZHANDDECK& handDeck);

}  // namespace RuleFollow
