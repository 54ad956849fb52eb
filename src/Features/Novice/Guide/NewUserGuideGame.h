// The guide's hand: one fixed deal in two parts, a declaration of hearts, a burial and six tricks whose every card
// is written down. It stops where the guide explains, and lets the player touch only the cards of the step.
#pragma once

#include <array>

#include "Core/EventWrapper.h"
#include "Core/TimeTick.h"
#include "Game/Game.h"
#include "Game/Offline/LocalSteps.h"

class NewUserGuideGame : public engine::Object, public Game, public EventWrapper, public TimeTick {
 public:
  static constexpr int TRICKS = 6;
  static constexpr std::array<const char*, 4> NICKNAMES{"玩家", "岳青山", "韩明策", "柚小满"};
  /// The window that the hand opens at its end.
  static constexpr char RESULT_WINDOW[] = "NewUserResultMediator";

  /// Seats the four players.
  NewUserGuideGame();

  /// Shows the introduction and waits for its tap.
  void start() override;
  void destory() override;

 private:
  enum class Waiting { Nothing, Lead, Follow };

  void onBeforeDeal();
  void deal();
  void aboutMain();
  void updateDeal();
  void endDeal();
  void onGrabMain(const ZZMAINSTATUS& declaration);
  void secondDeal();
  void mainEnd();
  void coverConfig();
  void cover();
  void onCoverAutoUp();
  void onCover(const ZZHANDSEQS& buried);
  void playConfig();
  void play();
  void follow();
  void openPlayersTurn(TOKEN_TYPE turn);
  void onPlayAutoUp();
  void onHint();
  void onPlay(const ZZHANDSEQS& played);
  void onFollow(const ZZHANDSEQS& played);
  void onAIPlay();
  void onAIFollow();
  void setAiPlayFollowQuick();
  void updateNextRound();
  void digout();

  /// The cards of a scripted seat in the current trick.
  const Seqs& scriptedPlay(int seat) const;
  /// The player's cards of the steps after the current one, or from it on.
  Seqs laterSteps(bool withCurrent) const;

  GameModel& game_;
  LocalSteps steps_;
  std::vector<CardIds> hands_;
  std::size_t cardsPerSeat_ = 0;
  std::size_t dealt_ = 0;
  std::size_t totalDealt_ = 0;
  int dealEnds_ = 0;
  int trick_ = 0;
  bool emotionShown_ = false;
  bool aiPlayPending_ = false;
  bool aiFollowPending_ = false;
  Waiting waiting_ = Waiting::Nothing;
  /// Step 0 buries, steps 1 to 6 are the player's tricks.
  std::array<Seqs, TRICKS + 1> stepCards_;
  /// The tricks of seats 1 to 3.
  std::array<std::array<Seqs, TRICKS>, 3> scripted_;
};
