// The fields with which a login or a join proves who sends it.
#pragma once

#include <cstdint>
#include <string>

template <class Request>
Request signedRequest(std::uint64_t userId, const std::string& session) {
  Request request;
  request.set_user_id(static_cast<std::int64_t>(userId));
  request.set_session_key(session);
  request.set_client_version(0);
  return request;
}
