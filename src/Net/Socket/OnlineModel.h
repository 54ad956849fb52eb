// Owns the channels, which turn the game server's messages into model updates and events.
#pragma once

#include "Core/Model.h"
#include "Net/Socket/Channels/AttachedChannel.h"
#include "Net/Socket/OnlineHandFlow.h"

class BroadChannel;
class MatchChannel;
class MatchTableChannel;
class OnlineGameChannel;

/// Creating a channel replaces the one of its kind and makes it the delegate of its service.
class OnlineModel : public Model {
 public:
  OnlineModel() : Model("OnlineModel") {}

  void reset() override;

  /// The hand flows and the script host live in later folders and set these at launch.
  void setHandFlowFactory(OnlineHandFlow::Factory factory) { handFlowFactory_ = std::move(factory); }
  void setAttachedReceiver(AttachedChannel::Receiver receiver) { attachedReceiver_ = std::move(receiver); }

  bool getGameConnected() const { return gameConnected_; }
  void setGameConnected(bool connected);
  bool getGameAutoReady() const { return gameAutoReady_; }
  void setGameAutoReady(bool autoReady) { gameAutoReady_ = autoReady; }
  bool getChangeTable() const { return changeTable_; }
  void setChangeTable(bool changeTable) { changeTable_ = changeTable; }

  OnlineGameChannel* getOnlineGame() const { return onlineGame_; }
  MatchChannel* getMatchChannel() const { return matchChannel_; }
  MatchTableChannel* getMatchTableChannel() const { return matchTableChannel_; }

  /// Leaves no channel when the current room has no play type that can be played.
  void createOnlineGame();
  void destoryOnlineGame();
  void createBroadChannel();
  void destoryBroadChannel();
  void createMatchChannel();
  void destoryMatchChannel();
  void createAttachedChannel();
  void destroyAttachedChannel();
  void createMatchTableChannel();
  void destroyMatchTableChannel();

 private:
  OnlineHandFlow::Factory handFlowFactory_;
  AttachedChannel::Receiver attachedReceiver_;
  bool gameConnected_ = false;
  bool gameAutoReady_ = false;
  bool changeTable_ = false;
  RefPtr<OnlineGameChannel> onlineGame_;
  RefPtr<BroadChannel> broadChannel_;
  RefPtr<MatchChannel> matchChannel_;
  RefPtr<AttachedChannel> attachedChannel_;
  RefPtr<MatchTableChannel> matchTableChannel_;
};
