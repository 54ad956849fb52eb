/*
 * Builds the result page of a replayed hand in one of two layouts, which the constructor picks by
 * the recorded room's row. The short layout shows only the outcome and a back button, and leaves
 * panel_ null, which is how onEnter knows to stop early. The full layout fills content_ and panel_
 * in an order that matters, since the detail page is handed panel_ and both menu buttons. The
 * buttons start hidden and appear through setBtnVisible, at once or on VIEW_SHOW_RESULT_MENU.
 */
#include "Features/Replay/Result/VideoResultLayer.h"

#include <fmt/format.h>

#include "Core/Registry.h"
#include "Core/View/WindowUtil.h"
#include "Models/AppModel.h"
#include "Models/Replay/GameVideoModel.h"
#include "Models/UserModel.h"
#include "Models/UserShowInfoModel.h"
#include "Platform/Engine/Scene/Animation.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/HornEvents.h"
#include "Records/Events/ResultEvents.h"
#include "Records/Events/SeatEvents.h"
#include "Table/Results/DegreeBar.h"
#include "Table/Results/ResultButton.h"
#include "Table/Results/ResultDetailPage.h"
#include "Table/Results/ResultPieces.h"
#include "Table/Results/ResultTeams.h"
#include "UI/Buttons/LabelButton.h"

using namespace engine;

namespace {

constexpr int DIM_ALPHA = 160;
/// The room's fee is charged in this cost mode.
constexpr int FEE_COST_MODE = 1;

// Returns a copy of the whole entry, so initView keeps the room's part in a local and does not ask
// again for each field.
ZZPLAYBACKCONFIG entry() { return models().getGameVideoModel()->getCurPlayBack(); }
/// The row of the room type that the hand was played in; null for a type that no area brings.
const RoomRow* recordedRow() { return registry().room(roomTypeOf(entry().roominfo)); }
bool hidesNames() { return models().getGameVideoModel()->getOtherVideo(); }

// The layer neither leaves nor restarts the replay itself: it only sends the button's type on as
// an event.
void sendMenu(BUTTON_TYPE button) { dispatchEvent(VIEW_GAME_MENU, button); }

}  // namespace

VideoResultLayer::VideoResultLayer(const ZZGAMERESULT& result) : ResultLayer(result, SHOWTYPE::Reopened, DIM_ALPHA) {
  const RoomRow* row = recordedRow();
  // A room type without a row takes the full layout; only a row that asks for the outcome alone
  // gets the short one.
  row && row->replayOutcomeOnly ? initMatchView() : initView();
}

std::string VideoResultLayer::nameOf(int seat) const {
  // With names hidden, seat 2 reads "2号". The teams and the detail page both take their names from
  // here, so neither can show a name that the other hides.
  return hidesNames() ? fmt::format("{}号", seat) : outcome_.item(seat).userName;
}

void VideoResultLayer::initMatchView() {
  content_ = addPage(device().center);
  place(sprite(isLocalWin() ? "txt/txt_win.png" : "txt/txt_lose.png")).at(310, 475).in(content_);
  addBackButton();
}

