/*
 * Keeps the record of one hand of cards, from the deal through declaring, burying and the tricks
 * to the score, partly in maps keyed by seat. The clearing methods nest: init calls clear, which
 * calls clearForAbandon, so a field belongs in the narrowest one that must reset it. At the end of
 * a trick the order matters: updateScore needs the current trick and its winner, updateLastRound
 * then moves the trick away, and updateFirst turns the winner into the next leader.
 */
#include "Models/GameModel.h"

#include "Models/AppModel.h"
#include "Models/Lookup.h"
#include "Models/TableModel.h"
#include "Platform/Engine/Base/Log.h"
#include "Records/Names.h"
#include "Records/WireRanges.h"
#include "Rules/Cards/CardUtil.h"
#include "Rules/Cards/RuleDeal.h"
#include "Rules/Cards/RuleDeck.h"

namespace {

const char* statusName(MAIN_STATUS status) {
  constexpr std::array names{"亮主", "亮主", "自保", "反主", "无主", "无主", "炒底", "", "过河"};
  return game::nameAt(names, status);
}

void append(std::vector<int>& cards, const std::vector<int>& more) {
  cards.insert(cards.end(), more.begin(), more.end());
}

/// Takes as many of the copies as the deck holds.
void removeCopies(ZZHANDDECK& deck, CARD_SUIT suit, int seq, int copies) {
  const auto found = deck.groups.find(suit);
  if (found == deck.groups.end()) return engine::log("GameModel::deleteSeqs >>> not exist suit={}", suit);
  CardCounts& group = found->second;
  if (!group.contains(seq)) return engine::log("GameModel::deleteSeqs >>> not exist seq={}", seq);
  const int held = group[seq];
  if (held < copies) engine::log("GameModel::deleteSeqs >>> not enough seq={},count={},remain={}", seq, copies, held);
  // Asking for more than is held takes what there is: with 1 held and 2 asked, the count falls by
  // 1 and the entry is erased. Lowering it by the full 2 would let isDeckAllOut turn true too
  // early.
  deck.count -= std::min(held, copies);
  group[seq] -= copies;
  // Entries that run out are removed, so the checks above treat a spent seq or suit as absent.
  if (held <= copies) group.erase(seq);
  if (group.empty()) deck.groups.erase(found);
}

}  // namespace

void GameModel::init() {
  playConfig_ = {};
  faces_ = {};
  bankTeam_ = NO_TEAM;
  bankerCurr_ = bankerLast_ = bottomUpedId_ = NO_SEAT;
  autoMain_ = false;
  freeChargeInfo_ = {};
  pokerSet_ = card::kTwoDecks;
  deckModel_.init();
  clear();
  clearTrusteeship();
}

void GameModel::clear() {
  process_ = PROCESS::None;
  mainSuit_ = SUIT_NONE;
  mainFace_ = FACE_NONE;
  mainStatus_ = MAIN_NONE;
  multipleInfo_.clear();
  mainStatusMultiple_.clear();
  setMax_ = {};
  basedCardId_ = 0;
  main5ActionStatus_ = MAIN5ACTIONSTATUS::None;
  main5RiverBackCards_.clear();
  oneByOneSchedule_ = {};
  viewLastRound_ = false;
  clearForAbandon();
}

void GameModel::clearForAbandon() {
  dealCards_.clear();
  eight_.clear();
  handDeck_.clear();
  inferSuitOut_.clear();
  deckModel_.reset();

  seatMain_ = NO_SEAT;
  // With the count back at 0, the first declaration of the next deal is worth 1 again.
  mainStatusCount_ = multipleMain_ = 0;
  mainCount_.clear();
  mainCardIds_.clear();
  validMainSuits_.clear();
  notShowMain_ = false;

  currentToken_ = {};
  seatFst_ = seatCur_ = NO_SEAT;
  playRound_ = 0;
  playedOutSeqs_ = {};
  clearLastRound();

  scoreGrabbed_ = scoreEight_ = scoreThrow_ = totalScore_ = multipleDigOut_ = 0;
  grabCard_.clear();
  throwFailed_.clear();
  gameResult_ = {};
}

CARD_FACE GameModel::faceOfTeam(BANK_TEAM team) const { return team == TEAM_A ? faces_.faceTeamA : faces_.faceTeamB; }

CARD_FACE GameModel::getBankFace() const { return isSeat(bankerCurr_) ? faceOfTeam(teamOf(bankerCurr_)) : FACE_NONE; }

