// Table events: who is at the table, in which seat and state, and what is known about them.
#include "Core/Registry.h"
#include "Models/GameModel.h"
#include "Models/RemoteModel.h"
#include "Models/Store/VIPModel.h"
#include "Models/UserShowInfoModel.h"
#include "Net/Socket/Channels/OnlineGameChannel.h"
#include "Net/Socket/Channels/Reading.h"
#include "Net/Socket/Channels/TableEventReading.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Seats.h"

namespace {

using Switch = ZZMENUSTATE::Switch;

/// Four sit at a table and a few more may wait there without a seat. A server that names far more users than that
/// would have the models hold every one of them for as long as the table lasts.
constexpr std::size_t MOST_AT_TABLE = 256;

/// Past the bound, those at the table without a seat are let go, and then what is known of everybody who is neither
/// at the table nor the player.
void forgetStrangers() {
  // Takes the three models together, because one that has grown past the bound is enough to prune.
  // Users are dropped from the table first, since the table's list then decides whom the other two
  // keep.
  TableModel* table = models().getTableModel();
  UserModel* users = models().getUserModel();
  UserShowInfoModel* decorations = models().getUserShowInfoModel();
  std::vector<std::uint64_t> present = table->getUsers();
  // The bound itself is allowed: 256 users pass, 257 do not.
  const auto past = [](std::size_t known) { return known > MOST_AT_TABLE; };
  if (!past(present.size()) && !past(users->knownUsers()) && !past(decorations->knownUsers())) return;
  if (past(present.size())) {
    engine::log("OnlineGameChannel::forgetStrangers >>> {} users at the table", present.size());
    // The list is a copy, so deleting users from the table does not disturb the loop. The player
    // and those with a seat stay, however many there are.
    for (const std::uint64_t userId : present)
      if (!isMe(userId) && !isSeat(table->getUserRealSeat(userId))) table->deleteUser(userId);
    // Read again, or the users just deleted would still count as present and be kept in the other
    // models.
    present = table->getUsers();
  }
  users->keepOnly(present);
  decorations->keepOnly(present);
}

/// The row of the table's room type, or null.
const RoomRow* room() { return registry().room(models().getRoomType()); }

/// Tells the room of the seat that the server gave the player.
void ownSeat(int seat) {
  // The room type may have no row, and a row may have no ownSeat handler; in both cases there is
  // nothing to tell.
  const RoomRow* row = room();
  if (row && row->ownSeat) row->ownSeat(seat);
}

// Offline counts as keeping the seat: someone who lost the connection still occupies it. States
// not listed here, such as Joined and StoodUp, hold none.
bool keepsSeat(USER_STATE state) {
  using enum USER_STATE;
  return state == Seated || state == Ready || state == Playing || state == Offline;
}

void announceIfMine(std::uint64_t userId) {
  if (isMe(userId)) dispatchEvent(NTF_MY_INFO_UPDATE);
}

// The table model records the state at the table and the user model makes the user known, so a
// newcomer has to be entered in both.
void OnEventJoinTable(std::uint64_t userId) {
  models().getTableModel()->updateUser(userId, USER_STATE::Joined);
  models().getUserModel()->addUser(userId);
}

// A body that cannot be read leaves the earlier figures as they are and announces nothing.
void OnEventGameInfoChange(std::uint64_t userId, const std::string& body) {
  const auto info = gameInfoOf(userId, body);
  if (!info) return;
  models().getUserModel()->updateGameInfo(*info);
  announceIfMine(userId);
}

// The user is added first because userInfoOf starts from the stored profile and replaces only the
// fields that the message carries. The event for the player's own info follows the update, so its
// handlers see the new profile.
void OnEventUserInfoChange(std::uint64_t userId, const std::string& body) {
  UserModel* users = models().getUserModel();
  users->addUser(userId);
  const auto profile = userInfoOf(users->getUserInfo(userId), body);
  if (!profile) return;
  users->updateUserInfo(*profile);
  announceIfMine(userId);
}

// One message feeds up to three models: the decorations, the membership if the user is the player,
// and the sign-in days in the user model. The user is added before the days are set, because this
// event may be the first to mention them.
void OnEventTableInfoShow(std::uint64_t userId, const std::string& body) {
  const auto decorations = decorationsOf(userId, body);
  if (!decorations) return;
  engine::log("OnlineGameChannel::OnEventTableInfoShow >>> userid={}, signNum={}", userId, decorations->signDays);
  const ZZUSERSHOWINFO& show = decorations->show;
  models().getUserShowInfoModel()->addUserShowInfo(userId, show);
  if (isMe(userId)) {
    VIPModel* membership = models().getVIPModel();
    membership->setMyVIPType(show.vipType);
    membership->setMyVIPLevel(show.vipLevel);
    membership->setMyVIPYearFlag(show.yearVipStatus);
  }
  UserModel* users = models().getUserModel();
  users->addUser(userId);
  users->updateInfoSign(userId, decorations->signDays);
  announceIfMine(userId);
}

// Enters one row of a full table list into the models. It does not refresh the seat itself;
// OnEventTableInfoChange does that once all rows are in.
void placeUser(const TableInfoItem& item) {
  engine::log("OnlineGameChannel::OnEventTableInfoChange >>> userid={}, seat={}, identity={}, state={}", item.user_id(),
              item.seat_id(), item.identity_type(), item.state_type());
  const std::uint64_t userId = item.user_id();
  const auto state = static_cast<USER_STATE>(item.state_type());
  // The same number is read as USER_STATE for the table and as ONLINE_STATE for the player, so the
  // two enums have to agree on the values that can arrive here.
  if (isMe(userId)) models().getRemoteModel()->setOnlineState(static_cast<ONLINE_STATE>(item.state_type()));
  models().getUserModel()->addUser(userId);
  if (keepsSeat(state)) {
    if (isMe(userId)) ownSeat(item.seat_id());
    models().getTableModel()->updateUserSeated(userId, item.seat_id());
    if (state == USER_STATE::Ready) dispatchEvent(NTF_USER_READY);
    if (isMe(userId)) dispatchEvent(NTF_MY_SITDOWN);
  }
  // Done for seated and seatless users alike. Seating alone does not tell Ready, Playing or
  // Offline from Seated, so the exact state is written after it.
  models().getTableModel()->updateUser(userId, state);
}

}  // namespace

