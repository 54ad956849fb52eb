// The action bar's fixed buttons and its state. The buttons of a turn are in OptionTurns.cpp.
#include "Table/Widgets/Hand/OptionLayer.h"

#include "Core/Bridge/Analytics.h"
#include "Core/Registry.h"
#include "Core/View/WindowUtil.h"
#include "LocalStorage/ReaderWriter.h"
#include "Models/AppModel.h"
#include "Models/AppProtection.h"
#include "Models/GameModel.h"
#include "Models/OfflineModel.h"
#include "Models/RemoteModel.h"
#include "Models/RoomModel.h"
#include "Models/TableModel.h"
#include "Net/Socket/OnlineModel.h"
#include "Platform/Engine/Base/Clock.h"
#include "Platform/Engine/Scene/Animation.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/CueEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/SeatEvents.h"
#include "Records/Events/TableWidgetEvents.h"
#include "Table/Widgets/Hand/BottomUpOrder.h"
#include "Table/Widgets/Hand/GameMainMenu.h"
#include "Table/Widgets/Hand/OptionTrusteeship.h"
#include "Table/Widgets/Menus/ViewCardsNode.h"
#include "UI/Buttons/ImageButton.h"
#include "UI/Buttons/LabelButton.h"

using namespace engine;

namespace {

// MAIN_MENU_Y is scaled by the screen's height and MAIN_MENU_SCALE multiplies the fit scale.
// bottomUpOrderPlace uses both to find the menu's lower edge, so a change here also moves the
// order of the pairs.
constexpr float MAIN_MENU_Y = 308, MAIN_MENU_SCALE = 0.96f;

/// Where the order of the pairs that fry the bottom stands. Where the window is tall enough it stands between the
/// hand and the menu that fries, in every turn. Else it stands just above the hand, where the menu comes in the
/// player's own frying turn, and gives way to the menu while it is up: the menu lights the suits that he may fry with.
struct BottomUpOrderPlace {
  /// Its foot.
  float y;
  // True when the order and the menu can be up together; fitBottomUpOrder reads it through
  // bottomUpOrderBesideMenu_.
  bool besideMenu;
};

BottomUpOrderPlace bottomUpOrderPlace() {
  // In design units: the top of the hand, how far the menu reaches below its centre, the order's height, and the
  // gap that it leaves above the hand.
  constexpr float HAND_TOP = 229, MENU_BELOW_CENTRE = 54 * MAIN_MENU_SCALE, ORDER_HEIGHT = 50, ABOVE_THE_HAND = 14;
  const float fit = fitScale();
  const float handTop = fit * HAND_TOP;
  // Heights of places grow with scaleY and sizes with the fit scale, so only a window taller than
  // the design opens the gap. With both at 1 it is 308 - 51.84 - 229 = 27.16, less than 50, and
  // the order stands at 243 and gives way. With scaleY 1.2 and fit 1 it is 88.76, and the order
  // stands at 229 + 19.38 = 248.38, beside the menu.
  const float gap = device().scaleY * MAIN_MENU_Y - fit * MENU_BELOW_CENTRE - handTop;
  if (gap >= fit * ORDER_HEIGHT) return {handTop + (gap - fit * ORDER_HEIGHT) / 2, true};
  return {handTop + fit * ABOVE_THE_HAND, false};
}

/// The deal-again button's heights, as parts of the screen's: below the left seat's head, and over it between the
/// head and the score panel.
constexpr float DEAL_AGAIN_Y = 0.45f, DEAL_AGAIN_LIFTED_Y = 0.78f;

GameModel& hand() { return *models().getGameModel(); }
int ownSeat() { return models().getTableModel()->getMyRealSeat(); }

/// In such a room the server finds the table after the player has entered.
bool isMatchedByServer(const TableMode& mode) {
  return mode.stakeFloats(models().getRoomModel()->getCurrentRoomInfo());
}

bool canChangeTable(const TableMode& mode) { return models().getPlayType() != PLAYTYPE::None && mode.changesTable; }

// The mode must allow attached games; after that either of the two switches is enough.
bool offersAttachedGame(const TableMode& mode) {
  const AppProtection* switches = AppProtection::getInstance();
  return mode.attachedGames && (switches->isShowAttached() || switches->isShowH5Game());
}

float startY() { return device().scaleY * 310; }

/// The bar plays its own sounds.
Placing<TintButton> placeSilent(TintButton* button) {
  button->setSilent();
  return place(button).scale(fitScale());
}

// These options take the row down on the press itself. The others, such as the hints and Cover,
// leave it up until the table sends the next options.
bool endsTurn(OPTION_TYPE option) {
  using enum OPTION_TYPE;
  return option == Lead || option == Follow || option == ViewResult || option == Start || option == ChangeTable;
}

}  // namespace

