/*
 * Runs hands at the offline novice table between the player and three computer players, turning
 * the hand's calls into clocks, buttons and seat marks, and the player's events into calls on the
 * hand. A hand goes from onReady() through a short pause to start(), then through announce() and
 * onTimeUp() turn by turn, and ends in onResult() or onAbandoned(). The process in the game model
 * tells whether a new hand may begin, and the trusteeship flag decides who plays the local seat.
 * Newcomers are seated at the result but shown only at the next ready.
 */
#include "Features/Novice/Hand/GreenHandGame.h"

#include <utility>

#include "Features/Novice/Hand/NoviceDeal.h"
#include "Models/AppModel.h"
#include "Models/Config/ComputerPlayers.h"
#include "Models/GameModel.h"
#include "Models/Novice/GreenHandModel.h"
#include "Models/TableModel.h"
#include "Models/UserModel.h"
#include "Models/UserShowInfoModel.h"
#include "Platform/Engine/Base/Log.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/NoviceEvents.h"

namespace {

using enum OPTION_TYPE;

constexpr int kReadyClock = 10;
constexpr float kReadyPause = 0.5f;
constexpr float kComputerBurial = 5.0f;
constexpr float kComputerFrying = 5.0f;
constexpr float kFryingLastCall = 5.0f;
constexpr float kLastCards = 1.0f;
constexpr float kAtOnce = 0;

GameModel& game() { return *models().getGameModel(); }

// Takes a real seat and translates it for the view. An empty list shows the step and its clock
// with nothing to press, which is also how a turn's buttons are taken away.
void showOptions(PROCESS process, int seconds, int seat, std::vector<OPTION_TYPE> options = {}) {
  dispatchEvent(NTF_OPTIONS, {{process, seconds, localViewSeat(seat)}, std::move(options)});
}

/// The buttons of a turn of the player's, and the step that it belongs to.
ZZOPTIONS buttonsOf(TOKEN_TYPE turn) {
  // The seconds are -1 because announce() and announceLocal() take only the step or the options
  // from here and add the room's own time. Only trusteeship() sends the whole value on, as an
  // update of the buttons.
  switch (turn) {
    case TOKEN_TYPE::Main:
      return {{PROCESS::Main, -1}, {Main}};
    case TOKEN_TYPE::Cover:
      return {{PROCESS::Cover, -1}, {Cover}};
    case TOKEN_TYPE::BottomUp:
      return {{PROCESS::BottomUp, -1}, {Main}};
    case TOKEN_TYPE::BottomUpCover:
      return {{PROCESS::BottomUpCover, -1}, {Cover}};
    case TOKEN_TYPE::Lead:
      return {{PROCESS::Lead, -1}, {LeadHint, Lead}};
    case TOKEN_TYPE::Follow:
      return {{PROCESS::Follow, -1}, {FollowHint, Follow}};
    default:
      return {{PROCESS::None, -1}, {}};
  }
}

/// A limit below a second is no time at all.
float limit(int seconds) { return seconds < 1 ? kAtOnce : static_cast<float>(seconds); }

}  // namespace

// The hand receives references to this game and to the computer player, so computer_ has to be
// declared ahead of hand_ in the class: members are initialised in the order of their declaration.
// A null computer is replaced by a default one that knows whether the room has frying.
GreenHandGame::GreenHandGame(PLAYTYPE type, std::unique_ptr<ComputerPlayer> computer)
    : computer_(computer ? std::move(computer) : std::make_unique<ComputerPlayer>(type == PLAYTYPE::BottomUp)),
      hand_(LocalHand::forPlayType(type, *this, *computer_)),
      frying_(type == PLAYTYPE::BottomUp) {
  updateSeats();
  addEventListener(EVT_READY, &GreenHandGame::onReady);
  addEventListener(EVT_LEAVE, [] { engine::log("GreenHandGame::onLeave"); });
}

// The hand was given this game and its computer player, so it is stopped while both still exist.
GreenHandGame::~GreenHandGame() { hand_->stop(); }

