#include "Support/Harness/Referee.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <charconv>

#include "Features/Account/UserCenter/RecordLayer.h"
#include "Features/Exchange/Props/UserPropLayer.h"
#include "Features/Privy/History/DetailHistory.h"
#include "Features/Privy/History/PrivyHistory.h"
#include "Features/Replay/List/VideoLayer.h"
#include "Features/Replay/Result/VideoResultLayer.h"
#include "Features/Rewards/SignIn/SignLayer.h"
#include "Features/SideGames/Wheel/BetLayer.h"
#include "Features/Social/Mail/MailListLayer.h"
#include "Game/Offline/OfflineSeats.h"
#include "Models/AppModel.h"
#include "Models/Config/Money.h"
#include "Models/Config/PropTable.h"
#include "Models/Exchange/PropsModel.h"
#include "Models/GameModel.h"
#include "Models/Match/MatchModel.h"
#include "Models/RemoteModel.h"
#include "Models/Rewards/SignModel.h"
#include "Models/RoomModel.h"
#include "Models/SideGames/AttachedGameModel.h"
#include "Models/Social/MailModel.h"
#include "Models/TableModel.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Base/Clock.h"
#include "Records/Names.h"
#include "Support/Paths.h"
#include "Support/Servers/StandIns.h"
#include "Table/Layers/TableLayer.h"
#include "Table/Results/OnlineResultLayer.h"
#include "Table/Results/ResultTeams.h"
#include "Table/Widgets/Panels/GameFacePanel.h"
#include "Table/Widgets/Seat/Role.h"
#include "UI/Numbers/CurrencyPanel.h"
#include "UI/Numbers/MoneyCom.h"
#include "UI/Numbers/Num.h"