CARD_FACE GameModel::getGrabFace() const {
  return isSeat(bankerCurr_) ? faceOfTeam(teamOf(nextSeat(bankerCurr_))) : FACE_NONE;
}

void GameModel::addCardId(int seat, int cardId) {
  if (!isSeat(seat)) return;
  dealCards_.try_emplace(seat, ZZHANDCARDS{seat}).first->second.cardIds.push_back(cardId);
  // The count depends on mainFace_ at this moment, so the level has to be set before the cards
  // come in; setting it later does not recount them.
  if (card::isJoker(cardId) || card::face(cardId) == mainFace_) ++mainCount_[seat][card::suit(cardId)];
}

void GameModel::updateDealCards(int seat, std::vector<int> cardIds) {
  if (isSeat(seat)) dealCards_[seat] = {seat, std::move(cardIds)};
}

ZZHANDCARDS GameModel::getDealCards(int seat) const { return {seat, valueOrEmpty(dealCards_, seat).cardIds}; }

void GameModel::updateMainStatus(MAIN_STATUS status, int multiple) {
  constexpr int mostDoublings = 30;
  mainStatus_ = status;
  // The shift is the number of earlier declarations: the first gives 1, the second 2, the third 4.
  // The cap of 30 keeps the result within a 32-bit int. A multiple passed in also advances the
  // count.
  multipleMain_ = multiple != -1 ? multiple : 1 << std::min(mainStatusCount_, mostDoublings);
  ++mainStatusCount_;
}

ZZMAINCOUNT GameModel::getMainCount(int seat) const { return valueOrEmpty(mainCount_, seat); }

void GameModel::updateMainCount(int seat, MAIN_STATUS status, CARD_SUIT suit) {
  // The contains check is needed because mainCount_[seat][suit] would otherwise create an entry,
  // even for a seat out of range.
  if (status >= MAIN_PAIR && status <= MAIN_BIG_JOKERS && getMainCount(seat).contains(suit)) mainCount_[seat][suit] = 0;
}

void GameModel::addMultipleInfo(const ZZMAINSTATUS& declared, int multiple) {
  if (declared.status == MAIN_NONE) return;
  multipleInfo_.push_back(
      {game::nameAt(game::VIEW_SEAT_NAMES, declared.seatId), statusName(declared.status), declared.cardIds, multiple});
}

ZZMAINSTATUSMULTIPLE GameModel::getMainStatusMultiple(int multiple) const {
  return firstOrEmpty(mainStatusMultiple_, multiple, &ZZMAINSTATUSMULTIPLE::multiple);
}

void GameModel::deleteStatusMultiple(int multiple) {
  const auto entry = std::ranges::find(mainStatusMultiple_, multiple, &ZZMAINSTATUSMULTIPLE::multiple);
  if (entry != mainStatusMultiple_.end()) mainStatusMultiple_.erase(entry);
}

void GameModel::setBottomCard(const std::vector<int>& cards) {
  eight_ = cards;
  scoreEight_ = game::getScore(cards);
}

void GameModel::addEight(int seat) {
  if (dealCards_.contains(seat)) append(dealCards_[seat].cardIds, game::CardUtil::getCardIdsFromSeqs(eight_));
}

void GameModel::deleteEight(int seat, const std::vector<int>& cardIds) {
  if (!dealCards_.contains(seat)) return;
  CardIds& hand = dealCards_[seat].cardIds;
  hand = game::CardUtil::getOtherSeqs(hand, cardIds);
}

bool GameModel::replaceEight(int seat, const std::vector<int>& cardIds) {
  const std::size_t bottomSize = RuleDeal::bottomSize(pokerSet_);
  if (cardIds.size() != bottomSize || !dealCards_.contains(seat)) {
    engine::log(
        "GameModel::replaceEight >>> burial refused: seat={} holds {}, {} cards buried, a bottom of {} "
        "deck(s) has {}",
        seat, dealCards_.contains(seat) ? "a hand" : "no hand", cardIds.size(), pokerSet_, bottomSize);
    return false;
  }
  CardIds& hand = dealCards_[seat].cardIds;
  engine::log("GameModel::replaceEight >>> before {}: {}", seat, game::getCardNamesByIds(hand));
  // The old bottom joins the hand first, so that its cards may be buried again. setBottomCard has
  // to wait until afterwards, as addEight reads eight_. The reference to the hand stays valid,
  // since addEight appends to the same vector.
  addEight(seat);
  std::size_t erased = 0;
  for (int cardId : cardIds) {
    engine::log("GameModel::replaceEight >>> to del cardid={}", cardId);
    const auto found = std::ranges::find(hand, cardId);
    // Each pass takes out one occurrence, so an id listed twice removes two copies if the hand has
    // them.
    if (found == hand.end()) continue;
    hand.erase(found);
    engine::log("GameModel::replaceEight >>> erase cardid={} counter={} {}", cardId, ++erased,
                game::getCardNameById(cardId));
  }
  if (erased != bottomSize) engine::log("GameModel::replaceEight >>> error!!! ");
  setBottomCard(cardIds);
  engine::log("GameModel::replaceEight >>> after {}: {}", seat, game::getCardNamesByIds(hand));
  return true;
}

