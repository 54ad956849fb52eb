// The frames of the offline table: in the middle of a hand, drawn, and over a whole hand.
#include <benchmark/benchmark.h>

#include "Bench/BenchTable.h"
#include "Platform/Engine/Host/Director.h"
#include "Platform/Engine/Scene/Sprite.h"

namespace {

using namespace engine;
using bench::percentile;

constexpr Size SURFACE{1280, 720};
/// The picture under the whole table.
constexpr char TABLE_GROUND[] = "game/bg_game_common.jpg";
/// Before any frame counts: every texture is made and every label has settled.
constexpr int WARMING_FRAMES = 30;

void frame(DrawList& list) {
  director().step(Director::FRAME_SECONDS);
  director().buildDrawList(list);
}

/// Stepping the table while the own seat is to play, and building its draw list.
void midHandFrame(benchmark::State& state) {
  bench::OfflineTable table;
  table.openRoom({.size = SURFACE});
  table.sitDown();
  table.startHand();
  table.playToMidHand();
  DrawList list;
  for (int warming = 0; warming < WARMING_FRAMES; ++warming) frame(list);
  std::vector<double> times;
  for (auto _ : state) {
    const double start = bench::threadMilliseconds();
    frame(list);
    times.push_back(bench::threadMilliseconds() - start);
  }
  state.counters["median_ms"] = percentile(times, 50);
  state.counters["p99_ms"] = percentile(times, 99);
  state.counters["vertices"] = static_cast<double>(list.vertices().size());
  state.counters["batches"] = static_cast<double>(list.batches().size());
}

/// The same frame handed to GL, against a frame of the table's ground picture alone, one after the other.
void midHandFrameDrawn(benchmark::State& state) {
  bench::OfflineTable table;
  table.openRoom({.size = SURFACE, .prepare = [] { bench::openHiddenWindow(SURFACE); }});
  table.sitDown();
  table.startHand();
  table.playToMidHand();

  RefPtr<Node> ground = create<Node>();
  RefPtr<Sprite> picture = create<Sprite>(TABLE_GROUND);
  picture->setPosition({SURFACE.width / 2, SURFACE.height / 2});
  picture->setScale(SURFACE.width / picture->size().width, SURFACE.height / picture->size().height);
  ground->add(picture.get());
  DrawList tableList, groundList;
  auto drawTable = [&] {
    director().buildDrawList(tableList);
    bench::present(tableList);
  };
  auto drawGround = [&] {
    groundList.reset(SURFACE);
    ground->draw(groundList, {});
    bench::present(groundList);
  };
  for (int warming = 0; warming < WARMING_FRAMES; ++warming) {
    frame(tableList);
    drawTable();
    drawGround();
  }
  if (groundList.batches().size() != 1) return state.SkipWithError("the one picture was not drawn");
  std::vector<double> tableTimes, groundTimes, tableWork, groundWork;
  for (auto _ : state) {
    double start = bench::wallMilliseconds(), work = bench::processMilliseconds();
    drawTable();
    tableTimes.push_back(bench::wallMilliseconds() - start);
    tableWork.push_back(bench::processMilliseconds() - work);
    start = bench::wallMilliseconds(), work = bench::processMilliseconds();
    drawGround();
    groundTimes.push_back(bench::wallMilliseconds() - start);
    groundWork.push_back(bench::processMilliseconds() - work);
  }
  state.counters["table_ms"] = percentile(tableTimes, 50);
  state.counters["picture_ms"] = percentile(groundTimes, 50);
  state.counters["times_picture"] = percentile(tableTimes, 50) / percentile(groundTimes, 50);
  // The processor's work of all threads, as on a battery.
  state.counters["work_times_picture"] = percentile(tableWork, 50) / percentile(groundWork, 50);
}

/// Every frame of whole hands, from the deal to the settled result, stepped and built without GL.
void wholeHandFrames(benchmark::State& state) {
  bench::OfflineTable table;
  table.openRoom({.size = SURFACE});
  table.sitDown();
  DrawList list;
  std::vector<double> times;
  table.runFramesWith([&] {
    const double start = bench::threadMilliseconds();
    frame(list);
    times.push_back(bench::threadMilliseconds() - start);
  });
  for (auto _ : state) {
    table.startHand();
    table.finishHand();
  }
  table.runFramesWith({});
  state.counters["frames"] = static_cast<double>(times.size());
  state.counters["slowest_ms"] = percentile(times, 100);
  state.counters["p99_ms"] = percentile(times, 99);
  state.counters["median_ms"] = percentile(times, 50);
}

BENCHMARK(midHandFrame)->Iterations(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(midHandFrameDrawn)->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK(wholeHandFrames)->Iterations(3)->Unit(benchmark::kSecond);

}  // namespace
