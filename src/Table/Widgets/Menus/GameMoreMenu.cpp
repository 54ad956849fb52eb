/*
 * Builds a button with a panel of entries that scales open and shut, and reports a chosen entry as
 * VIEW_GAME_MENU. The entries are created once in the constructor; later calls only switch their
 * visibility and red dots, and resetMenuPos() lays the visible ones out again. Opening and closing
 * both go through panelAction(), which ignores requests while the panel is moving. Two free
 * functions at the end work out from the models what the guess and task entries should show.
 */
#include "Table/Widgets/Menus/GameMoreMenu.h"

#include "Core/Registry.h"
#include "Core/View/WindowUtil.h"
#include "Models/AppModel.h"
#include "Models/Rewards/TaskModel.h"
#include "Models/SideGames/BetModel.h"
#include "Models/SideGames/GuessCardsModel.h"
#include "Models/Store/VIPModel.h"
#include "Platform/Engine/Host/Director.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/SeatEvents.h"
#include "Records/Events/TablePopUpEvents.h"
#include "Records/TableMode.h"
#include "UI/Buttons/LabelButton.h"

using namespace engine;

namespace {

constexpr float PITCH = 97, MARGIN = 15, PANEL_HEIGHT = 114;
constexpr float FOLD_SECONDS = 0.1f;

// The dot starts hidden near the button's top right corner, 15 in from the right and 10 down from
// the top.
Node* addRedDot(Node* button) {
  return place(sprite("common/icon_red_dot.png"))
      .scale(0.7)
      .at(button->width() - 15, button->height() - 10)
      .hidden()
      .in(button);
}

}  // namespace

GameMoreMenu::GameMoreMenu(const std::vector<ZZMENUVISIBLE>& entries, std::string_view image) {
  auto more = LabelButton::createClickedGrayButton(image, [this] { panelAction(); });
  setSize(more->size());
  place(more).at(size().center()).inMenuOf(this);
  // The dot and the panel must exist before the entries are added: addEntry() puts buttons into
  // the panel, and resetMenuPos() uses both.
  redDot_ = addRedDot(this);
  panel_ = place(nineSlice("bg/bg_57565e.png", {PITCH, PANEL_HEIGHT}, {30, 30, 1, 1}))
               .anchor(Anchor::Right)
               .at(-10, 24)
               .in(this);
  for (const ZZMENUVISIBLE& entry : entries) addEntry(entry);
  resetMenuPos();
  listenToTouches({.began = [this](const Touch& touch) { return onTouchBegan(touch); }});
}

void GameMoreMenu::onEnter() { addEventListener(NTF_HIDDEN_BET, &GameMoreMenu::onHiddenBet); }

void GameMoreMenu::addEntry(const ZZMENUVISIBLE& entry) {
  if (entry.type == BUTTON_TYPE::Bet) {
    // Without the add-on there is no bet entry at all; find() then returns null and the setters do
    // nothing for it.
    if (registry().has("BetButton")) {
      auto bet = registry().createAddOn("BetButton", false);
      entries_.push_back({entry.type, place(bet).anchor(Anchor::Center).visible(entry.visible).in(panel_)});
    }
    return;
  }
  // The type is copied into the handler, since the entry belongs to the caller's list and may be
  // gone when the button is pressed.
  const auto choose = [this, type = entry.type] {
    hide();
    dispatchEvent(VIEW_GAME_MENU, type);
  };
  Node* button =
      place(LabelButton::createClickedGrayButton(entry.image, choose)).visible(entry.visible).inMenuOf(panel_);
  if (entry.type == BUTTON_TYPE::GuessCards)
    guessLight_ = place(sprite("guesscards/bg_guess_light.png")).z(-2).hidden().centeredIn(button, {0, 6});
  entries_.push_back({entry.type, button, addRedDot(button)});
}

// Null if there is no such entry. The pointer goes into entries_, so it must not be kept across an
// addEntry().
GameMoreMenu::Entry* GameMoreMenu::find(BUTTON_TYPE type) {
  const auto entry = std::ranges::find(entries_, type, &Entry::type);
  return entry == entries_.end() ? nullptr : &*entry;
}

void GameMoreMenu::setMenuVisible(BUTTON_TYPE type, bool visible) {
  Entry* entry = find(type);
  // An unchanged value returns early, because resetMenuPos() would fold a row that the player has
  // open.
  if (!entry || entry->button->isVisible() == visible) return;
  entry->button->setVisible(visible);
  resetMenuPos();
}

