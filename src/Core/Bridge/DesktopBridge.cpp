/*
 * Builds the desktop's Java side with a table of the bridge's callbacks and installs it, so that
 * results come back through the same functions on a desktop.
 */
#include "Core/Bridge/DesktopBridge.h"

#include "Core/Bridge/AppUpdate.h"
#include "Core/Bridge/PlatformFunction.h"
#include "Core/Bridge/SdkUtil.h"
#include "Platform/Java/Desktop/DesktopSide.h"

void useDesktopJavaSide() {
  // The update callback needs a lambda because it is a member function; it looks up the AppUpdate
  // instance at the time of the call.
  java::setSide(std::make_unique<java::DesktopSide>(java::Natives{
      .onShareFinish = PlatformFunction::onShareFinish,
      .onSaveImageFinish = PlatformFunction::onSaveImageFinish,
      .onImagePicked = PlatformFunction::onImagePicked,
      .onAuthFinish = PlatformFunction::onAuthFinish,
      .onKvLoginComplete = KvSdkUtil::onLoginComplete,
      .onKvPayComplete = KvSdkUtil::onPayComplete,
      .onWeChatPayComplete = WeChatSdkUtil::onPayComplete,
      .onAliPayComplete = AliSdkUtil::onPayComplete,
      .onCheckUpdateResultWithoutUpdate = [] { AppUpdate::getInstance()->onCheckUpdateResultWithoutUpdate(); },
  }));
}
