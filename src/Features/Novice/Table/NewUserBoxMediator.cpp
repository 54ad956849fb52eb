/*
 * Draws the figures of the chest's remaining hands into a small bubble and switches that bubble on
 * and off. NTF_NEWUSER_BOX_INFO_FINISH drives toggle(), which either closes the open bubble or
 * opens a new one and starts the timer that closes it. The layer reads the counts from RemoteModel
 * once, in its constructor, so a bubble already open does not follow later changes.
 */
#include "Features/Novice/Table/NewUserBoxMediator.h"

#include <fmt/format.h>

#include <algorithm>

#include "Core/View/WindowUtil.h"
#include "Models/AppModel.h"
#include "Models/RemoteModel.h"
#include "Platform/Engine/Text/RichText.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/TablePopUpEvents.h"

using namespace engine;

namespace {

constexpr Size BOX{227, 94};
/// The caption takes more room than the bar leaves it.
constexpr float TRACK_X = 92;
constexpr Size TRACK{112, 24};
constexpr Color GOLD{255, 195, 15};

}  // namespace

GreenHandBoxButtonLayer::GreenHandBoxButtonLayer() {
  const RemoteModel* remote = models().getRemoteModel();
  const int total = remote->CountNewUserTotalRounds();
  const int left = remote->CountNewUserLeftRounds();

  // It points right, at the chest of the table's menu.
  Node* box = place(group(BOX))
                  .anchor(Anchor::Right)
                  .at(device().deviceWAdp - 10 * device().scaleXAdp - 97 * fitScale(), 258 * fitScale())
                  .scale(fitScale())
                  .in(this);
  place(nineSlice("bg/bg_gray_circle.png", {218, 94})).anchor(Anchor::BottomLeft).in(box);
  place(sprite("bg/bg_gray_arrow.png")).anchor(Anchor::Left).at(218, 47).in(box);
  place(label("游戏：", 26, GOLD)).anchor(Anchor::Left).at(11, 68).in(box);

  RichText* more = place(create<RichText>()).at(113.5, 25).in(box);
  more->addText("再玩", 26);
  more->addText(fmt::format("{}局", left), 26, GOLD);
  more->addText("抽话费！", 26);

  Node* track =
      place(nineSlice("chest/bg_chest_black_process.png", TRACK)).anchor(Anchor::Left).at(TRACK_X, 68).in(box);
  // Without a total there is nothing to divide by: the track stays empty and has no figures.
  if (total <= 0) return;
  // With 10 hands in total and 4 left, done is 0.6: the green bar is 67.2 of 112 wide and the
  // label reads 6/10. The cast comes before the division, which would otherwise drop the fraction.
  const float done = std::min(1.0f, static_cast<float>(total - left) / total);
  if (done > 0) {
    place(nineSlice("chest/bg_chest_green_process.png", {TRACK.width * done, TRACK.height}))
        .anchor(Anchor::BottomLeft)
        .in(track);
  }
  place(label(fmt::format("{}/{}", total - left, total), 22)).at(TRACK_X + TRACK.width / 2, 68).in(box);
}

void NewUserBoxMediator::addObserver() { addEventListener(NTF_NEWUSER_BOX_INFO_FINISH, &NewUserBoxMediator::toggle); }

void NewUserBoxMediator::toggle() {
  // A timer from an earlier opening must not close a later bubble: closed by hand after one second
  // and reopened after two, it would vanish a second later.
  unTick("autoClose");
  if (bubble_.get()) return bubble_.close();
  bubble_.open();
  tickOnce("autoClose", SHOW_SECONDS, [this] { bubble_.close(); });
}
