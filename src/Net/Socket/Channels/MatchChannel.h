// Joins and quits a tournament, and turns the server's messages about it into model updates and events.
#pragma once

#include "Core/TimeTick.h"
#include "Net/Socket/Protocol/ServerMessages.h"

class MatchChannel : public engine::Object, public TimeTick {
 public:
  // Each is about the tournament that the tournament model names.
  void DoJoinMatch();
  void DoReJoinMatch();
  void DoQuitMatch();

 private:
  friend class MatchService;

  void BeginQuitWait();
  void EndQuitWait();
  void OnQuitTimeout();
  void EndJoinWait();
  void OnJoinTimeout();

  void OnACKJoinMatch(const ACKJoinMatch& message);
  void OnACKRejoinMatch(const ACKRejoinMatch& message);
  void OnNTFMatchStart(const NTFMatchStart& message);
  void OnNTFSyncMatch(const NTFSyncMatch& message);
  void OnNTFCurPlays(const NTFCurPlays& message);
  void OnACKQuitMatch(const ACKQuitMatch& message);
  void OnNTFMatchGameResult(const NTFMatchGameResult& message);
  void OnNTFPromotion(const NTFPromotion& message);
  void OnNTFMatchOut(const NTFMatchOut& message);
  /// Needs no channel: the prize of the final rank comes after the rank has ended the match.
  static void OnNTFMatchMoneyChange(const NTFMatchMoneyChange& message);
  void OnNTFMatchTableEvent(const NTFTableEvent& message);
};
