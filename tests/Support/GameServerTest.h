// The fixture for the connection and its channels: the real models and socket, and a scripted peer.
#pragma once

#include <gmock/gmock.h>

#include <chrono>
#include <mutex>

#include "Core/App.h"
#include "Models/AppModel.h"
#include "Models/GameModel.h"
#include "Models/RemoteModel.h"
#include "Models/RoomModel.h"
#include "Models/TableModel.h"
#include "Models/UserModel.h"
#include "Net/Socket/ConnectProxy.h"
#include "Net/Socket/GameServerLink.h"
#include "Net/Socket/OnlineModel.h"
#include "Support/RunTest.h"
#include "Support/ScriptedPeer.h"

using testing::ElementsAre;
using testing::IsEmpty;
using wire::field;
using wire::frame;
using wire::hex;

class GameServerTest : public support::RunTest {
 protected:
  using Trace = std::vector<std::string>;

  static constexpr std::int64_t ME = 5;
  static constexpr char SESSION[] = "s3cr3t";
  /// Online rooms; the id is ten times the play type.
  static constexpr int CLASSIC_ROOM = 10, FRYING_ROOM = 20, ONE_DECK_ROOM = 30;

  GameServerTest();
  ~GameServerTest() override;

  /// Runs frames in which no game time passes. Fails the test after some seconds of real time.
  void until(const std::function<bool()>& condition, std::chrono::seconds patience = std::chrono::seconds(20));
  void accept();
  /// The next whole frame from the client.
  std::string nextFrame();
  /// Accepts the client's next connection and answers its login.
  void admit(int result = 0);
  void logIn();
  /// Lets the link live long enough that, should it drop, the next one is made at once.
  static void letTheLinkHold() { wait(10.1f); }

  /// What happened since the last call: events with their plain data, toasts, and calls on the hand flow.
  Trace happened() { return std::exchange(trace_, {}); }
  /// Sends bytes, waits until the client has handled them all, and returns what happened.
  Trace tell(const std::string& bytes);
  Trace tell(std::uint32_t id, const std::string& body = {}) { return tell(frame(id, body)); }

  /// How many lines of the log hold `text`.
  int logged(std::string_view text);
  int attempts() { return logged("ConnectProxy::ConnectServer"); }

  static ConnectProxy& connection() { return *app->connectProxy; }
  static OnlineModel& online() { return *models().getOnlineModel(); }
  static RemoteModel& remote() { return *models().getRemoteModel(); }
  static RoomModel& rooms() { return *models().getRoomModel(); }
  static TableModel& table() { return *models().getTableModel(); }
  static UserModel& users() { return *models().getUserModel(); }
  static GameModel& hand() { return *models().getGameModel(); }

  ScriptedPeer peer;
  std::optional<GameServerLink> link;
  /// Runs after each call on the hand flow.
  std::function<void(const std::string&)> onFlowCall;
  bool waiting = false;

 private:
  void watch();

  Trace trace_;
  std::mutex logLock_;
  std::vector<std::string> log_;
};