// The order matters: clear reaches into the row, the menu, the trusteeship bar and the view-cards
// node, so all of them must exist by then. updateAuto comes last because clear removes the auto
// switch.
OptionLayer::OptionLayer(const TableMode& mode) : mode_(mode), fixedMenu_(place(menu()).z(1).in(this)) {
  addLookButtons();
  addStartButtons();
  addDealAgainButton();
  addAttachedGameButton();
  addShareStrip();
  addTurnWidgets();
  clear(true);
  updateAuto();
}

/// Each shows something for as long as it is held, and so sends its option on press and on release.
void OptionLayer::addLookButtons() {
  const auto addButton = [this](const char* picture, OPTION_TYPE option, float fromRight) {
    // One handler goes through onOptionClick with its sound, the other dispatches the option bare.
    // Listeners of VIEW_OPTION therefore get the same value twice for one hold.
    auto button =
        create<MenuItemSpriteHold>(sprite(picture), sender(option), [option] { dispatchEvent(VIEW_OPTION, option); });
    // They stay disabled until updateBottom, updateLastRound or updateViewScoreCards finds that
    // there is something to show.
    button->setEnabled(false);
    return placeSilent(button).at(device().deviceWAdp - fitScale() * fromRight, fitScale() * 34).in(fixedMenu_);
  };
  // The ranking menu swaps the outer two: counted from the right edge it has last round at 118,
  // score cards at 210 and bottom at 280, where the others have bottom at 134, score cards at 210
  // and last round at 289.
  const bool match = mode_.menu == TableMenu::Ranking;
  seeScore_ = addButton("game/btn_see_score.png", OPTION_TYPE::ScoreCards, 210);
  viewBottom_ = addButton("game/btn_bottom_card.png", OPTION_TYPE::ViewBottom, match ? 280 : 134);
  lastRound_ = addButton("game/btn_last_round.png", OPTION_TYPE::LastRound, match ? 118 : 289);
}

void OptionLayer::addStartButtons() {
  const float width = device().width;
  auto start =
      LabelButton::createDisabledButton(LabelButtonStyle::YellowMNew, "开始游戏", 212, sender(OPTION_TYPE::Start));
  start_ = placeSilent(start).at(width / 2, startY()).in(fixedMenu_);
  // With a second button beside it, the start button moves from the middle to the right half. The
  // two inner edges stand at 0.55 and 0.45 of the width, so on a width of 1280 they are at 704 and
  // 576, 128 apart.
  if (canChangeTable(mode_)) place(start_).anchor(Anchor::Left).at(width * 0.55f, startY());

  auto change = create<LabelButton>(LabelButtonStyle::GreenMNew, isMatchedByServer(mode_) ? "重新匹配" : "换   桌", 212,
                                    sender(OPTION_TYPE::ChangeTable));
  changeTable_ = placeSilent(change).anchor(Anchor::Right).at(width * 0.45f, startY()).in(fixedMenu_);
  // The button is built in every mode and only hidden, so the code that switches it need not check
  // for null.
  changeTable_->setVisible(canChangeTable(mode_));

  auto result = create<ImageButton>("game/btn_view_score.png", sender(OPTION_TYPE::ViewResult), 30, 30);
  viewResult_ = placeSilent(result).at(device().deviceWAdp - fitScale() * 240, startY()).in(fixedMenu_);
  if (!mode_.startButton) clearStart();
}

