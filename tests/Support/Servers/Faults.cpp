#include "Support/Servers/Faults.h"

namespace support {
namespace {

const std::map<std::string, WebFault> WEB_FAULTS{{"refuse", WebFault::Refuse}, {"stall", WebFault::Stall},
                                                 {"cut", WebFault::Cut},       {"garble", WebFault::Garble},
                                                 {"empty", WebFault::Empty},   {"mutate", WebFault::Mutate},
                                                 {"swell", WebFault::Swell},   {"bomb", WebFault::Bomb},
                                                 {"flood", WebFault::Flood},   {"extreme", WebFault::Extreme}};

const std::map<std::string, GameFault> GAME_FAULTS{{"refuse", GameFault::Refuse},
                                                   {"stall", GameFault::Stall},
                                                   {"garble", GameFault::Garble},
                                                   {"mutate", GameFault::Mutate},
                                                   {"jumble", GameFault::Jumble}};

}  // namespace

void describeFaults(CLI::App& commandLine, FaultOptions& faults) {
  // A comma splits the value, and each part is checked against the keys: stall,cut gives two
  // entries.
  commandLine.add_option("--web-faults", faults.web, "What may happen to a request, separated by commas")
      ->delimiter(',')
      ->check(CLI::IsMember(WEB_FAULTS));
  commandLine
      .add_option("--fault-percent", faults.percent,
                  "How many of the requests, or of the fields of the game server's messages, are struck (10)")
      ->check(CLI::Range(0, 100));
  commandLine.add_option("--game-fault", faults.game, "What the game server does wrong from the start")
      ->check(CLI::IsMember(GAME_FAULTS));
}

void misbehave(StandIns& servers, const FaultOptions& faults, std::uint64_t seed) {
  WebMischief mischief{.percent = faults.percent, .seed = seed};
  // The lookup throws for a name outside the table; names that came through the checked option are
  // in it.
  for (const std::string& name : faults.web) mischief.faults.push_back(WEB_FAULTS.at(name));
  servers.webServer.misbehave(mischief);
  // An empty name means no game fault, and the game server is left alone; otherwise it shares the
  // percentage and the seed with the web server.
  if (!faults.game.empty()) servers.gameServer.misbehave(GAME_FAULTS.at(faults.game), faults.percent, seed);
}

}  // namespace support
