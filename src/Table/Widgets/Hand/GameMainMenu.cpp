/*
 * Shows a row of suit buttons that serves two phases, declaring the main suit and frying the
 * bottom, and asks the game model at each use which one is running. updateView brings in the
 * offer, which decides the visible buttons, the lit counts and the status words;
 * setMainMenuVisible shows or hides the whole. Taps leave as events, and the menu changes no game
 * state itself. The buttons' visibility is also the record of what is on offer, read back when a
 * touch may mean a pass.
 */
#include "Table/Widgets/Hand/GameMainMenu.h"

#include <fmt/format.h>

#include "Core/EventWrapper.h"
#include "Models/AppModel.h"
#include "Models/GameModel.h"
#include "Models/Lookup.h"
#include "Models/RemoteModel.h"
#include "Platform/Engine/Graphics/Assets.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/TableWidgetEvents.h"
#include "UI/Buttons/ImageButton.h"
#include "UI/Buttons/LabelButton.h"
#include "UI/Numbers/Num.h"

using namespace engine;

namespace {

constexpr float BUTTON_Y = -11;

bool isFrying() { return models().getGameModel()->getProcess() == PROCESS::BottomUp; }

/// No trump first, for either joker, then spades down to diamonds.
float suitX(CARD_SUIT suit) { return std::max(0, SUIT_SMALL_JOKER - suit) * 94 - 187; }

// Frying wins over any status. Otherwise a single declaration reads differently to its own
// declarer, and whatever lies outside the single and the pair-to-big-jokers range, MAIN_NONE
// included, gets the last picture.
const char* statusPicture(MAIN_STATUS status, bool isOwnDeclaration) {
  if (isFrying()) return "txt/txt_bottom_up_red.png";
  if (status == MAIN_SINGLE) return isOwnDeclaration ? "txt/txt_save_main_mini.png" : "txt/txt_anti_main_mini.png";
  if (status >= MAIN_PAIR && status <= MAIN_BIG_JOKERS) return "txt/txt_none_main_mini.png";
  return "txt/txt_show_main_mini.png";
}

}  // namespace

GameMainMenu::GameMainMenu(const TableMode& mode, bool clickEnabled) : mode_(mode), clickEnabled_(clickEnabled) {
  add(sprite("game/bg_main.png"));
  status_ = place(sprite(statusPicture(MAIN_NONE, false))).at(-137, 45).in(this);
  // The other words it may show are decoded ahead now, rather than in the step that first shows one.
  for (const char* word : {"txt/txt_bottom_up_red.png", "txt/txt_save_main_mini.png", "txt/txt_anti_main_mini.png",
                           "txt/txt_none_main_mini.png"})
    shownLater_.push_back(assets().findPicture(word));
  addButtons();
  addCounts();
  // Has to follow addButtons and addCounts, since it reaches into every button and light count.
  // The empty list hides them all until the first offer.
  setAvailabelSuits({});

  // A player who has nothing to fry with passes by touching anywhere.
  listenToTouches({.ended =
                       [this](const Touch&) {
                         // One suit on offer is enough to turn this off, so that a stray touch
                         // cannot give up a possible fry; passing then takes the button.
                         if (isFrying() && isShown() && !hasAvailabelSuits()) passFrying();
                       },
                   .swallows = false});
}

void GameMainMenu::addButtons() {
  Menu* buttons = place(menu()).in(this);
  for (CARD_SUIT suit = SUIT_DIAMOND; suit <= SUIT_BIG_JOKER; ++suit) {
    auto button = create<ImageButton>(
        fmt::format("game/btn_suit_main_{}.png", suit), [this, suit] { onClick(suit); }, 18, 30);
    // Spades stand at 94 - 187 = -93 and diamonds at 376 - 187 = 189. Both jokers come out at
    // -187, so their buttons share one place.
    suitButtons_[suit] = place(button).at(suitX(suit), BUTTON_Y).in(buttons);
  }
  // Both refusals stand on the same spot, so at most one should be visible; setMainMenuVisible
  // hides the other while frying.
  const auto addRefusal = [&](const char* text, float width, TapHandler onTap) {
    auto button = LabelButton::createDisabledButton(LabelButtonStyle::GreenMNew, text, width, std::move(onTap));
    return place(button).at(376, BUTTON_Y).in(buttons);
  };
  notShowMain_ = addRefusal("不 叫", 176, [this] { onMenuNotShowMain(); });
  noBottomUp_ = addRefusal("不炒底", 190, [this] { passFrying(); });
  noBottomUp_->setVisible(false);
}

