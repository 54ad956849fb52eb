// One blocking download for the attached games' packages and updates, on the caller's thread.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "Platform/Engine/Updates/Origin.h"

namespace engine::updates {

struct TransferResult {
  bool succeeded = false;
  long status = 0;
  /// The transfer library's code of a failed transfer, 0 otherwise.
  int libraryCode = 0;
  std::string error;
  /// Empty when the body went to a file.
  std::string body;
  /// The bytes received.
  std::uint64_t size = 0;
  /// The body was, or was announced, larger than allowed.
  bool tooLarge = false;
};

struct TransferOptions {
  OriginRule origins;
  /// Gets the total and the received bytes; returning false stops the transfer.
  std::function<bool(double total, double received)> progress;
  /// A PEM file in place of the system's certificates.
  std::filesystem::path trustedCertificates;
  /// The most bytes taken: a larger body, or one announced larger, fails the transfer.
  std::uint64_t largestBody = 64 << 20;
  /// When set, the body is written to this file as it arrives instead of being kept; the file is removed when the
  /// transfer fails.
  std::filesystem::path into;
};

/// Fails, without a connection, for an address that `origins` refuses. Follows no redirect, and gives up
/// after 5 s without a connection or 5 s below 256 bytes a second.
TransferResult fetch(const std::string& url, const TransferOptions& options = {});

}  // namespace engine::updates
