// The part of the action bar that changes with the turn: its row of buttons, and the call-trump menu.
#include "Core/View/WindowUtil.h"
#include "Models/AppModel.h"
#include "Models/Config/GameConfig.h"
#include "Models/GameModel.h"
#include "Models/RemoteModel.h"
#include "Models/Store/VIPModel.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/CueEvents.h"
#include "Records/Events/SeatEvents.h"
#include "Records/Events/TableWidgetEvents.h"
#include "Records/PropIds.h"
#include "Table/Widgets/Hand/BottomUpOrder.h"
#include "Table/Widgets/Hand/GameMainMenu.h"
#include "Table/Widgets/Hand/OptionLayer.h"
#include "UI/Buttons/TickDownButton.h"

using namespace engine;

namespace {

GameModel& hand() { return *models().getGameModel(); }

// Valid VIP status or the quick-change privilege each remove the wait.
int secondsBeforeChangingTable() {
  const VIPModel* vip = models().getVIPModel();
  return vip->getMyVIPValid() || vip->isPrivilegeIdValid(PrivilegeId::QuickTableChange) ? 0 : 2;
}

/// A finger and a bubble that show a newcomer where the game starts.
void addReadyGuide(Node* button) {
  // Moves and scales at the same time. The two calls use 20 and -20, so the finger ends each round
  // where it began and does not drift.
  const auto bob = [](float rise, float scale) {
    return act::spawn(act::moveBy(0.8, {0, rise}), act::scaleTo(0.8, scale));
  };
  place(sprite("icon/icon_small_finger_up.png"))
      .run(act::forever(act::sequence(bob(20, 1), bob(-20, 1.2))))
      .centeredIn(button, {45, -65});

  auto text = label("点击这里开始游戏", 24, {171, 77, 44});
  // The wrap width is that of four characters, which breaks the eight of the text into two lines.
  // The bubble takes its size from the text, so this must come first.
  text->setDimensions(Label::measure("正正正正", 24));
  auto bubble = nineSlice("bg/bg_newuser_guide_bubble.png", {text->width() + 40, text->height() + 40}, {64, 35, 1, 1});
  place(bubble).anchor(Anchor::BottomLeft).at(-50, button->height() - 15).in(button);
  place(text).anchor(Anchor::Top).at(bubble->width() / 2, bubble->height() - 12).in(bubble);
}

/// A length along the screen's axes, in the row's own units.
Point inRow(float x, float y) { return Point(device().scaleX * x, device().scaleY * y) / fitScale(); }

// Spreads the buttons evenly around the row's origin: two stand at -178 and 178, three at -356, 0
// and 356.
void updatePositions(const std::vector<RefPtr<Node>>& buttons) {
  constexpr float PITCH = 356;
  // A lone button keeps the place it was given, which the bury button relies on. The check also
  // keeps size() - 1 from wrapping round on an empty row.
  if (buttons.size() < 2) return;
  float x = -PITCH * (buttons.size() - 1) / 2;
  for (Node* button : buttons) button->setPosition(std::exchange(x, x + PITCH), inRow(0, -5).y);
}

constexpr auto YELLOW = LabelButtonStyle::YellowMNew, GREEN = LabelButtonStyle::GreenMNew;
using TurnButton = OptionLayer::TurnButton;

/// The buttons of a turn.
struct TurnKind {
  OPTION_TYPE option;
  // The key in turnButtons_. Kinds that share a role replace each other there, so of several Other
  // buttons in a row only the last made can be looked up.
  TurnButton role;
  const char* text;
  LabelButtonStyle style;
  /// The others wait until the selection is one that they can take.
  bool startsEnabled = true;
  float width = 176;
};
// makeTurnButton finds its entry here by option, so an option needs a line in this table to get a
// button.
constexpr TurnKind TURN_KINDS[] = {
    {OPTION_TYPE::Cover, TurnButton::Cover, "扣 底", YELLOW, false},
    {OPTION_TYPE::Lead, TurnButton::Play, "出 牌", YELLOW, false},
    {OPTION_TYPE::Follow, TurnButton::Play, "出 牌", YELLOW, false},
    {OPTION_TYPE::LeadHint, TurnButton::Hint, "提 示", GREEN},
    {OPTION_TYPE::FollowHint, TurnButton::Hint, "提 示", GREEN},
    {OPTION_TYPE::RiverHint, TurnButton::Hint, "提 示", GREEN},
    {OPTION_TYPE::Start, TurnButton::Other, "开始游戏", YELLOW, true, 212},
    {OPTION_TYPE::Ready, TurnButton::Other, "准 备", YELLOW},
    {OPTION_TYPE::ChangeTable, TurnButton::Other, "换 桌", GREEN},
    {OPTION_TYPE::River, TurnButton::River, "过 河", YELLOW},
    {OPTION_TYPE::NoRiver, TurnButton::Other, "不过河", GREEN},
    {OPTION_TYPE::RiverConfirm, TurnButton::RiverConfirm, "确 定", YELLOW, false},
};

}  // namespace

