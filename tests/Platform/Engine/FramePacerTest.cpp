// The desktop loop's frames: nothing is drawn while nothing changes, the loop may rest until the next thing due,
// and what changes after a rest is drawn in the very frame that changed it.
#include <thread>

#include "Models/AppModel.h"
#include "Platform/Engine/Host/FramePacer.h"
#include "Platform/Engine/Views.h"
#include "Support/Harness/GameTest.h"
#include "Support/Harness/ScreenTest.h"
#include "Table/Widgets/Hand/DeckLayer.h"

namespace {
using namespace engine;

constexpr float FRAME = Director::FRAME_SECONDS;
/// Of game time, the rest before the change.
constexpr float REST = 3;

/// Steps and draws as the desktop loop does, and notes each frame drawn and the rest allowed after it.
class PacedFrames {
 public:
  explicit PacedFrames(support::Screen& screen) {
    screen.runFramesWith([this] {
      const bool ran = director().step(FRAME);
      drawn.push_back(pacer.frameToDraw(ran) != nullptr);
      rests.push_back(pacer.restSeconds());
    });
  }

  FramePacer pacer;
  std::vector<bool> drawn;
  std::vector<float> rests;
};

/// A way for the screen to change after a rest. `prepare` puts something in the scene that changes by itself later;
/// `shown` tells its state as the player sees it.
struct Change {
  const char* name;
  std::function<void(Node* scene)> prepare;
  std::function<std::string()> shown;

  friend void PrintTo(const Change& change, std::ostream* out) { *out << change.name; }
};

Label* tickingLabel = nullptr;
Node* toastParent = nullptr;
Node* card = nullptr;

const Change CHANGES[] = {
    {"TimerTick",
     [](Node* scene) {
       tickingLabel = place(label("0", 20)).at(100, 100).in(scene);
       auto seconds = std::make_shared<int>(0);
       tickingLabel->scheduleOnce("tick", REST, [seconds] { tickingLabel->setText(std::to_string(++*seconds)); });
     },
     [] { return tickingLabel->shownText(); }},
    {"ToastFromAnotherThread",
     [](Node* scene) {
       toastParent = scene;
       std::thread([mailbox = scheduler().mailbox()] {
         std::this_thread::sleep_for(std::chrono::milliseconds(1));
         mailbox->post([] { place(label("网络连接失败", 24)).at(640, 200).in(toastParent); });
       }).join();
     },
     [] { return std::to_string(toastParent->children().size()); }},
    {"DealtCard",
     [](Node* scene) {
       card = place(create<ColorLayer>(Color::White, Size(115, 154))).at(640, 700).in(scene);
       card->scheduleOnce("deal", REST, [] { card->run(act::moveTo(0.3f, {640, 100})); });
     },
     [] { return std::to_string(card->y()); }},
};

class ChangeAfterRest : public support::ScreenTest, public testing::WithParamInterface<Change> {};

TEST_P(ChangeAfterRest, IsDrawnInTheFrameThatMadeItAndNothingIsDrawnBetween) {
  PacedFrames frames(*this);
  wait(0.5f);
  // As all changes do, it comes in a frame: here by a call from elsewhere.
  scheduler().post([this] { GetParam().prepare(scene); });
  step();
  std::vector<std::string> states{GetParam().shown()};
  const std::size_t first = frames.drawn.size() - 1;
  for (int frame = 0; frame < static_cast<int>((REST + 2) / FRAME); ++frame) {
    step();
    states.push_back(GetParam().shown());
  }
  int changes = 0;
  for (std::size_t i = 1; i < states.size(); ++i) {
    const bool changed = states[i] != states[i - 1];
    changes += changed;
    // The frame after a drawn one is looked at again, and may be drawn if something settled.
    const bool settling = frames.drawn[first + i - 1];
    if (changed) {
      EXPECT_TRUE(frames.drawn[first + i]) << "frame " << i << " shows " << states[i] << " undrawn";
    } else if (!settling) {
      EXPECT_FALSE(frames.drawn[first + i]) << "frame " << i << " drawn unchanged";
    }
  }
  EXPECT_GT(changes, 0) << "the change never came";
  // A second in, the loop could sleep until the change was due, or for ever once it was over.
  EXPECT_GT(frames.rests[first + static_cast<std::size_t>(1 / FRAME)], 1) << "no rest a second in";
  EXPECT_GT(frames.rests.back(), 1) << "no rest once the change was over";
}

INSTANTIATE_TEST_SUITE_P(Changes, ChangeAfterRest, testing::ValuesIn(CHANGES),
                         [](const auto& info) { return info.param.name; });

class GameAtRest : public support::GameTest {};

// At the offline table before the deal nothing moves: the loop rests, and no frame is drawn; the deal is drawn as
// it comes.
TEST_F(GameAtRest, TheOfflineTableRestsUntilTheDealWhichIsDrawnCardByCard) {
  launchToHome();
  for (const char* button : {"home/btn_more_plays.png", "home/btn_room_single_big.png"}) {
    until(button);
    wait(1);
    tap(button);
  }
  until("button/btn_classic_start.png");
  wait(1);
  tap("button/btn_classic_start.png");
  until("开始游戏");
  wait(3);

  PacedFrames frames(*this);
  wait(5);
  // The first frame draws whatever it shows, the next one settles.
  EXPECT_EQ(std::count(frames.drawn.begin() + 2, frames.drawn.end(), true), 0) << "frames drawn at rest";
  // Only the loops of the animations out of sight, now and then, make a frame due at once.
  const auto resting = std::count_if(frames.rests.begin(), frames.rests.end(), [](float rest) { return rest >= 0.2f; });
  EXPECT_GT(resting * 10, std::ssize(frames.rests) * 9) << "the loop would not rest at the table";

  tap("开始游戏");
  const std::size_t dealing = frames.drawn.size();
  std::size_t held = 0, deals = 0;
  for (int frame = 0; frame < static_cast<int>(10 / FRAME); ++frame) {
    step();
    const DeckLayer* deck = top<DeckLayer>();
    const std::size_t now = deck ? deck->getCards().size() : 0;
    if (now != held) {
      ++deals;
      EXPECT_TRUE(frames.drawn.back()) << "card " << now << " dealt undrawn";
    }
    held = now;
  }
  EXPECT_GT(deals, 10u);
  EXPECT_GT(std::count(frames.drawn.begin() + static_cast<long>(dealing), frames.drawn.end(), true), 10);
}

}  // namespace
