/*
 * Lays out a card table in four steps and keeps pointers to its widgets for the modes derived from
 * it. The seats, the role bar and the deck hang from roleLayer_, the other widgets mostly from the
 * table itself. Entering the scene subscribes to events and has texts drawn ahead; leaving it
 * drops the subscriptions. A player's card and the waiting tip come and go later, inside
 * containers that start out empty.
 */
#include "Table/Layers/GameCommonLayer.h"

#include "Core/Registry.h"
#include "Core/View/NodeFactories.h"
#include "Core/View/WindowUtil.h"
#include "Models/AppModel.h"
#include "Models/GameModel.h"
#include "Platform/Engine/Text/Label.h"
#include "Records/Events/ConnectionEvents.h"
#include "Table/Layers/Widgets.h"
#include "Table/Widgets/Hand/OptionLayer.h"
#include "Table/Widgets/PlayerCard/UserInfoLayer.h"
#include "UI/Messages/PromptText.h"

using namespace engine;

// mode_ has to be set first, as the steps hand it to the widgets they create.
GameCommonLayer::GameCommonLayer(const TableMode& mode) : mode_(mode) {
  addCloth();
  addPlayers();
  addControls();
  addOverlays();
}

void GameCommonLayer::addCloth() {
  const util::WindowUtil& screen = device();
  const float middle = screen.center.x, fit = screen.scaleFit;
  roomInfo_ = place(create<RoomInfoLayer>(mode_)).in(this);
  topBar_ = place(create<TopBar>())
                .anchor({1, 0.5})
                .at(screen.deviceWAdp - 87 * fit, screen.height - 30 * fit)
                .scale(fit)
                .in(this);
  scoreScroller_ = place(create<NumberScroller>(3, 31, 50))
                       .anchor(Anchor::Center)
                       .at(middle, 458 * screen.scaleY)
                       .scale(fit)
                       .in(this);
  scoreScroller_->resetNum();
  main5RiverIndicator_ = place(create<Main5RiverIndicator>())
                             .anchor(Anchor::Center)
                             .at(middle, 472 * screen.scaleY)
                             .scale(fit)
                             .hidden()
                             .in(this);
  eightBottom_ = place(create<EightBottomCards>()).in(this);
  statusLabel_ = place(util::GetLabel(26, "")).at(middle, 350 * screen.scaleY).scale(fit).in(this);
}

void GameCommonLayer::addPlayers() {
  const util::WindowUtil& screen = device();
  roleLayer_ = place(create<RoleLayer>()).in(this);
  grabScoreCards_ = place(create<GrabScoreCards>()).in(this);
  tipGameRuleLayer_ = place(create<TipGameRuleLayer>()).in(this);
  tipGameRuleLayer_->clear();

  // The bar, the seats and the deck are children of roleLayer_, so that layer must exist before
  // any of them is made.
  const auto bar = create<RoleBar>(mode_);
  roleLayer_->addRoleBar(roleBar_ = place(bar).scale(screen.scaleFit));
  initRoles();
  facePanel_ = place(create<GameFacePanel>(mode_))
                   .anchor({0, 1})
                   .at(screen.zeroXAdp + 6 * screen.scaleXAdp, screen.height - 4 * screen.scaleY)
                   .scale(screen.scaleFit)
                   .in(this);
  const auto deck = create<DeckLayer>(mode_);
  roleLayer_->addDeck(deck_ = deck);
}

void GameCommonLayer::addControls() {
  option_ = place(create<OptionLayer>(mode_)).in(this);
  // popupNode_, menuLayer_ and userInfoLayer_ start as empty containers that are filled later.
  popupNode_ = place(group()).in(this);
  gameTip_ = place(create<GameTipLayer>(mode_)).in(this);
  menuLayer_ = place(create<Layer>()).in(this);
  userInfoLayer_ = place(create<Layer>()).in(this);
}