namespace support {
using namespace engine;
namespace {

/// The models' changes that tests have made by hand.
int modelArrangements = 0;

template <class T>
T* holderOf(const Node* node) {
  for (Node* up = node ? node->parent() : nullptr; up; up = up->parent())
    if (auto* found = dynamic_cast<T*>(up)) return found;
  return nullptr;
}

/// The whole text as a number, with its sign; nothing when it is anything else.
std::optional<std::int64_t> numberIn(std::string_view text) {
  if (text.starts_with('+')) text.remove_prefix(1);
  std::int64_t number = 0;
  const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (fault != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return number;
}

/// How a bar may write the amount: in full, or short in 万 and 亿.
bool writes(std::string_view shown, std::uint64_t amount) {
  for (std::string_view unit : {"豆", "币"})
    if (shown.ends_with(unit)) shown.remove_suffix(unit.size());
  return shown == std::to_string(amount) || shown == config::getCalculateMoney(amount) ||
         shown == config::getOnePointCalculateMoney(amount);
}

/// The purse as every bar in sight shows it, against the model's. While the wheel spins, every bar keeps what its
/// stake left until the light stops on the prize, which the model already holds.
void comparePurseBars(const Screen& screen, const std::vector<Sight>& sights, std::vector<std::string>& found) {
  if (const BetLayer* wheel = screen.top<BetLayer>(); wheel && wheel->isSpinning()) return;
  const ZZDISPLAYEDINFO me = models().getUserModel()->getMyDisplayedInfo();
  for (const Sight& sight : sights) {
    const auto* amount = dynamic_cast<const MoneyCom*>(sight.node);
    const CurrencyPanel* bar = amount ? holderOf<CurrencyPanel>(amount) : nullptr;
    // A bar may hold back a change for a while, as the wheel does until its light stops on the prize.
    if (!bar || !bar->getAutoUpdate() || !bar->showsOwnAmount()) continue;
    const bool beans = bar->type() == CurrencyPanel::TYPE::Beans;
    if (!beans && bar->type() != CurrencyPanel::TYPE::Coins) continue;
    const std::uint64_t held = beans ? static_cast<std::uint64_t>(std::max<std::int64_t>(me.money, 0)) : me.coin;
    if (!writes(amount->text(), held))
      found.push_back(fmt::format("a bar at ({:.0f}, {:.0f}) shows {} {} where the model holds {}", sight.box.x,
                                  sight.box.y, beans ? "beans" : "coins", amount->text(), held));
  }
}

/// Of the result in sight: the beans of the hand, as signed as it shows them, and the fee after "房费".
struct ResultFigures {
  std::optional<std::int64_t> beans;
  std::optional<std::int64_t> fee;
};

ResultFigures resultFigures(const std::vector<Sight>& sights) {
  ResultFigures figures;
  bool afterFee = false;
  for (const Sight& sight : sights) {
    if (!sight.isText || !holderOf<OnlineResultLayer>(sight.node)) continue;
    const std::string_view text = sight.name;
    if (std::exchange(afterFee, text == "房费")) figures.fee = numberIn(text);
    if (!figures.beans && (text.starts_with('+') || text.starts_with('-')) && dynamic_cast<const Label*>(sight.node))
      figures.beans = numberIn(text);
  }
  return figures;
}

/// The run of days that the sign-in's header in sight names: none for a run not yet begun, nothing when no header is
/// in sight.
std::optional<std::optional<int>> signInRunShown(const std::vector<Sight>& sights) {
  for (const Sight& sight : sights) {
    if (!sight.isText || !holderOf<SignLayer>(sight.node)) continue;
    std::string_view text = sight.name;
    if (text == "连续签到每天额外得5豆") return std::optional<std::optional<int>>(std::in_place);
    if (!text.starts_with("连签")) continue;
    text.remove_prefix(std::string_view("连签").size());
    int days = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), days);
    if (fault == std::errc() && std::string_view(end, text.data() + text.size()).starts_with("天"))
      return std::optional<int>(days);
  }
  return std::nullopt;
}

/// The sign-in's header against the model's run of days.
void compareSignInHeader(const std::vector<Sight>& sights, std::vector<std::string>& found) {
  const auto shown = signInRunShown(sights);
  if (!shown) return;
  const int held = models().getSignModel()->getSignData().runningdays;
  if (*shown == (held < 1 ? std::nullopt : std::optional<int>(held))) return;
  found.push_back(
      fmt::format("the sign-in's header shows a run of {} days where the model holds {}", shown->value_or(0), held));
}

/// Of the bag in sight, the count on each prop's card, by the prop; the cards of tickets and of timed props are left
/// out.
std::vector<std::pair<int, int>> bagCounts(const std::vector<Sight>& sights) {
  std::vector<std::pair<int, int>> counts;
  for (const Sight& sight : sights) {
    if (!sight.isText || !holderOf<UserPropLayer>(sight.node)) continue;
    std::string_view text = sight.name;
    if (!text.starts_with("剩余") || !text.ends_with("个")) continue;
    text.remove_prefix(std::string_view("剩余").size());
    text.remove_suffix(std::string_view("个").size());
    const std::optional<std::int64_t> count = numberIn(text);
    // A prop's card carries the prop's id as its tag.
    const Node* card = sight.node->parent();
    while (card && card->tag() == Node::NO_TAG && !dynamic_cast<const UserPropLayer*>(card)) card = card->parent();
    if (count && card && card->tag() != Node::NO_TAG) counts.emplace_back(card->tag(), static_cast<int>(*count));
  }
  return counts;
}

/// The bag's counts against the model's.
void compareBagCounts(const std::vector<std::pair<int, int>>& counts, std::vector<std::string>& found) {
  const PropsModel& props = *models().getPropsModel();
  for (const auto& [id, shown] : counts)
    if (const int held = std::max(props.getPropNum(id), 0); shown != held)
      found.push_back(
          fmt::format("the bag shows {} {} where the model holds {}", shown, config::getPropName(id), held));
}

/// Of a room's detail in sight, the levels of each hand's row, the own side's first, by the row's place in the list:
/// the newest hand stands first.
std::map<std::size_t, std::vector<std::string>> detailLevels(const DetailHistory& detail,
                                                             const std::vector<Sight>& sights) {
  std::map<std::size_t, std::vector<std::string>> levels;
  if (!detail.list()) return levels;
  const auto& rows = detail.list()->content()->children();
  for (const Sight& sight : sights) {
    const auto* text = dynamic_cast<const Label*>(sight.node);
    if (!text || (text->style() != "txt/fnt_yellow_37.fnt" && text->style() != "txt/fnt_blue_36.fnt")) continue;
    const Node* row = sight.node;
    while (row && row->parent() != detail.list()->content()) row = row->parent();
    const auto at = std::ranges::find_if(rows, [row](const RefPtr<Node>& child) { return child.get() == row; });
    if (row && at != rows.end()) levels[static_cast<std::size_t>(at - rows.begin())].push_back(sight.name);
  }
  return levels;
}

/// Of the result in sight, its boasts of the record: "4连胜", "18次小光", "6次大光", each as its count and its kind.
std::vector<std::pair<std::string, int>> resultBoasts(const std::vector<Sight>& sights) {
  std::vector<std::pair<std::string, int>> boasts;
  for (const Sight& sight : sights) {
    if (!sight.isText || !holderOf<OnlineResultLayer>(sight.node)) continue;
    for (const std::string_view kind : {"连胜", "次小光", "次大光"}) {
      std::string_view text = sight.name;
      if (!text.ends_with(kind)) continue;
      text.remove_suffix(kind.size());
      if (const std::optional<std::int64_t> count = numberIn(text); count && !text.starts_with('+'))
        boasts.emplace_back(kind, static_cast<int>(*count));
    }
  }
  return boasts;
}

/// Of the records tab in sight, each figure by its title, as "最高连胜：" and "7局".
std::map<std::string, std::string> recordFigures(const std::vector<Sight>& sights) {
  std::map<std::string, std::string> figures;
  std::string title;
  for (const Sight& sight : sights) {
    if (!sight.isText || !holderOf<RecordLayer>(sight.node)) continue;
    if (sight.name.ends_with("：")) {
      title = sight.name;
    } else if (!title.empty()) {
      figures[std::exchange(title, {})] = sight.name;
    }
  }
  return figures;
}

/// The records tab against the books' record of the player. Its figures add up every hand since the login, so only
/// a watch in which no fault ever struck can hold them to the books.
void compareRecords(const std::map<std::string, std::string>& shown, const Person& player,
                    std::vector<std::string>& found) {
  const HandRecord& record = player.record;
  const auto times = [](int count) { return fmt::format("{}次", count); };
  const std::pair<const char*, std::string> booked[] = {
      {"最高连胜：", fmt::format("{}局", record.longestStreak)},
      {"叫庄成功：", times(record.declared)},
      {"坐庄：", times(record.banked)},
      {"大光胜利：", times(record.noScoreWins)},
      {"小光胜利：", times(record.lessScoreWins)},
      {"单局最大分：", fmt::format("{}分", record.mostPoints)},
      {"抠底成功：", times(record.digOuts)},
  };
  for (const auto& [title, figure] : booked)
    if (const auto on = shown.find(title); on != shown.end() && on->second != figure)
      found.push_back(fmt::format("the records tab shows {}{} where the books count {}", title, on->second, figure));
  const std::string played =
      fmt::format("({}胜/{}负)", config::getCalculateMoney(player.wins), config::getCalculateMoney(player.losses));
  if (const auto on = shown.find("胜率："); on != shown.end() && !on->second.ends_with(played))
    found.push_back(fmt::format("the records tab shows 胜率：{} where the books count {}", on->second, played));
}

/// A level as the result and the board write it; "-" for none.
std::string faceName(int face) { return face >= FACE_2 && face <= FACE_A ? game::FACE_NAMES[face] : "-"; }

/// Whether any of the node's texts is in sight.
bool inSight(const Node* holder, const std::vector<Sight>& sights) {
  for (const Sight& sight : sights)
    for (const Node* up = sight.node; up; up = up->parent())
      if (up == holder) return true;
  return false;
}

/// From the deal to the last trick's bottom: the hand under way.
bool inHand(PROCESS process) {
  return process >= PROCESS::Start && process <= PROCESS::DigOut && process != PROCESS::Abandon;
}

/// The result of a hand at the table in sight, as it was played live or is seen again; a replay's is no such result.
const ResultLayer* liveResult(const Screen& screen) {
  const ResultLayer* result = screen.top<ResultLayer>();
  return result && !dynamic_cast<const VideoResultLayer*>(result) ? result : nullptr;
}

/// The levels that a result's record says its hand left, of the own team and of the other.
std::array<int, 2> facesLeft(const HandOutcome& outcome) {
  const ZZGAMERESULT& record = outcome.record();
  return {outcome.isBankerSide(0) ? record.bankerFace : record.otherFace,
          outcome.isBankerSide(1) ? record.bankerFace : record.otherFace};
}
std::array<int, 2> facesPlayed(const HandOutcome& outcome) {
  const ZZGAMERESULT& record = outcome.record();
  return {outcome.isBankerSide(0) ? record.playedBankerFace : record.playedOtherFace,
          outcome.isBankerSide(1) ? record.playedBankerFace : record.playedOtherFace};
}

std::string levels(const std::array<int, 2>& faces) {
  return fmt::format("{} VS {}", faceName(faces[0]), faceName(faces[1]));
}

/// The model's levels of the own team and of the other, for the table that shows the real seat at the bottom.
std::array<int, 2> modelFaces(int ownSeat) {
  const ZZFACES faces = models().getGameModel()->getFaces();
  const bool odd = isSeat(ownSeat) && teamOf(ownSeat) == TEAM_B;
  return {odd ? faces.faceTeamB : faces.faceTeamA, odd ? faces.faceTeamA : faces.faceTeamB};
}

/// A result's levels and banker mark against what its record says the hand left, once they have had time to settle.
void compareResult(const ResultLayer& result, bool settled, std::vector<std::string>& found) {
  const ResultTeams* teams = result.teams();
  const HandOutcome& outcome = result.outcome();
  const ZZGAMERESULT& record = outcome.record();
  if (!teams || !settled || !isSeat(record.bankerSeat)) return;
  // Past the ace the next hand declares anew from 2, which the result says in a tip of its own.
  if (!outcome.isGameRound()) {
    const std::array<std::string, 2> shown{teams->faceShown(0), teams->faceShown(1)};
    const std::array<int, 2> left = facesLeft(outcome);
    // A level that no face names, as a spoilt message may tell, is none that the result could show.
    const auto differs = [&](int team) { return faceName(left[team]) != "-" && shown[team] != faceName(left[team]); };
    if (differs(0) || differs(1))
      found.push_back(
          fmt::format("the result shows the levels {} VS {} where its hand left {}", shown[0], shown[1], levels(left)));
  }
  if (!isSeat(record.nextBankerSeat)) return;
  if (const ViewSeat beside = teams->bankerMarkBeside(); slotOf(beside) != record.nextBankerSeat)
    found.push_back(fmt::format("the result's banker mark stands by seat {} where the next banker is seat {}",
                                slotOf(beside), record.nextBankerSeat));
}

/// The board's levels and banker against the model's.
void compareBoard(const TableLayer& table, const std::vector<Sight>& sights, std::vector<std::string>& found) {
  const GameModel& game = *models().getGameModel();
  const GameFacePanel* panel = table.getFacePanel();
  if (!panel || !inSight(panel, sights) || !(inHand(game.getProcess()) || game.getProcess() == PROCESS::Result)) return;
  // A hand left under way at an online table keeps its levels for a result that may come yet, while the table joined
  // since shows its own board: until a hand starts there, the board has nothing of the model's to show.
  const TableModel& seats = *models().getTableModel();
  if (seats.getMyTableUserId() != OfflineSeats::kLocalUser && seats.getGameState() != TableModel::GameState::Running)
    return;
  const std::array<int, 2> held = modelFaces(table.ownRealSeat());
  const std::array<std::string, 2> shown{panel->row(CAMP::Own).faceShown(), panel->row(CAMP::Opponent).faceShown()};
  if (shown[0] != faceName(held[0]) || shown[1] != faceName(held[1]))
    found.push_back(
        fmt::format("the board shows the levels {} VS {} where the model holds {}", shown[0], shown[1], levels(held)));
  // The novice course knows its banker before the deal, and shows him as he declares.
  if (models().getRoomType() == ROOMTYPE::NewUserGuide) return;
  const int banker = game.getBankerCurr();
  const ViewSeat bankerSeat = isSeat(banker) ? table.viewSeatOfReal(banker) : ViewSeat::None;
  const BANK_TEAM bankerTeam = isSeat(bankerSeat) ? teamOf(bankerSeat) : NO_TEAM;
  const std::array<bool, 2> marked{panel->row(CAMP::Own).showsBanker(), panel->row(CAMP::Opponent).showsBanker()};
  if (isSeat(bankerTeam) ? !marked[bankerTeam] || marked[1 - bankerTeam] : marked[0] || marked[1])
    found.push_back(fmt::format("the board marks the {} as the banker's side where the model's banker is seat {}",
                                marked[0]   ? "own side"
                                : marked[1] ? "other side"
                                            : "neither side",
                                slotOf(bankerSeat)));
  ViewSeat badge = ViewSeat::None;
  for (const ViewSeat seat : VIEW_SEATS)
    if (const Role* role = table.roleAt(seat); role && role->getBanker() && role->getBanker()->isVisible())
      badge = seat;
  // A seat that its player has left shows nobody, and no badge.
  if (isSeat(bankerSeat) && badge != bankerSeat && seats.getUserInRealSeat(banker) != 0)
    found.push_back(fmt::format("the banker's badge is at seat {} where the model's banker is seat {}", slotOf(badge),
                                slotOf(bankerSeat)));
}

/// Of each mail's row in sight, the mail and what its deletion text says.
std::vector<std::pair<ZZMAIL, std::string>> mailRows(const std::vector<Sight>& sights) {
  std::vector<std::pair<ZZMAIL, std::string>> rows;
  for (const Sight& sight : sights) {
    if (!sight.isText || !sight.name.ends_with("删除")) continue;
    if (const MailListCell* cell = holderOf<MailListCell>(sight.node)) rows.emplace_back(cell->getData(), sight.name);
  }
  return rows;
}

/// How a mail's row writes the days left before its deletion.
std::string deletionText(int days) { return (days < 1 ? std::string("即将") : fmt::format("{}天后", days)) + "删除"; }

/// Each mail's days against the model's mail of that id.
void compareMailDays(const std::vector<std::pair<ZZMAIL, std::string>>& rows, std::vector<std::string>& found) {
  const MailModel& mails = *models().getMailModel();
  const std::vector<ZZMAIL> held = mails.getMailList();
  for (const auto& [mail, shown] : rows) {
    const auto own = std::ranges::find(held, mail.id, &ZZMAIL::id);
    if (own == held.end()) {
      found.push_back(fmt::format("the mail \"{}\" is listed where the model holds none of its id", mail.title));
    } else if (const std::string want = deletionText(mails.getRemainDays(own->outdate)); shown != want) {
      found.push_back(
          fmt::format("the mail \"{}\" says {} where the model's dates make it {}", mail.title, shown, want));
    }
  }
}

/// What a replay's row in sight shows: its levels, the own side's first, and the changes of the player's points and
/// beans.
struct ReplayRow {
  ZZPLAYBACKCONFIG entry;
  std::vector<std::string> levels;
  std::string score, beans;
};

std::vector<ReplayRow> replayRows(const std::vector<Sight>& sights) {
  std::vector<std::pair<const VideoCell*, ReplayRow>> rows;
  std::string_view before;
  for (const Sight& sight : sights) {
    if (!sight.isText) continue;
    const std::string_view caption = std::exchange(before, sight.name);
    const VideoCell* cell = holderOf<VideoCell>(sight.node);
    if (!cell) continue;
    if (rows.empty() || rows.back().first != cell) rows.push_back({cell, {.entry = cell->getData()}});
    ReplayRow& row = rows.back().second;
    const auto* text = dynamic_cast<const Label*>(sight.node);
    if (text && (text->style() == "txt/fnt_yellow_37.fnt" || text->style() == "txt/fnt_blue_36.fnt"))
      row.levels.push_back(sight.name);
    if (caption == "积分变化：") row.score = sight.name;
    if (caption == "游戏豆变化：") row.beans = sight.name;
  }
  std::vector<ReplayRow> all;
  for (auto& [cell, row] : rows) all.push_back(std::move(row));
  return all;
}

}  // namespace

