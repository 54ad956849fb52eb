/*
 * Checks that a work queue refuses empty calls and missing targets, runs one call a frame and
 * holds its target meanwhile.
 */
#include <gmock/gmock.h>

#include "Core/CWorkQueue.h"
#include "Support/RunTest.h"

namespace {

using CWorkQueueTest = support::RunTest;

struct Worker : engine::Object {
  void work(std::vector<int>* done, int job) { done->push_back(job); }
};

TEST_F(CWorkQueueTest, RunsOneCallAFrameAndHoldsItsTargetUntilThen) {
  const auto queue = create<CWorkQueue>();
  auto worker = create<Worker>();
  const WeakRef<Worker> watch = worker;
  std::vector<int> done;
  EXPECT_FALSE(queue->PushItem(worker.get(), CWorkQueue::Call()));
  EXPECT_FALSE(queue->PushItem(nullptr, [] {}));
  for (int job : {1, 2, 3}) queue->PushItem(worker.get(), &Worker::work, &done, job);
  worker.reset();

  // Two frames run jobs 1 and 2. Job 3 still waits, and its reference alone keeps the worker
  // alive.
  wait(2 * support::FRAME);
  EXPECT_THAT(done, testing::ElementsAre(1, 2));
  EXPECT_TRUE(watch);

  queue->Clear();
  wait(1);
  EXPECT_EQ(done.size(), 2u);
  EXPECT_FALSE(watch);
}

}  // namespace
