#include "Support/Harness/Referee.h"

#include <fmt/format.h>

#include <charconv>

#include "Features/Exchange/Props/UserPropLayer.h"
#include "Features/Rewards/SignIn/SignLayer.h"
#include "Features/SideGames/Wheel/BetLayer.h"
#include "Models/AppModel.h"
#include "Models/Config/Money.h"
#include "Models/Config/PropTable.h"
#include "Models/Exchange/PropsModel.h"
#include "Models/RemoteModel.h"
#include "Models/Rewards/SignModel.h"
#include "Models/SideGames/AttachedGameModel.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Base/Clock.h"
#include "Support/Paths.h"
#include "Support/Servers/StandIns.h"
#include "Table/Results/OnlineResultLayer.h"
#include "UI/Numbers/CurrencyPanel.h"
#include "UI/Numbers/MoneyCom.h"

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

}  // namespace

void arrangeModel(const std::function<void()>& change) {
  ++modelArrangements;
  change();
}

Referee::Referee(Screen& screen, const StandIns* servers, std::filesystem::path shots)
    : screen_(screen), servers_(servers), shots_(shots.empty() ? buildRoot() / "referee" : std::move(shots)) {}

void Referee::watchFromNow() {
  watching_ = servers_ != nullptr;
  if (!servers_) return;
  bookingsSeen_ = servers_->account.bookingCount();
  webStruck_ = servers_->webServer.callsStruck();
  gameStruck_ = servers_->gameServer.struck();
  arranged_ = modelArrangements;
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

std::vector<std::string> Referee::disagreements() const {
  std::vector<std::string> found;
  const std::vector<Sight> sights = screen_.list();
  comparePurseBars(screen_, sights, found);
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
    }
  }
  return found;
}

std::optional<std::string> Referee::check(const std::string& name) {
  catchUp();
  std::vector<std::string> now = disagreements();
  lasted_ = now.empty() ? 0 : now == last_ ? lasted_ + 1 : 1;
  if (lasted_ == 1) firstSeen_ = engine::clock().steadySeconds();
  last_ = std::move(now);
  if (lasted_ < PATIENCE || engine::clock().steadySeconds() - firstSeen_ < PATIENCE_SECONDS) return std::nullopt;
  return failWith(last_, name);
}

std::optional<std::string> Referee::settle(const std::string& name, float seconds) {
  std::vector<std::string> now = disagreements();
  for (float waited = 0; !now.empty() && waited < seconds; waited += 0.25f) {
    screen_.wait(0.25f);
    catchUp();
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
