/*
 * Turns the page's button numbers into windows or requests, and opens further windows when events
 * bring their data. Making a room takes several steps: Create opens the mode choice, BeanRoom or
 * PracticeRoom asks for a configuration, and SHOW_PRIVY_CREATE opens the creation dialog with it.
 */
#include "Features/Privy/Hall/CreatePrivyMediator.h"

#include "Records/Events/CoreEvents.h"
#include "Records/Events/PrivyEvents.h"
#include "UI/OnlineOnly.h"

void CreatePrivyMediator::addObserver() {
  addEventListener(VIEW_PRIVY_BUTTON, &CreatePrivyMediator::onButton);
  // A configuration without any play type's rules leaves nothing to choose.
  addEventListener(SHOW_PRIVY_CREATE, [this](const ZZPRIVYCONFIG& config) {
    if (!config.rule.empty()) creation_.open(config);
  });
  // A history still open goes first.
  addEventListener(VIEW_PRIVY_HISTORY, [this] { history_.open(); });
  addEventListener(VIEW_PRIVY_HISTORY_CLOSE, [this] { history_.close(); });
  addEventListener(VIEW_PRIVY_HISTORY_DETAIL, [this](const std::string& gameId) {
    // Details can arrive after the history was closed; they are then dropped.
    if (history_) history_->showDetail(gameId);
  });
  addEventListener(NTF_CHANGE_SCENE, [this] {
    // The slide needs a page that still stands, so the slot is checked first.
    if (page_) page_->exitSceneAnimation();
  });
}

void CreatePrivyMediator::onRegister() { page_.open(); }

void CreatePrivyMediator::onButton(int option) {
  switch (static_cast<PRIVY_OPTION_TYPE>(option)) {
    case PRIVY_OPTION_TYPE::Join:
      // Keypad, mode choice and history open or load only if requireLogin() returns true; the
      // guide needs no login.
      if (requireLogin()) keypad_.open();
      return;
    case PRIVY_OPTION_TYPE::Create:
      if (requireLogin()) mode_.open();
      return;
    case PRIVY_OPTION_TYPE::History:
      if (!requireLogin()) return;
      engine::log("CreatePrivyMediator >> 拉取私人场历史记录信息");
      return dispatchEvent(EVT_PRIVY_HISTORY_CONFIG);
    case PRIVY_OPTION_TYPE::Help:
      guide_.open();
      return;
    case PRIVY_OPTION_TYPE::BeanRoom:
      engine::log("CreatePrivyMediator >> 拉取私人场游戏豆模式信息");
      // The argument picks the mode: 0 for the bean room, 1 for the practice room below.
      return dispatchEvent(EVT_PRIVY_CONFIG, 0);
    case PRIVY_OPTION_TYPE::PracticeRoom:
      engine::log("CreatePrivyMediator >> 拉取私人场练习场模式信息");
      return dispatchEvent(EVT_PRIVY_CONFIG, 1);
    default:
      return;
  }
}
