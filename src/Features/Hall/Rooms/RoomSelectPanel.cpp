/*
 * Offers the other ways to play in a drop-down table and carries out the choice a frame later.
 * setTableInfo() fills the entries, sizes the table and reveals the panel, which stays hidden and
 * takes no touches until then. A tapped row and a touch outside both end in choose(), which leaves
 * the outcome to delayRemoveLayer().
 */
#include "Features/Hall/Rooms/RoomSelectPanel.h"

#include "Core/Preferences/MusicUtil.h"
#include "Core/View/WindowUtil.h"
#include "Features/Hall/Entry/PlayEntries.h"
#include "Models/AppProtection.h"
#include "Platform/Engine/Views.h"
#include "Platform/Engine/Widgets/TableView.h"
#include "Records/Events/RoomEvents.h"
#include "Records/Events/SceneEvents.h"

using namespace engine;

namespace {

constexpr Size CELL{222, 68};
constexpr float HEIGHT_A_ROW = 70;
constexpr char PLAIN_FONT[] = "txt/txt_room_select_white.fnt";

class RoomPanelSelectCell : public Node {
 public:
  explicit RoomPanelSelectCell(const char* title)
      : Node(CELL), title_(place(styledLabel(title, PLAIN_FONT)).centeredIn(this)) {}

  void highlight(bool pressed) { title_->setStyle(pressed ? "txt/txt_room_select_yellow.fnt" : PLAIN_FONT); }

 private:
  Label* title_;
};

void askToClose() {
  dispatchEvent(NTF_UPDATE_TRIANGLE, false);
  dispatchEvent(NTF_ROOM_SELECT_LAYER_CLOSE);
}

}  // namespace

RoomSelectPanel::RoomSelectPanel() : ModalLayer(Color::Clear) {
  listenToBack([] {
    askToClose();
    return true;
  });
  background_ = place(nineSlice("bg/bg_2e4f65.png", CELL))
                    .anchor(Anchor::Top)
                    .scale(fitScale())
                    .at(width() / 2, height() - 90 * fitScale())
                    .hidden()
                    .in(this);
  // The callbacks look into entries_ whenever the table asks, so a change of the entries has to be
  // followed by a reload.
  TableSource source{
      .count = [this] { return static_cast<int>(entries_.size()); },
      .cellSize = [](int) { return CELL; },
      .cell = [this](int row, Node*) { return create<RoomPanelSelectCell>(entries_[row]->title); },
      .tapped =
          [this](int row) {
            playClick();
            choose(entries_[row]);
          },
      .highlighted = [](Node* cell, bool pressed) { static_cast<RoomPanelSelectCell*>(cell)->highlight(pressed); }};
  list_ = place(create<TableView>(CELL, std::move(source))).in(background_);
}

void RoomSelectPanel::setTableInfo(PLAYERTYPE current) {
  entries_.clear();
  for (const PlayEntry& entry : playEntries()) {
    // The Privy entry depends on its switch alone, even when it is the current one; the others are
    // left out only when current.
    const bool isOffered =
        entry.id == PLAYERTYPE::Privy ? AppProtection::getInstance()->isShowPrivyGame() : entry.id != current;
    // Only the address is kept, so the list behind playEntries() must stay in place while the
    // panel uses it.
    if (isOffered) entries_.push_back(&entry);
  }
  // Four entries make a list 280 high and, with the 9 added below, a background of 289.
  list_->setSize(CELL.width, HEIGHT_A_ROW * entries_.size());
  list_->reload();
  place(background_).size(CELL.width, list_->height() + 9).visible(true);
  dispatchEvent(NTF_UPDATE_TRIANGLE, true);
}

void RoomSelectPanel::onTouchEnded(const Touch& touch) {
  if (!background_->covers(touch.location)) choose(nullptr);
}

// The choice waits in a member because the scheduled call takes no argument. A second choice
// before that call replaces the first.
void RoomSelectPanel::choose(const PlayEntry* entry) {
  chosen_ = entry;
  scheduleOnce(&RoomSelectPanel::delayRemoveLayer, 0);
}

void RoomSelectPanel::delayRemoveLayer() {
  if (!chosen_) return askToClose();
  // A refused entry leaves the panel open, with its triangle as it was, ready for another choice.
  if (!mayChoose(chosen_->id)) return;
  dispatchEvent(NTF_UPDATE_TRIANGLE, false);
  choosePlayEntry(*chosen_, EVT_SELECT_ROOMTYPE);
}