void arrangeModel(const std::function<void()>& change) {
  ++modelArrangements;
  change();
}

Referee::Referee(Screen& screen, const StandIns* servers, std::filesystem::path shots)
    : screen_(screen), servers_(servers), shots_(shots.empty() ? buildRoot() / "referee" : std::move(shots)) {}

void Referee::watchFromNow() {
  // What a hand left before is past too.
  handLeft_.reset();
  nextHand_.clear();
  watching_ = servers_ != nullptr;
  if (!servers_) return;
  bookingsSeen_ = servers_->account.bookingCount();
  handsSeen_ = servers_->account.hands().size();
  webStruck_ = servers_->webServer.callsStruck();
  gameStruck_ = servers_->gameServer.struck();
  arranged_ = modelArrangements;
  // What struck the hand under way still counts.
  if (!inHand(models().getGameModel()->getProcess())) struckBeforeHand_ = struckNow();
  if (!screen_.top<MailListLayer>()) struckBeforeMails_ = struckNow();
  if (!screen_.top<VideoLayer>()) struckBeforeReplays_ = struckNow();
  if (!screen_.top<PrivyHistory>()) struckBeforeRecords_ = struckNow();
}

bool Referee::inStep() const {
  if (!watching_ || servers_->webServer.callsStruck() != webStruck_ || servers_->gameServer.struck() != gameStruck_ ||
      modelArrangements != arranged_)
    return false;
  for (const Booking& booking : servers_->account.bookings(bookingsSeen_))
    if (booking.cause == cause::ARRANGED) return false;
  return true;
}