void GameCommonLayer::addOverlays() {
  action_ = place(create<GameActionLayer>(mode_)).in(this);
  // Add-ons are created by name and only if registered. Without ChatShowLayer showChat_ stays
  // null, which setChatVisible allows for.
  if (registry().has("BarrageHornLayer")) add(registry().createAddOn("BarrageHornLayer"));
  resultNode_ = place(group()).z(1).in(this);
  if (registry().has("ChatShowLayer")) add(showChat_ = registry().createAddOn("ChatShowLayer"));
  if (registry().has("ExpressionAnimation")) add(registry().createAddOn("ExpressionAnimation"));
}

// The old roles leave the layer and each slot of roles_ is overwritten, so a pointer taken from
// roleAt before this call no longer names the role in the seat.
void GameCommonLayer::initRoles() {
  roleLayer_->removeRoles();
  for (ViewSeat seat : VIEW_SEATS) {
    const auto role = create<Role>(mode_, seat);
    role->setScale(fitScale());
    role->getMoney()->setVisible(false);
    roleLayer_->addRole(role, seat == ViewSeat::Self);
    roles_[slotOf(seat)] = role;
  }
}

void GameCommonLayer::onEnter() {
  addEventListener(NTF_USE_EXPRESSION_FAIL, [this](const std::string& text) {
    PromptText(this, 300 * device().scaleY, text, 3, device().center.x);
  });
  addEventListener(NTF_UPDATE_TOP_BAR, [this](bool visible) { topBar_->setVisible(visible); });
  addEventListener(NTF_OPTION_BUTTON_VISBLE, &GameCommonLayer::showScoreScroller);
  // The texts that the table shows later, as its buttons' and its numbers', cost their frames no drawing.
  Label::drawAheadWithin(*this);
  facePanel_->drawScoresAhead();
  for (Role* role : roles_)
    if (role && role->getCurrPlayed()) role->getCurrPlayed()->drawCountAhead();
}

// Also drops the listeners that derived tables add in their own onEnter, so those need no clean-up
// of their own.
void GameCommonLayer::onExit() { removeAllEventListeners(); }

void GameCommonLayer::notShowMainAction() { roles_[OWN_SEAT]->setNotShowMainStatus(); }

void GameCommonLayer::showUserInfo(const ZZDETAILINFO& player) {
  constexpr int CARD_TAG = 111;
  // Whose card is open must be read before removeUserInfo takes the card away. Asking for the same
  // player again thus closes the card, while another player's card replaces it.
  const auto* open = userInfoLayer_->childWithTag<UserInfoLayer>(CARD_TAG);
  const bool wasOpen = open && open->getUserId() == player.info.userid;
  removeUserInfo();
  if (wasOpen) return;
  place(create<UserInfoLayer>(mode_, player)).tag(CARD_TAG).in(userInfoLayer_);
  // The card would stand over the call for trump, and its column of suits over both.
  if (option_) option_->setDeclaringAside(true);
}

void GameCommonLayer::removeUserInfo() {
  // Giving the declaring buttons their place back belongs to closing the card; showUserInfo moves
  // them aside again if it opens a new one.
  userInfoLayer_->removeChildren();
  if (option_) option_->setDeclaringAside(false);
}

// Clearing first keeps at most one tip. It lies in resultNode_ at z 10, above a result added there
// without a z of its own, and goes with it when that node is emptied.
void GameCommonLayer::addOneByOneWaitTip(int seconds) {
  clearOneByOneWaitTip();
  oneByOneTip_ = place(create<OneByOneTip>(seconds)).z(10).in(resultNode_);
}

void GameCommonLayer::clearOneByOneWaitTip() {
  if (oneByOneTip_) oneByOneTip_->remove();
  oneByOneTip_.reset();
}

void GameCommonLayer::setChatVisible(bool visible) {
  if (showChat_) showChat_->setVisible(visible);
}

// The model is read afresh on each call, so callers pass nothing and need only call again once the
// view of the last trick has changed.
void GameCommonLayer::showScoreScroller() { scoreScroller_->setVisible(!models().getGameModel()->getViewLastRound()); }
