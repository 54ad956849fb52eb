// The desktop loop's frames: nothing is drawn while nothing changes, the loop may rest until the next thing due,
// and what changes after a rest is drawn in the very frame that changed it.
#include <map>
#include <set>
#include <thread>

#include "Models/AppModel.h"
#include "Platform/Engine/Graphics/Renderer.h"
#include "Platform/Engine/Host/FramePacer.h"
#include "Platform/Engine/Scene/Animation.h"
#include "Platform/Engine/Scene/Clipping.h"
#include "Platform/Engine/Scene/Sprite.h"
#include "Platform/Engine/Views.h"
#include "Support/Harness/GameTest.h"
#include "Support/Harness/ScreenTest.h"
#include "Support/TapPlayer.h"
#include "Table/Results/ResultLayer.h"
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

/// Brings the change about and tells its state as shown in each frame from then on, with the index among the paced
/// frames of the first of them.
std::pair<std::vector<std::string>, std::size_t> watchChange(support::Screen& screen, Node* scene,
                                                             const PacedFrames& frames, const Change& change) {
  // As all changes do, it comes in a frame: here by a call from elsewhere.
  scheduler().post([&change, scene] { change.prepare(scene); });
  screen.step();
  std::vector<std::string> states{change.shown()};
  const std::size_t first = frames.drawn.size() - 1;
  for (int frame = 0; frame < static_cast<int>((REST + 2) / FRAME); ++frame) {
    screen.step();
    states.push_back(change.shown());
  }
  return {states, first};
}

class ChangeAfterRest : public support::ScreenTest, public testing::WithParamInterface<Change> {};

