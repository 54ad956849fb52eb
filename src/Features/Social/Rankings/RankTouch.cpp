/*
 * Tells taps from drags for a node and builds the nameplate that goes with a ranked player. The
 * touch callbacks share one gesture record, which is started on touch down, marked on a long
 * enough move and cleared when the finger lifts or the touch is cancelled.
 */
#include "Features/Social/Rankings/RankTouch.h"

#include <cmath>
#include <memory>

#include "Models/Store/VIPModel.h"
#include "Records/PropIds.h"
#include "UI/Players/Nickname.h"

using namespace engine;

void listenToTaps(Node* owner, Node* target, TapOrDrag handlers) {
  struct Gesture {
    Point start;
    bool moved = false;
  };
  // Each callback copies its captures, so the record is held by shared pointer for them to see the
  // same one. `target` is captured as a bare pointer and has to live as long as the listening
  // does.
  auto gesture = std::make_shared<Gesture>();
  auto inParent = [target](Point world) { return target->parent()->toLocal(world); };
  auto finish = [gesture, handlers] {
    gesture->moved = false;
    if (handlers.lifted) handlers.lifted();
  };
  // Touches are not swallowed, so a list around the target can scroll with the same finger.
  owner->listenToTouches({
      .began =
          [=](const Touch& touch) {
            gesture->moved = false;
            gesture->start = inParent(touch.location);
            if (!target->box().contains(gesture->start)) return false;
            return !handlers.begins || handlers.begins(touch.location);
          },
      .moved =
          [=](const Touch& touch) {
            const Point at = inParent(touch.location);
            // The axes are checked apart: 8 across and 8 up is still a tap, 11 across is not.
            // Coming back to the start does not undo the mark.
            if (std::abs(at.x - gesture->start.x) > TAP_SLOP || std::abs(at.y - gesture->start.y) > TAP_SLOP) {
              gesture->moved = true;
            }
          },
      .ended =
          [=](const Touch& touch) {
            const bool tap = !gesture->moved && target->box().contains(inParent(touch.location));
            // `tapped` runs before `lifted`.
            if (tap && handlers.tapped) handlers.tapped(touch.location);
            finish();
          },
      .cancelled = [=](const Touch&) { finish(); },
      .swallows = false,
  });
}

RefPtr<VIPNameplateNode> rankNameplate(const std::string& nick, const MembershipBadge& badge,
                                       std::span<const int> privileges, int fontSize, float frameScale,
                                       std::string identity) {
  auto plate = create<VIPNameplateNode>();
  plate->updateNameplateFrame(badge.viptype, badge.viplevel, badge.yearflag,
                              VIPModel::privilegeValid(PrivilegeId::Nameplate, privileges));
  plate->setNameplateView(nick, fontSize, badge.viptype,
                          VIPModel::privilegeValid(PrivilegeId::ColouredNick, privileges), frameScale,
                          std::move(identity));
  return plate;
}
