/*
 * Keeps the offline match, its statistics and the props in memory, each under its own key in the
 * local store. Start-up loads the three, and an entry that cannot be used is replaced by fresh
 * values that are written back. A finished hand comes in through `updateResult`, which first moves
 * the match on and then feeds the same result to the statistics, the dig-out bests and, after a
 * passed ace, the climb. Props change through `addProp`, which purchases and use both go through.
 * The time stamps and the product being bought live in memory only.
 */
#include "Models/OfflineModel.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "Core/Bridge/Analytics.h"
#include "Models/Lookup.h"
#include "Models/Protocol/PelmarLocalDataProtocol.pb.h"
#include "Models/Protocol/StoredMessage.h"
#include "Platform/Engine/Base/Clock.h"
#include "Records/PropIds.h"

namespace {

// These names are how entries are found again. Renaming one makes the stored entry look absent, so
// the player would start that part anew.
constexpr char keyData[] = "KEY_OFFLINE_DATA";
constexpr char keyRecord[] = "KEY_OFFLINE_RECORD";
constexpr char keyProp[] = "KEY_OFFLINE_PROP";
constexpr char keyFirstInstall[] = "KEY_OFFLINE_FIRST_INSTALL";

// Serves twice in `refill`: as the amount of an ordinary day and as the stock below which a top-up
// is considered at all.
constexpr int dailyProps = 2;
constexpr int firstDayProps = 3;
constexpr std::int64_t quickRestartMilliseconds = 10'000;

const std::vector<ZZOFFLINEPROP> knownProps{
    {.propId = ZZOFFLINEPROP::ViewCards,
     .name = "看牌x10",
     .description = "查看其他玩家当前手牌。（仅在单机场使用，道具只存于本设备，更换设备或卸载重装将丢失）",
     .productId = "pm_kanpai"}};

// `buySuccess` credits what `props` lists, here 10 of the one prop for each unit bought, so that
// list decides what the player gets.
const std::vector<ZZOFFLINEBUY> knownBuys{{.productName = "看牌x10×10",
                                           .costId = PropId::Coins,
                                           .costCount = 100,
                                           .buyCount = 10,
                                           .productId = "pm_kanpai",
                                           .props = {{ZZOFFLINEPROP::ViewCards, 10}}}};

// Pairs compare by year first and by day of the year second, so the order holds across New Year:
// 31 December 2023 is (123, 364) and comes before 1 January 2024, which is (124, 0).
std::pair<int, int> localDate(std::time_t time) {
  const std::tm local = engine::clock().localTime(time);
  return {local.tm_year, local.tm_yday};
}

/// Tops a prop up once a day. Setting the clock back earns nothing.
void refill(ZZOFFLINEPROP& prop, int fullCount) {
  const std::time_t now = engine::clock().seconds();
  // A stock that is full enough gets nothing, yet its time still moves to now. Someone who opens
  // the game with 5 and uses 4 is therefore not topped up again on the same day, but on the next
  // one.
  if (prop.count < dailyProps) {
    // Leaves before the time is overwritten. If the earlier clock were stored, putting it right
    // again would look like a new day.
    if (prop.lastFreeTime >= now) return;
    // The count is set, not added to: 1 left over becomes 2 on an ordinary day, not 3.
    if (localDate(prop.lastFreeTime) < localDate(now)) prop.count = fullCount;
  }
  prop.lastFreeTime = now;
}

ZZOFFLINERECORD::Round read(const OfflineRound& stored) { return {stored.win(), stored.lose()}; }

ZZOFFLINERECORD::Fail read(const OfflineFail& stored) { return {stored.fail_less_count(), stored.fail_more_count()}; }

// Has to name each field that `saveRecord` writes. One left out here comes back as its default,
// and the next save puts that default over the stored value.
ZZOFFLINERECORD read(const OfflineRecord& stored) {
  return {
      .win = stored.win(),
      .lose = stored.lose(),
      .total = stored.total(),
      // A record saved below nothing, as older ones could be, starts from nothing.
      .exp = std::max(stored.exp(), 0),
      .dig_out_count = stored.dig_out_count(),
      .dig_out_max_mul = stored.dig_out_max_mul(),
      .dig_out_max_score = stored.dig_out_max_score(),
      .max_score = stored.max_score(),
      .main_succ = stored.main_succ(),
      .banker_count = stored.banker_count(),
      .round_complete = stored.round_complete(),
      .break_other = stored.break_other(),
      .break_self = stored.break_self(),
      .round_curr = read(stored.round_curr()),
      .round_best = read(stored.round_best()),
      .fail_other = read(stored.fail_other()),
      .fail_self = read(stored.fail_self()),
      .max_score_dig_out = {stored.max_score_dig_out().begin(), stored.max_score_dig_out().end()},
      .max_score_bottom = {stored.max_score_bottom().begin(), stored.max_score_bottom().end()},
      .max_mul_dig_out = {stored.max_mul_dig_out().begin(), stored.max_mul_dig_out().end()},
  };
}

void write(const ZZOFFLINERECORD::Round& round, OfflineRound* stored) {
  stored->set_win(round.win);
  stored->set_lose(round.lose);
}

void write(const ZZOFFLINERECORD::Fail& fail, OfflineFail* stored) {
  stored->set_fail_less_count(fail.fail_less_count);
  stored->set_fail_more_count(fail.fail_more_count);
}

void write(const ZZOFFLINEPROP& prop, OfflineProp* stored) {
  stored->set_prop_id(prop.propId);
  stored->set_count(prop.count);
  stored->set_last_free_time(prop.lastFreeTime);
  stored->set_product_id(prop.productId);
}

void write(const ZZOFFLINEBUY& buy, OfflineBuy* stored) {
  stored->set_product_name(buy.productName);
  stored->set_cost_id(buy.costId);
  stored->set_cost_count(buy.costCount);
  stored->set_buy_count(buy.buyCount);
  stored->set_product_id(buy.productId);
  // Ids and counts go into two parallel lists, so both must grow in step: the count at an index
  // belongs to the id at the same index.
  for (const auto& [id, count] : buy.props) {
    stored->add_prop_id(id);
    stored->add_prop_count(count);
  }
}

bool isLevel(int face) { return face >= FACE_2 && face <= FACE_A; }

// One face out of range is enough to reject the whole match, bankers included, because `loadData`
// then starts a new one.
bool isPlayable(const OfflineData& stored) { return isLevel(stored.face_team_a()) && isLevel(stored.face_team_b()); }

/// A climb is better when it took fewer hands, and among equally long ones when it had more wins.
bool isBetter(const ZZOFFLINERECORD::Round& climb, const ZZOFFLINERECORD::Round& best) {
  const int hands = climb.win + climb.lose;
  const int bestHands = best.win + best.lose;
  // A best of no hands means that no climb is recorded yet, so the first one wins. Against a best
  // of 12 wins and 3 losses, 11 and 3 is better with 14 hands, 13 and 2 is better by its wins, and
  // another 12 and 3 is not.
  return bestHands == 0 || hands < bestHands || (hands == bestHands && climb.win > best.win);
}

}  // namespace