TEST_P(ChangeAfterRest, IsDrawnInTheFrameThatMadeItAndNothingIsDrawnBetween) {
  PacedFrames frames(*this);
  wait(0.5f);
  const auto [states, first] = watchChange(*this, scene, frames, GetParam());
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

/// What moves for ever at a rest screen: a glow that turns, and a sweep light that an endless action plays now and
/// then.
void addAmbience(Node* scene) {
  Node* glow = place(create<ColorLayer>(Color(255, 220, 120, 160), Size(60, 60))).at(200, 200).in(scene);
  glow->run(act::forever(act::rotateBy(1, 90)));
  auto* light = place(create<Animation>("action/Ani_pm_si_saoguang.ExportJson")).at(600, 300).in(scene);
  light->run(act::forever(act::sequence([light] { light->play("Animation5"); }, act::delay(1.5f))));
}

class ChangeAmidAmbience : public support::ScreenTest, public testing::WithParamInterface<Change> {};

TEST_P(ChangeAmidAmbience, IsDrawnInTheFrameThatMadeItWhileTheAmbienceKeepsItsPace) {
  addAmbience(scene);
  PacedFrames frames(*this);
  wait(FramePacer::RESTING_AFTER);
  const auto [states, first] = watchChange(*this, scene, frames, GetParam());
  int changes = 0;
  for (std::size_t i = 1; i < states.size(); ++i) {
    if (states[i] == states[i - 1]) continue;
    ++changes;
    EXPECT_TRUE(frames.drawn[first + i]) << "frame " << i << " shows " << states[i] << " undrawn";
  }
  EXPECT_GT(changes, 0) << "the change never came";
  // Before the change, in the second after the post, only the ambience moved.
  const auto quiet = std::count(frames.drawn.begin() + static_cast<long>(first) + 2,
                                frames.drawn.begin() + static_cast<long>(first + 2 + 1 / FRAME), true);
  EXPECT_LE(quiet, FramePacer::RESTING_PACE + 3) << "the ambience was drawn at full pace";
  EXPECT_GE(quiet, FramePacer::RESTING_PACE - 3) << "the ambience stood still";
}

INSTANTIATE_TEST_SUITE_P(Changes, ChangeAmidAmbience, testing::ValuesIn(CHANGES),
                         [](const auto& info) { return info.param.name; });

class AmbienceAtRest : public support::ScreenTest {};

// A resting player sees what moves for ever at the resting pace; once he touches, at full pace, until he rests again.
TEST_F(AmbienceAtRest, IsDrawnAtTheRestingPaceUntilThePlayerActs) {
  addAmbience(scene);
  PacedFrames frames(*this);
  auto drawnOver = [&](float seconds) {
    const auto before = std::count(frames.drawn.begin(), frames.drawn.end(), true);
    wait(seconds);
    return std::count(frames.drawn.begin(), frames.drawn.end(), true) - before;
  };
  constexpr float WATCHED = 3;
  wait(1);
  const auto resting = drawnOver(WATCHED);
  EXPECT_LE(resting, static_cast<long>(WATCHED * (FramePacer::RESTING_PACE + 2)));
  EXPECT_GE(resting, static_cast<long>(WATCHED * (FramePacer::RESTING_PACE - 2)));

  frames.pacer.noteInput();
  EXPECT_GE(drawnOver(FramePacer::RESTING_AFTER - 0.5f),
            static_cast<long>((FramePacer::RESTING_AFTER - 0.5f) / FRAME * 0.9f))
      << "not drawn at full pace after a touch";
  wait(1);
  EXPECT_LE(drawnOver(WATCHED), static_cast<long>(WATCHED * (FramePacer::RESTING_PACE + 2))) << "no rest again";
}

// Amid the ambience, a mascot that loops and, as a loop comes round now and then, plays another movement once before
// it loops again.
TEST_F(AmbienceAtRest, WhatAmbiencePlaysNowAndThenKeepsTheRestingPace) {
  addAmbience(scene);
  auto* mascot = place(create<Animation>("action/lobbyGirl.json")).at(400, 300).in(scene);
  mascot->setListener([mascot](Animation::Moment moment, const std::string& movement) {
    if (moment == Animation::Moment::Loop && movement == "idle")
      mascot->play("idle_zhaoshou", Animation::Looping::Once);
    if (moment == Animation::Moment::Complete) mascot->play("idle", Animation::Looping::Forever);
  });
  mascot->play("idle", Animation::Looping::Forever);
  PacedFrames frames(*this);
  wait(1);
  std::vector<std::string> played;
  everyFrame([&](float) {
    if (played.empty() || played.back() != mascot->movement()) played.push_back(mascot->movement());
  });
  const auto before = std::count(frames.drawn.begin(), frames.drawn.end(), true);
  constexpr float WATCHED = 4;
  wait(WATCHED);
  EXPECT_EQ(played, (std::vector<std::string>{"idle", "idle_zhaoshou", "idle"})) << "the wave came within the watch";
  EXPECT_LE(std::count(frames.drawn.begin(), frames.drawn.end(), true) - before,
            static_cast<long>(WATCHED * (FramePacer::RESTING_PACE + 2)))
      << "the wave and the ambience round it were drawn at full pace";
}

/// Steps as the desktop loop does: after each step it rests as long as the pacer allows, and the step after a rest
/// moves the scene by all the time rested. `stepped` hears of each step, with the frames of game time passed.
class RestingLoop {
 public:
  RestingLoop(support::Screen& screen, std::function<void(int frame)> stepped = {}) : stepped_(std::move(stepped)) {
    screen.runFramesWith([this] {
      ++frame_;
      if (rested_ + FRAME < rest_ - 1e-4f) {
        engine::clock().advance(FRAME);
        rested_ += FRAME;
        return;
      }
      engine::clock().advance(-rested_);
      const bool ran = director().step(rested_ + FRAME);
      rested_ = 0;
      ++steps;
      drawn += pacer.frameToDraw(ran) != nullptr;
      rest_ = pacer.restSeconds();
      if (stepped_) stepped_(frame_);
    });
  }

  FramePacer pacer;
  int steps = 0;
  int drawn = 0;

 private:
  std::function<void(int)> stepped_;
  int frame_ = 0;
  float rested_ = 0;
  float rest_ = 0;
};

/// What moves for ever: a glow that turns, a looping animation, the banker's badge that jumps and a button that
/// breathes.
std::vector<Node*> addTableAmbience(Node* scene) {
  Node* glow = place(create<ColorLayer>(Color(255, 220, 120, 160), Size(60, 60))).at(200, 200).in(scene);
  glow->run(act::forever(act::rotateBy(1, 90)));
  auto* light = place(create<Animation>("action/Ani_pm_sr_quickstart.ExportJson")).at(600, 300).in(scene);
  light->play("Animation4");
  Node* badge = place(create<ColorLayer>(Color::Yellow, Size(30, 30))).at(100, 500).in(scene);
  badge->run(act::forever(act::eased(ease::expoInOut, act::jumpTo(1.5, badge->position(), 10, 1))));
  Node* button = place(create<ColorLayer>(Color::Green, Size(120, 50))).at(640, 100).in(scene);
  button->run(act::forever(act::sequence(act::fadeTo(1, 60), act::delay(2), act::fadeTo(1, 255))));
  return {badge, button};
}

/// Where everything of the scene stands, and how it looks: of each node its place, turn, scale and opacity.
std::vector<float> poseOf(const Node* node) {
  std::vector<float> pose = {node->x(),      node->y(),      node->rotation(),
                             node->scaleX(), node->scaleY(), static_cast<float>(node->opacity())};
  for (const Node* child : node->children()) std::ranges::copy(poseOf(child), std::back_inserter(pose));
  return pose;
}

/// Alike but for the rounding of time summed in steps of other lengths: a twentieth of a unit, a shade of opacity.
bool alike(const std::vector<float>& a, const std::vector<float>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::abs(a[i] - b[i]) > (i % 6 == 5 ? 1.f : 0.05f)) return false;
  return true;
}

