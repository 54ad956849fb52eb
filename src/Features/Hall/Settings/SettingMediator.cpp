/*
 * Turns two events and the opening call into work on a single settings window, whose form follows
 * the event or the current scene.
 */
#include "Features/Hall/Settings/SettingMediator.h"

#include "Core/Bridge/Analytics.h"
#include "Models/AppModel.h"
#include "Records/Events/BridgeEvents.h"
#include "Records/Events/HallEvents.h"

namespace {

constexpr int REPORT_OPEN = 1070;

}  // namespace

void SettingMediator::addObserver() {
  addEventListener(SHOW_CHECKUPDATE_NEW, [this] {
    // With no window open the event leaves nothing behind.
    if (window_) window_->setIsNew();
  });
  addEventListener(NTF_SIMPLENESS_SETTING, [this] { window_.open(SettingLayer::SHOWTYPE::Table); });
}

void SettingMediator::onOpen() {
  reportAction(REPORT_OPEN);
  const SCENE_TYPE scene = models().getSceneType();
  // A replay counts as a table too.
  const bool atTable = scene == SCENE_TYPE::Game || scene == SCENE_TYPE::Replay;
  window_.open(atTable ? SettingLayer::SHOWTYPE::Table : SettingLayer::SHOWTYPE::Hall);
}