void VideoResultLayer::initView() {
  const ZZVIDEOROOMINFO room = entry().roominfo;
  // A temporary result stands in the middle. Any other is moved right by 187 scaled units, and the
  // mascot shows in that case only.
  const Point center = device().center + Point(outcome_.isTemporary() ? 0 : 187 * fitScale(), 0);
  content_ = addPage(center);
  panel_ = addPage(center);
  addBanner(content_, {310, isLocalWin() ? 357 : 307});
  addMascot();
  mascot_->setVisible(!outcome_.isTemporary());

  const RoomRow* row = recordedRow();
  // Beans are shown unless the row brings a check of its own and that check refuses this room.
  const bool showsBeans = !row || !row->replayShowsBeans || row->replayShowsBeans(room);
  banner_->setBoneContent("text_pt", createMoneyLine(outcome_, showsBeans));
  banner_->moveBone("text_pt", {0, -18});
  if (room.costmode == FEE_COST_MODE)
    place(createHandFeeNode(outcome_.mine().moneyRoomCostChange)).at(310, 424).in(content_);

  addTeams();
  const DegreeBar::Fill fill{"icon/icon_result_yellow_bar.png", {25, 19}};
  DegreeBar* bar =
      place(create<DegreeBar>("积分", outcome_.mine().scoreChange, isLocalWin(), fill)).at(310, 397).in(content_);
  if (room.costmode != FEE_COST_MODE) bar->showAtOnce(models().getUserModel()->getMyDisplayedInfo().score);

  addBackButton();
  // Must run before the detail's content is filled, which copies the pointers of both buttons.
  addButtons();
  ResultDetailPage::Content detail{.basePoint = room.base_point,
                                   .freePoints = models().getGameVideoModel()->getFinalScore(),
                                   .summary = panel_,
                                   .buttons = {againButton_, hallButton_}};
  for (int seat = 0; seat < SEAT_COUNT; ++seat) detail.names[seat] = nameOf(seat);
  content_->add(create<ResultDetailPage>(outcome_, std::move(detail)), -1);
  if (room.onebyone) place(sprite("game/icon_result_onebyone.png")).at(310 + 195, 558).in(content_);
}

void VideoResultLayer::addTeams() {
  teams_ = place(create<ResultTeams>(outcome_)).in(panel_);
  const UserShowInfoModel* shows = models().getUserShowInfoModel();
  for (int seat = 0; seat < SEAT_COUNT; ++seat) {
    const std::uint64_t user = outcome_.item(seat).userId;
    Color ink = hidesNames() ? Color::White : shows->getUserNickColor(user);
    // A winner without a VIP type gets the winners' ink. A winner of VIP type 1 keeps the
    // nickname's colour, as do the losers, and hidden names stay white for both sides.
    if (!hidesNames() && outcome_.isSeatWin(seat) && shows->getUserVIPType(user) == 0) ink = ResultTeams::WINNER_INK;
    teams_->addName(seat, nameOf(seat), ink);
  }
}

void VideoResultLayer::addButtons() {
  using enum LabelButtonStyle;
  // Both buttons are only placed here, hidden; setBtnVisible brings them out together.
  hallButton_ = placeButton(LabelButton::createDisabledButton(YellowLNew, "返回大厅", 206,
                                                              [] { sendMenu(BUTTON_TYPE::ReplayLeave); }))
                    .at(440, 150)
                    .hidden()
                    .inMenuOf(panel_);
  againButton_ = placeButton(LabelButton::createDisabledButton(GreenLNew, "再看一遍", 206,
                                                               [] { sendMenu(BUTTON_TYPE::ReplayAgain); }))
                     .at(180, 150)
                     .hidden()
                     .inMenuOf(panel_);
}

void VideoResultLayer::onEnter() {
  if (!panel_) return;
  addEventListener(VIEW_SHOW_RESULT_MENU, [this] { setBtnVisible(true); });
  dispatchEvent(NTF_VIEW_CHAT_BUTTON_VISIBLE, false);
  mascot_->play(isLocalWin() ? "idle" : "cry");
  // A replay shows the levels that its hand was played at, as its row in the list does.
  showFinalState(false);
  teams_->addBust(false);
  // A temporary result keeps its buttons hidden until VIEW_SHOW_RESULT_MENU arrives.
  if (!outcome_.isTemporary()) setBtnVisible(true);
}

void VideoResultLayer::onExit() {
  dispatchEvent(NTF_VIEW_CHAT_BUTTON_VISIBLE, true);
  removeAllEventListeners();
}

// Needs both buttons, so it may run only after initView. The chat follows the buttons in both
// directions, while the notice is only ever switched off, when they hide.
void VideoResultLayer::setBtnVisible(bool visible) {
  againButton_->setVisible(visible);
  hallButton_->setVisible(visible);
  if (!visible) dispatchEvent(VIEW_NOTICE_SHOW, false);
  dispatchEvent(NTF_CHAT_VISIBLE, visible);
}