TEST_F(AmbienceAtRest, IsSteppedOnlyForTheFramesThatAreShown) {
  addTableAmbience(scene);
  RestingLoop loop(*this);
  wait(1);
  const int steps = loop.steps, drawn = loop.drawn;
  constexpr float WATCHED = 3;
  wait(WATCHED);
  EXPECT_LE(loop.steps - steps, static_cast<int>(WATCHED * (FramePacer::RESTING_PACE + 2))) << "stepped at full pace";
  EXPECT_GE(loop.drawn - drawn, static_cast<int>(WATCHED * (FramePacer::RESTING_PACE - 2))) << "it stood still";
}

// An endless drift too slow to show from one paced frame to the next, as an eased jump near its ends or a fade in its
// slow part: what is built shows nothing new, and still the loop looks again only at the resting pace.
TEST_F(AmbienceAtRest, WhatMovesTooLittleToSeeIsLookedAtOnlyAtThePace) {
  Node* drifting = place(create<ColorLayer>(Color::Yellow, Size(30, 30))).at(100, 500).in(scene);
  drifting->run(act::forever(act::sequence(act::moveBy(20, {2, 0}), act::moveBy(20, {-2, 0}))));
  RestingLoop loop(*this);
  wait(FramePacer::RESTING_AFTER + 1);
  const int steps = loop.steps;
  constexpr float WATCHED = 3;
  wait(WATCHED);
  EXPECT_LE(loop.steps - steps, static_cast<int>(WATCHED * (FramePacer::RESTING_PACE + 2))) << "stepped at full pace";
  EXPECT_GE(loop.steps - steps, static_cast<int>(WATCHED * (FramePacer::RESTING_PACE - 2))) << "not looked at";
}

// Stepped seldom at rest, the ambience stands in every frame shown just where it stands when stepped in every frame.
TEST_F(AmbienceAtRest, StandsWhereItWouldAtFullPace) {
  constexpr float WATCHED = 4;
  std::map<int, std::vector<float>> everyFrame;
  Node* layer = place(create<Node>()).in(scene);
  addTableAmbience(layer);
  int frame = 0;
  runFramesWith([&] {
    director().step(FRAME);
    everyFrame[++frame] = poseOf(layer);
  });
  wait(WATCHED);
  layer->remove();

  layer = place(create<Node>()).in(scene);
  addTableAmbience(layer);
  int compared = 0;
  RestingLoop loop(*this, [&](int at) {
    if (!everyFrame.contains(at)) return;
    ++compared;
    EXPECT_TRUE(alike(poseOf(layer), everyFrame[at])) << "at frame " << at;
  });
  wait(WATCHED);
  EXPECT_GE(compared, static_cast<int>(WATCHED * (FramePacer::RESTING_PACE - 2)));
  EXPECT_LT(compared, static_cast<int>(WATCHED / FRAME / 2)) << "it was stepped at full pace";
}