void GreenHandGame::showReady() { showOptions(PROCESS::Joined, kReadyClock, LOCAL_SEAT, {Ready}); }

// Brings the table back to the state before a hand. The pending ticks go first, so that no delayed
// start fires into the idle table, and the process None makes onReady() accept the next press.
void GreenHandGame::offerStart() {
  unTickAll();
  game().setCurrentToken({});
  game().setProcess(PROCESS::None);
  models().getTableModel()->setGameState(TableModel::GameState::Idle);
  setSeatState(USER_STATE::Seated);
  showReady();
}

// Ready counts as running, although no card has been dealt yet.
bool GreenHandGame::isRunning() const {
  const PROCESS step = game().getProcess();
  return step != PROCESS::None && step != PROCESS::Joined && step != PROCESS::Result;
}

void GreenHandGame::onReady() {
  if (isRunning()) return engine::log("GreenHandGame::onReady >>> a hand is under way");
  // Set before the pause, this makes isRunning() true, so a second press within the half second is
  // refused and cannot start the hand twice.
  game().setProcess(PROCESS::Ready);
  // The table has been cleared of the last hand: its marks do not pass to the newcomers.
  if (std::exchange(seatsOwed_, false)) showNewcomers();
  setSeatState(USER_STATE::Ready);
  tickOnce(&GreenHandGame::delayGameStart, this, kReadyPause);
}

void GreenHandGame::delayGameStart() {
  start();
  setSeatState(USER_STATE::Playing);
}

void GreenHandGame::setSeatState(USER_STATE state) const {
  TableModel* table = models().getTableModel();
  for (int seat = 0; seat < SEAT_COUNT; ++seat) {
    const std::uint64_t user = table->getUserInRealSeat(seat);
    // User 0 marks an empty seat, which has no state to change.
    if (user == 0) continue;
    table->updateUser(user, state);
    dispatchEvent(NTF_SEAT_STATUS, {localViewSeat(seat), user});
  }
}

void GreenHandGame::start() {
  unTickAll();
  deckLocked_ = false;
  // The room is read before the hand starts, because the clocks of announce() come from it.
  room_ = models().getGreenHandModel()->getCurrentRoom();
  game().clearTrusteeship();
  game().setCurrentToken({});
  addEventListener(EVT_TRUSTEESHIP, [this] {
    engine::log("GreenHandGame::onTrusteeship");
    doTrusteeship(true);
  });
  addEventListener(EVT_TRUSTEESHIP_CANCEL, [this] {
    engine::log("GreenHandGame::onTrusteeshipCancel");
    doTrusteeship(false);
  });
  models().getTableModel()->setGameState(TableModel::GameState::Running);
  hand_->start(novice::setupOf(models().getGreenHandModel()->getGreenHandGameInfo(), room_));
}

// Ticks and the hand stop before the models are emptied, so that no later turn looks for players
// who are gone.
void GreenHandGame::destory() {
  unTickAll();
  hand_->stop();
  removeAllEventListeners();
  // Here and not when the game is freed, which may come after the next game has seated its players.
  models().getTableModel()->clear();
  models().getUserModel()->clearUsers();
}

// The turns

