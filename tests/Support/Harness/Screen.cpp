/*
 * Reads the director's scene as a flat list of visible texts and pictures, and drives it with
 * touches one frame at a time. The searches go through that list, which is built afresh from the
 * node tree on each call, so a sight describes only the moment it was taken. Waits alternate
 * between testing a condition and stepping. A step runs the hooks, then lets web replies arrive,
 * then advances the frame. A wait that runs out or a tap without a target throws a Failure that
 * quotes the texts in sight.
 */
#include "Support/Harness/Screen.h"

#include <fmt/format.h>

#include <chrono>
#include <thread>

#include "Platform/Engine/Base/Shared.h"
#include "Platform/Engine/Graphics/DrawList.h"
#include "Platform/Engine/Host/Director.h"
#include "Platform/Engine/Host/Input.h"
#include "Platform/Engine/Http/HttpClient.h"
#include "Platform/Engine/Scene/Capture.h"
#include "Platform/Engine/Scene/Clipping.h"
#include "Platform/Engine/Widgets/EditBox.h"
#include "Support/Paths.h"

namespace support {
using namespace engine;
using namespace std::chrono_literals;
namespace {

constexpr float FRAME = Director::FRAME_SECONDS;

// Rounds to the nearest whole frame but never below one, so even a wait of zero seconds steps once
// and a drag has a frame count to divide by.
int framesIn(float seconds) { return std::max(1, static_cast<int>(std::lround(seconds / FRAME))); }

// Only spaces and line breaks go, so a caption spaced as "O K" or broken over two lines still
// matches "OK".
std::string withoutBlanks(std::string_view text) {
  std::string kept(text);
  std::erase_if(kept, [](char character) { return character == ' ' || character == '\n'; });
  return kept;
}

void collectNodes(Node* node, std::vector<Node*>& nodes) {
  nodes.push_back(node);
  for (Node* child : node->children()) collectNodes(child, nodes);
}

// Walks parents before their children, carrying down the map to the surface, the clip window and
// the fading. An invisible node ends the walk for its whole branch.
void collectSights(Node* node, const Transform& outer, Rect window, bool fadedOut, std::vector<Sight>& sights) {
  if (!node->isVisible()) return;
  const Transform map = outer * node->toParent();
  // Only an opacity of exactly zero hides a sight; a half-faded one still counts. The children
  // inherit the fading only through a node that cascades its opacity.
  fadedOut |= node->opacity() == 0;
  const std::string text = node->shownText();
  if (std::string name = text.empty() ? node->shownPicture() : text; !name.empty() && !fadedOut) {
    Rect box = map(Rect({}, node->size()));
    if (box.intersects(window)) sights.push_back({node, std::move(name), !text.empty(), box.overlap(window)});
  }
  // Narrowed after the node's own sight is taken, so a clip binds the children and not the
  // clipping node itself. Nested clips shrink the window further.
  if (auto* clip = dynamic_cast<ClipRect*>(node)) window = window.overlap(map(clip->region()));
  for (Node* child : node->children()) collectSights(child, map, window, fadedOut && node->cascadesOpacity(), sights);
}

// A node counts as being under itself.
bool isUnder(const Node* node, const Node* root) {
  for (; node; node = node->parent())
    if (node == root) return true;
  return false;
}

}  // namespace

std::vector<Node*> Screen::nodes() const {
  std::vector<Node*> nodes;
  if (director().scene()) collectNodes(director().scene(), nodes);
  return nodes;
}

std::vector<Sight> Screen::list() const {
  std::vector<Sight> sights;
  if (director().scene()) collectSights(director().scene(), {}, {{}, director().surfaceSize()}, false, sights);
  return sights;
}

std::optional<Sight> Screen::find(std::string_view target) const {
  const std::string wanted = withoutBlanks(target);
  // Later sights overwrite earlier ones, which leaves the topmost of each sort. With "OK" drawn
  // first and "OK, go" over it, the target "OK" gives the first, since a whole match beats a
  // partial one.
  std::optional<Sight> whole, part;
  for (const Sight& sight : list()) {
    const std::string name = withoutBlanks(sight.name);
    if (name == wanted) whole = sight;
    if (sight.isText && name.find(wanted) != name.npos) part = sight;
  }
  return whole ? whole : part;
}

std::optional<Sight> Screen::findWhole(std::string_view text) const {
  const std::string wanted = withoutBlanks(text);
  std::optional<Sight> found;
  for (const Sight& sight : list())
    if (sight.isText && withoutBlanks(sight.name) == wanted) found = sight;
  return found;
}

std::string Screen::describe() const {
  std::string texts;
  for (const Sight& sight : list())
    if (sight.isText) texts += fmt::format(" \"{}\"", sight.name);
  return "the screen says:" + texts;
}

std::vector<std::string> Screen::layoutFaults(const Node* root) const {
  // Boxes of letters reach a little beyond their ink.
  constexpr float SLACK = 2;
  std::vector<Sight> mine;
  for (Sight& sight : list())
    if (isUnder(sight.node, root)) mine.push_back(std::move(sight));
  const Rect screen({}, director().surfaceSize());
  std::vector<std::string> faults;
  for (const Sight& sight : mine) {
    const Rect whole = sight.node->worldBox();
    // A list that clips its rows is not the screen's edge: only what is seen up to the edge counts.
    const bool atEdge = sight.box.x <= screen.x || sight.box.y <= screen.y || sight.box.right() >= screen.right() ||
                        sight.box.top() >= screen.top();
    // A label 100 wide passes with 98 in sight and is reported with 97.
    if (atEdge && (sight.box.width + SLACK < whole.width || sight.box.height + SLACK < whole.height))
      faults.push_back(fmt::format("{} is cut by the edge of the screen", sight.name));
  }
  for (std::size_t i = 0; i < mine.size(); ++i) {
    for (std::size_t j = i + 1; j < mine.size(); ++j) {
      const Sight &below = mine[i], &above = mine[j];
      // A text and its own descendant may overlap, as they belong together; pictures are left out
      // of this comparison.
      if (!below.isText || !above.isText || isUnder(below.node, above.node) || isUnder(above.node, below.node))
        continue;
      const Rect both = below.box.overlap(above.box);
      if (both.width > SLACK && both.height > SLACK)
        faults.push_back(fmt::format("{} runs over {}", above.name, below.name));
    }
  }
  return faults;
}

void Screen::awaitWebReplies() {
  auto* web = sharedIfAny<HttpClient>();
  if (!web || director().isInBackground()) return;
  // A server that keeps silent on purpose holds up no frame for long, but the game's time runs no faster than the
  // real time in which the silent request gives up: else a wait of a few seconds would look like minutes.
  const auto stalledFrame =
      std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<float>(FRAME));
  // The limit is in real time: three seconds normally, one frame's length once a wait has ended
  // with the client still busy.
  const auto deadline = std::chrono::steady_clock::now() + (webIsStalled_ ? stalledFrame : 3s);
  while (web->busy() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(100us);
    // Run inside the loop, so that what is posted to the mailbox during the wait is handled before
    // the frame.
    scheduler().mailbox()->runAll();
  }
  // Measured anew after each wait, so the full patience returns as soon as the client is idle.
  webIsStalled_ = web->busy();
}