/// A still scene whose frames the pacer draws as a window's loop would, each one compared with the last.
class PacedScene : public support::ScreenTest {
 protected:
  /// The frame as drawn, after a step.
  Image drawnFrame() {
    director().step(FRAME);
    const DrawList* frame = pacer.frameToDraw(true);
    if (!frame) return {};
    shown = *frame;
    return renderer().drawToImage(*frame);
  }
  /// The frame once it has settled, as pictures reach the graphics card and what of them is opaque is known.
  Image settledFrame() {
    Image frame = drawnFrame();
    for (Image settled = drawnFrame(); settled.width; settled = drawnFrame()) frame = std::move(settled);
    return frame;
  }
  /// Of the pixels that differ between the two frames, how many; each must lie within one of the pacer's parts.
  int changedWithinParts(const Image& before, const Image& after) const {
    const std::vector<Rect>& parts = pacer.changedParts();
    int changed = 0;
    for (int row = 0; row < after.height; ++row)
      for (int column = 0; column < after.width; ++column) {
        if (before.at(column, row) == after.at(column, row)) continue;
        ++changed;
        // The image runs from the top down, the surface from the bottom up.
        const Rect pixel(column, after.height - 1 - row, 1, 1);
        EXPECT_TRUE(std::ranges::any_of(parts, [&](Rect part) { return part.overlap(pixel).width > 0; }))
            << "(" << column << ", " << pixel.y << ") changed outside the parts";
      }
    return changed;
  }

  FramePacer pacer;
  /// The last frame drawn.
  DrawList shown;
};

/// A change to a still scene of a backdrop and a few blocks, one of them seen through a small mask, with a picture
/// among them and another hidden.
struct PartChange {
  const char* name;
  std::function<void(std::vector<Node*>& blocks)> make;
  /// Of the surface, how much the parts may cover at most.
  float mostShare;

  friend void PrintTo(const PartChange& change, std::ostream* out) { *out << change.name; }
};

const PartChange PART_CHANGES[] = {
    {"Moved", [](auto& blocks) { blocks[0]->setPosition(blocks[0]->position() + Point(7, 3)); }, 0.01f},
    {"Recoloured", [](auto& blocks) { blocks[1]->setColor(Color::Yellow); }, 0.01f},
    {"Removed", [](auto& blocks) { blocks[2]->remove(); }, 0.01f},
    {"Added",
     [](auto& blocks) { place(create<ColorLayer>(Color::Green, Size(30, 30))).at(900, 600).in(blocks[0]->parent()); },
     0.01f},
    {"RaisedOverItsNeighbour", [](auto& blocks) { blocks[3]->setZ(5); }, 0.01f},
    // The light is far larger than the mask it sweeps across.
    {"SweptBehindAMask", [](auto& blocks) { blocks[4]->setPosition(blocks[4]->position() + Point(20, 0)); }, 0.01f},
    {"TwoFarApart",
     [](auto& blocks) {
       blocks[0]->setPosition(blocks[0]->position() + Point(0, 5));
       blocks[1]->setColor(Color::White);
     },
     0.02f},
    // A picture between two blocks of a kind goes, and they are drawn as one; or comes between two drawn as one, far
    // apart, and parts them.
    {"GoneFromBetweenTwoOfAKind", [](auto& blocks) { blocks[5]->setVisible(false); }, 0.01f},
    {"ComeBetweenTwoOfAKind", [](auto& blocks) { blocks[6]->setVisible(true); }, 0.01f},
    // More places than a frame is drawn in: the nearest are joined until few enough are left.
    {"ManyFarApart",
     [](auto& blocks) {
       for (int row = 0; row < 4; ++row)
         for (int column = 0; column < 5; ++column)
           place(create<ColorLayer>(Color::Green, Size(8, 8)))
               .at(60 + column * 240 + row * 7, 90 + row * 170)
               .in(blocks[0]->parent());
     },
     0.6f},
};

