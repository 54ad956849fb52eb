/*
 * Takes a bet from the guessing strip to the game service, and settles the tickets once the answer
 * comes. The stake is remembered between the two calls, and the card itself waits in the model as
 * the temporary guess.
 */
#include "Features/SideGames/Guessing/GuessCardsController.h"

#include "Core/App.h"
#include "Models/AppModel.h"
#include "Models/Exchange/PropsModel.h"
#include "Models/SideGames/GuessCardsModel.h"
#include "Net/Socket/Services/OnlineGameService.h"
#include "Platform/Engine/Base/Log.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/SideGameEvents.h"
#include "Records/PropIds.h"

GuessCardsController::GuessCardsController() : Controller("GuessCardsController") {
  route(EVT_GUESS_CARDS, &GuessCardsController::onGuess);
  route(RLT_GUESS_CARDS, &GuessCardsController::onGuessCommitted);
}

void GuessCardsController::onGuess(const ZZNEXTGUESSCARD& card) {
  engine::log("GuessCardsController::onGuess >>> type={}, num={}", card.type, card.num);
  if (card.type < 0 || card.num <= 0 || !app->gameService) return;
  app->gameService->SendGuessCards(card.type, card.num, card.totalgames);
  // Stake times games, in 64 bits: 500 for 10 games is 5000 tickets.
  stake_ = std::int64_t{card.num} * card.totalgames;
}

void GuessCardsController::onGuessCommitted(int result) {
  GuessCardsModel* guesses = models().getGuessCardsModel();
  // A refused bet costs nothing: the waiting card is dropped, and the next bet sent overwrites
  // stake_.
  if (result != 0) return guesses->setTempGuessCard({});
  const ZZNEXTGUESSCARD bought = guesses->getTempGuessCard();
  models().getPropsModel()->decreasePropNum(PropId::BeanTicket, static_cast<int>(stake_));
  stake_ = 0;
  guesses->setNextGuessCard(bought);
}