void Screen::step() {
  for (const auto& hook : hooks_) hook(FRAME);
  awaitWebReplies();
  runFrame();
}

void Screen::runFrame() {
  if (runner_) return runner_();
  director().step(FRAME);
}

void Screen::wait(float seconds) {
  for (int frames = framesIn(seconds); frames > 0; --frames) step();
}

void Screen::until(const std::function<bool()>& condition, std::string_view what, float seconds) {
  // The condition is tested before the first step and again after the last. With three frames
  // allowed there are up to four tests and three steps, and a condition that already holds costs
  // no frame.
  for (int frames = framesIn(seconds); !condition(); --frames) {
    if (frames == 0) throw Failure(fmt::format("waited {} s in vain for {}; {}", seconds, what, describe()));
    step();
  }
}

void Screen::until(std::string_view target, float seconds) {
  until([&] { return shows(target); }, target, seconds);
}

void Screen::untilGone(std::string_view target, float seconds) {
  until([&] { return !shows(target); }, fmt::format("{} to go", target), seconds);
}

void Screen::untilInRealTime(const std::function<bool()>& condition, std::string_view what, float seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
  while (!condition()) {
    // Looked at only after the condition has failed, so a condition met by the last step passes
    // even beyond the deadline.
    if (std::chrono::steady_clock::now() > deadline)
      throw Failure(fmt::format("waited {} s of real time in vain for {}; {}", seconds, what, describe()));
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    step();
  }
}

void Screen::tap(std::string_view target) {
  auto sight = find(target);
  if (!sight) throw Failure(fmt::format("cannot tap {}; {}", target, describe()));
  // The box is already clipped, so the touch lands on the part in sight even when a list cuts the
  // rest off.
  tap(sight->box.center());
}

void Screen::tap(Point location) {
  input().touchDown(location);
  // The press gets a frame of its own before the release.
  step();
  input().touchUp(location);
  runFrame();
}

void Screen::drag(Point from, Point to, float seconds) {
  input().touchDown(from);
  const int frames = framesIn(seconds);
  // Counts from one so that the last move ends on the target before the release: four frames move
  // a quarter, a half, three quarters and all of the way.
  for (int frame = 1; frame <= frames; ++frame) {
    input().touchMove(from + (to - from) * (static_cast<float>(frame) / static_cast<float>(frames)));
    step();
  }
  input().touchUp(to);
  step();
}

void Screen::back() {
  input().pressBack();
  step();
}

void Screen::type(std::string_view text) {
  // A box must have the focus first, for instance by being tapped.
  if (!input().focus()) throw Failure("no box is being edited");
  input().focus()->insert(text);
  step();
}

void Screen::shot(const std::filesystem::path& file) {
  // Labels settle on their sharpest size in the second frame drawn.
  DrawList settling;
  director().buildDrawList(settling);
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  if (!captureScene().save(file)) throw Failure(fmt::format("cannot save {}", file.string()));
}

void Screen::gallery(std::string_view name) {
  if (!std::getenv("PELMAR_GALLERY")) return;
  const Size size = director().surfaceSize();
  // At 1920 x 1080 the name "lobby" becomes "lobby-1920x1080.png", so shots of different sizes do
  // not overwrite each other.
  const std::string suffix = size == Size(1280, 720) ? "" : fmt::format("-{}x{}", size.width, size.height);
  shot(buildRoot() / "gallery" / fmt::format("{}{}.png", name, suffix));
}

}  // namespace support
