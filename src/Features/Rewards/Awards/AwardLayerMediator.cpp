/*
 * Short prompts wait in a queue and are shown one by one, each timer starting the next, while the
 * larger award overlay opens at once or after a delay through one slot. A separate pair of timers
 * shows the beans prompt and later asks for the charge window to close.
 */
#include "Features/Rewards/Awards/AwardLayerMediator.h"

#include "Core/ScreenRequests.h"
#include "Platform/Engine/Base/Log.h"
#include "Platform/Engine/Host/Director.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/RewardEvents.h"
#include "Records/Events/StoreEvents.h"
#include "UI/Messages/PromptText.h"

void AwardLayerMediator::addObserver() {
  addEventListener(EVT_SHOW_AWARD_ACTION, [this](const AwardNotice& prompt) {
    prompts_.push_back(prompt);
    // Only a prompt that finds the queue empty starts the chain; later ones wait for popMessage().
    if (prompts_.size() == 1) showMessage();
  });
  addEventListener(NTF_OPEN_CONGRADULATE_AWARD, &AwardLayerMediator::openAwardScene);
  addEventListener(NTF_CLOSE_WINDOW, [this](const std::string& name) {
    if (name == getName()) overlay_.close();
  });
  addEventListener(EVT_PROMPT_DOU_ENOUGH,
                   [this] { tickOnce(&AwardLayerMediator::showDouEnoughLayer, this, TIP_TIME + 1); });
  addEventListener(NTF_DELAY_OPEN_CONGRADULATE_AWARD, &AwardLayerMediator::delayOpen);
  // What is left behind when the scene goes would stay held off screen.
  addEventListener(NTF_CHANGE_SCENE, [this] { overlay_.close(); });
}

void AwardLayerMediator::openAwardScene(const KAWARDINFO& award) {
  // Opening any award drops a delayed one that is still waiting.
  unTick("delayedAward");
  overlay_.open(award);
}

void AwardLayerMediator::delayOpen(const KAWARDINFO& award) {
  // One delayed award is held at a time: a newer one replaces it and restarts the wait.
  delayed_ = award;
  unTick("delayedAward");
  tickOnce("delayedAward", static_cast<float>(award.delaySeconds), [this] { openAwardScene(delayed_); });
}

void AwardLayerMediator::showMessage() {
  if (prompts_.empty()) return;
  const AwardNotice& front = prompts_.front();
  PromptTextLayer::getInstance()->show(engine::director().scene(), front.message, TIP_TIME,
                                       static_cast<TIP_TYPE>(front.type == 1));
  // The shown prompt stays in the queue for 3 + 0.5 = 3.5 seconds, which keeps a newcomer from
  // starting a second chain.
  tickOnce(&AwardLayerMediator::popMessage, this, TIP_TIME + 0.5f);
}

void AwardLayerMediator::popMessage() {
  prompts_.pop_front();
  showMessage();
}

void AwardLayerMediator::showDouEnoughLayer() {
  // The prompt starts 4 seconds after its event, so the window closes 4 + 3.5 = 7.5 seconds after
  // it.
  tickOnce(&AwardLayerMediator::closeAwardLayer, this, TIP_TIME + 0.5f);
  PromptTextLayer::getInstance()->show(engine::director().scene(), "现在已经有游戏豆了，快去加入房间赢豆吧！",
                                       TIP_TIME);
}

void AwardLayerMediator::closeAwardLayer() {
  engine::log("AwardLayerMediator>>NTF_CLOSE_CHARGE_WINDOW");
  dispatchEvent(NTF_CLOSE_CHARGE_WINDOW);
}
