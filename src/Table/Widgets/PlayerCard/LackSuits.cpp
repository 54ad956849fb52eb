/*
 * Keeps the marks in the remote model and holds no state here. Each read takes a fresh copy, and a
 * change edits the copy, stores it and then announces it.
 */
#include "Table/Widgets/PlayerCard/LackSuits.h"

#include <algorithm>

#include "Core/EventWrapper.h"
#include "Models/AppModel.h"
#include "Models/RemoteModel.h"
#include "Records/Events/SeatEvents.h"

namespace lack {
namespace {

constexpr std::size_t OTHER_SEATS = 3, MOST_MARKS = 4;

std::vector<std::vector<int>> allMarks() {
  auto marks = models().getRemoteModel()->getClickedSuitInfos();
  // Pads a short list with empty entries, so that seat - 1 is a valid index for seats 1 to 3.
  marks.resize(OTHER_SEATS);
  return marks;
}

}  // namespace

std::vector<int> marksOf(int seat) { return canMark(seat) ? allMarks()[seat - 1] : std::vector<int>(); }

bool isMarked(int seat, int mark) { return std::ranges::count(marksOf(seat), mark) > 0; }

void toggle(int seat, int mark) {
  if (!canMark(seat)) return;
  auto all = allMarks();
  std::vector<int>& marks = all[seat - 1];
  // Nothing erased means the mark was not set, so it is added at the end as the newest.
  if (std::erase(marks, mark) == 0) marks.push_back(mark);
  if (marks.size() > MOST_MARKS) marks.erase(marks.begin());
  models().getRemoteModel()->setClickedSuitInfos(all);
  dispatchEvent(NTF_REFRESH_ROLE_SUITINFO, viewSeatNumbered(seat));
}

}  // namespace lack
