/*
 * Checks what GameLogger posts about a burial, using a real HTTP server on the local machine as
 * the collector. The same burial is logged before and after an address is set, and only the second
 * one may start a request.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include <thread>

#include "Game/Offline/GameLogger.h"
#include "LocalStorage/ReaderWriter.h"
#include "Platform/Engine/Http/HttpClient.h"
#include "Platform/Settings/Settings.h"
#include "Rules/Cards/RuleDeck.h"
#include "Support/CardNotation.h"
#include "Support/RunTest.h"

namespace {

using GameLoggerTest = support::RunTest;

void logBurial() {
  GameLogger::writeBurial(RuleDeck::getHandDeck(SUIT_HEART, support::cardSeqs("D33 X")), support::cardIds("C2"),
                          support::cardIds("SA"));
}

TEST_F(GameLoggerTest, BurialsArePostedOnlyToACollectorNamedInTheSettings) {
  logBurial();
  EXPECT_FALSE(engine::http().busy());

  std::vector<std::string> lines;
  httplib::Server collector;
  collector.set_keep_alive_max_count(1);
  collector.Post("/gamelogger", [&](const httplib::Request& request, httplib::Response&) {
    lines.push_back(request.get_param_value("seq") + '|' + request.get_param_value("content"));
  });
  // The port is bound before the thread starts, so the address is known by the first post.
  settings().burialLogAddress = fmt::format("127.0.0.1:{}", collector.bind_to_any_port("127.0.0.1"));
  std::thread serving([&] { collector.listen_after_bind(); });
  util::ReaderWriter::SaveStringToXML("DeviceID", "0123456789abcdef");

  logBurial();
  // Each try runs one frame, and the loop ends once the client is idle.
  for (int tries = 0; tries < 20000 && engine::http().busy(); ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    wait(0);
  }
  // Listening blocks its thread, so joining before the stop would never return.
  collector.stop();
  serving.join();
  EXPECT_THAT(
      lines, testing::ElementsAre("01234567|扣底前手牌: 1, 1, 1294, ", "01234567|扣底前手牌可视: 方块3[2] \n大王[1] \n",
                                  "01234567|扣底前底牌: 256, ", "01234567|扣底后底牌: 黑桃A "));
}

}  // namespace
