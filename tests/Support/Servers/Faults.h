// The faults that the stand-in servers commit on request, as options of a program.
#pragma once

#include <CLI/CLI.hpp>

#include "Support/Servers/StandIns.h"

namespace support {

struct FaultOptions {
  std::vector<std::string> web;
  /// Of the requests, and of the fields of what a mutating game server sends.
  int percent = 10;
  /// From the start.
  std::string game;

  /// Whether the game server misleads the client, so that its refusals of the client's plays, and the files that the
  /// client then looks for in vain, are expected.
  bool misleading() const { return game == "mutate" || game == "jumble"; }
};

/// Adds --web-faults, --fault-percent and --game-fault.
void describeFaults(CLI::App& commandLine, FaultOptions& faults);
/// The seed decides which requests are struck, and how.
void misbehave(StandIns& servers, const FaultOptions& faults, std::uint64_t seed);

}  // namespace support