// The parts do not depend on each other, so an entry that fails to load costs the player that part
// alone.
void OfflineModel::init() {
  loadData();
  loadRecord();
  loadProp();
}

void OfflineModel::loadData() {
  const auto stored = loadMessage<OfflineData>(keyData);
  // Parsing is not enough, since a readable message can still hold faces that are no levels.
  // `clearData` also saves, so the bad entry is gone by the next start.
  if (!stored || !isPlayable(*stored)) return clearData();
  data_ = {{stored->face_team_a(), stored->face_team_b()}, stored->banker_last(), stored->banker_curr()};
}

void OfflineModel::loadRecord() {
  if (const auto stored = loadMessage<OfflineRecord>(keyRecord))
    record_ = read(*stored);
  else
    clearRecord();
}

void OfflineModel::loadProp() {
  const auto stored = loadMessage<OfflinePropData>(keyProp).value_or(OfflinePropData());
  // A missing flag reads as true, which is what marks the first run.
  const bool firstInstall = util::ReaderWriter::LoadBooleanFromXML(keyFirstInstall, true);
  // The table leads and the store only lends count and time. New texts thus reach old
  // installations, and a stored prop that the table no longer knows disappears with the save
  // below.
  props_ = knownProps;
  for (ZZOFFLINEPROP& prop : props_) {
    if (const OfflineProp* held = findFirst(stored.prop(), prop.propId, &OfflineProp::prop_id)) {
      prop.count = held->count();
      prop.lastFreeTime = held->last_free_time();
    }
    refill(prop, firstInstall ? firstDayProps : dailyProps);
  }
  // Cleared only after the loop has used it to choose the amount. From the next start on, the
  // daily amount applies.
  util::ReaderWriter::SaveBooleanToXML(keyFirstInstall, false);
  saveProp();
}

void OfflineModel::saveData() const {
  OfflineData stored;
  stored.set_face_team_a(data_.faces.faceTeamA);
  stored.set_face_team_b(data_.faces.faceTeamB);
  stored.set_banker_last(data_.bankerLast);
  stored.set_banker_curr(data_.bankerCurr);
  saveMessage(keyData, stored);
}

