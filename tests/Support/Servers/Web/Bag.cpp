// The account's bag at the web stand-in: what it lists, and what the erasers and the pauses change in it.
#include <utility>

#include "Records/PropIds.h"
#include "Support/Servers/Web/Backend.h"
#include "Support/Servers/Web/Replies.h"

namespace support {
using namespace engine;
namespace {

// Each code goes out through refuse, and each check that uses one comes before any count or timer
// is changed.
constexpr int NO_ERASER = 1601, NOTHING_TO_ERASE = 1602, NOTHING_TO_PAUSE = 1603, NO_PAUSES_LEFT = 1604;
constexpr int TIMED_PROP_SECONDS = 7200;

// These props are held as seconds left; the others are held as a number.
bool isTimed(int id) { return id == PropId::DoubleScore || id == PropId::Amulet; }

}  // namespace

bool isTimedProp(int id) { return isTimed(id); }

// Only one of the two fields grows, and the total is returned rather than the part added: an
// amulet with 7200 seconds left that gets 2 units returns 21600.
int stock(Person& player, int propId, int units) {
  HeldProp& held = player.hold(propId);
  if (!isTimed(propId)) return held.num += units;
  return held.seconds += units * TIMED_PROP_SECONDS;
}

void Backend::describeBag(Work& work) {
  ValueList props;
  for (const HeldProp& prop : account_.player().bag) {
    // An entry can stay in the bag after its last unit is spent, so used-up props are skipped
    // here.
    if (prop.num <= 0 && prop.seconds <= 0) continue;
    props.push_back({{"id", prop.id},
                     {"type", isTimed(prop.id) ? 2 : 1},
                     {"num", prop.num},
                     {"time", prop.seconds},
                     {"status", prop.paused ? 1 : 0}});
  }
  work.variables["$props"] = props;
}

/// Each eraser spends one of its kind, resets what it names and grants the timed props of its reply file.
void Backend::erase(Work& work) {
  const std::string& path = work.call.path;
  // A path other than the first two counts as the record eraser, the one that clears the most.
  const int eraser = path == "/reset/escape"  ? PropId::EscapeEraser
                     : path == "/reset/score" ? PropId::ScoreEraser
                                              : PropId::RecordEraser;
  ValueList granted;
  // A refusal leaves only the lambda, so $granted is still set afterwards, to an empty list.
  account_.change(cause::PROP_USED, [&](Person& player) {
    HeldProp& held = player.hold(eraser);
    if (held.num < 1) return work.refuse(NO_ERASER, "您没有该道具");
    // The score eraser is of use only below zero; a score of 0 or more is refused and the eraser
    // is kept.
    const bool pointless = eraser == PropId::EscapeEraser  ? player.escapes < 1
                           : eraser == PropId::ScoreEraser ? player.score >= 0
                                                           : player.games() < 1;
    if (pointless) return work.refuse(NOTHING_TO_ERASE, "没有可以清除的记录");
    --held.num;
    // The record eraser takes the escapes and the score along with the wins and losses. With 10
    // wins, 5 losses and 2 escapes, erased.played grows by 17 in two steps and erased.won by 10,
    // so the hands removed stay counted there.
    if (eraser != PropId::ScoreEraser) player.erased.played += std::exchange(player.escapes, 0);
    if (eraser != PropId::EscapeEraser) player.score = 0;
    if (eraser == PropId::RecordEraser) {
      player.erased.played += player.wins + player.losses;
      player.erased.won += player.wins;
      player.wins = player.losses = 0;
      player.record = {};
    }
    // The ids under "grants" are taken to be timed props: each adds 7200 seconds without a look at
    // its kind.
    for (const Value& grant : webOperations().at(path)["grants"].asList()) {
      player.hold(grant.asInt()).seconds += TIMED_PROP_SECONDS;
      granted.push_back({{"propid", grant}, {"num", 1}});
    }
  });
  work.variables["$granted"] = granted;
}

/// Both timers stand still until the next hand, for one of the week's pauses.
void Backend::pauseTimers(Work& work) {
  ValueList paused;
  int left = 0;
  account_.change(cause::PROP_USED, [&](Person& player) {
    if (player.pausesLeft < 1) return work.refuse(NO_PAUSES_LEFT, "本周的暂停次数已经用完");
    for (HeldProp& prop : player.bag) {
      if (!isTimed(prop.id) || prop.seconds <= 0) continue;
      prop.paused = true;
      paused.push_back(prop.id);
    }
    // The list is empty only if no prop was marked above, so this refusal leaves the bag and the
    // week's pauses as they were.
    if (paused.empty()) return work.refuse(NOTHING_TO_PAUSE, "没有正在计时的道具");
    // One pause covers all the timers stopped in this call, whether one or two.
    left = --player.pausesLeft;
  });
  work.variables.merge(ValueMap{{"$paused", paused}, {"$pauses_left", left}});
}

}  // namespace support
