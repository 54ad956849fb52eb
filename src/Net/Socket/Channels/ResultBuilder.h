// Builds the result of a hand from the server's message, for ordinary tables and for tournaments.
#pragma once

#include "Records/HandResult.h"
#include "Records/Web/Users.h"

class NTFMatchGameResult;
class NTFResult;
class ResultItem;

/// All but the items. The server speaks of teams a and b, the result of the banker's side and the
/// other; the points are those that the game model has counted.
ZZGAMERESULT resultOf(const NTFResult& message);
ZZGAMERESULT resultOf(const NTFMatchGameResult& message);

/// The fields that both kinds of result fill. It has to be built before the user's figures are updated.
ZZGAMERESULTITEM resultItemOf(const ResultItem& item, int seat, int winningTeam);

/// The user's figures with this hand counted in. Money and score are left as they are.
ZZGAMEINFO figuresAfter(const ZZGAMERESULTITEM& item);
