// The buttons over the table: those of the own turn, the call-trump menu, and the fixed ones round the edge.
// A press only becomes VIEW_OPTION; the table's mediator acts on it.
#pragma once

#include <map>

#include "Core/EventWrapper.h"
#include "Platform/Engine/Widgets/Menu.h"
#include "Records/Hand.h"
#include "Records/TableMode.h"

class BottomUpOrder;
class GameMainMenu;
class OptionTrusteeship;
class ViewCardsNode;

class OptionLayer : public engine::Layer, public EventWrapper {
 public:
  explicit OptionLayer(const TableMode& mode);

  static bool bIsProcessInGame();
  /// The height of the turn buttons' row in the design, scaled by the screen's height.
  static constexpr float TURN_ROW_Y = 316;

  void start();
  void clear(bool clearRow);

  // The buttons of a turn.

  /// Whether the player is at the declaring or frying panel, or picks the cards to bury.
  bool wantsHand() const;
  /// The call for trump steps aside, keeping its state, while a player card stands over the middle of the table.
  void setDeclaringAside(bool aside);
  void updateOptions(const std::vector<OPTION_TYPE>& options);
  /// Offers one thing: the call-trump menu (filled from `suits`), burying, or a lead or follow with its hint.
  void updateOption(OPTION_TYPE option, const ZZMAINSUIT* suits = nullptr);
  void clearOption() { updateOption(OPTION_TYPE::None); }

  // Declaring and frying.

  void updateOptionAboutMain(const ZZMAINSUIT& suits, bool show);
  void updateSuitNum(const CardIds& cards);
  void clearMain();
  void notShowMainBtnVisible(bool visible);
  void updateBottomUpOrder();
  void updateAuto();
  void clearAuto();

  // The fixed buttons.

  void updateBottom();
  void updateLastRound();
  void updateViewScoreCards();
  /// Shows the buttons that follow a hand; `clearStart` hides them.
  void updateResult();
  void clearStart() { setVisibleMatch(false); }
  void setVisibleMatch(bool visible);
  void setBtnViewResultVisible(bool visible);
  void enableDealAgain(bool enable);
  /// Stops the pulse of the deal-again button, and brings it back to its place.
  void delayDealActionShow();
  /// Puts the deal-again button over the left seat's head, out of the way of that seat's hand on view below it,
  /// until the pulse of the view ends.
  void liftDealAgain();
  void enableViewCardBtn(bool enable);
  void viewCardBtnVisible(bool visible);
  void setVisibleSharePrivy(bool visible);

  // Trusteeship.

  void updateTrusteeship();
  void clearTrusteeship();
  void onDeckSizeChanged(engine::Size size);

 protected:
  void onEnter() override;
  void onExit() override;

 public:
  /// The place of a button in a turn: leading and following share theirs, as do the hints.
  enum class TurnButton { Play, Hint, Cover, River, RiverConfirm, Other };

 private:
  void addLookButtons();
  void addStartButtons();
  void addDealAgainButton();
  void addAttachedGameButton();
  void addShareStrip();
  void addTurnWidgets();
  /// Shows the order of the frying pairs while the bottom is fried, unless it gives way to the menu that fries.
  void fitBottomUpOrder();

  engine::TapHandler sender(OPTION_TYPE option);
  void onOptionClick(OPTION_TYPE option);
  void noteOption(OPTION_TYPE option);

  void clearRow();
  RefPtr<engine::MenuItem> makeTurnButton(OPTION_TYPE option);
  void drawTurnsAhead() const;
  engine::MenuItem* turnButton(TurnButton which) const;
  void enableOn(Event<bool> event, TurnButton which);
  void setPlayButtonsVisible(bool visible);
  void updateAttachedStatus(const int* status);
  void pulseDealAgain(int seconds);

  const TableMode mode_;
  engine::Menu* fixedMenu_ = nullptr;
  engine::MenuItem* seeScore_ = nullptr;
  engine::MenuItem* viewBottom_ = nullptr;
  engine::MenuItem* lastRound_ = nullptr;
  engine::MenuItem* start_ = nullptr;
  engine::MenuItem* changeTable_ = nullptr;
  engine::MenuItem* viewResult_ = nullptr;
  RefPtr<engine::MenuItem> dealAgain_;
  engine::MenuItem* attachedGame_ = nullptr;
  engine::Node* shareStrip_ = nullptr;
  engine::Node* shareButtons_ = nullptr;
  RefPtr<engine::Node> autoSwitch_;

  engine::Node* row_ = nullptr;
  std::map<TurnButton, RefPtr<engine::MenuItem>> turnButtons_;
  bool playButtonsVisible_ = true;
  GameMainMenu* mainMenu_ = nullptr;
  /// Holds the call for trump, to put it aside.
  Node* mainHolder_ = nullptr;
  BottomUpOrder* bottomUpOrder_ = nullptr;
  /// Whether the order has room between the hand and the menu that fries, or gives way to the menu.
  bool bottomUpOrderBesideMenu_ = true;
  OptionTrusteeship* trusteeship_ = nullptr;
  ViewCardsNode* viewCards_ = nullptr;
};