std::optional<float> GreenHandGame::announce(const Turn& turn) {
  // The deck stays locked only through the player's own frying turn. Whatever turn comes next,
  // even a computer's frying, opens it again.
  if (turn.type != TOKEN_TYPE::BottomUp || !turn.isLocal()) unlockDeck();
  // Declaring and frying leave the current token as it was; only burying and playing move it.
  if (turn.type == TOKEN_TYPE::Cover || turn.type == TOKEN_TYPE::Lead || turn.type == TOKEN_TYPE::Follow)
    game().setCurrentToken({turn.type, turn.seat});
  // Declaring belongs to everyone at once and is handled below even when its turn carries the
  // local seat.
  if (turn.isLocal() && turn.type != TOKEN_TYPE::Main) return announceLocal(turn);
  switch (turn.type) {
    case TOKEN_TYPE::Main: {
      // The hand has shown the last call's clock; in the frying room nobody declares any more.
      if (frying_) return kFryingLastCall;
      // Declaring already runs during the deal, so only the remainder is left: 15 seconds to
      // declare and 10 to deal leave 5. A deal as long as the limit or longer leaves 0, never a
      // negative clock.
      const int seconds = std::max(0, room_.main_make_time - room_.deal_time);
      showOptions(PROCESS::Main, seconds, LOCAL_SEAT,
                  inTrusteeship() ? std::vector<OPTION_TYPE>{} : buttonsOf(turn.type).options);
      return static_cast<float>(seconds);
    }
    // For a computer's turn the clock shows the room's time, while the returned seconds are the
    // computer's own pace. The two are independent: a 30-second clock still returns 5 here.
    case TOKEN_TYPE::Cover:
      showOptions(PROCESS::Cover, room_.cover_common_time, turn.seat, {Cover});
      return kComputerBurial;
    case TOKEN_TYPE::BottomUp:
      showOptions(PROCESS::BottomUp, room_.bottomup_time, turn.seat, {Main, NoBottomUp});
      return kComputerFrying;
    case TOKEN_TYPE::BottomUpCover:
      showOptions(PROCESS::BottomUpCover, room_.cover_bottomup_time, turn.seat, {Cover});
      return kComputerFrying;
    case TOKEN_TYPE::Lead:
      showOptions(PROCESS::Lead, room_.play_time, turn.seat);
      return static_cast<float>(config::getAIplayTime());
    case TOKEN_TYPE::Follow:
      showOptions(PROCESS::Follow, room_.follow_time, turn.seat);
      // When only the last cards remain there is nothing to choose, so a single second replaces
      // the computer's usual pace.
      return turn.lastCards ? kLastCards : static_cast<float>(config::getAIplayTime());
    default:
      return kAtOnce;
  }
}

// Returns the seconds that the player's turn may last. Frying and playing return 0 in trusteeship,
// so that the computer need not wait out the clock.
std::optional<float> GreenHandGame::announceLocal(const Turn& turn) {
  const bool trustee = inTrusteeship();
  switch (turn.type) {
    case TOKEN_TYPE::Cover:
      if (room_.cover_common_time < 1)
        engine::log("GreenHandGame::cover >>> time={} please check roominfo", room_.cover_common_time);
      showOptions(PROCESS::Cover, room_.cover_common_time, LOCAL_SEAT, {Cover});
      return limit(room_.cover_common_time);
    case TOKEN_TYPE::BottomUp:
      showOptions(PROCESS::BottomUp, room_.bottomup_time, LOCAL_SEAT, {Main, NoBottomUp});
      if (trustee) return kAtOnce;
      // The lock is remembered here so that unlockDeck() can undo it at the next turn. In
      // trusteeship the return above leaves the deck untouched.
      deckLocked_ = true;
      dispatchEvent(NTF_DECK_TOUCH_ENABLE, false);
      return limit(room_.bottomup_time);
    case TOKEN_TYPE::BottomUpCover:
      showOptions(PROCESS::BottomUpCover, room_.cover_bottomup_time, LOCAL_SEAT, {Cover});
      return trustee ? kAtOnce : limit(room_.cover_bottomup_time);
    case TOKEN_TYPE::Lead:
    case TOKEN_TYPE::Follow: {
      const int seconds = turn.type == TOKEN_TYPE::Lead ? room_.play_time : room_.follow_time;
      const PROCESS step = buttonsOf(turn.type).process.process;
      if (trustee) {
        showOptions(step, seconds, LOCAL_SEAT);
        return kAtOnce;
      }
      // The last cards go by themselves after a second, so no buttons are offered: a follow shows
      // its clock alone, and a lead changes nothing on the screen.
      if (turn.lastCards) {
        if (turn.type == TOKEN_TYPE::Follow) showOptions(step, seconds, LOCAL_SEAT);
        return kLastCards;
      }
      showOptions(step, seconds, LOCAL_SEAT, buttonsOf(turn.type).options);
      return limit(seconds);
    }
    default:
      return kAtOnce;
  }
}

