/*
 * Listens for NTF_GAME_START and closes the rules window when it comes.
 */
#include "Features/Hall/Help/PlayIntroductionMediator.h"

#include "Records/Events/HandEvents.h"

void PlayIntroductionMediator::addObserver() {
  addEventListener(NTF_GAME_START, [this] { window_.close(); });
}