// Builds the figures from the message alone, with no earlier values merged in: a field left out of
// the body comes out as its default. Empty if the body cannot be read.
std::optional<ZZGAMEINFO> gameInfoOf(std::uint64_t userId, const std::string& body) {
  const auto info = nested<PelmarGameInfo>(body);
  if (!info) return std::nullopt;
  return ZZGAMEINFO{
      .userid = userId,
      .score = wire::bigAmountOf(info->scores()),
      .money = wire::holdingOf(info->moneys()),
      .game = wire::countOf(info->games()),
      .win = wire::countOf(info->wins()),
      .lose = wire::countOf(info->loses()),
      .escape = wire::countOf(info->escapes()),
      .noscore_win = wire::countOf(info->no_score_wins()),
      .noscore_lose = wire::countOf(info->no_score_loses()),
      .lessscore_win = wire::countOf(info->less_score_wins()),
      .lessscore_lose = wire::countOf(info->less_score_loses()),
      .digout_mulmax = wire::multipleOf(info->digout_mul_max()),
      .digout_scoremax = wire::scoreOf(info->digout_score_max()),
      .digout = wire::countOf(info->digouts()),
      .succ_mains = wire::countOf(info->succ_mains()),
      .single_scoremax = wire::pointsOf(info->single_score_max()),
      .banker = wire::countOf(info->bankers()),
      .break_counter = wire::countOf(info->breaks()),
      .win_streak = wire::countOf(info->win_streak_max()),
      .charm = wire::countOf(info->charm()),
      .frame = info->frame(),
  };
}

// The profile comes in by value and goes back changed, so anything beyond the five fields set here
// carries over from the caller's copy.
std::optional<ZZUSERINFO> userInfoOf(ZZUSERINFO profile, const std::string& body) {
  const auto info = nested<UserInfo>(body);
  if (!info) return std::nullopt;
  profile.gender = info->gender();
  profile.face = info->face();
  profile.nick = info->nick();
  profile.avatar = info->avatar();
  profile.avatarurl = info->avatarurl();
  return profile;
}

