// The state of the hand at the current table. The hand flows write it and announce the changes.
#pragma once

#include <array>
#include <map>
#include <vector>

#include "Models/DeckModel.h"
#include "Records/Hand.h"

/// Seats are real seats. One outside 0 to 3 is ignored, and reads as an empty record.
class GameModel : public Model {
 public:
  /// With one deck no more points than these may be buried.
  static constexpr int ONE_DECK_COVER_LIMIT = 25;

  GameModel() : Model("GameModel") {}

  void init() override;
  void reset() override { init(); }
  /// For a new table or game. Faces, bankers, configuration and trusteeship stay.
  void clear();
  /// For a new deal. The step, the trump and its history stay as well.
  void clearForAbandon();

  // The game
  ZZPLAYCONFIG getConfig() const { return playConfig_; }
  void setConfig(const ZZPLAYCONFIG& config) { playConfig_ = config; }
  /// The number of decks: `card::kOneDeck` or `card::kTwoDecks`.
  int getPokerSet() const { return pokerSet_; }
  void setPokerSet(int value) { pokerSet_ = value; }
  PROCESS getProcess() const { return process_; }
  void setProcess(PROCESS value) { process_ = value; }
  bool isPlaying() const { return process_ >= PROCESS::Start && process_ <= PROCESS::Result; }
  ZZTOKEN getCurrentToken() const { return currentToken_; }
  void setCurrentToken(const ZZTOKEN& value) { currentToken_ = value; }
  ZZGAMERESULT getGameResult() const { return gameResult_; }
  void setGameResult(const ZZGAMERESULT& value) { gameResult_ = value; }
  /// Counts consecutive hands; in the first the bank goes to whoever declares.
  int getContinueNum() const { return continueNum_; }
  void setContinueNum(int value) { continueNum_ = value; }
  bool isGrabBank() const { return continueNum_ == 1; }
  ZZONEBYONESCHEDULE getOneByOneSchedule() const { return oneByOneSchedule_; }
  void setOneByOneSchedule(const ZZONEBYONESCHEDULE& value) { oneByOneSchedule_ = value; }
  CARD_FACE getOneByOneBeginFace() const { return oneByOneBeginFace_; }
  void setOneByOneBeginFace(CARD_FACE value) { oneByOneBeginFace_ = value; }
  CARD_FACE getOneByOneEndFace() const { return oneByOneEndFace_; }
  void setOneByOneEndFace(CARD_FACE value) { oneByOneEndFace_ = value; }
  FREECHARGEINFO getFreeChargeInfo() const { return freeChargeInfo_; }
  void setFreeChargeInfo(const FREECHARGEINFO& value) { freeChargeInfo_ = value; }

  // Sides and levels
  ZZFACES getFaces() const { return faces_; }
  void setFaces(const ZZFACES& value) { faces_ = value; }
  CARD_FACE getBankFace() const;
  CARD_FACE getGrabFace() const;
  BANK_TEAM getBankTeam() const { return bankTeam_; }
  void setBankTeam(BANK_TEAM value) { bankTeam_ = value; }
  int getBankerCurr() const { return bankerCurr_; }
  void setBankerCurr(int value) { bankerCurr_ = value; }
  int getBankerLast() const { return bankerLast_; }
  void setBankerLast(int value) { bankerLast_ = value; }
  int getVideoBankSeatId() const { return videoBankSeatId_; }
  void setVideoBankSeatId(int value) { videoBankSeatId_ = value; }

  // Dealt cards, as ids
  /// Also counts the card when it is a level card or a joker.
  void addCardId(int seat, int cardId);
  void updateDealCards(int seat, std::vector<int> cardIds);
  ZZHANDCARDS getDealCards(int seat) const;
  std::map<int, ZZHANDCARDS> getDealCardsAll() const { return dealCards_; }

