// The fields with which a login or a join proves who sends it.
#pragma once

#include <cstdint>
#include <string>

/// The game server is never told the client's version.
inline constexpr int GAME_CLIENT_VERSION = 0;

template <class Request>
Request signedRequest(std::uint64_t userId, const std::string& session) {
  Request request;
  request.set_user_id(static_cast<std::int64_t>(userId));
  request.set_session_key(session);
  request.set_client_version(GAME_CLIENT_VERSION);
  return request;
}