class ChangedParts : public PacedScene, public testing::WithParamInterface<PartChange> {
 protected:
  ChangedParts() {
    place(create<ColorLayer>(Color(30, 60, 90), Size(1280, 720))).in(scene);
    Node* hiddenSparkle = place(create<Sprite>(SPARKLE)).at(640, 360).visible(false).in(scene);
    blocks.push_back(place(create<ColorLayer>(Color::Red, Size(40, 40))).at(20, 20).in(scene));
    blocks.push_back(place(create<ColorLayer>(Color::Blue, Size(50, 20))).at(1180, 650).in(scene));
    Node* sparkle = place(create<Sprite>(SPARKLE)).at(900, 200).in(scene);
    blocks.push_back(place(create<ColorLayer>(Color::White, Size(25, 25))).at(600, 30).in(scene));
    blocks.push_back(place(create<ColorLayer>(Color(200, 100, 0, 160), Size(60, 60))).at(300, 300).in(scene));
    place(create<ColorLayer>(Color(0, 200, 100, 160), Size(60, 60))).at(330, 330).in(scene);
    auto* mask =
        place(create<ClipStencil>(place(create<ColorLayer>(Color::White, Size(60, 60))).at(700, 400).get())).in(scene);
    blocks.push_back(place(create<ColorLayer>(Color(255, 255, 255, 120), Size(30, 1400))).at(690, -300).in(mask));
    blocks.back()->setRotation(20);
    blocks.push_back(sparkle);
    blocks.push_back(hiddenSparkle);
  }

  static constexpr char SPARKLE[] = "action/parts/sparkle.png";
  std::vector<Node*> blocks;
};

TEST_P(ChangedParts, HoldEveryPixelThatChangedAndLittleElse) {
  Image before = drawnFrame();
  ASSERT_EQ(before.width, 1280);
  EXPECT_TRUE(pacer.changedParts().empty()) << "the first frame is drawn whole";
  // The frame after a drawn one may settle, as pictures reach the graphics card.
  for (Image settled = drawnFrame(); settled.width; settled = drawnFrame()) before = std::move(settled);
  const DrawList unchanged = shown;
  GetParam().make(blocks);
  const Image after = drawnFrame();
  ASSERT_EQ(after.width, 1280) << "the change was not drawn";
  const std::vector<Rect>& parts = pacer.changedParts();
  // Drawn in its parts on the frame before, also from a picture of the batches that stayed, it shows the same.
  for (int drawn = 0; drawn < 5; ++drawn)
    EXPECT_EQ(renderer().drawInPartsToImage(unchanged, shown, parts, pacer.steadyBatches()).pixels, after.pixels);
  ASSERT_FALSE(parts.empty()) << "drawn whole";
  float covered = 0;
  for (const Rect& part : parts) covered += part.width * part.height;
  EXPECT_LE(covered, GetParam().mostShare * 1280 * 720);
  EXPECT_GT(changedWithinParts(before, after), 0);
}

INSTANTIATE_TEST_SUITE_P(Changes, ChangedParts, testing::ValuesIn(PART_CHANGES),
                         [](const auto& info) { return info.param.name; });

/// A still scene where an opaque picture lies over what may change, as a hand's result lies over its turning rays:
/// a block half under it, a translucent picture over it, and a block far off that is drawn after it and yet joins the
/// batch of the one under it, since nothing drawn between reaches it. The picture may lie in a scissor or a mask that
/// cuts off its left side.
struct CoveredChange {
  /// Opaque whole, or opaque but for a clear strip down its left side, but for a few rows across its middle, as a
  /// ribbon's ends stand out of its panel: the widest opaque run across its middle then holds only those rows.
  enum Cover { Plain, InAScissor, InAMask, Notched };
  const char* name;
  Cover cover;
  std::function<void(std::map<std::string, Node*>& nodes)> make;
  /// Whether what changed under the picture is left out of the parts.
  bool leftOut;