void GreenHandGame::unlockDeck() {
  // The flag is cleared as it is read, so the deck is enabled once for each lock and turns without
  // one send no event.
  if (!std::exchange(deckLocked_, false)) return;
  dispatchEvent(NTF_DECK_TOUCH_ENABLE, true);
}

// Running out of time puts the player into trusteeship. The buttons are taken away first, so that
// nothing can be pressed for a turn that is passing to the computer. The flag is set directly,
// since doTrusteeship() would also make the computer act from inside this call.
void GreenHandGame::onTimeUp(const Turn& turn) {
  // The computer's own pace, the end of declaring and the player's last cards are no failure of the player's.
  if (!turn.isLocal() || turn.type == TOKEN_TYPE::Main || turn.lastCards || inTrusteeship()) return;
  switch (turn.type) {
    case TOKEN_TYPE::Cover:
      engine::log("GreenHandGame::onCoverTimeout");
      showOptions(PROCESS::Cover, room_.cover_common_time, LOCAL_SEAT);
      break;
    case TOKEN_TYPE::BottomUp:
      showOptions(PROCESS::BottomUp, room_.bottomup_time, LOCAL_SEAT);
      break;
    case TOKEN_TYPE::BottomUpCover:
      showOptions(PROCESS::BottomUpCover, room_.cover_bottomup_time, LOCAL_SEAT);
      break;
    case TOKEN_TYPE::Lead:
    case TOKEN_TYPE::Follow:
      engine::log("GreenHandGame::onTimeout >>> clear my token, turn={}", static_cast<int>(turn.type));
      // For a lead or a follow the token is withdrawn as well, and the options and the rule tip
      // are cleared from the table.
      game().setCurrentToken({TOKEN_TYPE::None, LOCAL_SEAT});
      dispatchEvent(NTF_CLEAR_OPTION);
      dispatchEvent(NTF_TIP_GAME_RULE_CLEAR);
      break;
    default:
      break;
  }
  // The hand lets the computer take the turn next.
  game().updateTrusteeShip(LOCAL_SEAT, true);
  dispatchEvent(NTF_TRUSTEESHIP_UPDATE);
}

void GreenHandGame::onAbandoned() {
  showOptions(PROCESS::Abandon, room_.abandon_time, LOCAL_SEAT);
  // A negative time in the room's settings counts as 0. The wait is an ordinary tick, so
  // offerStart(), start() and destory() all cancel it.
  tickOnce(&GreenHandGame::startOver, this, static_cast<float>(std::max(0, room_.abandon_time)));
}

void GreenHandGame::startOver() { dispatchEvent(EVT_GET_PLAYER_CARDS); }

// Trusteeship

bool GreenHandGame::inTrusteeship() const { return game().getTrusteeShip(LOCAL_SEAT); }

void GreenHandGame::doTrusteeship(bool on) {
  engine::log("GreenHandGame::doTrusteeship >>> {}", on);
  // A repeated request changes nothing, so the buttons are not redrawn and the computer is not
  // told to act a second time.
  if (inTrusteeship() != on) trusteeship(on);
}

void GreenHandGame::trusteeship(bool on) {
  game().updateTrusteeShip(LOCAL_SEAT, on);
  dispatchEvent(NTF_TRUSTEESHIP_UPDATE);
  const std::optional<Turn>& turn = hand_->openTurn();
  // Between turns, or during another seat's, only the flag changes; the next announce() reads it.
  if (!turn || !turn->isLocal()) return;
  ZZOPTIONS buttons = buttonsOf(turn->type);
  // Leaving trusteeship brings the turn's buttons back, except at the result, where the turn that
  // is still open must not offer its cards again.
  if (on || game().getProcess() == PROCESS::Result) buttons.options.clear();
  dispatchEvent(NTF_OPTIONS_UPDATE, buttons);
  const bool plays = turn->type == TOKEN_TYPE::Lead || turn->type == TOKEN_TYPE::Follow;
  // Only a lead or a follow is handed over at once. For the other steps the buttons go, but the
  // hand is not asked to act here.
  if (on && plays) hand_->letComputerAct();
}