bool Referee::booksCount() const {
  if (!inStep()) return false;
  // A side game keeps the purse while it runs, and hands it back to the model as it ends.
  if (models().getAttachedGameModel()->isGameRunning()) return false;
  const RemoteModel& remote = *models().getRemoteModel();
  return remote.isOnline() && models().getUserModel()->getMyUserId() == servers_->account.player().id;
}

void Referee::catchUp() {
  if (!watching_ || inStep() || !models().getRemoteModel()->isOnline()) return;
  const Person player = servers_->account.player();
  const ZZDISPLAYEDINFO me = models().getUserModel()->getMyDisplayedInfo();
  if (me.userid == player.id && me.money == player.beans && static_cast<std::int64_t>(me.coin) == player.coins)
    watchFromNow();
}

int Referee::struckNow() const {
  return servers_ ? servers_->webServer.callsStruck() + servers_->gameServer.struck() : 0;
}

Referee::TableIdentity Referee::tableNow() const {
  const TableModel& table = *models().getTableModel();
  TableIdentity identity{.roomType = static_cast<int>(models().getRoomType()),
                         .roomId = models().getRoomModel()->getCurrentRoomId(),
                         .ownSeat = table.getMyRealSeat(),
                         .standInTable = servers_ ? servers_->gameServer.tableId() : 0};
  for (int seat = 0; seat < SEAT_COUNT; ++seat) identity.users[seat] = table.getUserInRealSeat(seat);
  if (models().getRoomType() == ROOMTYPE::Match) identity.matchStage = models().getMatchModel()->getProcess();
  return identity;
}