void OptionLayer::addDealAgainButton() {
  auto face = create<Animation>("action/chongxinfapai_1.xml");
  face->setSpeed(0.5);
  face->playIndex(0);
  auto button = create<TintButton>(face, sender(OPTION_TYPE::DealAgain));
  // The reference is held here because the button joins the menu only in modes that deal again. In
  // the others it stays alive outside the scene, and enableDealAgain or the pulse can still be
  // called on it without effect on the screen.
  dealAgain_ = placeSilent(button)
                   .at(device().zeroXAdp + fitScale() * 150, device().height * DEAL_AGAIN_Y)
                   .cascading()
                   .hidden()
                   .get();
  if (mode_.dealAgain) fixedMenu_->add(dealAgain_);
}

void OptionLayer::addAttachedGameButton() {
  // The item has a fixed size and no picture of its own; what the player sees is the animation
  // placed in it.
  attachedGame_ = place(create<MenuItem>(Size(184, 172), sender(OPTION_TYPE::AttachedGame)))
                      .scale(fitScale() * 0.7f)
                      .at(device().zeroXAdp + fitScale() * 217, device().scaleY * 168)
                      .in(fixedMenu_);
  Animation* mascot =
      place(create<Animation>("action/zcj_shayu.json")).at(attachedGame_->width() / 2, 0).in(attachedGame_);
  mascot->play("idle", Animation::Looping::Forever);
  // In a room matched by the server the button is left out if the game is already connected when
  // the bar is built.
  attachedGame_->setVisible(offersAttachedGame(mode_) &&
                            !(isMatchedByServer(mode_) && models().getOnlineModel()->getGameConnected()));
}

void OptionLayer::addShareStrip() {
  shareStrip_ = place(group()).scale(fitScale()).at(device().zeroXAdp + fitScale() * 14, device().scaleY * 96).in(this);
  // The share buttons have a node of their own inside the strip, so that they can be hidden while
  // the horn button beside them stays.
  shareButtons_ = place(nineSlice("bg/bg_privy_buttonbg.png", {418, 129})).anchor(Anchor::BottomLeft).in(shareStrip_);
  place(nineSlice("bg/bg_privy_menu_line.png", {2, 82})).at(149, shareButtons_->height() / 2).in(shareButtons_);
  const auto addButton = [this](const char* picture, OPTION_TYPE option, float x) {
    auto button = create<ImageButton>(picture, sender(option), 30, 30);
    // The strip already carries the fit scale, so the one that placeSilent sets is put back to 1;
    // otherwise it would count twice.
    placeSilent(button).scale(1).anchor(Anchor::BottomLeft).at(x, 9).inMenuOf(shareButtons_);
  };
  addButton("button/privy_share_qq_small.png", OPTION_TYPE::ShareQQ, 168);
  addButton("button/privy_share_wx_small.png", OPTION_TYPE::ShareWeChat, 281);
  // The horn button comes from the registry and is left out where nothing is registered under that
  // name.
  if (registry().has("HornButton")) place(registry().createAddOn("HornButton", true)).at(78, 68).in(shareStrip_);
  setVisibleSharePrivy(mode_.sharesRoom);
}

