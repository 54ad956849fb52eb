/*
 * Builds window decoration into a panel that the caller owns and has already sized, and sends the
 * two events of a repeated sign-up.
 */
#include "Features/Match/Common/MatchViews.h"

#include "Core/EventWrapper.h"
#include "Models/AppModel.h"
#include "Models/RoomModel.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/HornEvents.h"

using namespace engine;

namespace match {

void addYellowFrame(Node* panel, const YellowFrame& frame) {
  // The sheet takes the panel's size as it is now. The band's middle is measured down from the
  // top: height 575 less 45 gives 530.
  const Size size = panel->size();
  place(nineSlice("match/bg_yellow_white.png", size, {37, 37, 1, 1})).centeredIn(panel);
  const Point bandCentre{size.width / 2, size.height - frame.bandBelowTop};
  place(nineSlice("match/bg_orange_popup.png", frame.band)).at(bandCentre).in(panel);
  place(styledLabel(frame.title, frame.titleFont)).scale(frame.titleScale).at(bandCentre).in(panel);
}

void addRibbons(Node* panel, Point knot, Point crest) {
  // One picture serves both sides: the right half is mirrored, and both meet at the knot with
  // their inner edges.
  for (bool right : {false, true}) {
    place(nineSlice("match/bg_top_red.png", {320, 212}, {291, 0, 1, 217}))
        .anchor(right ? Anchor::Left : Anchor::Right)
        .flippedX(right)
        .at(knot)
        .in(panel);
  }
  place(sprite("match/bg_top_popup.png")).at(crest).in(panel);
}

void signUpAgain() {
  dispatchEvent(EVT_CLOSE_MATCH_WAITING_LAYER);
  // The id comes from the current room's info, which must still describe the match in question.
  dispatchEvent(EVT_JOIN_MATCH, models().getRoomModel()->getCurrentRoomInfo().matchinfo.matchid);
}

}  // namespace match