  friend void PrintTo(const CoveredChange& change, std::ostream* out) { *out << change.name; }
};

void shift(Node* node, Point by) { node->setPosition(node->position() + by); }

const CoveredChange COVERED_CHANGES[] = {
    {"MovedUnder", CoveredChange::Plain,
     [](auto& nodes) {
       shift(nodes["under"], {7, 3});
     },
     true},
    {"RemovedFromUnder", CoveredChange::Plain, [](auto& nodes) { nodes["under"]->remove(); }, true},
    // What is drawn after the cover and gathered before it, far off, counts from where it lies in the list: after
    // the block under it, which is left out all the same.
    {"MovedUnderAndFarOffInOneBatch", CoveredChange::Plain,
     [](auto& nodes) {
       shift(nodes["under"], {7, 3});
       nodes["far"]->setColor(Color::Yellow);
     },
     true},
    {"FarOffGatheredUnder", CoveredChange::Plain, [](auto& nodes) { nodes["far"]->setColor(Color::Yellow); }, true},
    {"CoverMoved", CoveredChange::Plain,
     [](auto& nodes) {
       shift(nodes["cover"], {-12, 5});
     },
     false},
    {"MovedUnderAndCoverMoved", CoveredChange::Plain,
     [](auto& nodes) {
       shift(nodes["under"], {7, 3});
       shift(nodes["cover"], {-12, 5});
     },
     false},
    {"RecolouredOver", CoveredChange::Plain, [](auto& nodes) { nodes["over"]->setColor(Color::Red); }, false},
    {"RemovedFromOver", CoveredChange::Plain, [](auto& nodes) { nodes["over"]->remove(); }, false},
    {"AddedOver", CoveredChange::Plain,
     [](auto& nodes) {
       place(create<ColorLayer>(Color(255, 255, 255, 90), Size(80, 80))).at(430, 330).in(nodes["cover"]->parent());
     },
     false},
    {"MovedUnderACoverInAScissor", CoveredChange::InAScissor,
     [](auto& nodes) {
       shift(nodes["under"], {7, 3});
     },
     true},
    {"MovedUnderACoverInAMask", CoveredChange::InAMask,
     [](auto& nodes) {
       shift(nodes["under"], {7, 3});
     },
     false},
    {"MovedUnderANotchedCover", CoveredChange::Notched,
     [](auto& nodes) {
       shift(nodes["under"], {7, 3});
     },
     true},
};

class CoveredChanges : public PacedScene, public testing::WithParamInterface<CoveredChange> {
 protected:
  CoveredChanges() {
    place(create<ColorLayer>(Color(30, 60, 90), Size(1280, 720))).in(scene);
    nodes["under"] = place(create<ColorLayer>(Color(200, 100, 0), Size(160, 100))).at(350, 300).in(scene);
    Node* holder = scene;
    // Cut off left of 460.
    if (GetParam().cover == CoveredChange::InAScissor)
      holder = place(create<ClipRect>(Rect(460, 0, 820, 720))).in(scene);
    if (GetParam().cover == CoveredChange::InAMask)
      holder = place(create<ClipStencil>(place(create<ColorLayer>(Color::White, Size(820, 720))).at(460, 0).get()))
                   .in(scene);
    Image picture(300, 200, Color(0, 60, 220));
    if (GetParam().cover == CoveredChange::Notched)
      for (int row = 0; row < picture.height; ++row)
        for (int x = 0; x < 10 && (row < 95 || row >= 105); ++x) picture.at(x, row) = Color(0, 0, 0, 0);
    nodes["cover"] =
        place(create<Sprite>(Picture(std::move(picture)))).anchor(Anchor::BottomLeft).at(400, 250).in(holder);
    nodes["over"] = place(create<Sprite>(overPicture)).anchor(Anchor::BottomLeft).at(430, 340).in(scene);
    nodes["far"] = place(create<ColorLayer>(Color::White, Size(30, 30))).at(900, 600).in(scene);
  }

  /// Kept past its sprite, as the frame shown draws from it.
  const Picture overPicture{Image(80, 80, Color(0, 200, 100, 160))};
  std::map<std::string, Node*> nodes;
};

