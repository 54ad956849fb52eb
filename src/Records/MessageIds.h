// The ids under which the messages of the game server travel, each named after its message.
#pragma once

#include <cstdint>

// From the top: a kind byte (0x00 request, 0x02 answer, 0x04 notification), a service byte (0x01 game,
// 0x02 attached games, 0x03 tournament, 0x06 table matching) and a 16-bit code.
enum class MsgId : std::uint32_t {
  None = 0,

  // Login and keep-alive
  KeepAlive = 0x00010000,  // a bare header, answered by ACKIsTimeout
  REQUserLogin = 0x00010001,
  ACKUserLogin = 0x02010001,
  ACKIsTimeout = 0x02010000,
  NTFMultipleLogin = 0x0401000d,
  NTFActivityInfo = 0x040101ff,

  // Joining and leaving a table
  REQJoinGame = 0x00010120,
  ACKJoinGame = 0x02010120,
  REQRejoinGame = 0x00010122,
  ACKRejoinGame = 0x02010122,
  REQReady = 0x00010004,
  ACKReady = 0x02010004,
  REQLeaveGame = 0x00010121,
  ACKLeaveGame = 0x02010121,
  REQEscape = 0x0001000a,
  ACKEscape = 0x0201000a,
  NTFWaitReadyLefttime = 0x04010148,
  NTFContinueCount = 0x0401014d,

  // Table events
  NTFTableEvent = 0x0401000b,

  // Private rooms
  REQPrivyJoinGame = 0x00010123,
  ACKPrivyJoinGame = 0x02010123,
  REQPrivySitDown = 0x00010124,
  ACKPrivySitDown = 0x02010124,
  REQPrivyStandUp = 0x00010125,
  ACKPrivyStandUp = 0x02010125,
  REQPrivyExchangeSeat = 0x00010126,
  ACKPrivyExchangeSeat = 0x02010126,

  // Chat, props, kicks and card guessing
  REQChat = 0x00010112,
  NTFChat = 0x04010112,
  REQVipChat = 0x00010138,
  NTFVipChat = 0x04010138,
  REQUseProp = 0x00010132,
  ACKUseProp = 0x02010132,
  NTFUseProp = 0x04010132,
  NTFCharmChg = 0x0401013d,
  REQKickOff = 0x00010139,
  ACKKickOff = 0x02010139,
  NTFKickOff = 0x04010139,
  NTFGuessCardsList = 0x04010144,
  REQGuessCards = 0x00010143,
  ACKGuessCards = 0x02010143,
  NTFGuessCards = 0x04010143,

  // The hand
  NTFGameInit = 0x040100ff,
  NTFDealCards = 0x04010100,
  NTFToken = 0x04010102,
  REQShowMain = 0x00010104,
  NTFShowMain = 0x04010104,
  ACKShowMain = 0x02010104,
  NTFGrabMain = 0x04010147,
  REQShowMainEnd = 0x00010106,
  NTFBottom = 0x04010105,
  REQCover = 0x00010103,
  NTFCover = 0x04010103,
  REQButtomUp = 0x0001010b,
  NTFButtomUp = 0x0401010b,
  REQButtomUpCover = 0x0001010c,
  NTFButtomUpCover = 0x0401010c,
  REQPlayCards = 0x00010107,
  NTFPlayCards = 0x04010107,
  REQFollowCards = 0x00010108,
  NTFFollowCards = 0x04010108,
  NTFScoreChange = 0x04010109,
  NTFThrowFail = 0x0401011e,
  NTFDigOut = 0x0401010a,
  NTFAbortion = 0x0401011f,
  REQTrusteeship = 0x00010114,
  NTFTrusteeship = 0x04010114,
  NTFSingleLastCards = 0x04010145,
  NTFSingleCoverCard = 0x04010146,
  REQMain5River = 0x00010149,
  NTFMain5River = 0x04010149,

  // The snapshot of a hand, sent after a rejoin
  NTFBoardInfo = 0x04010113,

  // Results and money
  NTFResult = 0x0401010f,
  NTFPraFinalResult = 0x0401014a,
  NTFOneByOneSchedule = 0x0401013e,
  NTFMoneyChange = 0x0401011d,
  NTFFreeCharge = 0x0401011b,

  // Attached games
  AttachedMsg = 0x00020000,

  // Tournaments
  REQJoinMatch = 0x00030064,
  ACKJoinMatch = 0x02030064,
  REQRejoinMatch = 0x0003006c,
  ACKRejoinMatch = 0x0403006c,  // the server sends this answer as a notification
  REQQuitMatch = 0x00030066,
  ACKQuitMatch = 0x02030066,
  NTFMatchStart = 0x04030065,
  NTFCurPlays = 0x04030067,
  NTFPromotion = 0x04030068,
  NTFMatchGameResult = 0x04030069,
  NTFSyncMatch = 0x0403006a,
  NTFMatchOut = 0x0403006b,
  NTFMatchMoneyChange = 0x0403006d,
  NTFMatchTableEvent = 0x0403006e,  // carries NTFTableEvent

  // Finding a table in an online room
  REQMatchTable = 0x00060000,
  ACKMatchTable = 0x02060000,
  NTFMatchTable = 0x04060000,

  // Broadcasts
  REQUseHorn = 0x00010135,
  ACKUseHorn = 0x02010135,
  NTFHorn = 0x04010135,
  REQGrabRedBag = 0x0001013c,
  ACKGrabRedBag = 0x0201013c,
  NTFRefreshChange = 0x0401014b,
  NTFisPaySucceed = 0x0401014c,
};