void Referee::track() {
  const ResultLayer* result = liveResult(screen_);
  if (result != resultSeen_) {
    resultSeen_ = result;
    resultSince_ = engine::clock().steadySeconds();
  }
  const TableLayer* table = screen_.top<TableLayer>();
  const GameModel& game = *models().getGameModel();
  if (!inHand(game.getProcess())) struckBeforeHand_ = struckNow();
  // A window's list, as it opened, is what the books hold only if no fault struck since it was asked for.
  if (!screen_.top<MailListLayer>()) struckBeforeMails_ = struckNow();
  if (!screen_.top<VideoLayer>()) struckBeforeReplays_ = struckNow();
  if (!screen_.top<PrivyHistory>()) struckBeforeRecords_ = struckNow();
  if (!table) {
    handLeft_.reset();
    nextHand_.clear();
    return;
  }
  // The hand that a result is about to tell, or tells, or told.
  std::optional<HandOutcome> told;
  if (game.getProcess() == PROCESS::Result && game.getGameResult().bankerLost != -1)
    told.emplace(game.getGameResult());
  else if (result)
    told.emplace(result->outcome().record());
  if (told) {
    nextHand_.clear();
    // The novice rooms deal each hand from a deal of the server's, which names the level that it is played at.
    if (!isSeat(told->record().bankerSeat) || models().getRoomType() == ROOMTYPE::GreenHand) return handLeft_.reset();
    handLeft_ = HandLeft{.faces = facesLeft(*told),
                         .nextBanker = told->record().nextBankerSeat,
                         .table = tableNow(),
                         .struck = struckNow()};
    return;
  }
  if (!inHand(game.getProcess())) {
    nextHand_.clear();
    return;
  }
  if (!handLeft_) return;
  // The next hand has begun: at the same table, unless a fault struck in between, it starts from what the result said.
  const HandLeft left = *std::exchange(handLeft_, std::nullopt);
  if (left.table != tableNow() || left.struck != struckNow()) return;
  const std::array<int, 2> now = modelFaces(table->ownRealSeat());
  if (now != left.faces)
    nextHand_.push_back(fmt::format("the next hand at the table starts at the levels {} where the result said {}",
                                    levels(now), levels(left.faces)));
  const int banker = game.getBankerCurr();
  const int bankerShown = isSeat(banker) ? slotOf(table->viewSeatOfReal(banker)) : -1;
  if (isSeat(left.nextBanker) && bankerShown != left.nextBanker)
    nextHand_.push_back(fmt::format("the next hand at the table has its banker at seat {} where the result said {}",
                                    bankerShown, left.nextBanker));
}

