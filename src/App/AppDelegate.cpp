/*
 * Brings the game up at launch, passes background and foreground changes on to the observers in
 * the registry, and takes everything down at the end. onLaunch runs initialize and then
 * startScene, so the services exist and the areas are installed before the first scene is
 * requested. The shared app object points into services_, which is why the destructor removes the
 * views and tells the observers of the exit before it frees the services.
 */
#include "App/AppDelegate.h"

#include "App/Areas.h"
#include "App/Scenes/SceneMediator.h"
#include "Core/App.h"
#include "Core/Bridge/Analytics.h"
#include "Core/Bridge/AppUpdate.h"
#include "Core/Bridge/DesktopBridge.h"
#include "Core/Bridge/SysUtil.h"
#include "Core/CWorkQueue.h"
#include "Core/ControllerManager.h"
#include "Core/Preferences/MusicUtil.h"
#include "Core/Registry.h"
#include "LocalStorage/ReaderWriter.h"
#include "Models/AppModel.h"
#include "Models/AppProtection.h"
#include "Models/Config/GameConfig.h"
#include "Models/Exchange/ExchangeModel.h"
#include "Models/OnlineParams.h"
#include "Models/Store/ShopModel.h"
#include "Net/Socket/GameServerLink.h"
#include "Net/Web/AppOnlineVars.h"
#include "Net/Web/WebManager.h"
#include "Platform/Engine/Base/Log.h"
#include "Platform/Java/JavaSide.h"
#include "Platform/Settings/Settings.h"
#include "Records/Edition.h"
#include "Records/Events/ConnectionEvents.h"

struct AppDelegate::Services {
  RefPtr<CWorkQueue> workQueue = create<CWorkQueue>();
  GameServerLink gameServer;
  ControllerManager controllers;
};

namespace {

std::string deviceId() {
  constexpr char KEY[] = "DeviceID";
  std::string id = util::ReaderWriter::LoadStringFromXML(KEY);
  // The platform is asked only while no id is stored. If it has none to give, an empty string is
  // saved and the next launch asks again.
  if (id.empty()) {
    id = CSysUtil::GetMobileID().value_or("");
    util::ReaderWriter::SaveStringToXML(KEY, id);
  }
  return id;
}

}  // namespace

AppDelegate::AppDelegate() = default;

AppDelegate::~AppDelegate() {
  // Without a launch there are no services, and so nothing to take down.
  if (!services_) return;
  AppView::getInstance()->removeAllMediators();
  registry().notify(&LifeCycleObserver::onExit);
  services_.reset();
  engine::shared<AppServices>() = {};
}

void AppDelegate::onLaunch() {
  // What the models and the device's id set as they start reaches the disk in one write.
  const util::ReaderWriter::Together oneWrite;
  // A side that is already set, as JNI_OnLoad does, is kept.
  if (!java::side()) useDesktopJavaSide();
  CrashReport::initCrashReport(settings().buglyAppId, CLIENT_VERSION, CHANNEL_TYPE);
  initialize();

  // Has to follow initialize, which sets app->onlineParams.
  AppOnlineVars::getInstance()->doInit(ZEMLO_GAME_ID, CHANNEL_TYPE, app->onlineParams);
  AppOnlineVars::getInstance()->doCheckVars(true);
  umeng::MobClickCpp::start(settings().umengAppKey, UMENG_CHANNEL_ID);
  engine::log("UMENG_CHANNEL_ID = {}", UMENG_CHANNEL_ID);
  registry().notify(&LifeCycleObserver::onLaunch);

  startScene();
}

void AppDelegate::initialize() {
  CSysUtil::CrashHandlerSetup();
  util::MusicUtil::initialize();
  game::GameConfig::initialize();
  models().initialize();

  services_ = std::make_unique<Services>();
  app->workQueue = services_->workQueue;
  app->controllerManager = &services_->controllers;
  app->onlineParams = &onlineParams();
  app->webManager = &webManager();
  app->webManager->setDeviceId(deviceId());
  app->webManager->initialize();

  installAreas(registry());
  // Comes after installAreas, which enters the controllers in the registry.
  app->controllerManager->initialize();
  if (AppProtection::getInstance()->isShowCheckUpdate()) AppUpdate::getInstance()->doAutoCheckUpdate();
}

void AppDelegate::startScene() {
  auto scene = create<engine::Layer>();
  AppView::getInstance()->initialize(scene);
  engine::director().runScene(scene);
  // SceneMediator listens for scene changes, so it must be registered before EVT_ENTER_LOGO makes
  // PreloadController ask for the start screen.
  AppView::getInstance()->registerMediator("SceneMediator", create<SceneMediator>());
  dispatchEvent(EVT_ENTER_LOGO);
}

void AppDelegate::onEnterBackground() {
  util::MusicUtil::PauseBackgroundMusic();
  util::MusicUtil::StopAllEffect();
  AppOnlineVars::getInstance()->doCheckVars(false);
  registry().notify(&LifeCycleObserver::onBackground);
}

void AppDelegate::onEnterForeground() {
  // What the Java side reported meanwhile, such as the link that brought the player back, comes first.
  engine::scheduler().mailbox()->runAll();
  util::MusicUtil::ResumeBackgroundMusic();
  util::MusicUtil::ResumeEffect();
  dispatchEvent(EVT_CHECK_SCHEMES);
  AppOnlineVars::getInstance()->doCheckVars(true);
  // Coming back before the web manager has initialized skips the login check.
  if (app->webManager->getHasInit()) dispatchEvent(EVT_CHECK_LOGIN);
  if (models().getShopModel()->isCheckDeliver()) dispatchEvent(EVT_CHECK_DELIVER);
  if (models().getExchangeModel()->getIsExchangeOpened()) dispatchEvent(EVT_GET_EXCHANG_FEE_INFO, 0);
  registry().notify(&LifeCycleObserver::onForeground);
}
