/*
 * Runs one update check at a time; automatic and manual requests share it. The Java side answers
 * through the onCheckUpdate callbacks, which store the result, end the check and then tell the
 * screen.
 */
#include "Core/Bridge/AppUpdate.h"

#include <utility>

#include "Core/CommonWindowMediator.h"
#include "Core/ScreenRequests.h"
#include "Platform/Engine/Base/Shared.h"
#include "Platform/Java/JavaSide.h"
#include "Records/Events/BridgeEvents.h"

AppUpdate* AppUpdate::getInstance() { return &engine::shared<AppUpdate>(); }

void AppUpdate::doAutoCheckUpdate() {
  // A manual request during an automatic check starts no second one, but has already set manual_
  // and shown the overlay, which the pending answer then hides.
  if (std::exchange(checking_, true)) return;
  const bool asked = java::callStatic({"com/v9v9/update/AppUpdateUtil", "doCheckUpdate", "()V"}).has_value();
  // No answer will follow a call that was not made; without this, checking_ would stay true and
  // block every later check.
  if (!asked) endCheck();
}

void AppUpdate::doManualCheckUpdate() {
  manual_ = true;
  showWaiting();
  doAutoCheckUpdate();
}

void AppUpdate::onCheckUpdateBegan() {
  if (manual_) showWaiting();
}

void AppUpdate::onCheckUpdateResultWithoutUpdate() {
  hasUpdate_ = false;
  endCheck();
  dispatchEvent(SHOW_CHECKUPDATE_NEW);
}

void AppUpdate::onCheckUpdateResultWithUpdate(std::string content, std::string versionName, std::string link) {
  hasUpdate_ = true;
  content_ = std::move(content);
  versionName_ = std::move(versionName);
  link_ = std::move(link);
  endCheck();
  openWindow("UpdateMediator");
}

void AppUpdate::endCheck() {
  checking_ = manual_ = false;
  hideWaiting();
}
