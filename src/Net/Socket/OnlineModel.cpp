/*
 * Creates and ends the channels, keeping each paired with its service: attaching makes the channel
 * the delegate, detaching clears the delegate and lets the channel go. The game channel shares
 * more state, so starting or ending one also resets other models and moves the connected flag.
 */
#include "Net/Socket/OnlineModel.h"

#include "Core/App.h"
#include "Models/AppModel.h"
#include "Models/Social/ChatModel.h"
#include "Models/TableModel.h"
#include "Net/Socket/Channels/BroadChannel.h"
#include "Net/Socket/Channels/MatchChannel.h"
#include "Net/Socket/Channels/MatchTableChannel.h"
#include "Net/Socket/Channels/OnlineGameChannel.h"
#include "Net/Socket/Services/AttachedService.h"
#include "Net/Socket/Services/BroadService.h"
#include "Net/Socket/Services/MatchService.h"
#include "Net/Socket/Services/MatchTableService.h"
#include "Net/Socket/Services/OnlineGameService.h"
#include "Platform/Engine/Base/Log.h"

namespace {

/// Requests that still wait for the connection were meant for an earlier channel.
template <class Channel>
void attach(const RefPtr<Channel>& channel, ChannelService<Channel>* service) {
  service->setDelegate(channel);
  service->ClearStandbyMsg();
}

template <class Channel>
void detach(RefPtr<Channel>& channel, ChannelService<Channel>* service) {
  // With no channel held the service is left alone, so a repeated call changes nothing.
  if (channel) service->setDelegate(nullptr);
  channel.reset();
}

}  // namespace

void OnlineModel::reset() {
  destoryOnlineGame();
  destoryMatchChannel();
  destoryBroadChannel();
  destroyAttachedChannel();
  destroyMatchTableChannel();
  gameAutoReady_ = false;
}

void OnlineModel::setGameConnected(bool connected) {
  engine::log("OnlineModel::setGameConnected {:d}", connected);
  gameConnected_ = connected;
  // Only `true` clears this flag, so it outlasts the `false` that ending the old table sets on the
  // way to a new one.
  if (connected) changeTable_ = false;
}

void OnlineModel::createOnlineGame() {
  destoryOnlineGame();
  onlineGame_ = OnlineGameChannel::create(handFlowFactory_);
  // The old channel is gone by now, so a failed creation leaves no game and the connected flag
  // false.
  if (!onlineGame_) return;
  app->gameService->ClearSeq();
  attach(onlineGame_, app->gameService);
  models().getTableModel()->reset();
  setGameConnected(true);
}

void OnlineModel::destoryOnlineGame() {
  engine::log("OnlineModel::destoryOnlineGame()");
  // It is told to end while it is still the service's delegate. The chat and the flag below are
  // reset even without a channel.
  if (onlineGame_) onlineGame_->destory();
  detach(onlineGame_, app->gameService);
  models().getChatModel()->reset();
  setGameConnected(false);
}

void OnlineModel::createBroadChannel() {
  // Without `attach`, requests that wait for the connection stay queued across a new channel.
  broadChannel_ = create<BroadChannel>();
  app->broadService->setDelegate(broadChannel_);
}

void OnlineModel::destoryBroadChannel() { detach(broadChannel_, app->broadService); }

void OnlineModel::createMatchChannel() {
  // Goes through the ending, so that the old channel's timers stop before it is replaced.
  destoryMatchChannel();
  matchChannel_ = create<MatchChannel>();
  attach(matchChannel_, app->matchService);
}

void OnlineModel::destoryMatchChannel() {
  if (matchChannel_) matchChannel_->unTickAll();
  detach(matchChannel_, app->matchService);
}

void OnlineModel::createAttachedChannel() {
  attachedChannel_ = create<AttachedChannel>(attachedReceiver_);
  attach(attachedChannel_, app->attachedService);
}

void OnlineModel::destroyAttachedChannel() { detach(attachedChannel_, app->attachedService); }

void OnlineModel::createMatchTableChannel() {
  matchTableChannel_ = create<MatchTableChannel>();
  attach(matchTableChannel_, app->matchTableService);
}

void OnlineModel::destroyMatchTableChannel() { detach(matchTableChannel_, app->matchTableService); }
