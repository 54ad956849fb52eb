// What every reply of the web API carries.
#pragma once

#include <string>

#include "Platform/Engine/Base/Value.h"

struct WebResult {
  static constexpr int Success = 0;
  /// The code of most replies that name none.
  static constexpr int Unknown = -1;
  /// Nothing usable came back, even after the retries.
  static constexpr int NoAnswer = -10;
  /// The account is frozen for cheating.
  static constexpr int AccountFrozen = -100;
  /// The session has run out.
  static constexpr int LoginExpired = -101;

  int code = Unknown;
  std::string reason;           ///< The server's message for the player.
  std::string contacturl;       ///< A link offered with a refusal.
  engine::ValueMap erroptions;  ///< Named texts offered with a refusal.

  bool succeeded() const { return code == Success; }
  /// The server no longer knows this session.
  bool loginLost() const { return code == AccountFrozen || code == LoginExpired; }
};
