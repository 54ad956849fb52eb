// The faults that the stand-in servers commit on request, as options of a program.
#pragma once

#include <CLI/CLI.hpp>

#include "Support/Servers/StandIns.h"

namespace support {

struct FaultOptions {
  std::vector<std::string> web;
  /// Of the requests.
  int percent = 10;
  /// From the start.
  std::string game;
};

/// Adds --web-faults, --fault-percent and --game-fault.
void describeFaults(CLI::App& commandLine, FaultOptions& faults);
/// The seed decides which requests are struck, and how.
void misbehave(StandIns& servers, const FaultOptions& faults, std::uint64_t seed);

}  // namespace support
