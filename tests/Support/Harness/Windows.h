// The windows that come and go over a screen, and which of them stand over each other where they should not.
//
// A window is known by its class, written once in Windows.cpp:
//
//   a dialog   every modal layer: the dialogs of `BoxDialog` with their panel and title, the hand's result, the
//              chest, the shop and the other screens that take every touch
//   a toast    the short message on its dark band
//   a banner   the reward's banner, the task's banner and the horn's bar
//   a strip    the card guessing's strip, where it stands (not as it fades in or out)
//   a bubble   a seat's speech bubble
//   a menu     the table's more menu and corner menu when unfolded
//   play types the novice table's play types, which hang from the top left over the board's corner where the
//              table puts them, down and folded: no menu to the board, but a window to all the rest
//   the board  the score board at the table's top left, which is no window but what no menu may cover
//   the hand   the own cards in the player's turn (beyond the deal, once its buttons show), which no strip may cover
//   the clock  the own turn's clock at that time, which no dialog may cover
//
// What is meant: a dialog over the table and all that lies on it, a toast or banner over a dialog's body, and
// whatever a window holds in itself. What is not: two dialogs at once, a toast or banner over a dialog's title,
// a toast and a banner (or two banners) over each other, anything else over a dialog, a menu over the board, a
// strip over the hand, a dialog over the own clock in turn. Two windows that meet only where a dialog drawn between
// them covers the lower one are not both in sight there.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Support/Harness/Screen.h"

namespace support {

/// A line for each pair of windows in sight that stand over each other where neither is meant to cover the
/// other, the upper one named first; none when all is well.
std::vector<std::string> windowsOverEachOther(const Screen& screen);

/// Checks every frame from now on, and keeps the first time each fault was seen, with its frame.
class WindowWatch {
 public:
  explicit WindowWatch(Screen& screen);

  /// Each fault once for each scene, as "scene, frames N to M: ...".
  std::vector<std::string> faults() const;
  /// Names the scene that the frames from now on belong to. Nothing is watched before the first.
  void scene(std::string name);

 private:
  struct Seen;
  std::shared_ptr<Seen> seen_;
};

}  // namespace support
