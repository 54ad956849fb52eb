// How fast whole offline hands run, and how long the computer takes over one decision.
#include <benchmark/benchmark.h>

#include "Bench/BenchTable.h"
#include "Models/AppModel.h"
#include "Support/RunTest.h"
#include "Support/SelfPlay.h"

namespace {

using bench::percentile;
using bench::threadMilliseconds;

// Plays whole offline hands with a computer player whose every overridden decision is timed, and
// reports hands per second beside the slow end of the decision times. The timing player passes
// each decision on to its base class and notes how long it took in lists owned by the benchmark
// function, which turns them into percentiles once the hands are played.
struct Timings {
  std::vector<double> all;
  std::vector<double> burials;
};

class TimedComputer : public ComputerPlayer {
 public:
  TimedComputer(PLAYTYPE type, Timings& timings) : ComputerPlayer(type == PLAYTYPE::BottomUp), timings_(timings) {}

 private:
  // Returns the decision unchanged, so the timing does not alter the play.
  template <class Decide>
  auto timed(Decide decide) {
    const double start = threadMilliseconds();
    auto decision = decide();
    timings_.all.push_back(threadMilliseconds() - start);
    return decision;
  }

  CARD_SUIT declare(int seat, int cardId) override {
    return timed([&] { return ComputerPlayer::declare(seat, cardId); });
  }
  CARD_SUIT fry(int seat) override {
    return timed([&] { return ComputerPlayer::fry(seat); });
  }
  Seqs lead(int seat) override {
    return timed([&] { return ComputerPlayer::lead(seat); });
  }
  AIOpt::Follow follow(int seat) override {
    return timed([&] { return ComputerPlayer::follow(seat); });
  }
  std::vector<int> bury(int seat) override {
    auto cards = timed([&] { return ComputerPlayer::bury(seat); });
    // The entry just added by timed() is this burial's, so a burial counts in both lists.
    timings_.burials.push_back(timings_.all.back());
    return cards;
  }

  // Only borrowed: the timings must outlive the player.
  Timings& timings_;
};

void offlineHands(benchmark::State& state, PLAYTYPE type) {
  const support::TempFolder data;
  support::beginRun(data.path());
  models().initialize();
  Timings timings;
  {
    // The inner scope destroys the table, and the player handed to it, before the run ends.
    support::SelfPlay table(type, 1, std::make_unique<TimedComputer>(type, timings));
    for (auto _ : state) {
      if (!table.playHand()) state.SkipWithError("a hand did not end");
    }
  }
  engine::endRun();
  // A rate: 1000 hands in 4 measured seconds show as 250.
  state.counters["hands"] = benchmark::Counter(state.iterations(), benchmark::Counter::kIsRate);
  state.counters["decision_p99_ms"] = percentile(timings.all, 99);
  state.counters["decision_max_ms"] = percentile(timings.all, 100);
  state.counters["burial_p99_ms"] = percentile(timings.burials, 99);
}

BENCHMARK_CAPTURE(offlineHands, classic, PLAYTYPE::Classic)->Iterations(1000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(offlineHands, fry, PLAYTYPE::BottomUp)->Iterations(1000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(offlineHands, oneset, PLAYTYPE::OneSet)->Iterations(1000)->Unit(benchmark::kMillisecond);

}  // namespace
