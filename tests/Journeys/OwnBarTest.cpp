// The player's own bar along the bottom of a table (avatar, name, beans) stays in full sight as each hand starts,
// sampled frame by frame.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "Journeys/OnlineJourney.h"
#include "Platform/Engine/Graphics/DrawList.h"
#include "Table/Widgets/Panels/RoleBar.h"
#include "Table/Widgets/Seat/GameMultiplePanel.h"

using namespace support;
using testing::IsEmpty;

namespace {

/// How a node is drawn: its colour with the opacity that its parents hand down, and its look.
struct Drawn {
  engine::Color color;
  engine::Look look = engine::Look::Normal;
};

Drawn drawnAs(const engine::Node* node) {
  std::vector<const engine::Node*> chain;
  for (const engine::Node* at = node; at; at = at->parent()) chain.push_back(at);
  engine::Color pen = engine::Color::White;
  Drawn drawn;
  for (auto at = chain.rbegin(); at != chain.rend(); ++at) {
    drawn.color = engine::tinted((*at)->color().withAlpha((*at)->opacity()), pen);
    if ((*at)->look() != engine::Look::Normal) drawn.look = (*at)->look();
    pen = pen.withAlpha((*at)->cascadesOpacity() ? drawn.color.a : 255);
  }
  return drawn;
}

class OwnBar : public OnlineJourney {
 protected:
  OwnBar() {
    everyFrame([this](float) {
      if (watching_) sampleTheBar();
    });
  }

  /// Every frame from the tap until the deal has run for three seconds, what of the bar was not drawn whole: a line
  /// for each frame and picture or text, the first few of them.
  std::vector<std::string> watchTheBarAsTheHandStarts(std::string_view start) {
    faults_.clear();
    frame_ = 0;
    watching_ = true;
    tap(start);
    until([&] { return hand().getProcess() == PROCESS::Main; }, "the deal");
    wait(3);
    watching_ = false;
    if (faults_.size() > 8) faults_.resize(8);
    return faults_;
  }

 private:
  void sampleTheBar() {
    ++frame_;
    const RoleBar* bar = top<RoleBar>();
    if (!bar) return faults_.push_back(fmt::format("frame {}: no bar", frame_));
    const auto inBar = [bar](const engine::Node* node) {
      for (; node; node = node->parent()) {
        // The multiple panel shows and hides itself with the hand.
        if (dynamic_cast<const GameMultiplePanel*>(node)) return false;
        if (node == bar) return true;
      }
      return false;
    };
    bool head = false, name = false, beans = false;
    for (const Sight& sight : list()) {
      // The sparkles over the beans come and go by their own fading.
      if (!inBar(sight.node) || sight.name.starts_with("action/parts/")) continue;
      head |= sight.name.starts_with("face/");
      name |= sight.isText && sight.name == "柚子同学";
      beans |= sight.name == "Ani_pm_dou";
      const Drawn drawn = drawnAs(sight.node);
      const bool tinted = !sight.isText && drawn.color.withAlpha(255) != engine::Color::White;
      if (drawn.color.a < 255 || drawn.look != engine::Look::Normal || tinted)
        faults_.push_back(fmt::format("frame {}: {} drawn at opacity {}{}{}", frame_, sight.name, drawn.color.a,
                                      drawn.look == engine::Look::Normal ? "" : ", in another look",
                                      tinted ? ", tinted" : ""));
    }
    if (!head || !name || !beans)
      faults_.push_back(fmt::format("frame {}: the bar lacks{}{}{}", frame_, head ? "" : " the avatar",
                                    name ? "" : " the name", beans ? "" : " the beans"));
  }

  bool watching_ = false;
  int frame_ = 0;
  std::vector<std::string> faults_;
};

TEST_F(OwnBar, StaysInFullSightAsTheFirstAndTheNextHandStart) {
  sitDown(CLASSIC);
  EXPECT_TRUE(shows("柚子同学"));
  EXPECT_THAT(watchTheBarAsTheHandStarts("准 备"), IsEmpty()) << "as the first hand starts";

  player->playHand();
  until("继 续");
  wait(1);
  EXPECT_THAT(watchTheBarAsTheHandStarts("继 续"), IsEmpty()) << "as the next hand starts";
}

}  // namespace
