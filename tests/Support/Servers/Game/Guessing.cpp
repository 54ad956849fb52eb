// The card guessing beside a hand: the kinds offered at each deal, a guess bought with bean tickets, and its deals
// judged from the next one on, hit or miss as the test says.
#include "Net/Socket/Protocol/pelmarProtocol.pb.h"
#include "Records/PropIds.h"
#include "Support/Servers/Game/BotTable.h"

namespace support {
namespace {

struct Kind {
  int type;
  int mul;
  const char* name;
};
// The types are positive, which leaves a negative guess_.type free to mean that no guess is
// running.
constexpr Kind KINDS[] = {{1, 10, "一对王"}, {3, 50, "三个A"}, {5, 20, "拖拉机"}, {7, 500, "四个2"}};
constexpr int STAKES[] = {100, 500, 1000}, GAMES[] = {1, 3, 5};
constexpr int TAKEN = 0, NOT_AFFORDABLE = 1, GUESSED_ALREADY = 4;

// Gives a pointer into the constant table, or null for a type not offered. buyGuess turns that
// null into a refusal before it stores a guess, which is what lets judgeGuess dereference the
// result unchecked.
const Kind* kindOf(int type) {
  for (const Kind& kind : KINDS)
    if (kind.type == type) return &kind;
  return nullptr;
}

void describe(GuessCardsItem& item, const Kind& kind) {
  item.set_type(kind.type);
  item.set_mul(kind.mul);
  item.set_discribe(kind.name);
}

}  // namespace

void BotTable::offerGuesses() {
  NTFGuessCardsList offer;
  for (const Kind& kind : KINDS) describe(*offer.add_items(), kind);
  for (int stake : STAKES) offer.add_nums(stake);
  for (int games : GAMES) offer.add_totallist(games);
  offer.set_is_next_guessed(guess_.type >= 0 ? 1 : 0);
  if (guess_.type >= 0) {
    offer.set_guesstype(guess_.type);
    offer.set_guessnum(guess_.num);
    offer.set_totalgames(guess_.total);
    offer.set_guessedgames(guess_.judged);
  }
  send_(MsgId::NTFGuessCardsList, offer);
}

void BotTable::buyGuess(const Frame& frame) {
  REQGuessCards asked;
  asked.ParseFromString(frame.body);
  ACKGuessCards answer;
  answer.set_num(asked.num());
  answer.set_totalgames(asked.totalgames());
  const Kind* kind = kindOf(asked.type());
  // The first factor is widened before the multiplication, so two large 32-bit numbers from the
  // client can't overflow. 500 tickets a deal for 3 deals cost 1500, all paid at once.
  const std::int64_t stake = std::int64_t{asked.num()} * asked.totalgames();
  // A test may set another answer than TAKEN; then both checks are skipped, no ticket is taken and
  // no guess is stored.
  int result = options_.guessAnswer;
  if (result == TAKEN && (guess_.type >= 0 || !kind || stake <= 0)) result = GUESSED_ALREADY;
  if (result == TAKEN) {
    account_.change(cause::SIDE_GAME, [&](Person& player) {
      HeldProp& tickets = player.hold(PropId::BeanTicket);
      if (tickets.num < stake) {
        result = NOT_AFFORDABLE;
        return;
      }
      tickets.num -= static_cast<int>(stake);
    });
  }
  // Stored after the payment, since the callback above may have changed the result to
  // NOT_AFFORDABLE.
  if (result == TAKEN) guess_ = {.type = asked.type(), .num = asked.num(), .total = asked.totalgames()};
  answer.set_result_id(result);
  send_(MsgId::ACKGuessCards, answer);
}

void BotTable::judgeGuess() {
  // A guess is judged from the first deal after it was bought.
  if (guess_.type < 0) return;
  const Kind& kind = *kindOf(guess_.type);
  bool hit = false;
  // One entry is used up for each judged deal, and a deal without an entry is a miss.
  if (!options_.guessHits.empty()) {
    hit = options_.guessHits.front();
    options_.guessHits.pop_front();
  }
  if (hit)
    account_.change(cause::SIDE_GAME, [&](Person& player) { player.beans += std::int64_t{guess_.num} * kind.mul; });
  NTFGuessCards judged;
  judged.set_user_id(static_cast<std::int64_t>(userAt(options_.playerSeat)));
  judged.set_result_id(hit ? 1 : 0);
  describe(*judged.mutable_item(), kind);
  judged.set_num(guess_.num);
  send_(MsgId::NTFGuessCards, judged);
  // With a total of 3 the guess survives two judgements and is cleared by the third. The notice
  // above reads guess_.num, so it has to be filled before this.
  if (++guess_.judged >= guess_.total) guess_ = {};
}

}  // namespace support
