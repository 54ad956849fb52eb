// One blocking download for the attached games' packages and updates, on the caller's thread.
#pragma once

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
  std::string body;
};

struct TransferOptions {
  OriginRule origins;
  /// Gets the total and the received bytes; returning false stops the transfer.
  std::function<bool(double total, double received)> progress;
  /// A PEM file in place of the system's certificates.
  std::filesystem::path trustedCertificates;
};

/// Fails, without a connection, for an address that `origins` refuses. Follows no redirect, and gives up
/// after 5 s without a connection or 5 s below 1 byte a second.
TransferResult fetch(const std::string& url, const TransferOptions& options = {});

}  // namespace engine::updates