void OptionLayer::addTurnWidgets() {
  const util::WindowUtil& screen = device();
  const float fit = screen.scaleFit;
  // The row's origin lies at the middle of the screen, so the buttons' x runs from negative to
  // positive around 0, as updatePositions lays them out.
  row_ = place(menu()).anchor(Anchor::BottomLeft).scale(fit).at(screen.center.x, screen.scaleY * TURN_ROW_Y).in(this);
  // The holder gives the menu a second, separate visibility: setDeclaringAside hides the holder,
  // while the menu's own flag still says whether declaring is on.
  mainHolder_ = place(group()).in(this);
  mainMenu_ = place(create<GameMainMenu>(mode_))
                  .scale(fit * MAIN_MENU_SCALE)
                  .at(screen.center.x, screen.scaleY * MAIN_MENU_Y)
                  .in(mainHolder_);
  const BottomUpOrderPlace order = bottomUpOrderPlace();
  bottomUpOrderBesideMenu_ = order.besideMenu;
  // This x is only a start; updateBottomUpOrder centres the order on the screen.
  bottomUpOrder_ = place(create<BottomUpOrder>()).scale(fit).at(screen.zeroXAdp + fit * 30, order.y).in(this);
  trusteeship_ = place(create<OptionTrusteeship>(mode_, sender(OPTION_TYPE::CancelTrusteeship))).in(this);
  viewCards_ = place(create<ViewCardsNode>())
                   .anchor(Anchor::Center)
                   .scale(fit)
                   .at(screen.deviceWAdp - fit * 369, fit * 34)
                   .hidden()
                   .in(this);
}

void OptionLayer::onEnter() {
  // Despite the names of these events, their value goes to setEnabled as it is: true enables the
  // button.
  enableOn(NTF_PLAY_BTN_DISABLED, TurnButton::Play);
  enableOn(NTF_CUE_BTN_DISABLED, TurnButton::Hint);
  enableOn(NTF_COVER_BTN_DISABLED, TurnButton::Cover);
  enableOn(NTF_MAIN_5_RIVER_BTN_DISABLE, TurnButton::River);
  enableOn(NTF_MAIN_5_YES_BTN_DISABLE, TurnButton::RiverConfirm);
  // This event carries whether to hide, so its value is turned round.
  addEventListener(NTF_OPTION_BUTTON_VISBLE, [this](const bool& hide) { setPlayButtonsVisible(!hide); });
  addEventListener(NTF_UPDATE_OPTIONLAYER_ATTACHED_STATUS, &OptionLayer::updateAttachedStatus);
  addEventListener(NTF_VIEW_CARDS_COUNT_DOWN, &OptionLayer::pulseDealAgain);
  addEventListener(NTF_UPDATE_BOTTOM_BTN, &OptionLayer::updateBottom);
  // Drawing ahead uses the row's world transform, so it waits until the layer enters the scene and
  // is not done in the constructor.
  drawTurnsAhead();
}

// onEnter adds the listeners anew each time, so without this a second entry would have every event
// handled twice.
void OptionLayer::onExit() { removeAllEventListeners(); }

TapHandler OptionLayer::sender(OPTION_TYPE option) {
  return [this, option] { onOptionClick(option); };
}

void OptionLayer::onOptionClick(OPTION_TYPE option) {
  // clearOption takes down the trump menu as well as the row. It runs before the dispatch, so that
  // buttons which a listener puts up in answer are not swept away.
  if (endsTurn(option)) clearOption();
  noteOption(option);
  util::MusicUtil::PlayEffectMusic(option == OPTION_TYPE::CancelTrusteeship ? "music/sfx_untrusteeship.mp3"
                                                                            : "music/sfx_game_click.mp3");
  dispatchEvent(VIEW_OPTION, option);
}

// Keeps the models and the attached game's button in step with a press, before VIEW_OPTION goes
// out, so that listeners already find the new state.
void OptionLayer::noteOption(OPTION_TYPE option) {
  switch (option) {
    case OPTION_TYPE::Start:
      umeng::MobClickCpp::event("start_game");
      models().getOfflineModel()->setGameStartStamp(engine::clock().milliseconds());
      models().getOfflineModel()->checkIsRefreshCard();
      attachedGame_->setVisible(false);
      break;
    case OPTION_TYPE::Ready: {
      // This object lives to the end of the braces and so spans both settings below. Once the
      // second flag is false, makeTurnButton no longer adds the guide to the ready button.
      const util::ReaderWriter::Together oneWrite;
      models().getRemoteModel()->setHallQuickEnterNewUserGuide(false);
      models().getRemoteModel()->setReadyMenuNewUserGuide(false);
      attachedGame_->setVisible(false);
      break;
    }
    case OPTION_TYPE::ChangeTable:
      // Between tables the attached game is offered again, except where the server is looking for
      // the table.
      attachedGame_->setVisible(offersAttachedGame(mode_) && !isMatchedByServer(mode_));
      break;
    case OPTION_TYPE::DealAgain:
      umeng::MobClickCpp::event("deal_again");
      break;
    default:
      break;
  }
}