void GameMainMenu::addCounts() {
  for (CARD_SUIT suit = SUIT_DIAMOND; suit <= SUIT_SPADE; ++suit) {
    const auto addCount = [&](const char* digits) {
      // Anchored at its right end, so a count going from 9 to 10 grows to the left.
      Num* count = place(create<Num>("0", digits)).anchor(Anchor::BottomRight).at(suitX(suit) + 38, -49).in(this);
      // The counts grow at each card dealt: their digits are decoded ahead now.
      count->openAhead("0123456789");
      return count;
    };
    // Braces evaluate in order, so the dark count is added before the light one that shares its
    // place.
    counts_[suit] = {addCount("num/num_main_dark_%c.png"), addCount("num/num_main_light_%c.png")};
  }
}

void GameMainMenu::updateView(const ZZMAINSUIT& offer) {
  setAvailabelSuits(offer.suits);
  setMainStatus(offer.status, offer.seatId, offer.seatMain);
}

void GameMainMenu::setAvailabelSuits(const std::vector<CARD_SUIT>& suits) {
  for (CARD_SUIT suit = SUIT_DIAMOND; suit <= SUIT_BIG_JOKER; ++suit) {
    suitButtons_[suit]->setVisible(contains(suits, suit));
    // Only the light count is switched; the dark one stays, so the number can be read for suits
    // not on offer. Jokers have no counts, hence the check.
    if (card::isPlainSuit(suit)) counts_[suit].light->setVisible(contains(suits, suit));
  }
}

bool GameMainMenu::hasAvailabelSuits() const { return std::ranges::any_of(suitButtons_, &Node::isVisible); }

void GameMainMenu::setMainStatus(MAIN_STATUS status, ViewSeat seat, ViewSeat declarer) {
  status_->setPicture(statusPicture(status, seat == declarer));
}

void GameMainMenu::updateSuitNum(const CardIds& cards) {
  const CARD_FACE level = models().getGameModel()->getMainFace();
  for (CARD_SUIT suit = SUIT_DIAMOND; suit <= SUIT_SPADE; ++suit) {
    // Cards of the main face are left out of their suit: with main face 2, spades 2, 5 and 9 count
    // as 2.
    const auto counts = [&](int each) { return card::suit(each) == suit && card::face(each) != level; };
    const std::string count = std::to_string(std::ranges::count_if(cards, counts));
    counts_[suit].dark->setString(count);
    counts_[suit].light->setString(count);
  }
}

void GameMainMenu::setMenuNotShowMainVisible(bool visible) { notShowMain_->setVisible(visible); }

void GameMainMenu::setMainMenuVisible(bool visible) {
  // Outside frying, the other refusal stays as setMenuNotShowMainVisible last left it.
  noBottomUp_->setVisible(visible && isFrying());
  if (isFrying()) setMenuNotShowMainVisible(false);
  setVisible(visible);
}

void GameMainMenu::onClick(CARD_SUIT suit) {
  const ZZMAINSTATUS declaration{.suit = suit, .seatId = 0};
  // Frying looks at neither clickEnabled_ nor the guided mode. In a guided game a declaration goes
  // out only once the remote model's getClickGrabMain allows it, and until then the tap does
  // nothing.
  if (isFrying()) {
    setVisible(false);
    dispatchEvent(EVT_BOTTOMUP, declaration);
  } else if (!clickEnabled_) {
    return;
  } else if (!mode_.guided) {
    dispatchEvent(VIEW_GRAB_MAIN, declaration);
    setMenuNotShowMainVisible(false);
  } else if (models().getRemoteModel()->getClickGrabMain()) {
    dispatchEvent(VIEW_GRAB_MAIN, declaration);
  }
}

// Both hide the menu first: the answer may bring the next turn, and with it the menu, at once.

void GameMainMenu::onMenuNotShowMain() {
  setVisible(false);
  dispatchEvent(VIEW_NOT_SHOW_MAIN);
}

// Reached from the button and from a touch anywhere; hiding the menu also stops the touch listener
// from passing again.
void GameMainMenu::passFrying() {
  setVisible(false);
  dispatchEvent(VIEW_OPTION, OPTION_TYPE::NoBottomUp);
}
