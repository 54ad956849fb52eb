/*
 * Plays hands through the screen, reading the models to learn what the table asks for and
 * answering by taps. playUntil calls act at short intervals; act does one task at most, chosen by
 * the stage of the hand and the visible buttons, and the card tasks raise their cards with pick
 * and confirm with press. Finished hands and failed throws are counted from events, and playHand
 * depends on that count to know when to stop.
 */
#include "Support/TapPlayer.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "Models/AppModel.h"
#include "Models/GameModel.h"
#include "Models/TableModel.h"
#include "Platform/Engine/Widgets/Menu.h"
#include "Records/Events/HandEvents.h"
#include "Rules/Cards/RuleDeal.h"
#include "Rules/Cards/RuleFollow.h"
#include "Table/Widgets/Hand/DeckLayer.h"

namespace support {
using namespace engine;
namespace {

constexpr float GLANCE_SECONDS = 0.2f;
// At 0.2 seconds a glance this is 1200 seconds of waiting between acts.
constexpr int MOST_GLANCES = 6000;
constexpr int MOST_TAPS = 80;
constexpr char VIEW_CARDS_GUIDE[] = "bg/bg_view_card_guid.png";

GameModel& hand() { return *models().getGameModel(); }
int mySeat() { return models().getTableModel()->getMyRealSeat(); }

/// Empty when no side suit has two different cards.
Seqs rashThrow() {
  // The counts are keyed by card, so a suit that holds only two copies of one card has size 1 and
  // is passed over.
  for (const auto& [suit, counts] : hand().getHandDeck(mySeat()).groups) {
    if (suit != hand().getMainSuit() && counts.size() >= 2)
      return {counts.begin()->first, std::next(counts.begin())->first};
  }
  return {};
}

}  // namespace

TapPlayer::TapPlayer(Screen& screen) : screen_(screen) {
  addEventListener(NTF_GAME_RESULT, [this] { ++tally.hands; });
  addEventListener(NTF_THROW_CARDS, [this](const ZZTHROWCARDS& thrown) {
    if (thrown.seatId == ViewSeat::Self && !thrown.success) ++tally.failedThrows;
  });
}

void TapPlayer::playHand() {
  // The count is taken at the call, so only a result announced from now on ends the wait.
  playUntil([this, played = tally.hands] { return tally.hands > played; }, "the result");
}

void TapPlayer::playUntil(const std::function<bool()>& done, std::string_view what) {
  for (int glance = 0; glance < MOST_GLANCES && !done(); ++glance) {
    act();
    if (!done()) screen_.wait(GLANCE_SECONDS);
  }
  screen_.until(done, what, GLANCE_SECONDS);
}

void TapPlayer::act() {
  if (screen_.shows(VIEW_CARDS_GUIDE)) return screen_.tap(VIEW_CARDS_GUIDE);
  // When there is nothing to declare or fry, the look goes on to the buttons, which is how a
  // player who does not fry comes to the refusals below.
  if (hand().getProcess() <= PROCESS::BottomUp && chooseTrump()) return;
  if (button("出 牌")) return play();
  if (button("扣 底")) return bury();
  for (const char* refusal : {"不炒底", "不过河"}) {
    if (const MenuItem* refuse = button(refusal)) return screen_.tap(refuse);
  }
}

bool TapPlayer::chooseTrump() {
  const bool frying = hand().getProcess() == PROCESS::BottomUp;
  if (!(frying ? habits.fries : habits.declares)) return false;
  // Where several suits are on offer, the first in the order of the enum is taken, and one call
  // presses one button.
  for (CARD_SUIT suit = SUIT_DIAMOND; suit <= SUIT_BIG_JOKER; ++suit) {
    const std::string picture = fmt::format("game/btn_suit_main_{}.png", suit);
    if (!button(picture)) continue;
    press(picture, frying ? "fry" : "declare");
    ++(frying ? tally.fries : tally.declarations);
    return true;
  }
  return false;
}

void TapPlayer::bury() {
  // The bottom's cards first drop into the hand.
  screen_.wait(1.5);
  Seqs seqs;
  for (const Card* each : cards()) seqs.push_back(each->getSeqId());
  // Cards without points come first, and equal points go by id: of cards worth 5, 0 and 0, the two
  // zeros are buried before the 5.
  std::ranges::sort(seqs, {}, [](int seq) { return std::pair(card::points(seq), seq); });
  // The smaller size is taken because resize would fill up a hand shorter than the bottom with
  // zeros.
  seqs.resize(std::min<std::size_t>(seqs.size(), RuleDeal::bottomSize(hand().getPokerSet())));
  pick(seqs);
  press("扣 底", "bury");
  ++tally.burials;
}

void TapPlayer::play() {
  const bool leads = hand().getSeatFst() == mySeat();
  const Seqs thrown = leads && habits.throwsRashly && tally.failedThrows == 0 ? rashThrow() : Seqs{};
  if (!thrown.empty()) {
    pick(thrown);
  } else if (const MenuItem* hint = button("提 示"); hint && hint->isEnabled()) {
    screen_.tap(hint);
    screen_.wait(GLANCE_SECONDS);
    ++tally.hints;
  }
  // The hint has no advice for some discards.
  if (const MenuItem* play = button("出 牌"); play && !play->isEnabled() && !leads) {
    // pick also lowers what the hint raised and this choice does not hold.
    pick(RuleFollow::getPlainFollow(hand().getSetMax(), hand().getMainSuit(), hand().getHandDeck(mySeat())));
  }
  press("出 牌", leads ? "lead" : "follow");
  ++tally.plays;
}

void TapPlayer::press(std::string_view name, std::string_view deed) {
  // The callback may take its time, so the button is looked up only after it.
  before(deed);
  const MenuItem* item = button(name);
  // The turn may have run out meanwhile.
  if (!item) return;
  if (!item->isEnabled()) throw Failure(fmt::format("cannot {}: {} is disabled", deed, name));
  screen_.tap(item);
}

// Looks at the hand afresh each round, taps the first card that stands wrong and returns when none
// does. Copies of a card are counted together: with two wanted and one raised, missing is 1 and a
// lowered copy is tapped; with one wanted and two raised, it is -1 and a raised copy is.
void TapPlayer::pick(Seqs wanted) {
  for (int taps = 0; taps < MOST_TAPS; ++taps) {
    const std::vector<Card*> held = cards();
    const auto isWrong = [&](const Card* card) {
      const int seq = card->getSeqId();
      const auto raised = std::ranges::count_if(held, [seq](Card* c) { return c->getSeqId() == seq && isRaised(c); });
      const auto missing = std::ranges::count(wanted, seq) - raised;
      // Cards that cannot be touched or must be played are left as they stand, even where they
      // differ from what is wanted.
      return card->getTouchable() && !card->getIsMustplayCard() && (isRaised(card) ? missing < 0 : missing > 0);
    };
    const auto wrong = std::ranges::find_if(held, isWrong);
    if (wrong == held.end()) return;
    tapCard(*wrong);
  }
  throw Failure(fmt::format("cannot pick the cards {::x}", wanted));
}

void TapPlayer::tapCard(const Card* card) {
  screen_.tap(spotOn(card));
  screen_.wait(GLANCE_SECONDS);
}

Point TapPlayer::spotOn(const Card* card) { return card->toWorld({12, 90}); }

bool TapPlayer::isRaised(const Card* card) { return card->getTarget().y > card->getInitY(); }

std::vector<Card*> TapPlayer::cards() const {
  const DeckLayer* deck = screen_.top<DeckLayer>();
  if (!deck) throw Failure("there is no table");
  return {deck->getCards().begin(), deck->getCards().end()};
}

// The name may belong to a label or picture inside the button, so the search climbs from it to the
// nearest MenuItem. A sight with none above it is passed over for the next of that name.
MenuItem* TapPlayer::button(std::string_view name) const {
  for (const Sight& sight : screen_.list()) {
    if (sight.name != name) continue;
    for (Node* node = sight.node; node; node = node->parent()) {
      if (auto* item = dynamic_cast<MenuItem*>(node)) return item;
    }
  }
  return nullptr;
}

}  // namespace support