// The sign-in days are returned beside the show info rather than in it, because the caller stores
// them in the user model.
std::optional<UserDecorations> decorationsOf(std::uint64_t userId, const std::string& body) {
  const auto show = nested<UserShow>(body);
  if (!show) return std::nullopt;
  return UserDecorations{{.showInfoHead = userId,
                          .vipLevel = show->viplevel(),
                          .vipType = show->viptype(),
                          .yearVipStatus = show->yearflag(),
                          .privileges = listOf(show->vipexp())},
                         show->signdays()};
}

// Events are handled in the order of the list, and later ones may rely on what earlier ones wrote,
// such as a join followed by sitting down.
void OnlineGameChannel::OnNTFTableEvent(const NTFTableEvent& message) {
  // A kick can end the table; the events behind it are then about a table that the player has left.
  for (int i = 0; i < message.event_list_size() && flow_; ++i) {
    const TableEventItem& event = message.event_list(i);
    engine::log("OnlineGameChannel::OnNTFTableEvent >>> index={}, type={}, userid={}", i, event.event_type(),
                event.user_id());
    OnEvent(event);
  }
  // Once per message and after its last event, so no user is forgotten while events about them may
  // still follow. This also runs when a kick has ended the loop early.
  forgetStrangers();
}

// A type that matches no case does nothing. Only the four info events read pb_buffer, and
// TableInfoChange ignores the event's user because its rows name their own.
void OnlineGameChannel::OnEvent(const TableEventItem& event) {
  const std::uint64_t userId = event.user_id();
  switch (static_cast<TABLE_EVENT>(event.event_type())) {
    case TABLE_EVENT::JoinTable:
      return OnEventJoinTable(userId);
    case TABLE_EVENT::SitDown:
      return OnEventSitDown(userId, event.seat_id());
    case TABLE_EVENT::Ready:
      return OnEventReady(userId);
    case TABLE_EVENT::CancelReady:
      return OnEventCancelReady(userId);
    case TABLE_EVENT::StandUp:
      return OnEventStandUp(userId);
    case TABLE_EVENT::LeaveTable:
      return OnEventLeaveTable(userId);
    case TABLE_EVENT::KickOff:
      return OnEventKickOff(event);
    case TABLE_EVENT::Offline:
      return tell(&OnlineHandFlow::offline, userId);
    case TABLE_EVENT::GameEnd:
      return models().getRemoteModel()->setOnlineState(ONLINE_STATE::Seated);
    case TABLE_EVENT::GameInfoChange:
      return OnEventGameInfoChange(userId, event.pb_buffer());
    case TABLE_EVENT::UserInfoChange:
      return OnEventUserInfoChange(userId, event.pb_buffer());
    case TABLE_EVENT::TableInfoChange:
      return OnEventTableInfoChange(event.pb_buffer());
    case TABLE_EVENT::TableInfoShow:
      return OnEventTableInfoShow(userId, event.pb_buffer());
  }
}

// The old seat has to be read before updateUserSeated overwrites it. Someone moving from seat 1 to
// seat 3 has seat 1 cleared and seat 3 refreshed; a repeated event for the same seat clears
// nothing.
void OnlineGameChannel::OnEventSitDown(std::uint64_t userId, int seat) {
  // A user who changes seats may be told of the new one alone: the seat held before is empty now.
  const int before = realSeatOf(userId);
  models().getTableModel()->updateUserSeated(userId, seat);
  if (isMe(userId)) ownSeat(seat);
  if (isSeat(before) && before != seat) tell(&OnlineHandFlow::clearSeat, before);
  tell(&OnlineHandFlow::updateSeatState, seat);
  // The rest concerns only the player: process, online state, the view of the table and the menu.
  if (!isMe(userId)) return;

  models().getGameModel()->setProcess(PROCESS::Seated);
  models().getRemoteModel()->setOnlineState(ONLINE_STATE::Seated);
  // The table turns so that the player sits at the bottom.
  if (const RoomRow* row = room(); row && row->tableTurnsToOwnSeat) {
    // Turning the table moves every user's place on the screen, so one event stands in for the
    // refresh of single seats. Rooms that do not turn, and room types without a row, refresh each
    // seat instead.
    dispatchEvent(NTF_PRIVY_SEATS);
  } else {
    for (int each = 0; each < SEAT_COUNT; ++each) tell(&OnlineHandFlow::updateSeatState, each);
  }
  dispatchEvent(NTF_MENUOPT_UPDATE, {.standUpEnabled = Switch::On, .standUpShown = Switch::On});
  dispatchEvent(NTF_MY_SITDOWN);
}

