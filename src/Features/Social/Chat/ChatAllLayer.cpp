/*
 * Stacks the chat card and an optional horn card in one modal window and flips between them.
 * front_ and back_ name the cards by position, not by kind, and the flip exchanges them halfway
 * through its animation. The chat card's horn icon reaches the container as NTF_HORN_CLICKED.
 * ChatMediator opens and closes the window on events and lets chatComesFirst pick the front card.
 */
#include "Features/Social/Chat/ChatAllLayer.h"

#include "Core/Registry.h"
#include "Core/View/WindowUtil.h"
#include "Features/Social/Chat/ChatLayer.h"
#include "Models/AppModel.h"
#include "Models/AppProtection.h"
#include "Models/RemoteModel.h"
#include "Models/RoomModel.h"
#include "Models/TableModel.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Actions/Action.h"
#include "Platform/Engine/Base/Log.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/ChatEvents.h"
#include "Records/Events/StoreEvents.h"
#include "Records/Events/TableEvents.h"
#include "Records/Events/TablePopUpEvents.h"
#include "Records/PropIds.h"

using namespace engine;

namespace {

constexpr Color VEIL{0, 0, 0, 147};

}  // namespace

// The chat card is always built, but horn_ stays null without the add-on; the chat card is then in
// front whatever chatFirst says, and back_ is null.
ChatAllLayer::ChatAllLayer(bool chatFirst) : ModalLayer(VEIL) {
  if (registry().has(HORN_CARD)) {
    if (auto horn = registry().createAddOn(HORN_CARD, Value(true))) horn_ = place(horn).tag(HORN_TAG).in(this);
  }
  chat_ = place(create<ChatLayer>()).tag(CHAT_TAG).in(this);
  front_ = chatFirst || !horn_ ? static_cast<Node*>(chat_) : horn_;
  back_ = front_ == chat_ ? horn_ : chat_;
  front_->setZ(2);
  if (back_) place(back_).z(1).hidden();
  listenToBack([this] {
    remove();
    return true;
  });
}

// Being Absent counts against the player only where findsTableLater holds for the room; elsewhere
// being online is enough.
bool ChatAllLayer::chatComesFirst() {
  const bool online = models().getRemoteModel()->getOnlineState() != ONLINE_STATE::None;
  const bool unseated =
      registry().findsTableLater(models().getRoomModel()->getCurrentRoomInfo()) &&
      models().getTableModel()->getUserState(models().getUserModel()->getMyUserId()) == USER_STATE::Absent;
  return online && !unseated;
}

void ChatAllLayer::onEnter() {
  ModalLayer::onEnter();
  addEventListener(NTF_HORN_CLICKED, [this] { onHornClicked(); });
  addEventListener(NTF_UPDATE_HORN_COUNT, [this] { chat_->onUpdateHornNum(); });
}

void ChatAllLayer::onExit() {
  removeAllEventListeners();
  stopActions();
  ModalLayer::onExit();
}

// Both cards are shown first, so the lower one is there when the upper slides away. If the horn
// card is in front and chat may not come first, one horn is offered instead and the back card is
// hidden again.
void ChatAllLayer::onHornClicked() {
  if (!back_) return;
  front_->setVisible(true);
  back_->setVisible(true);
  log("状态{}", static_cast<int>(models().getRemoteModel()->getOnlineState()));
  if (chatComesFirst() || front_ == chat_) return swapLayer();
  dispatchEvent(NTF_SHOW_PROP_SHOW_DIALOG, PropOffer{.propId = PropId::Horn, .num = 1});
  back_->setVisible(false);
}

void ChatAllLayer::swapLayer() {
  // Drops taps during the 0.5 s flip, which would otherwise start a second exchange of the
  // pointers.
  if (busy_) return;
  const bool showsVip = AppProtection::getInstance()->isShowVIP();
  if (showsVip) chat_->setVipMenuVisible(false);
  busy_ = true;
  Node* moving = front_;
  moving->run(act::sequence(act::spawn(act::moveTo(0.3f, Point(750, 360) * fitScale()), act::rotateTo(0.3f, 15)),
                            act::call([this] {
                              // The depths change while the moving card is off to the side, so it
                              // returns underneath. From here back_ is that card, the one hidden
                              // at the end.
                              front_->setZ(1);
                              back_->setZ(2);
                              std::swap(front_, back_);
                            }),
                            act::spawn(act::moveTo(0.2f, {0, 0}), act::rotateTo(0.2f, 0)), act::call([this, showsVip] {
                              busy_ = false;
                              back_->setVisible(false);
                              if (showsVip) chat_->setVipMenuVisible(true);
                            })));
}

void ChatMediator::addObserver() {
  const auto logged = [this](const char* name, void (ChatMediator::*handle)()) {
    return [this, name, handle] {
      log("ChatMediator::handleEvent >> {} >> START", name);
      (this->*handle)();
      log("ChatMediator::handleEvent >> {} >> END", name);
    };
  };
  addEventListener(VIEW_OPEN_CHATALL, logged("VIEW_OPEN_CHATALL", &ChatMediator::open));
  addEventListener(VIEW_CHATLL_CLOSE, logged("VIEW_CHATLL_CLOSE", &ChatMediator::onRemove));
}

void ChatMediator::open() {
  // Closing comes before the check below, so a refused opening also leaves no earlier window
  // standing.
  container_.close();
  const bool chatFirst = ChatAllLayer::chatComesFirst();
  // Without the horn card there is nothing to show a player who may not chat.
  if (!chatFirst && !registry().has(ChatAllLayer::HORN_CARD)) return;
  container_.open(chatFirst);
}

void ChatMediator::onRemove() { container_.close(); }