// Builds the button and enters it under its role, where the listeners of enableOn and
// setPlayButtonsVisible find it. Returns null for an option without an entry in TURN_KINDS.
RefPtr<MenuItem> OptionLayer::makeTurnButton(OPTION_TYPE option) {
  using enum OPTION_TYPE;
  const TurnKind* kind = std::ranges::find(TURN_KINDS, option, &TurnKind::option);
  if (kind == std::end(TURN_KINDS)) return nullptr;

  RefPtr<LabelButton> button;
  // Only this button is given a number of seconds, 0 or 2, from secondsBeforeChangingTable.
  if (option == ChangeTable)
    button = create<TickDownButton>(kind->style, kind->text, kind->width, sender(option), LabelButtonFontType::Bitmap,
                                    secondsBeforeChangingTable());
  else
    button = LabelButton::createDisabledButton(kind->style, option == Ready ? mode_.readyCaption : kind->text,
                                               kind->width, sender(option));
  button->setSilent();
  // The follow hint also starts disabled when the model reports getOnlyFollow.
  if (!kind->startsEnabled || (option == FollowHint && hand().getOnlyFollow())) button->setEnabled(false);
  if (option == Cover) {
    // The bury button has a height of its own on the screen, which is turned into the row's units
    // by taking off the row's height and dividing by its scale. With one deck and all scales at 1
    // that is 419 - 316 = 103 above the row.
    const float y = hand().getPokerSet() == card::kOneDeck ? device().scaleY * (TURN_ROW_Y + 103)
                                                           : game::GameConfig::get().posLocalCoverY;
    button->setPosition(inRow(260, 0).x, (y - device().scaleY * TURN_ROW_Y) / fitScale());
  }
  if (option == Ready && models().getRemoteModel()->getReadyMenuNewUserGuide()) addReadyGuide(button);
  turnButtons_[kind->role] = button;
  return button;
}

// A hand's turns come up in the middle of it, each in a frame of its own: the glyphs of their buttons are drawn ahead.
void OptionLayer::drawTurnsAhead() const {
  for (const TurnKind& kind : TURN_KINDS) {
    // Only the first entry of each text and style is drawn: Lead and Follow share one face, and
    // the three hints another. The string_view makes this compare the characters and not the
    // pointers.
    if (std::ranges::find_if(TURN_KINDS, [&](const TurnKind& other) {
          return other.text == std::string_view(kind.text) && other.style == kind.style;
        }) != &kind)
      continue;
    const RefPtr<LabelButton> button =
        LabelButton::createDisabledButton(kind.style, kind.text, kind.width, TapHandler());
    // The button is never added to the row, so its transform is put together by hand, to draw the
    // glyphs at the scale they will have there.
    Label::drawAheadWithin(*button, row_->worldTransform() * button->toParent());
  }
}

// Replaces the whole turn: the old row and the trump menu both go, so the two are not up together.
// The order of the options is the order from left to right.
void OptionLayer::updateOptions(const std::vector<OPTION_TYPE>& options) {
  clearRow();
  clearMain();
  for (OPTION_TYPE option : options) row_->add(makeTurnButton(option));
  updatePositions(row_->children());
  // New buttons start visible, so the remembered state is applied to them in case the last trick
  // is still on view.
  setPlayButtonsVisible(playButtonsVisible_);

  // Sent only after the play button is in turnButtons_, where a listener that enables it will
  // look.
  if (turnButton(TurnButton::Play)) dispatchEvent(EVT_PLAY_BTN_DISABLED);
  if (std::ranges::count(options, OPTION_TYPE::ChangeTable)) dispatchEvent(EVT_MENUOPT_MENU_ENABLE);
}