// A ready player can no longer choose a seat, so sitting down is disabled for them; it is enabled
// again in OnEventStandUp. The other steps run for any user.
void OnlineGameChannel::OnEventReady(std::uint64_t userId) {
  models().getTableModel()->updateUser(userId, USER_STATE::Ready);
  tell(&OnlineHandFlow::updateSeatState, realSeatOf(userId));
  if (isMe(userId)) dispatchEvent(NTF_ENABLE_SITDOWN, false);
  dispatchEvent(NTF_USER_READY);
  dispatchEvent(EVT_MENUOPT_UPDATE);
}

// Cancelling only goes back to Seated: the user keeps the seat, which is refreshed and not
// cleared.
void OnlineGameChannel::OnEventCancelReady(std::uint64_t userId) {
  models().getTableModel()->updateUser(userId, USER_STATE::Seated);
  tell(&OnlineHandFlow::updateSeatState, realSeatOf(userId));
  if (isMe(userId)) models().getRemoteModel()->setOnlineState(ONLINE_STATE::Seated);
}

// The seat is looked up before the state changes, because a user marked StoodUp may no longer have
// one to find. For the player, sitting down is then enabled again and the stand-up entry stays
// visible but switched off.
void OnlineGameChannel::OnEventStandUp(std::uint64_t userId) {
  const int seat = realSeatOf(userId);
  models().getTableModel()->updateUser(userId, USER_STATE::StoodUp);
  tell(&OnlineHandFlow::clearSeat, seat);
  if (!isMe(userId)) return;
  dispatchEvent(NTF_ENABLE_SITDOWN, true);
  dispatchEvent(NTF_MENUOPT_UPDATE, {.standUpEnabled = Switch::Off, .standUpShown = Switch::On});
  dispatchEvent(NTF_MY_STANDUP);
}

// The seat has to be read before the user is deleted, or there would be none left to refresh. What
// the user model knows about them stays until forgetStrangers prunes it.
void OnlineGameChannel::OnEventLeaveTable(std::uint64_t userId) {
  const int seat = realSeatOf(userId);
  models().getTableModel()->deleteUser(userId);
  tell(&OnlineHandFlow::updateSeatState, seat);
  dispatchEvent(NTF_USER_LEAVE);
}

// Leaves all consequences to the flow, which gets both the kicker and the kicked. This is the
// event that can end the table and so stop the loop in OnNTFTableEvent.
void OnlineGameChannel::OnEventKickOff(const TableEventItem& event) {
  tell(&OnlineHandFlow::kick, userOrNobody(event.user_id()), userOrNobody(event.kicked_user_id()), event.kick_reason(),
       event.seat_id());
}

// The list is a full picture of the table and replaces the old one. It is read before the table is
// cleared, so an unreadable body leaves the present table standing.
void OnlineGameChannel::OnEventTableInfoChange(const std::string& body) {
  const auto table = nested<TorvikTableInfo>(body);
  if (!table) return;
  engine::log("OnlineGameChannel::OnEventTableInfoChange >>> BEGIN");
  models().getTableModel()->clear();
  for (const TableInfoItem& item : table->info_list()) placeUser(item);
  // A second pass, so that each seat is refreshed from the complete table. Refreshing during the
  // first pass would show seats while later rows were still missing.
  for (const TableInfoItem& item : table->info_list()) tell(&OnlineHandFlow::updateSeatState, item.seat_id());
  engine::log("OnlineGameChannel::OnEventTableInfoChange >>> END");
}
