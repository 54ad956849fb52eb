// How a hand, an offline climb from 2 to A, or a practice series ended.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Records/Cards.h"

/// The offline climb that a hand completed; all zero when it completed none.
struct ZZROUNDRECORD {
  int roundComplete = 0;
  int roundLose = 0;
  int roundWin = 0;
  bool isNewBest = false;
};

/// One seat's line of a result.
struct ZZGAMERESULTITEM {
  int seatId = 0;
  std::uint64_t userId = 0;
  int lost = 0;  // 1 lost, 0 won, -1 not seated
  bool isBust = false;
  bool isFreeCharge = false;
  int moneyStatus = 0;  // 2: the win was cut because the player carried few beans
  std::int64_t moneyPlayChange = 0;
  std::int64_t scoreChange = 0;  // offline: the change of experience
  int gameChange = 0;
  int winChange = 0;
  int loseChange = 0;
  int breakChange = 0;
  int escapeChange = 0;
  int noScoreWinChange = 0;
  int noScoreLoseChange = 0;
  int lessScoreWinChange = 0;
  int lessScoreLoseChange = 0;
  int digOutMulMax = 0;
  int digOutScoreMax = 0;
  int digOutChange = 0;
  int succMainChange = 0;
  int singleScoreMax = 0;
  int bankerChange = 0;
  int curWinStreak = 0;
  bool newBestStreak = false;
  int winStreakMax = 0;
  int isOut = 0;  // out of the tournament
  std::string userName;
  int roomCostDiscount = 0;
  int moneyRoomCostChange = 0;
  int freeScore = 0;
  std::vector<int> props;
};

/// Of two decks, a hand whose defenders grabbed some points but fewer than this is a narrow defeat for them, a "small
/// bald"; grabbing none at all is the big one, of either deck.
inline constexpr int SMALL_BALD_BELOW = 40;

struct ZZGAMERESULT {
  std::map<int, ZZGAMERESULTITEM> items;  // by seat
  CARD_FACE bankerFace = FACE_2;          // the level faces after the hand
  CARD_FACE otherFace = FACE_2;
  CARD_FACE playedBankerFace = FACE_2;  // and those that it was played at
  CARD_FACE playedOtherFace = FACE_2;
  int bankerLost = -1;  // 1 the defenders won, 0 the banker's side, -1 no result yet
  int bankerUpgrade = 0;
  int otherUpgrade = 0;
  int nextBankerSeat = 0;  // -1 once a side has passed A
  int bankerSeat = 0;
  int scoreGrabbed = 0;
  int scoreEight = 0;
  int scoreThrow = 0;
  int scoreTotal = 0;
  int multipleDigOut = 0;
  ZZROUNDRECORD roundRecord;
  int temporary = 0;  // 1 while a run of consecutive games goes on
  int countdown = 0;  // seconds until its next game
};

/// One player of a private room's practice series.
struct ZZPRACTICERESULTITEM {
  std::string nick;
  int seatId = 0;
  std::uint64_t userId = 0;
  int gender = 0;
  std::string avatar;
  std::string avatarUrl;
  int moneyChange = 0;
  int scoreChange = 0;
  int propId = 0;
  int win = 0;
  CARD_FACE beginFace = FACE_2;
  CARD_FACE endFace = FACE_2;
  int levels = 0;  // levels climbed
  int lose = 0;
};

struct ZZPRACTICETOTALRESULT {
  std::string time;
  std::string tableName;
  std::vector<ZZPRACTICERESULTITEM> items;
};
