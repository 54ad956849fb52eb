// A frame's list, built from what the nodes kept of their last drawing where nothing in them changed, is the list built
// whole, quad for quad, and so is what is drawn of it: in every frame of a hand that the computer plays for the
// player, and of a run through the hall and its rooms and tables.
#include <fmt/format.h>

#include "Journeys/OfflineJourney.h"
#include "Platform/Engine/Graphics/DrawList.h"
#include "Platform/Engine/Host/Director.h"
#include "Support/Harness/Monkey.h"

namespace {

using engine::DrawList;

/// Where two lists first differ, for the message.
std::string firstDifference(const DrawList& kept, const DrawList& whole) {
  const auto &a = kept.batches(), &b = whole.batches();
  for (std::size_t index = 0; index < std::min(a.size(), b.size()); ++index) {
    const DrawList::Batch &mine = a[index], &theirs = b[index];
    const bool sameTriangles =
        mine.count == theirs.count &&
        std::equal(kept.vertices().begin() + static_cast<std::ptrdiff_t>(mine.first),
                   kept.vertices().begin() + static_cast<std::ptrdiff_t>(mine.first + mine.count),
                   whole.vertices().begin() + static_cast<std::ptrdiff_t>(theirs.first));
    if (!(mine == theirs) || !sameTriangles)
      return fmt::format("batch {} of {}: {} vertices against {}, {}", index, b.size(), mine.count, theirs.count,
                         sameTriangles ? "the same triangles" : "other triangles");
  }
  return fmt::format("{} batches against {}", a.size(), b.size());
}

class KeptDrawing : public OfflineJourney {
 protected:
  /// From now on each frame's list is built both ways after its step, and the two are compared.
  void compareEveryFrame() {
    runFramesWith([this] {
      engine::director().step(engine::Director::FRAME_SECONDS);
      // A picture drawn for the first time learns how it is drawn in the first list; both compared lists come after.
      DrawList first, kept, whole;
      engine::director().buildDrawList(first, 1, true);
      engine::director().buildDrawList(kept);
      engine::director().buildDrawList(whole, 1, true);
      ++frames_;
      // And so is what is drawn of it, with what its opaque pictures hide left out.
      if (kept == whole && kept.withoutHidden() == whole.withoutHidden()) return;
      if (differing_++ == 0) firstDiffering_ = fmt::format("frame {}: {}", frames_, firstDifference(kept, whole));
    });
  }

  void expectAllAlike(int leastFrames) {
    EXPECT_GE(frames_, leastFrames);
    EXPECT_EQ(differing_, 0) << "of " << frames_ << " frames; the first at " << firstDiffering_;
  }

  int frames_ = 0;
  int differing_ = 0;
  std::string firstDiffering_;
};

TEST_F(KeptDrawing, IsTheListBuiltWholeInEveryFrameOfAHandPlayedByTheComputer) {
  compareEveryFrame();
  startHand(CLASSIC);
  player->playHand();
  expectAllAlike(1000);
}

TEST_F(KeptDrawing, IsTheListBuiltWholeInEveryFrameOfARunThroughTheHallAndItsRooms) {
  constexpr std::uint64_t SEED = 11;
  launch({.seed = SEED});
  compareEveryFrame();
  support::Monkey monkey(*this, SEED);
  monkey.run(600);
  expectAllAlike(1000);
  EXPECT_GT(monkey.tally().scenes.size(), 2u) << "the run saw too few scenes";
}

}  // namespace
