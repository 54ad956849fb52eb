#include "UI/System/UpdateMediator.h"

#include "Core/Bridge/AppUpdate.h"
#include "Core/Bridge/PlatformFunction.h"
#include "Platform/Engine/Host/Director.h"
#include "Records/Events/WidgetEvents.h"

void UpdateMediator::addObserver() {
  addEventListener(VIEW_UPDATE, [] { PlatformFunction::openURL(AppUpdate::getInstance()->getDownloadLink()); });
}

void UpdateMediator::onOpen() {
  tip_.open();
  paused_ = true;
  engine::director().pause();
}

void UpdateMediator::onClose() {
  tip_.close();
  if (std::exchange(paused_, false)) engine::director().resume();
}