// The comparison relies on the order of PROCESS: each value after Seated counts as being in the
// game.
bool OptionLayer::bIsProcessInGame() { return hand().getProcess() > PROCESS::Seated; }

void OptionLayer::start() {
  // Everything is hidden first and then shown again piece by piece, so clear must stay at the top.
  // The three look buttons become visible here but stay disabled until their update methods run.
  clear(true);
  clearStart();
  updateTrusteeship();
  viewBottom_->setVisible(true);
  lastRound_->setVisible(true);
  seeScore_->setVisible(mode_.scoreCards);
  enableViewCardBtn(true);
  dispatchEvent(NTF_MULTIPLE_VISIBLE, true);
  setVisibleSharePrivy(false);
  delayDealActionShow();
  notShowMainBtnVisible(false);
}

void OptionLayer::clear(bool clearRow) {
  if (clearRow) this->clearRow();
  // This hides the hint and play buttons of a row that is kept. The flag is then set back by hand,
  // because updateOptions applies it to each new row and would otherwise bring up the next turn
  // with both buttons hidden.
  setPlayButtonsVisible(false);
  playButtonsVisible_ = true;
  for (MenuItem* button : {viewBottom_, lastRound_, seeScore_, viewResult_}) {
    button->setEnabled(false);
    button->setVisible(false);
  }
  enableViewCardBtn(false);
  // While the player is viewing cards, that node keeps its contents and stays up; only its button
  // has been disabled.
  if (!models().getRemoteModel()->getInViewCard()) {
    viewCardBtnVisible(false);
    viewCards_->clear();
  }
  bottomUpOrder_->setVisible(false);
  dispatchEvent(NTF_MULTIPLE_VISIBLE, false);
  clearMain();
  clearAuto();
  clearTrusteeship();
}

// The switch is built anew for each state, not repainted, so the old one is removed first. The
// tick is added only while automatic declaring is on.
void OptionLayer::updateAuto() {
  clearAuto();
  auto box = sprite("common/bg_blue_rect.png");
  auto text = sprite("txt/txt_auto_main.png");
  // The face is as wide as the box, a gap of 10 and the text, so the words react to a tap too: a
  // box of 30 and a text of 100 would give 140.
  auto face = group({box->width() + 10 + text->width(), box->height()});
  place(box).anchor(Anchor::BottomLeft).in(face);
  place(text).anchor(Anchor::Left).at(box->width() + 10, box->height() / 2).in(face);
  if (hand().getAutoMain()) place(sprite("game/icon_blue_spade.png")).centeredIn(box);

  auto toggle = create<TintButton>(face, [this] {
    util::MusicUtil::PlayEffectMusic("music/sfx_game_click.mp3");
    // The model is changed before updateAuto, which reads it back to decide on the tick. That call
    // also replaces the very button whose handler is running.
    hand().setAutoMain(!hand().getAutoMain());
    updateAuto();
    umeng::MobClickCpp::event("auto_main");
  });
  autoSwitch_ = placeSilent(toggle).at(device().center.x, startY() + device().scaleY * 82).in(fixedMenu_);
}

// May be called when there is no switch, as the constructor does through clear. The node leaves
// its parent before the reference is dropped.
void OptionLayer::clearAuto() {
  if (autoSwitch_) autoSwitch_->remove();
  autoSwitch_.reset();
}