bool GameModel::isBottomEnabled(int seat) const {
  // The steps are compared by their order in PROCESS, so a step inserted between Cover and Follow
  // is let through as well.
  if (!isSeat(seat) || process_ < PROCESS::Cover || process_ > PROCESS::Follow) return false;
  // With one deck each seat qualifies. With two it is the seat that fried last while that is the
  // standing declaration, and otherwise the banker.
  return pokerSet_ == card::kOneDeck || seat == (mainStatus_ == MAIN_BOTTOM_UP ? bottomUpedId_ : bankerCurr_);
}

void GameModel::initHandDeck(int seat, ZZHANDDECK deck) {
  if (isSeat(seat)) handDeck_[seat] = std::move(deck);
}

ZZHANDDECK GameModel::getHandDeck(int seat) const { return valueOrEmpty(handDeck_, seat); }

// The result has four entries in seat order; a seat without a deck gives an empty one, so the
// index can serve as the seat.
std::vector<ZZHANDDECK> GameModel::getHandDeckAll() const {
  return {getHandDeck(0), getHandDeck(1), getHandDeck(2), getHandDeck(3)};
}

ZZHANDSEQS GameModel::getHandSeqs(int seat) const {
  return {seat, game::CardUtil::getSortSeqsInSuitNColor(RuleDeck::getSeqsAllFromDeck(getHandDeck(seat)), mainSuit_)};
}

std::vector<int> GameModel::getMySeqs() const { return getHandSeqs(models().getTableModel()->getMyRealSeat()).seqs; }

void GameModel::deleteSeqs(int seat, const ZZHANDDECK& played) {
  if (!handDeck_.contains(seat)) return engine::log("GameModel::deleteSeqs >>> not exist seatid={}", seat);
  for (const auto& [suit, group] : played.groups) {
    for (const auto& [seq, copies] : group) removeCopies(handDeck_[seat], suit, seq, copies);
  }
}

// Before any deck has been set the answer is also true, as none_of holds for an empty map.
bool GameModel::isDeckAllOut() const {
  return std::ranges::none_of(handDeck_, [](const auto& entry) { return entry.second.count > 0; });
}

void GameModel::initInferSuitOut(int seat) {
  if (!isSeat(seat) || inferSuitOut_.contains(seat)) return;
  ZZINFERSUITOUT known{seat};
  for (CARD_SUIT suit = SUIT_DIAMOND; suit <= SUIT_SPADE; ++suit) known.suitOut[suit] = false;
  // A trump ranked above spades is none of the four suits and gets an entry of its own;
  // updateInferSuitOut ignores suits that have no entry.
  if (mainSuit_ > SUIT_SPADE) known.suitOut[mainSuit_] = false;
  inferSuitOut_[seat] = known;
}

void GameModel::updateInferSuitOut(int seat, CARD_SUIT suit) {
  if (getInferSuitOut(seat).suitOut.contains(suit)) inferSuitOut_[seat].suitOut[suit] = true;
}

ZZINFERSUITOUT GameModel::getInferSuitOut(int seat) const { return valueOrEmpty(inferSuitOut_, seat); }

void GameModel::updatePlaySeq(int seat, const ZZPLAYSEQS& play) {
  if (!isSeat(seat)) return;
  // A play of PLAY_BIGGER or above demotes the earlier ones that do not outrank it to PLAY_ATTACH.
  // This happens before the new play is stored, or it would demote itself.
  if (play.playType >= PLAY_BIGGER) {
    for (auto& [other, beaten] : currRound_) {
      if (beaten.playType <= play.playType) beaten.playType = PLAY_ATTACH;
    }
  }
  currRound_[seat] = play;
  append(playedOutSeqs_[seat], play.seqs);
}

