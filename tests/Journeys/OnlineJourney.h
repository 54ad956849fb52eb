// The fixture of the journeys at online tables: from the home to a seat, by taps, with the stand-ins behind.
#pragma once

#include <algorithm>
#include <chrono>
#include <thread>

#include "Core/App.h"
#include "Journeys/Journey.h"
#include "Net/Socket/ConnectProxy.h"
#include "Platform/Engine/Base/EventDispatcher.h"
#include "Rules/Cards/CardUtil.h"
#include "Support/Servers/OnlineTest.h"
#include "UI/Players/Head.h"

struct Room {
  const char* entry;  ///< the home's tile
  const char* level;  ///< the room's name in its list; none when the tile leads straight to the table
  int id;
};

inline const Room CLASSIC{"home/btn_room_classic_new.png", "新手场", support::room::Classic};
inline const Room RIVER{"home/btn_room_classic_new.png", "过河场", support::room::River};
inline const Room FRYING{"home/btn_room_bottom_new.png", "新手场", support::room::Frying};
inline const Room ONE_DECK{"home/btn_oneset_blue.png", nullptr, support::room::OneDeck};

class OnlineJourney : public Journey<support::OnlineTest> {
 protected:
  OnlineJourney() {
    // The game's clock runs far ahead of the real one. While the player is logged out of the game server, it is
    // held back, so that a busy machine cannot make the game give up on a login that is on its way.
    everyFrame([this](float) {
      if (!gameServer.isLoggedIn() || !app->connectProxy->isLogin())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
  }

  /// The stand-in's seat for the player.
  static constexpr int SEAT = 1;

  /// From the home to a seat at the room's table, not yet ready.
  void sitDown(const Room& room) {
    gameServer.options.thinkingSeconds = 0.2f;
    launchLoggedIn();
    tapWhenThere(room.entry);
    if (room.level) tapWhenThere(room.level);
    until("准 备");
    wait(0.5);
    player.emplace(*this);
  }

  /// From the home through the classic room list to a seat, not yet ready; gives the listeners that the room list
  /// alone holds, which is what is left once the table is freed.
  std::size_t sitDownCountingTheRooms() {
    launchLoggedIn();
    tapWhenThere(CLASSIC.entry);
    until(CLASSIC.level);
    wait(1);
    const std::size_t inTheRooms = engine::events().listenerCount();
    tapWhenThere(CLASSIC.level);
    until("准 备");
    wait(0.5);
    return inTheRooms;
  }

  /// From the player's head through the user centre to the bag, once the bag has asked for what he holds.
  void openTheBag() {
    tap(top<Head>());
    until("我的背包");
    wait(1);
    const std::size_t asked = webServer.calls("/package").size();
    tap("我的背包");
    until([&] { return webServer.calls("/package").size() > asked; }, "the bag asked for");
    wait(1);
  }

  /// Sits down at the classic table, gets ready and plays until the first lead is due.
  void playToTheFirstLead() {
    sitDown(CLASSIC);
    tap("准 备");
    player->playUntil([&] { return gameServer.hand().turn == TOKEN_TYPE::Lead; }, "the first lead");
  }

  /// What the player holds, as the client and as the server see it, sorted.
  static CardIds clientCards() {
    CardIds ids = game::CardUtil::getCardIdsFromSeqs(hand().getHandSeqs(SEAT).seqs);
    std::ranges::sort(ids);
    return ids;
  }
  CardIds serverCards() const {
    CardIds ids = gameServer.hand().cards[SEAT];
    std::ranges::sort(ids);
    return ids;
  }
  /// The defenders' points from tricks and failed throws.
  static int clientPoints() { return hand().getScoreGrabbed() + hand().getScoreThrow(); }
  int serverPoints() const { return gameServer.hand().grabbedPoints() + gameServer.hand().throwPoints; }
};
