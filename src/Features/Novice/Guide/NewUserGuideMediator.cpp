#include "Features/Novice/Guide/NewUserGuideMediator.h"

#include "Core/CommonWindowMediator.h"
#include "Features/Novice/Guide/GuideOverlays.h"
#include "Features/Novice/Guide/NewUserGuideGame.h"
#include "Models/AppModel.h"
#include "Models/GameModel.h"
#include "Models/RemoteModel.h"
#include "Records/Events/CueEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/NoviceEvents.h"
#include "Records/Events/SeatEvents.h"
#include "Records/Events/TableEvents.h"
#include "Records/Events/TablePopUpEvents.h"
#include "Table/Layers/GameLayer.h"
#include "Table/Widgets/Cards/EightBottomCards.h"

void NewUserGuideMediator::addObserver() {
  addEventListener(EVT_ADD_NEW_USER_GUIDE_LAYER, &NewUserGuideMediator::addGuideLayer);
  addEventListener(EVT_DELETE_NEW_USER_GUIDE_LAYER, [this] { guide_.close(); });
  addEventListener(EVT_ADD_NEW_USER_DESCRIPTION, &NewUserGuideMediator::addDescription);
  addEventListener(EVT_DELETE_NEW_USER_DESCRIPTION, [this] { description_.close(); });
  addEventListener(EVT_ADD_NEW_USER_EMOTION, &NewUserGuideMediator::addEmotion);
  addEventListener(EVT_DELETE_NEW_USER_EMOTION, &NewUserGuideMediator::deleteEmotion);
  addEventListener(VIEW_USERINFO, [this](const ZZDETAILINFO& player) { layer_->showUserInfo(player); });
  // The bottom turned up at the guide's end would show through the result, between its ribbon and its words.
  addEventListener(NTF_OPEN_WINDOW, [this](const std::string& window) {
    if (window == NewUserGuideGame::RESULT_WINDOW && layer_) layer_->getEightBottom()->setVisible(false);
  });
  addEventListener(VIEW_USERINFO_CLOSE, [this] {
    layer_->removeUserInfo();
    models().getGameModel()->setShowUserInfo(false);
  });
}

void NewUserGuideMediator::onRegister() { layer_ = openTable<GameLayer>(); }

/// However the table is left, its hand goes with it.
void NewUserGuideMediator::onRemove() { dispatchEvent(EVT_DESTROY_NEWUSER_GUIDE_GAME); }

void NewUserGuideMediator::onOption(OPTION_TYPE option) {
  TableMediator::onOption(option);
  if (option == OPTION_TYPE::Cover) {
    dispatchEvent(NTF_CLEAR_CLOCK);
    dispatchEvent(EVT_DELETE_NEW_USER_DESCRIPTION);
  } else if (option == OPTION_TYPE::Lead || option == OPTION_TYPE::Follow) {
    dispatchEvent(EVT_DELETE_NEW_USER_DESCRIPTION);
    // The cards of the later steps stay out of reach.
    dispatchEvent(NTF_CUE_DISABLED, {TableLayer::OWN_SEAT, models().getRemoteModel()->getHandGraySeqs()});
  }
}

void NewUserGuideMediator::onMenuClick(BUTTON_TYPE button) {
  if (button == BUTTON_TYPE::Leave) return openWindow("ExitGameMediator");
  TableMediator::onMenuClick(button);
}

/// Whatever is declared, the guide goes on with its second deal.
void NewUserGuideMediator::onGrabMain(const ZZMAINSTATUS& declaration) {
  dispatchEvent(EVT_GRAB_MAIN, declaration);
  dispatchEvent(EVT_DEAL_CONTINUE);
}

void NewUserGuideMediator::addGuideLayer() {
  models().getRemoteModel()->setNewUserLayerCount(++guides_);
  guide_.open<NewUserGuideDialog>("bg/bg_bigsmile.png", false);
}

void NewUserGuideMediator::addDescription() {
  models().getRemoteModel()->setNewUserDesLayerCount(++descriptions_);
  description_.open<NewUserGuideDescripOne>();
}

/// The first overlay points at the partner's head, which opens the player's card; the second at the card's first
/// interaction.
void NewUserGuideMediator::addEmotion() {
  RemoteModel* remote = models().getRemoteModel();
  remote->setNewUserEmotionClick(++emotions_);
  remote->setNewUserClick(emotions_ == 1);
  emotion_.open<NewUserEmotionDialog>();
}

void NewUserGuideMediator::deleteEmotion() {
  emotion_.close();
  if (emotions_ == 2) dispatchEvent(EVT_PLAY_AGAIN);
}
