// Whether anything piles up over a long evening: live objects and memory after many hands and scene changes.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <fstream>

#include "Bench/BenchTable.h"
#include "Platform/Engine/Base/Object.h"
#include "Platform/Engine/Graphics/Pages.h"
#include "Platform/Engine/Host/Director.h"

namespace {

constexpr int EARLY_ROUNDS = 10;
/// Long enough in the room for the table's pictures to be given up.
constexpr float SETTLING_SECONDS = 2;

struct Snapshot {
  double objects = 0;
  /// Allocated and not yet freed, small blocks and large ones.
  double heapMegabytes = 0;
  double residentMegabytes = 0;
};

Snapshot take() {
  long pages = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  const auto heap = mallinfo2();
  return {static_cast<double>(engine::Object::liveCount()),
          static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20),
          static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / (1 << 20)};
}

/// Each round sits down at the table, plays a whole hand and goes back to the room: one hand, two scene changes.
void manyHands(benchmark::State& state) {
  const int rounds = static_cast<int>(state.range(0));
  Snapshot early, late;
  std::size_t mostWaiting = 0;
  for (auto _ : state) {
    bench::OfflineTable table;
    engine::DrawList list;
    table.runFramesWith([&] {
      engine::director().step(engine::Director::FRAME_SECONDS);
      engine::director().buildDrawList(list);
      mostWaiting = std::max(mostWaiting, engine::pages().mostWaitingBytes());
    });
    table.openRoom();
    for (int round = 1; round <= rounds; ++round) {
      table.sitDown();
      table.startHand();
      table.finishHand();
      table.leave();
      if (round != EARLY_ROUNDS && round != rounds) continue;
      table.wait(SETTLING_SECONDS);
      (round == EARLY_ROUNDS ? early : late) = take();
    }
  }
  state.counters["objects_early"] = early.objects;
  state.counters["objects_late"] = late.objects;
  state.counters["heap_MB_early"] = early.heapMegabytes;
  state.counters["heap_MB_late"] = late.heapMegabytes;
  state.counters["heap_growth_pct"] = (late.heapMegabytes / early.heapMegabytes - 1) * 100;
  // What waits for the graphics card on a page, at its most, never exceeds the page's pixels however long nothing is
  // drawn.
  state.counters["page_waiting_MB_most"] = static_cast<double>(mostWaiting) / (1 << 20);
  state.counters["page_MB"] = static_cast<double>(engine::Pages::SIDE * engine::Pages::SIDE * 4) / (1 << 20);
  state.counters["resident_MB_early"] = early.residentMegabytes;
  state.counters["resident_MB_late"] = late.residentMegabytes;
  state.counters["resident_growth_pct"] = (late.residentMegabytes / early.residentMegabytes - 1) * 100;
}

BENCHMARK(manyHands)->Arg(200)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