  // Declaring
  CARD_SUIT getMainSuit() const { return mainSuit_; }
  void setMainSuit(CARD_SUIT value) { mainSuit_ = value; }
  CARD_FACE getMainFace() const { return mainFace_; }
  void setMainFace(CARD_FACE value) { mainFace_ = value; }
  MAIN_STATUS getMainStatus() const { return mainStatus_; }
  /// Without a multiple, each declaration of a hand doubles that of the one before.
  void updateMainStatus(MAIN_STATUS status, int multiple = -1);
  int getMultipleMain() const { return multipleMain_; }
  void setMultipleMain(int value) { multipleMain_ = value; }
  int getSeatMain() const { return seatMain_; }
  void setSeatMain(int value) { seatMain_ = value; }
  std::vector<int> getMainCardIds() const { return mainCardIds_; }
  void setMainCardIds(const std::vector<int>& value) { mainCardIds_ = value; }
  /// The bottom card that fixed the trump; 0 when none did.
  int getBasedCardId() const { return basedCardId_; }
  void setBasedCardId(int value) { basedCardId_ = value; }
  ZZMAINCOUNT getMainCount(int seat) const;
  /// A pair that has been shown cannot be shown again.
  void updateMainCount(int seat, MAIN_STATUS status, CARD_SUIT suit);
  std::vector<CARD_SUIT> getValidMainSuits() const { return validMainSuits_; }
  void updateValidMainSuits(std::vector<CARD_SUIT> suits) { validMainSuits_ = std::move(suits); }
  bool getAutoMain() const { return autoMain_; }
  void setAutoMain(bool value) { autoMain_ = value; }
  bool getNotShowMain() const { return notShowMain_; }
  void setNotShowMain(bool value) { notShowMain_ = value; }

  // The history of the declarations
  std::vector<ZZMULTIPLEINFO> getMultipleInfo() const { return multipleInfo_; }
  void setMultipleInfo(const std::vector<ZZMULTIPLEINFO>& value) { multipleInfo_ = value; }
  void addMultipleInfo(const ZZMAINSTATUS& declared, int multiple);
  void clearMultipleInfo() { multipleInfo_.clear(); }
  std::vector<ZZMAINSTATUSMULTIPLE> getMainStatusMultiple() const { return mainStatusMultiple_; }
  ZZMAINSTATUSMULTIPLE getMainStatusMultiple(int multiple) const;
  void addMainStatusMultiple(const ZZMAINSTATUSMULTIPLE& entry) { mainStatusMultiple_.push_back(entry); }
  void deleteStatusMultiple(int multiple);

  // The bottom
  std::vector<int> getEight() const { return eight_; }
  void setBottomCard(const std::vector<int>& cards);
  /// The seat takes up the bottom.
  void addEight(int seat);
  /// The seat gives up these cards.
  void deleteEight(int seat, const std::vector<int>& cardIds);
  /// The seat takes up the bottom and buries these cards. A wrong number of cards, or a seat without a hand,
  /// changes nothing, says so in the log and returns false.
  bool replaceEight(int seat, const std::vector<int>& cardIds);
  /// Whether the seat may look at the bottom now.
  bool isBottomEnabled(int seat) const;
  /// The most points that may be buried; 0 for no limit.
  int getCoverLimitScore() const { return pokerSet_ == card::kOneDeck ? ONE_DECK_COVER_LIMIT : 0; }
  /// The seat whose turn it is to fry, and the one that fried last.
  int getCurBottomUpId() const { return curBottomUpId_; }
  void setCurBottomUpId(int value) { curBottomUpId_ = value; }
  int getBottomUpedId() const { return bottomUpedId_; }
  void setBottomUpedId(int value) { bottomUpedId_ = value; }
  MAIN5ACTIONSTATUS getMain5ActionStatus() const { return main5ActionStatus_; }
  void setMain5ActionStatus(MAIN5ACTIONSTATUS value) { main5ActionStatus_ = value; }
  std::vector<int> getMain5RiverBackCards() const { return main5RiverBackCards_; }
  void setMain5RiverBackCards(const std::vector<int>& value) { main5RiverBackCards_ = value; }