TEST_P(CoveredChanges, AreDrawnWhereTheyShowAndLeftOutWhereTheCoverHidesThem) {
  const Image before = settledFrame();
  ASSERT_EQ(before.width, 1280);
  const DrawList unchanged = shown;
  GetParam().make(nodes);
  const Image after = drawnFrame();
  ASSERT_EQ(after.width, 1280) << "the change was not drawn";
  const std::vector<Rect>& parts = pacer.changedParts();
  ASSERT_FALSE(parts.empty()) << "drawn whole";
  EXPECT_EQ(renderer().drawInPartsToImage(unchanged, shown, parts, pacer.steadyBatches()).pixels, after.pixels);
  EXPECT_GT(changedWithinParts(before, after), 0);
  // Well within the cover, over what lay under it before and after.
  const Rect hidden(470, 330, 10, 60);
  EXPECT_EQ(std::ranges::none_of(parts, [&](Rect part) { return part.overlap(hidden).width > 0; }), GetParam().leftOut);
}

INSTANTIATE_TEST_SUITE_P(Changes, CoveredChanges, testing::ValuesIn(COVERED_CHANGES),
                         [](const auto& info) { return info.param.name; });

class WholeFrames : public support::ScreenTest {};

TEST_F(WholeFrames, AfterARedrawOrAChangeAllOver) {
  Node* ground = place(create<ColorLayer>(Color::Blue, Size(1280, 720))).in(scene);
  place(create<ColorLayer>(Color::Red, Size(40, 40))).at(20, 20).in(scene);
  FramePacer pacer;
  auto drawn = [&] {
    director().step(FRAME);
    return pacer.frameToDraw(true) != nullptr;
  };
  ASSERT_TRUE(drawn());
  ground->setColor(Color::Green);
  EXPECT_TRUE(drawn());
  EXPECT_TRUE(pacer.changedParts().empty()) << "a change all over is drawn whole";
  pacer.redraw();
  EXPECT_TRUE(drawn());
  EXPECT_TRUE(pacer.changedParts().empty()) << "a redraw is whole";
}

TEST_F(WholeFrames, NorWhereNothingThatCanBeSeenChanged) {
  auto* mask =
      place(create<ClipStencil>(place(create<ColorLayer>(Color::White, Size(60, 60))).at(700, 400).get())).in(scene);
  Node* hidden = place(create<ColorLayer>(Color::Red, Size(20, 20))).at(100, 100).in(mask);
  FramePacer pacer;
  auto drawn = [&] {
    director().step(FRAME);
    return pacer.frameToDraw(true) != nullptr;
  };
  ASSERT_TRUE(drawn());
  hidden->setPosition({200, 100});
  EXPECT_FALSE(drawn()) << "it moved outside the mask";
  hidden->setPosition({710, 410});
  EXPECT_TRUE(drawn()) << "it came into the mask";
}

class SlowMotion : public support::ScreenTest {};

// A drift of 10 pixels over two seconds is drawn half a pixel at a time, not in every frame, and where it stops it is
// drawn exactly, in the frame after.
TEST_F(SlowMotion, IsDrawnAsItBecomesVisibleAndExactlyWhereItStops) {
  Node* block = place(create<ColorLayer>(Color::Red, Size(40, 40))).at(100, 100).in(scene);
  FramePacer pacer;
  std::vector<Image> drawn;
  auto frame = [&] {
    const bool ran = director().step(FRAME);
    if (const DrawList* list = pacer.frameToDraw(ran)) drawn.push_back(renderer().drawToImage(*list));
  };
  for (int settling = 0; settling < 3; ++settling) frame();
  drawn.clear();
  block->run(act::moveBy(2, {10, 0}));
  const int frames = static_cast<int>(std::lround(2 / FRAME));
  for (int moving = 0; moving < frames; ++moving) frame();
  EXPECT_GE(drawn.size(), 15u) << "it was not drawn as it went";
  EXPECT_LE(drawn.size(), 25u) << "drawn in frames that looked alike";
  frame();
  ASSERT_FALSE(drawn.empty());
  DrawList exact;
  director().buildDrawList(exact);
  EXPECT_TRUE(drawn.back().pixels == renderer().drawToImage(exact).pixels) << "not drawn where it stopped";
  // The frame after a drawn one is looked at again.
  frame();
  EXPECT_GT(pacer.restSeconds(), 1) << "no rest once it stopped";
}