std::vector<std::string> Referee::disagreements() const {
  std::vector<std::string> found = nextHand_;
  const std::vector<Sight> sights = screen_.list();
  comparePurseBars(screen_, sights, found);
  const ResultLayer* result = liveResult(screen_);
  if (result && inSight(result, sights)) {
    const bool settled = result->showType() != ResultLayer::SHOWTYPE::Live || result->outcome().completesRound() ||
                         (result == resultSeen_ && engine::clock().steadySeconds() - resultSince_ >= RESULT_SETTLES);
    compareResult(*result, settled, found);
  }
  const TableLayer* table = screen_.top<TableLayer>();
  if (table) compareBoard(*table, sights, found);
  const std::vector<std::pair<ZZMAIL, std::string>> mails = mailRows(sights);
  compareMailDays(mails, found);
  compareSignInHeader(sights, found);
  const std::vector<std::pair<int, int>> inBag = bagCounts(sights);
  compareBagCounts(inBag, found);
  if (!booksCount()) return found;

  Person player = servers_->account.player();
  const ZZDISPLAYEDINFO me = models().getUserModel()->getMyDisplayedInfo();
  const std::vector<Booking> bookings = servers_->account.bookings(bookingsSeen_);
  const auto latest = [&bookings] { return bookings.empty() ? std::string("nothing") : bookings.back().describe(); };
  if (me.money != player.beans)
    found.push_back(
        fmt::format("the model holds {} beans where the books have {}, after {}", me.money, player.beans, latest()));
  if (static_cast<std::int64_t>(me.coin) != player.coins)
    found.push_back(
        fmt::format("the model holds {} coins where the books have {}, after {}", me.coin, player.coins, latest()));
  // The bag asks for its props as it opens: what its cards count, the model holds as the books do.
  for (const auto& [id, shown] : inBag)
    if (const int held = std::max(models().getPropsModel()->getPropNum(id), 0), booked = player.hold(id).num;
        held != booked)
      found.push_back(fmt::format("the model holds {} {} where the books have {}, after {}", held,
                                  config::getPropName(id), booked, latest()));
  // A sign-in in the watch leaves the run of days that the books counted for it; the dialog asks for the run as it
  // opens, while until then the model may know none.
  const SignModel& sign = *models().getSignModel();
  const bool signedInWatch = std::ranges::any_of(bookings, [](const Booking& b) { return b.cause == cause::SIGN_IN; });
  if (signInRunShown(sights) && signedInWatch && sign.getSigned() && sign.getSignData().runningdays != player.signInRun)
    found.push_back(fmt::format("the model holds a run of {} signed days where the books have {}",
                                sign.getSignData().runningdays, player.signInRun));

  if (struckNow() == 0 && modelArrangements == 0) compareRecords(recordFigures(sights), player, found);

  // The result in sight tells the hand that the books played last, while in step, and the board the hand under way.
  const std::vector<BookedHand> hands = servers_->account.hands();
  if (result && hands.size() > handsSeen_) {
    const BookedHand& booked = hands.back();
    const HandOutcome& outcome = result->outcome();
    const ZZGAMERESULT& record = outcome.record();
    const auto byViewTeam = [&booked](const std::array<int, 2>& faces) {
      const int own = teamOf(booked.playerSeat);
      return std::array<int, 2>{faces[own], faces[1 - own]};
    };
    const auto viewSlot = [&booked](int seat) { return slotOf(viewSeatOf(seat, booked.playerSeat)); };
    if (facesPlayed(outcome) != byViewTeam(booked.playedFaces) || facesLeft(outcome) != byViewTeam(booked.leftFaces))
      found.push_back(fmt::format("the result's hand was played at {} and left {} where the books have {} and {}",
                                  levels(facesPlayed(outcome)), levels(facesLeft(outcome)),
                                  levels(byViewTeam(booked.playedFaces)), levels(byViewTeam(booked.leftFaces))));
    if (record.bankerSeat != viewSlot(booked.banker) || record.nextBankerSeat != viewSlot(booked.nextBanker))
      found.push_back(
          fmt::format("the result's hand had its banker at seat {} and the next at {} where the books have "
                      "{} and {}",
                      record.bankerSeat, record.nextBankerSeat, viewSlot(booked.banker), viewSlot(booked.nextBanker)));
  }
  const GameModel& game = *models().getGameModel();
  if (table && !result && inHand(game.getProcess()) && struckBeforeHand_ == struckNow() &&
      servers_->gameServer.isSeated() && servers_->gameServer.hand().turn != TOKEN_TYPE::None) {
    const HandState& hand = servers_->gameServer.hand();
    const std::array<int, 2> held{game.getFaces().faceTeamA, game.getFaces().faceTeamB};
    if (held[0] != hand.faces[0] || held[1] != hand.faces[1])
      found.push_back(fmt::format("the model holds the levels {} of the teams where the books' hand is played at {}",
                                  levels(held), levels({hand.faces[0], hand.faces[1]})));
    if (isSeat(game.getBankerCurr()) && isSeat(hand.banker) && game.getBankerCurr() != hand.banker)
      found.push_back(fmt::format("the model's banker sits at seat {} where the books' hand has him at {}",
                                  game.getBankerCurr(), hand.banker));
  }

  // A mail's days are those that the server keeps it for from its today.
  if (!mails.empty() && struckBeforeMails_ == struckNow()) {
    const std::map<std::string, int> kept = servers_->webServer.mailDaysLeft();
    for (const auto& [mail, shown] : mails) {
      const auto days = kept.find(mail.id);
      if (days == kept.end())
        found.push_back(fmt::format("the mail \"{}\" ({}) is listed where the server holds none of that id, of {}",
                                    mail.title, mail.id, kept.size()));
      else if (shown != deletionText(days->second))
        found.push_back(fmt::format("the mail \"{}\" says {} where the server deletes it in {} days", mail.title, shown,
                                    days->second));
    }
  }
  // A replay's row shows its hand as the books recorded it: the levels that it was played at, and what it brought.
  for (const ReplayRow& row : struckBeforeReplays_ == struckNow() ? replayRows(sights) : std::vector<ReplayRow>()) {
    const std::optional<Recording> recorded = servers_->account.recordings.find(row.entry.playbackid);
    if (!recorded) continue;
    const auto me = std::ranges::find(recorded->players, player.id, &RecordedPlayer::id);
    if (me == recorded->players.end()) continue;
    const bool banks = teamOf(me->seat) == teamOf(recorded->bankerSeat);
    const std::vector<std::string> faces{
        Num::getStringByFaceBig(CARD_FACE(banks ? recorded->bankerFace : recorded->freeFace)),
        Num::getStringByFaceBig(CARD_FACE(banks ? recorded->freeFace : recorded->bankerFace))};
    const std::string score =
        me->scoreChange >= 0 ? fmt::format("+{}", me->scoreChange) : std::to_string(me->scoreChange);
    const std::string beans =
        (me->moneyChange >= 0 ? "+" : "-") +
        config::getCalculateMoney(static_cast<std::uint64_t>(std::abs(std::int64_t{me->moneyChange})));
    // A row that the list cuts shows only some of its figures.
    if ((row.levels.size() == 2 && row.levels != faces) || (!row.score.empty() && row.score != score) ||
        (!row.beans.empty() && row.beans != beans))
      found.push_back(fmt::format(
          "the replay {} shows {} with points {} and beans {} where the books recorded {} VS {} "
          "with {} and {}",
          row.entry.playbackid, fmt::join(row.levels, " VS "), row.score, row.beans, faces[0], faces[1], score, beans));
  }

  // A private room's row in the records sums the hands that the books played at its table, and its detail shows each
  // hand at the levels that the books played it at.
  if (const PrivyHistory* records = screen_.top<PrivyHistory>();
      records && inSight(records, sights) && struckBeforeRecords_ == struckNow()) {
    if (const DetailHistory* detail = screen_.top<DetailHistory>(); detail && detail->gameId().starts_with("privy-")) {
      int number = 0;
      std::from_chars(detail->gameId().data() + 6, detail->gameId().data() + detail->gameId().size(), number);
      std::vector<BookedHand> played;
      std::ranges::copy_if(hands, std::back_inserter(played),
                           [number](const BookedHand& hand) { return hand.privy && hand.tableId == number; });
      for (const auto& [index, shown] : detailLevels(*detail, sights)) {
        if (index >= played.size() || shown.size() != 2) continue;
        const BookedHand& hand = played[played.size() - 1 - index];
        const int own = teamOf(hand.playerSeat);
        const std::vector<std::string> booked{historyFaceName(hand.playedFaces[own]),
                                              historyFaceName(hand.playedFaces[1 - own])};
        if (shown != booked)
          found.push_back(fmt::format("the detail of room {} shows its hand {} at {} where the books played it at {}",
                                      number, played.size() - index, fmt::join(shown, " 对 "),
                                      fmt::join(booked, " 对 ")));
      }
    }
    for (const ZZPRIVYROOMHISTORY& room : records->rows()) {
      int number = 0;
      if (!room.game_id.starts_with("privy-") ||
          std::from_chars(room.game_id.data() + 6, room.game_id.data() + room.game_id.size(), number).ec != std::errc())
        continue;
      std::vector<BookedHand> played;
      std::ranges::copy_if(hands, std::back_inserter(played),
                           [number](const BookedHand& hand) { return hand.privy && hand.tableId == number; });
      if (played.empty()) continue;
      const auto own = [](const BookedHand& hand) { return teamOf(hand.playerSeat); };
      const int begin = played.front().playedFaces[own(played.front())];
      const int end = played.back().leftFaces[own(played.back())];
      const auto wins =
          std::ranges::count_if(played, [&](const BookedHand& hand) { return hand.winningTeam == own(hand); });
      if (room.ownBeginFace != begin || room.ownEndFace != end || room.ownWins != wins)
        found.push_back(
            fmt::format("the records of room {} say {} wins from {} to {} where the books played {} wins from "
                        "{} to {}",
                        number, room.ownWins, faceName(room.ownBeginFace), faceName(room.ownEndFace), wins,
                        faceName(begin), faceName(end)));
    }
  }

  // The hand whose result is in sight is the last that the books paid, while in step; its fee is the last taken
  // before it, whenever that was.
  if (models().getRoomType() == ROOMTYPE::Online && screen_.top<OnlineResultLayer>()) {
    const std::vector<Booking> all = servers_->account.bookings();
    const auto hand =
        std::find_if(all.rbegin(), all.rend(), [](const Booking& booking) { return booking.cause == cause::HAND; });
    if (hand != all.rend() && static_cast<std::size_t>(all.rend() - hand) > bookingsSeen_) {
      std::int64_t fee = 0;
      // A hand given up before its result, as by an escape, paid a fee of its own before it.
      for (auto earlier = std::next(hand); earlier != all.rend() && earlier->cause != cause::HAND; ++earlier) {
        if (earlier->cause != cause::ROOM_FEE) continue;
        fee = -earlier->beans();
        break;
      }
      const ResultFigures shown = resultFigures(sights);
      if (shown.beans && *shown.beans != hand->beans())
        found.push_back(
            fmt::format("the result shows {:+} beans where the books paid {}", *shown.beans, hand->describe()));
      if (shown.fee && *shown.fee != fee)
        found.push_back(fmt::format("the result shows a fee of {} where the books took {}", *shown.fee, fee));
      // Its boasts count up the record, which holds to the books only where no fault ever struck.
      if (struckNow() == 0 && modelArrangements == 0)
        for (const auto& [boast, count] : resultBoasts(sights))
          if (const int booked = boast == "连胜"     ? player.record.streak
                                 : boast == "次小光" ? player.record.lessScoreWins
                                                     : player.record.noScoreWins;
              count != booked)
            found.push_back(fmt::format("the result boasts {}{} where the books count {}", count, boast, booked));
    }
  }
  return found;
}