void OptionLayer::updateOption(OPTION_TYPE option, const ZZMAINSUIT* suits) {
  switch (option) {
    case OPTION_TYPE::Main:
      // Does not go through updateOptions, which would hide the menu again. Without suits the menu
      // keeps what it last showed.
      clearRow();
      mainMenu_->setMainMenuVisible(true);
      mainMenu_->updateEnabled(!hand().getAutoMain());
      if (suits) mainMenu_->updateView(*suits);
      return fitBottomUpOrder();
    case OPTION_TYPE::Cover:
      return updateOptions({option});
    case OPTION_TYPE::Lead:
      // The hint comes first and so stands on the left, at -178, with the play button at 178.
      return updateOptions({OPTION_TYPE::LeadHint, option});
    case OPTION_TYPE::Follow:
      return updateOptions({OPTION_TYPE::FollowHint, option});
    default:
      return updateOptions({});
  }
}

void OptionLayer::clearRow() {
  // The map holds references of its own, so it must be emptied along with the row, or turnButton
  // would return buttons that are no longer on the screen.
  turnButtons_.clear();
  row_->removeChildren();
}

bool OptionLayer::wantsHand() const {
  const MenuItem* cover = turnButton(TurnButton::Cover);
  // Asks the menu's own flag, which setDeclaringAside does not touch, so the answer stays true
  // while the call for trump is put aside.
  return mainMenu_->isVisible() || (cover && cover->isVisible());
}

MenuItem* OptionLayer::turnButton(TurnButton which) const {
  auto found = turnButtons_.find(which);
  return found == turnButtons_.end() ? nullptr : found->second.get();
}

void OptionLayer::enableOn(Event<bool> event, TurnButton which) {
  // The button is looked up when the event arrives, because each turn makes new ones. An event for
  // a button that the turn lacks does nothing.
  addEventListener(event, [this, which](const bool& enabled) {
    if (MenuItem* button = turnButton(which)) button->setEnabled(enabled);
  });
}

/// They make way while the last trick is on view.
void OptionLayer::setPlayButtonsVisible(bool visible) {
  playButtonsVisible_ = visible;
  for (TurnButton which : {TurnButton::Hint, TurnButton::Play})
    if (MenuItem* button = turnButton(which)) button->setVisible(visible);
}

void OptionLayer::updateOptionAboutMain(const ZZMAINSUIT& suits, bool show) {
  clearRow();
  mainMenu_->setMainMenuVisible(show);
  if (show) mainMenu_->updateView(suits);
  // Must come after the menu's visibility is set, since the order's own visibility depends on it.
  updateBottomUpOrder();
}

void OptionLayer::updateSuitNum(const CardIds& cards) { mainMenu_->updateSuitNum(cards); }

void OptionLayer::clearMain() {
  mainMenu_->setMainMenuVisible(false);
  fitBottomUpOrder();
}

void OptionLayer::setDeclaringAside(bool aside) { mainHolder_->setVisible(!aside); }

void OptionLayer::notShowMainBtnVisible(bool visible) { mainMenu_->setMenuNotShowMainVisible(visible); }

/// Any pair fries a single card; a pair that was shown must be beaten.
void OptionLayer::updateBottomUpOrder() {
  const bool frying = hand().getProcess() == PROCESS::BottomUp;
  // Two cards in the current declaration mean a pair, whose suit is passed on as the one to beat;
  // otherwise SUIT_NONE sets no lower limit.
  if (frying) bottomUpOrder_->setCurMain(hand().getMainCardIds().size() == 2 ? hand().getMainSuit() : SUIT_NONE);
  // rowCentre is in the order's own units and is scaled before it is taken off: with the screen's
  // middle at 640, a fit of 1 and a row centre of 200, x becomes 440.
  bottomUpOrder_->setX(device().center.x - fitScale() * bottomUpOrder_->rowCentre());
  fitBottomUpOrder();
}

// Reads the menu's visibility, so it has to be called after each change of it, as clearMain and
// updateOption do. Outside the BottomUp stage the order is always hidden.
void OptionLayer::fitBottomUpOrder() {
  const bool frying = hand().getProcess() == PROCESS::BottomUp;
  bottomUpOrder_->setVisible(frying && (bottomUpOrderBesideMenu_ || !mainMenu_->isVisible()));
}