void OfflineModel::saveRecord() const {
  OfflineRecord stored;
  stored.set_win(record_.win);
  stored.set_lose(record_.lose);
  stored.set_total(record_.total);
  stored.set_exp(record_.exp);
  stored.set_dig_out_count(record_.dig_out_count);
  stored.set_dig_out_max_mul(record_.dig_out_max_mul);
  stored.set_dig_out_max_score(record_.dig_out_max_score);
  stored.set_max_score(record_.max_score);
  stored.set_main_succ(record_.main_succ);
  stored.set_banker_count(record_.banker_count);
  stored.set_round_complete(record_.round_complete);
  stored.set_break_other(record_.break_other);
  stored.set_break_self(record_.break_self);
  write(record_.round_curr, stored.mutable_round_curr());
  write(record_.round_best, stored.mutable_round_best());
  write(record_.fail_other, stored.mutable_fail_other());
  write(record_.fail_self, stored.mutable_fail_self());
  for (int card : record_.max_score_dig_out) stored.add_max_score_dig_out(card);
  for (int card : record_.max_score_bottom) stored.add_max_score_bottom(card);
  for (int card : record_.max_mul_dig_out) stored.add_max_mul_dig_out(card);
  saveMessage(keyRecord, stored);
}

void OfflineModel::saveProp() const {
  OfflinePropData stored;
  for (const auto& prop : props_) write(prop, stored.add_prop());
  // The offers are written from the table each time, while `loadProp` takes only the props from
  // this entry. Changing an offer therefore needs no conversion of stored data.
  for (const auto& buy : knownBuys) write(buy, stored.add_buy());
  saveMessage(keyProp, stored);
}

void OfflineModel::clearData() {
  // The defaults of `Data` are the opening position: both sides on the two and no banker seat.
  data_ = {};
  saveData();
}

void OfflineModel::clearRecord() {
  record_ = getClearRecord();
  saveRecord();
}

void OfflineModel::recordMainSucc() {
  ++record_.main_succ;
  saveRecord();
}

void OfflineModel::recordBankCount() {
  ++record_.banker_count;
  saveRecord();
}

void OfflineModel::updateResult(const ZZGAMERESULT& result, bool& roundDone, ZZROUNDRECORD& roundRecord,
                                const std::vector<int>& digOutCards, const std::vector<int>& bottomCards, bool dugOut,
                                int decks) {
  // The next hand's match and the statistics that count this one are written together.
  const util::ReaderWriter::Together oneWrite;
  const bool asBanker = teamOf(result.bankerSeat) != TEAM_B;
  // Must be worked out before `data_.faces` is overwritten, as it compares the level just played
  // with the one that follows. The local side has to have been banker on the ace and held, and its
  // next face has to be the two again.
  roundDone = asBanker && !result.bankerLost && data_.faces.faceTeamA == FACE_A && result.bankerFace == FACE_2;

  // The result names faces by role, the match keeps them by team. When the other side was banker
  // the two swap places.
  data_.faces = asBanker ? ZZFACES{result.bankerFace, result.otherFace} : ZZFACES{result.otherFace, result.bankerFace};
  data_.bankerLast = result.bankerSeat;
  data_.bankerCurr = result.nextBankerSeat;
  saveData();

  countHand(result, asBanker, decks);
  // Digging out the bottom counts only for a hand in which the local side defended.
  if (!asBanker && dugOut) countDigOut(result, digOutCards, bottomCards);
  // Comes after `countHand`, so that the deciding hand is part of the climb, and before the save,
  // because it changes the record too.
  roundRecord = roundDone ? roundComplete() : ZZROUNDRECORD{};
  saveRecord();
}

void OfflineModel::countHand(const ZZGAMERESULT& result, bool asBanker, int decks) {
  const bool bankLost = result.bankerLost != 0;
  // The local side wins when exactly one of the two holds: it was banker, or the bank lost. A
  // banker who held gives true against false, a win; a defender facing a bank that held gives
  // false against false, a loss.
  const bool won = asBanker != bankLost;
  ++record_.total;
  ++(won ? record_.win : record_.lose);
  ++(won ? record_.round_curr.win : record_.round_curr.lose);
  // Experience never falls below nothing: a lost hand takes at most what there is.
  record_.exp = std::max(record_.exp + static_cast<int>(valueOrEmpty(result.items, 0).scoreChange), 0);
  // The best score is that of a defender, so hands played as banker leave it alone.
  if (!asBanker) record_.max_score = std::max(record_.max_score, result.scoreTotal);

  // A hand that the banker held is a failure of the defenders: the others' when the local side was
  // banker, its own otherwise. Within it the order of the tests matters. No points at all is the
  // heavier defeat with any number of decks, a score below the limit is the lighter one with two
  // decks only, and a higher score counts as neither.
  auto& defeats = asBanker ? record_.fail_other : record_.fail_self;
  if (bankLost)
    ++(asBanker ? record_.break_self : record_.break_other);
  else if (result.scoreTotal <= 0)
    ++defeats.fail_more_count;
  else if (result.scoreTotal < SMALL_BALD_BELOW && decks == card::kTwoDecks)
    ++defeats.fail_less_count;
}