std::optional<std::string> Referee::check(const std::string& name) {
  catchUp();
  track();
  std::vector<std::string> now = disagreements();
  lasted_ = now.empty() ? 0 : now == last_ ? lasted_ + 1 : 1;
  if (lasted_ == 1) firstSeen_ = engine::clock().steadySeconds();
  last_ = std::move(now);
  if (lasted_ < PATIENCE || engine::clock().steadySeconds() - firstSeen_ < PATIENCE_SECONDS) return std::nullopt;
  return failWith(last_, name);
}

std::optional<std::string> Referee::settle(const std::string& name, float seconds) {
  track();
  std::vector<std::string> now = disagreements();
  for (float waited = 0; !now.empty() && waited < seconds; waited += 0.25f) {
    screen_.wait(0.25f);
    catchUp();
    track();
    now = disagreements();
  }
  if (now.empty()) return std::nullopt;
  return failWith(now, name);
}

std::optional<std::string> Referee::failWith(const std::vector<std::string>& lines, const std::string& name) {
  const std::filesystem::path file = shots_ / fmt::format("{}.png", name);
  std::string report = "wrong figures";
  for (const std::string& line : lines) report += "; " + line;
  try {
    screen_.shot(file);
    report += fmt::format(" (a shot in {})", file.string());
  } catch (const Failure& failure) {
    report += fmt::format(" ({})", failure.what());
  }
  return report;
}

}  // namespace support