  // Hands in play, as seqs
  void initHandDeck(int seat, ZZHANDDECK deck);
  ZZHANDDECK getHandDeck(int seat) const;
  std::vector<ZZHANDDECK> getHandDeckAll() const;
  /// In display order.
  ZZHANDSEQS getHandSeqs(int seat) const;
  std::vector<int> getMySeqs() const;
  void deleteSeqs(int seat, const ZZHANDDECK& played);
  bool isDeckAllOut() const;
  DeckModel* getDeckModel() { return &deckModel_; }
  void initInferSuitOut(int seat);
  void updateInferSuitOut(int seat, CARD_SUIT suit);
  ZZINFERSUITOUT getInferSuitOut(int seat) const;

  // Tricks
  /// The seats that led, that is to play, and that holds the best play so far.
  int getSeatFst() const { return seatFst_; }
  void setSeatFst(int value) { seatFst_ = value; }
  int getSeatCur() const { return seatCur_; }
  void setSeatCur(int value) { seatCur_ = value; }
  int getSeatMax() const { return seatMax_; }
  void setSeatMax(int value) { seatMax_ = value; }
  int getPreSeatMax() const { return preSeatMax_; }
  void setPreSeatMax(int value) { preSeatMax_ = value; }
  ZZCARDSET getSetMax() const { return setMax_; }
  void setSetMax(const ZZCARDSET& value) { setMax_ = value; }
  int getPlayRound() const { return playRound_; }
  void updatePlaySeq(int seat, const ZZPLAYSEQS& play);
  ZZPLAYSEQS getCurrPlaySeqs(int seat) const;
  ZZPLAYSEQS getLastPlaySeqs(int seat) const;
  std::vector<std::vector<int>> getCurrentPlayedSeqs() const;
  /// Everything that each seat has played in this hand.
  std::vector<std::vector<int>> getPlayedOutSeqs() const { return {playedOutSeqs_.begin(), playedOutSeqs_.end()}; }
  PLAY_TYPE getMaxPlayType() const { return getCurrPlaySeqs(seatMax_).playType; }
  int getCurrScores() const;
  /// The current trick, unless it is empty, becomes the last.
  void updateLastRound();
  void clearLastRound();
  bool hasLastRound() const { return !lastRound_.empty(); }
  /// Opens the next trick, led by the winner of this one.
  void updateFirst();
  bool isLastSeatId(int seat) const { return nextSeat(seat) == seatFst_; }
  int getUserLastFollowSeat() const { return previousSeat(seatFst_); }
  /// Whether the local player has played in this trick.
  bool isPlayCardCurRound() const;

  // The defenders' points
  int getScoreGrabbed() const { return scoreGrabbed_; }
  int getScoreEight() const { return scoreEight_; }
  int getScoreThrow() const { return scoreThrow_; }
  int getTotalScore() const { return totalScore_; }
  void setTotalScore(int value) { totalScore_ = value; }
  std::vector<int> getGrabCard() const { return grabCard_; }
  void setGrabCard(const std::vector<int>& value) { grabCard_ = value; }
  int getMultipleDigOut() const { return multipleDigOut_; }
  void updateDigOut(int multiple) { multipleDigOut_ = multiple; }
  /// The bottom's points times its multiple.
  int getMultipliedEight() const;
  /// Counts the finished trick.
  void updateScore();
  /// Takes the game server's count.
  void updateScoreChange(SCORE_TYPE type, int change, int total, const std::vector<int>& cards);
  void addThrowFailed(int seat);
  int getThrowFailed(int seat) const;

  // Trusteeship and the local player's pending choice
  bool getTrusteeShip(int seat) const { return isSeat(seat) && trusteeShip_[seat]; }
  void updateTrusteeShip(int seat, bool on);
  void clearTrusteeship() { trusteeShip_ = {}; }
  ZZMYOPTION getMyOption() const { return myOption_; }
  void setMyOption(int type, int value, std::vector<int> cards) { myOption_ = {type, value, std::move(cards)}; }
  void clearMyOption() { myOption_ = {}; }