void OptionLayer::updateBottom() { viewBottom_->setEnabled(hand().isBottomEnabled(ownSeat())); }

void OptionLayer::updateLastRound() { lastRound_->setEnabled(hand().hasLastRound()); }

// The score cards can be looked at only while tricks are being played, in the Lead and Follow
// stages.
void OptionLayer::updateViewScoreCards() {
  seeScore_->setEnabled(hand().getProcess() == PROCESS::Lead || hand().getProcess() == PROCESS::Follow);
}

void OptionLayer::updateResult() {
  // setVisibleMatch shows all three buttons, so the change button must be corrected afterwards for
  // modes that keep their table. The result button becomes visible here but is enabled only by
  // setBtnViewResultVisible.
  setVisibleMatch(true);
  changeTable_->setVisible(canChangeTable(mode_));
}

void OptionLayer::setVisibleMatch(bool visible) {
  for (Node* button : {start_, changeTable_, viewResult_}) button->setVisible(visible);
}

void OptionLayer::setBtnViewResultVisible(bool visible) {
  viewResult_->setEnabled(visible);
  viewResult_->setVisible(visible);
}

void OptionLayer::enableDealAgain(bool enable) { dealAgain_->setVisible(enable); }

/// While the other hands are on view the button fades now and then.
void OptionLayer::pulseDealAgain(int seconds) {
  // Ends an earlier pulse with its timer first, so that pulses never pile up. It also lowers the
  // button, so liftDealAgain has an effect only when called after this.
  delayDealActionShow();
  // One round takes four seconds: one to fade to 60, two of waiting, and one back to 255. With 10
  // seconds given, the pulse runs two and a half rounds and is then cut off at full opacity.
  dealAgain_->run(act::forever(act::sequence(act::fadeTo(1, 60), act::delay(2), act::fadeTo(1, 255))));
  // With less than one second no end is scheduled, and the button pulses until delayDealActionShow
  // is called from elsewhere, such as by start.
  if (seconds >= 1) scheduleOnce(&OptionLayer::delayDealActionShow, seconds);
}

void OptionLayer::delayDealActionShow() {
  // A direct call must also drop the pending timer, or it would fire later and cut short a newer
  // pulse.
  unschedule(&OptionLayer::delayDealActionShow);
  dealAgain_->stopActions();
  dealAgain_->setOpacity(255);
  dealAgain_->setPosition(dealAgain_->x(), device().height * DEAL_AGAIN_Y);
}

void OptionLayer::liftDealAgain() { dealAgain_->setPosition(dealAgain_->x(), device().height * DEAL_AGAIN_LIFTED_Y); }

void OptionLayer::enableViewCardBtn(bool enable) { viewCards_->setBtnEnable(enable); }

void OptionLayer::viewCardBtnVisible(bool visible) { viewCards_->setVisible(visible); }

void OptionLayer::setVisibleSharePrivy(bool visible) {
  // The strip follows the caller, the share buttons in it follow the app's switch; with sharing
  // switched off the horn button can still show.
  shareStrip_->setVisible(visible);
  shareButtons_->setVisible(AppProtection::getInstance()->isShowShare());
}

// A status of 1 shows the button and another number hides it. Null brings no news: the button is
// hidden if a game is under way and otherwise left as it is.
void OptionLayer::updateAttachedStatus(const int* status) {
  if (!offersAttachedGame(mode_)) return;
  if (status)
    attachedGame_->setVisible(*status == 1);
  else if (bIsProcessInGame())
    attachedGame_->setVisible(false);
}

void OptionLayer::updateTrusteeship() { trusteeship_->setVisible(hand().getTrusteeShip(ownSeat())); }

void OptionLayer::clearTrusteeship() { trusteeship_->setVisible(false); }

// The hand's size is in design units; the bar scales it itself.
void OptionLayer::onDeckSizeChanged(Size size) { trusteeship_->updateHeight(size); }
