// The card guessing at the online and private tables: a strip above the hand that offers one kind of guess at a
// time, the hands to buy and the stake a hand, the player's bean tickets, the server's answer, a guess in play and
// the win.
#pragma once

#include <string>

#include "Core/EventWrapper.h"
#include "Platform/Engine/Scene/Node.h"
#include "Records/GuessCards.h"
#include "UI/Dialogs/ModalLayer.h"

class ListMenu;
class SelectMenuPanel;

/// The rules, on a page that any touch closes.
class GuessHelpLayer : public util::ModalLayer {
 public:
  GuessHelpLayer();

 protected:
  void onEnter() override;
  void onTouchEnded(const engine::Touch&) override;

 private:
  engine::Node* panel_;
};

/// One for the whole run; the table puts it into its view and takes it out again. Its strip is there only while open.
class GuessCardsLayer : public engine::Node, public EventWrapper {
 public:
  static constexpr char ADD_ON[] = "GuessCardsLayer";
  static constexpr int UNSET = -65535;

  static GuessCardsLayer* getInstance();
  GuessCardsLayer();

  bool isOpen() const { return panel_->parent() != nullptr; }
  const ZZGUESSCARDS& offer() const { return offer_; }
  int gamesCount() const { return gamesCount_; }

 protected:
  void onEnter() override;
  void onExit() override;

 private:
  void buildPanel();
  void showGuessCardView();
  void hideGuessCardView();
  void clearView();
  void clearAll();
  void onNext(bool clicked);
  void updateView(const ZZGUESSCARDS& kind);
  void addPanels(const ZZGUESSCARDS& kind);
  void addOfferLine(const ZZGUESSCARDS& kind);
  void showNextGuessInfo();
  void onGamesChosen(int games);
  void onStakeChosen(int stake);
  void onAnswer(int result);
  void onHandEnd();
  void onOptions(const struct ZZOPTIONS& options);
  void onGuessOpened();
  void playWin();
  void tip(const std::string& text, const std::string& buttonText, std::function<void()> action);
  void topUp();
  void updateTicketBar();
  void floatTip(const std::string& text);
  void openHelp();

  RefPtr<engine::Node> panel_;
  engine::Node* gamesArea_;
  engine::Node* offerArea_;
  engine::Node* betButtons_;
  engine::Node* ticketBar_;
  engine::Node* tipArea_;
  engine::Node* stakeLine_;
  engine::Node* dropDownArea_;
  engine::Node* helpHolder_;
  engine::Node* tipsLayer_;
  engine::Node* glowHolder_;
  ListMenu* gamesButton_ = nullptr;
  SelectMenuPanel* gamesPanel_ = nullptr;
  SelectMenuPanel* stakePanel_ = nullptr;
  ZZGUESSCARDS offer_;
  GUESS_CARDS_TYPE guessType_ = NO_GUESS;
  int gamesCount_ = UNSET;
  bool touchInside_ = false;
};