  // What the table's views remember
  bool getShowShuiInfoBg() const { return showShuiInfoBg_; }
  void setShowShuiInfoBg(bool value) { showShuiInfoBg_ = value; }
  bool getLeaveTable() const { return leaveTable_; }
  void setLeaveTable(bool value) { leaveTable_ = value; }
  bool getOnlyFollow() const { return onlyFollow_; }
  void setOnlyFollow(bool value) { onlyFollow_ = value; }
  bool getMustFollow() const { return mustFollow_; }
  void setMustFollow(bool value) { mustFollow_ = value; }
  bool getShowUserInfo() const { return showUserInfo_; }
  void setShowUserInfo(bool value) { showUserInfo_ = value; }
  bool getViewLastRound() const { return viewLastRound_; }
  void setViewLastRound(bool value) { viewLastRound_ = value; }

 private:
  CARD_FACE faceOfTeam(BANK_TEAM team) const;
  std::vector<int> currRoundSeqs() const;

  ZZPLAYCONFIG playConfig_;
  int pokerSet_ = card::kTwoDecks;
  PROCESS process_ = PROCESS::None;
  ZZTOKEN currentToken_;
  ZZGAMERESULT gameResult_;
  int continueNum_ = 0;
  ZZONEBYONESCHEDULE oneByOneSchedule_;
  CARD_FACE oneByOneBeginFace_ = FACE_NONE;
  CARD_FACE oneByOneEndFace_ = FACE_NONE;
  FREECHARGEINFO freeChargeInfo_;
  ZZFACES faces_;
  BANK_TEAM bankTeam_ = NO_TEAM;
  int bankerCurr_ = NO_SEAT;
  int bankerLast_ = NO_SEAT;
  int videoBankSeatId_ = NO_SEAT;
  CARD_SUIT mainSuit_ = SUIT_NONE;
  CARD_FACE mainFace_ = FACE_NONE;
  MAIN_STATUS mainStatus_ = MAIN_NONE;
  int multipleMain_ = 0;
  int seatMain_ = NO_SEAT;
  std::vector<int> mainCardIds_;
  int basedCardId_ = 0;
  std::vector<CARD_SUIT> validMainSuits_;
  bool autoMain_ = false;
  bool notShowMain_ = false;
  std::vector<ZZMULTIPLEINFO> multipleInfo_;
  std::vector<ZZMAINSTATUSMULTIPLE> mainStatusMultiple_;
  std::vector<int> eight_;
  int curBottomUpId_ = NO_SEAT;
  int bottomUpedId_ = NO_SEAT;
  MAIN5ACTIONSTATUS main5ActionStatus_ = MAIN5ACTIONSTATUS::None;
  std::vector<int> main5RiverBackCards_;
  int seatFst_ = NO_SEAT;
  int seatCur_ = NO_SEAT;
  int seatMax_ = NO_SEAT;
  int preSeatMax_ = NO_SEAT;
  ZZCARDSET setMax_;
  int playRound_ = 0;
  int scoreGrabbed_ = 0;
  int scoreEight_ = 0;
  int scoreThrow_ = 0;
  int totalScore_ = 0;
  std::vector<int> grabCard_;
  int multipleDigOut_ = 0;
  ZZMYOPTION myOption_;
  bool showShuiInfoBg_ = false;
  bool leaveTable_ = false;
  bool onlyFollow_ = false;
  bool mustFollow_ = false;
  bool showUserInfo_ = false;
  bool viewLastRound_ = false;
  int mainStatusCount_ = 0;
  DeckModel deckModel_;

  // By seat
  std::map<int, ZZHANDCARDS> dealCards_;
  std::map<int, ZZMAINCOUNT> mainCount_;
  std::map<int, ZZHANDDECK> handDeck_;
  std::map<int, ZZINFERSUITOUT> inferSuitOut_;
  std::map<int, ZZPLAYSEQS> currRound_;
  std::map<int, ZZPLAYSEQS> lastRound_;
  std::map<int, int> throwFailed_;
  std::array<std::vector<int>, SEAT_COUNT> playedOutSeqs_;
  std::array<bool, SEAT_COUNT> trusteeShip_{};
};