ZZPLAYSEQS GameModel::getCurrPlaySeqs(int seat) const { return valueOrEmpty(currRound_, seat); }

ZZPLAYSEQS GameModel::getLastPlaySeqs(int seat) const { return valueOrEmpty(lastRound_, seat); }

std::vector<std::vector<int>> GameModel::getCurrentPlayedSeqs() const {
  // Indexing by seat is in range because updatePlaySeq lets no invalid seat into currRound_. Seats
  // yet to play have an empty list.
  std::vector<Seqs> played(SEAT_COUNT);
  for (const auto& [seat, play] : currRound_) played[seat] = play.seqs;
  return played;
}

std::vector<int> GameModel::currRoundSeqs() const {
  Seqs seqs;
  for (const auto& [seat, play] : currRound_) append(seqs, play.seqs);
  return seqs;
}

int GameModel::getCurrScores() const { return game::getScore(currRoundSeqs()); }

void GameModel::updateLastRound() {
  if (!currRound_.empty()) lastRound_ = std::exchange(currRound_, {});
}

void GameModel::clearLastRound() {
  currRound_.clear();
  lastRound_.clear();
}

void GameModel::updateFirst() {
  ++playRound_;
  // The winner has to be copied before the next line clears seatMax_.
  seatFst_ = seatMax_;
  seatCur_ = seatMax_ = NO_SEAT;
  setMax_ = {};
}

bool GameModel::isPlayCardCurRound() const {
  // Places are counted from the leader, with SEAT_COUNT added to keep the remainder from going
  // negative. If seat 3 led and seat 2 is to play, seat 0 has place 1 and seat 2 place 3, so a
  // local player in seat 0 has played. An invalid seatCur_ gives place 0, hence false.
  const auto place = [this](int seat) { return isSeat(seat) ? (seat - seatFst_ + SEAT_COUNT) % SEAT_COUNT : 0; };
  return place(models().getTableModel()->getMyRealSeat()) < place(seatCur_);
}

void GameModel::updateScore() {
  if (!isSeat(seatMax_)) return engine::log("GameModel::updateScore >>> invalid seat={}", seatMax_);
  if (teamOf(seatMax_) == bankTeam_) return;
  append(grabCard_, filtered(currRoundSeqs(), [](int seq) { return card::points(seq) > 0; }));
  // The sums are formed in 64 bits before they are narrowed, so the addition itself cannot
  // overflow.
  scoreGrabbed_ = wire::pointsOf(std::int64_t{scoreGrabbed_} + getCurrScores());
  totalScore_ = wire::scoreOf(std::int64_t{totalScore_} + getCurrScores());
}

int GameModel::getMultipliedEight() const { return wire::scoreWithBottom(0, scoreEight_, multipleDigOut_); }

void GameModel::updateScoreChange(SCORE_TYPE type, int change, int total, const std::vector<int>& cards) {
  // The total is taken as given, whatever the type, and replaces what updateScore and
  // addThrowFailed had added up; the parts below are still summed from the change.
  totalScore_ = total;
  if (type == SCORE_TYPE::ThrowPenalty) scoreThrow_ = wire::pointsOf(std::int64_t{scoreThrow_} + change);
  if (type != SCORE_TYPE::Grabbed) return;
  scoreGrabbed_ = wire::pointsOf(std::int64_t{scoreGrabbed_} + change);
  if (!cards.empty()) grabCard_ = cards;
}

void GameModel::addThrowFailed(int seat) {
  if (!isSeat(seat)) return;
  // The total belongs to the defenders, so a failed throw by the banker's side raises it and one
  // by a defender lowers it: with a penalty of 10, by +10 or -10.
  const int change = teamOf(seat) == bankTeam_ ? playConfig_.throwPenalty : -playConfig_.throwPenalty;
  totalScore_ = wire::scoreOf(std::int64_t{totalScore_} + change);
  scoreThrow_ = wire::pointsOf(std::int64_t{scoreThrow_} + change);
  ++throwFailed_[seat];
}

int GameModel::getThrowFailed(int seat) const { return valueOrEmpty(throwFailed_, seat); }

void GameModel::updateTrusteeShip(int seat, bool on) {
  if (isSeat(seat)) trusteeShip_[seat] = on;
}