// The result

void GreenHandGame::onResult(ZZGAMERESULT& result) {
  showOptions(PROCESS::Result, room_.result_time, LOCAL_SEAT);
  const TableModel* table = models().getTableModel();
  const UserModel* users = models().getUserModel();
  // The names are filled in while the table still holds those who played. After updateSeats() the
  // same seats would give the newcomers' names.
  for (auto& [seat, item] : result.items) {
    item.userId = table->getUserInRealSeat(seat);
    item.userName = users->getDisplayedInfo(item.userId).name;
  }
  doTrusteeship(false);
  // Three new computer players take the next hand. The table shows them as it is got ready: until then the last
  // trick, the bottom and the result belong to those who played them.
  seatsOwed_ = true;
  // seatsOwed_ is already true here, so the newcomers enter the models without being announced,
  // and the false keeps their ready marks off the table as well.
  updateSeats(false);
  // The request carries the number of the hand just finished: with 4 games in the configuration it
  // asks for the 5th.
  dispatchEvent(EVT_GET_GREEN_HAND_REWARD,
                {GreenHandRewardRequest::Played, models().getGreenHandModel()->getGreenHandConfig().games + 1});
}

// The seats

void GreenHandGame::updateSeats(bool showReady) {
  TableModel* table = models().getTableModel();
  UserModel* users = models().getUserModel();
  // Last hand's computer players leave the table before new ones are drawn, and the list must be
  // empty because showOthersRoleInfo() finds a seat's player by position in it.
  for (std::uint64_t earlier : others_) table->deleteUser(earlier);
  others_.clear();
  showOthersRoleInfo(showReady);

  const std::uint64_t me = users->getMyUserId();
  table->setMyTableUserId(me);
  table->updateUserSeated(me, LOCAL_SEAT);
  users->addUser(me);
  dispatchEvent(NTF_ROLE_SEAT, {ViewSeat::Self, me});
}

// Draws three random profiles and stores them in the models before the first of them is seated or
// announced, so a listener that looks up a newcomer finds the name and figures in place.
void GreenHandGame::showOthersRoleInfo(bool showReady) {
  TableModel* table = models().getTableModel();
  UserModel* users = models().getUserModel();
  for (int seat = 1; seat < SEAT_COUNT; ++seat) {
    const ZZUSERINFO profile = config::getRandomUserInfo();
    ZZGAMEINFO figures = config::getRandomGameInfo();
    figures.userid = profile.id;
    users->addUser(profile.id);
    users->updateUserInfo(profile);
    users->updateGameInfo(figures);
    models().getUserShowInfoModel()->addUserShowInfo(profile.id, config::getRandomVipInfo());
    others_.push_back(profile.id);
  }
  for (int seat = 1; seat < SEAT_COUNT; ++seat) {
    // Seat 0 is the player's and is not in the list, so seat 1 is entry 0 and seat 3 is entry 2.
    const ZZSEAT place{localViewSeat(seat), others_[seat - 1]};
    // While the last hand's result is on the table the newcomers are seated silently;
    // showNewcomers() sends these events once the next hand is being got ready.
    if (!seatsOwed_) dispatchEvent(NTF_ROLE_SEAT, place);
    table->updateUserSeated(place.userId, seat);
    table->updateUser(place.userId, USER_STATE::Ready);
    if (showReady) dispatchEvent(NTF_SEAT_STATUS, place);
  }
}

// Repeats only the announcement that was held back. The models have known these players since the
// result, so nothing is drawn or stored again.
void GreenHandGame::showNewcomers() const {
  for (int seat = 1; seat < SEAT_COUNT; ++seat) dispatchEvent(NTF_ROLE_SEAT, {localViewSeat(seat), others_[seat - 1]});
}