class GameAtRest : public support::GameTest {
 protected:
  /// From the home to the offline classic table, before its deal, with a rest before each tap.
  void toTheOfflineClassicTable() {
    for (const char* button : {"home/btn_more_plays.png", "home/btn_room_single_big.png"}) {
      until(button);
      wait(1);
      tap(button);
    }
    until("button/btn_classic_start.png");
    wait(1);
    tap("button/btn_classic_start.png");
    until("开始游戏");
  }

  /// Watches the frames that the pacer draws for so many seconds of the game: each one drawn in parts on the one shown
  /// before it shows what it shows drawn whole. Returns how many were drawn in parts.
  int compareFramesInParts(float seconds) {
    FramePacer pacer;
    std::optional<DrawList> shown;
    // Of the textures that the frame shown draws from, their versions then: where one has changed since, the frame
    // cannot be drawn again as it was shown.
    auto versions = [](const DrawList& list) {
      std::vector<std::uint64_t> found;
      for (const DrawList::Batch& batch : list.batches())
        found.push_back(batch.state.texture ? batch.state.texture->version() : 0);
      return found;
    };
    std::vector<std::uint64_t> shownVersions;
    int inParts = 0;
    runFramesWith([&] {
      const DrawList* frame = pacer.frameToDraw(director().step(FRAME));
      if (!frame) return;
      if (shown && !pacer.changedParts().empty() && versions(*shown) == shownVersions) {
        ++inParts;
        EXPECT_TRUE(renderer().drawInPartsToImage(*shown, *frame, pacer.changedParts(), pacer.steadyBatches()).pixels ==
                    renderer().drawToImage(*frame).pixels)
            << "frame " << inParts << " in parts";
      }
      shown = *frame;
      shownVersions = versions(*frame);
    });
    wait(seconds);
    runFramesWith({});
    return inParts;
  }
};

// The home's animations and the table's breathing button at rest: what is drawn where they changed matches the frame.
TEST_F(GameAtRest, TheHomeAndATableDrawnInPartsShowWhatTheyShowWhole) {
  launchToHome();
  until("home/btn_more_plays.png");
  wait(3);
  EXPECT_GT(compareFramesInParts(4), 10) << "the home";
  toTheOfflineClassicTable();
  wait(1);
  tap("开始游戏");
  EXPECT_GT(compareFramesInParts(8), 10) << "the deal and the first turn";
}

// A hand's result left open, won and lost: what its banner moves (rays turning under the ribbon and the headline,
// swaying stars, bobbing clouds) drawn in parts matches the frame.
TEST_F(GameAtRest, AResultLeftOpenDrawnInPartsShowsWhatItShowsWhole) {
  launchToHome();
  toTheOfflineClassicTable();
  support::TapPlayer player(*this);
  std::set<bool> outcomes;
  for (int hand = 0; hand < 12 && outcomes.size() < 2; ++hand) {
    if (hand == 0) tap("开始游戏");
    // A finished climb to A is announced over the result, and takes a tap of its own.
    for (int taps = 0; taps < 2 && shows("继 续"); ++taps) tap("继 续");
    player.playHand();
    until("继 续");
    wait(5);
    const bool won = top<ResultLayer>()->isLocalWin();
    if (outcomes.insert(won).second) {
      EXPECT_GT(compareFramesInParts(4), 10) << (won ? "won" : "lost");
    }
  }
  EXPECT_EQ(outcomes.size(), 2u) << "a hand won and a hand lost were not both seen";
}

// At the offline table before the deal nothing moves: the loop rests, and no frame is drawn; the deal is drawn as
// it comes.
TEST_F(GameAtRest, TheOfflineTableRestsUntilTheDealWhichIsDrawnCardByCard) {
  launchToHome();
  toTheOfflineClassicTable();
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