void OfflineModel::countDigOut(const ZZGAMERESULT& result, const std::vector<int>& digOutCards,
                               const std::vector<int>& bottomCards) {
  const int multiple = result.multipleDigOut;
  // Without a positive multiple there is no dig-out to count, whatever the caller's flag said.
  if (multiple <= 0) return;
  ++record_.dig_out_count;
  // A new best without its cards keeps the cards of the old best on show.
  if (result.scoreEight * multiple > record_.dig_out_max_score) {
    record_.dig_out_max_score = result.scoreEight * multiple;
    // Both lists are replaced together, so the cards shown come from one and the same hand.
    if (!bottomCards.empty()) {
      record_.max_score_dig_out = digOutCards;
      record_.max_score_bottom = bottomCards;
    }
  }
  // Tracked apart from the score, since the two bests may belong to different hands: 40 points
  // times 2 make 80 and beat 10 points times 4, though 4 is the higher multiple. An equal multiple
  // keeps the earlier cards.
  if (multiple > record_.dig_out_max_mul) {
    record_.dig_out_max_mul = multiple;
    if (!digOutCards.empty()) record_.max_mul_dig_out = digOutCards;
  }
}

ZZROUNDRECORD OfflineModel::roundComplete() {
  // Takes the climb out and leaves an empty one, so the next hand starts counting from nothing.
  const auto climb = std::exchange(record_.round_curr, {});
  const bool isNewBest = isBetter(climb, record_.round_best);
  if (isNewBest) record_.round_best = climb;
  // The number of climbs already includes this one. Losses come before wins here, unlike in
  // `Round`.
  return {++record_.round_complete, climb.lose, climb.win, isNewBest};
}

ZZOFFLINEPROP OfflineModel::getProp(int propId) const { return firstOrEmpty(props_, propId, &ZZOFFLINEPROP::propId); }

void OfflineModel::addProp(int propId, std::int64_t count) {
  ZZOFFLINEPROP* prop = findFirst(props_, propId, &ZZOFFLINEPROP::propId);
  // An unknown id changes nothing and causes no save.
  if (!prop) return;
  // A shop's reply may count in billions: the stock holds what an int can, never less than none.
  prop->count = static_cast<int>(std::clamp<std::int64_t>(prop->count + count, 0, std::numeric_limits<int>::max()));
  saveProp();
}

void OfflineModel::delProp(int propId, int count) {
  // Without the test a negative count would add to the stock.
  if (count > 0) addProp(propId, -std::int64_t{count});
}

ZZOFFLINEBUY OfflineModel::getBuy(const std::string& productId) const {
  return firstOrEmpty(knownBuys, productId, &ZZOFFLINEBUY::productId);
}

void OfflineModel::buySuccess(bool ok, int multiplier) {
  // The id is taken out before the outcome is looked at, so a failed purchase does not stay
  // pending either.
  const ZZOFFLINEBUY buy = getBuy(std::exchange(currentBuyProductId_, ""));
  if (!ok) return;
  // The multiplier applies to each prop of the offer: 10 with a multiplier of 3 credits 30. The
  // product is formed in 64 bits and limited only in `addProp`.
  for (const auto& [id, count] : buy.props) addProp(id, std::int64_t{count} * multiplier);
}

void OfflineModel::checkIsRefreshCard() {
  const std::int64_t away = gameStartStamp_ - exitTimeStamp_;
  // Zero means that a stamp was not set, and all three are needed. Leaving at 50,000 and
  // restarting at 58,000 is 8,000 away and reported; restarting at 60,000 is exactly the limit and
  // is not.
  if (exitTimeStamp_ && homeStartStamp_ && gameStartStamp_ && away >= 0 && away < quickRestartMilliseconds)
    umeng::MobClickCpp::event("refresh_card");
  // Cleared whether or not anything was reported, so that an old exit cannot be paired with a
  // later start.
  exitTimeStamp_ = homeStartStamp_ = gameStartStamp_ = 0;
}
