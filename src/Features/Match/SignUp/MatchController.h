// Signing up for a tournament and reaching its table, leaving it, the player's record of past matches and the
// contact details for physical prizes.
#pragma once

#include "Core/Controller.h"

struct ZZPERSONALINFO;

class MatchController : public Controller {
 public:
  MatchController();

 private:
  void doJoinMatch(int matchId);
  void doQuitMatch();
  /// Joins the table once the join reply and the table's start have both arrived.
  void onEntryHalfDone();
  void doGetMatchMilitaryInfo();
  void doGetPersonalRealInfo();
  void doCheckPersonalRealInfo(const ZZPERSONALINFO& info);
};