void GameMoreMenu::setRedPointVisible(BUTTON_TYPE type, bool visible) {
  Entry* entry = find(type);
  if (!entry) return;
  entry->red = visible;
  // The bet entry has no dot of its own, but its flag still counts for the dot on the main button.
  if (entry->redDot) entry->redDot->setVisible(visible);
  updateLightBg();
}

void GameMoreMenu::updateGuessCardLight(bool lit) {
  if (guessLight_) guessLight_->setVisible(lit);
}

void GameMoreMenu::resetMenuPos() {
  int shown = 0;
  for (const Entry& entry : entries_) {
    // Hidden entries take no place. With two shown, the centres are at 15 + 48.5 = 63.5 and 160.5,
    // and the panel is 2 * 97 + 30 = 224 wide.
    if (entry.button->isVisible()) entry.button->setPosition(MARGIN + PITCH * (shown++ + 0.5f), PANEL_HEIGHT / 2);
  }
  setVisible(shown > 0);
  // A running animation would go on scaling or hiding the panel after it has been reset.
  panel_->stopActions();
  place(panel_).size(PITCH * shown + 2 * MARGIN, PANEL_HEIGHT).scale(0).hidden();
  updateLightBg();
}

void GameMoreMenu::updateLightBg() {
  // A hidden entry keeps its flag, so its dot counts again as soon as the entry is shown.
  redDot_->setVisible(
      std::ranges::any_of(entries_, [](const Entry& entry) { return entry.red && entry.button->isVisible(); }));
}

void GameMoreMenu::panelAction() {
  // Presses during the 0.1 seconds of movement are dropped, so folding and unfolding never run at
  // once.
  if (panel_->hasActions()) return;
  if (panel_->isVisible()) return panel_->run(act::sequence(act::scaleTo(FOLD_SECONDS, 0), act::hide()));
  // The scene point is converted at each opening, since unfoldFrom() may be called before the menu
  // has its final place in the scene.
  if (unfoldSpot_) panel_->setPosition(toLocal(*unfoldSpot_));
  place(panel_).visible(true).run(act::scaleTo(FOLD_SECONDS, 1));
}

void GameMoreMenu::unfoldFrom(Point topRight) {
  unfoldSpot_ = topRight;
  panel_->setAnchor(Anchor::TopRight);
}

void GameMoreMenu::hide() {
  if (panel_->isVisible()) panelAction();
}

bool GameMoreMenu::onTouchBegan(const Touch& touch) {
  // Touches on the open panel, or while it moves, are claimed here; one elsewhere folds the row
  // and is left to others.
  if (panel_->hasActions() || (panel_->isShown() && panel_->covers(touch.location))) return true;
  hide();
  return false;
}

void GameMoreMenu::onHiddenBet(const std::string& text) {
  if (!registry().has("BetPop")) return;
  // Over the open menu's entry, its arrow pointing down; else beside the closed menu, pointing at it. A row that
  // unfolds elsewhere has no room above it, and the bubble points at the button then too.
  const Entry* bet = panel_->isVisible() && !unfoldSpot_ ? find(BUTTON_TYPE::Bet) : nullptr;
  // Direction 1 goes with the bubble over the entry, 3 with the one beside the button.
  const auto bubble = registry().createAddOn("BetPop", ValueMap{{"text", text}, {"direction", bet ? 1 : 3}});
  if (!bubble) return;
  if (bet) {
    place(bubble).anchor(Anchor::BottomLeft).at(bubble->width() / 2 + 42, 107).in(bet->button);
    return;
  }
  // This bubble hangs in the scene, outside the scaled menu, so it needs the scale itself and a
  // position in scene coordinates.
  place(bubble)
      .scale(fitScale())
      .anchor(Anchor::BottomLeft)
      .at(models().getBetModel()->getBetButtonPos())
      .in(director().scene());
}

GuessOffer guessOffer(const TableMode& mode) {
  const PLAYTYPE play = models().getPlayType();
  const bool offered = mode.guessing && play != PLAYTYPE::None && play != PLAYTYPE::OneSet && mode.staked;
  // The light is asked for only when guessing is offered, so it is never lit without an offer.
  return {offered, offered && models().getGuessCardsModel()->isShowGuessedTip()};
}

bool taskRewardDue() {
  // The members' list counts only while the membership is valid; the ordinary list counts for
  // everyone.
  const TaskModel* tasks = models().getTaskModel();
  return TaskModel::hasGetRewardTask(tasks->getTaskList()) ||
         (models().getVIPModel()->getMyVIPValid() && TaskModel::hasGetRewardTask(tasks->getVIPTaskList()));
}
