// Gathers the users whose data is wanted, so that a burst of wishes becomes one web request.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "Platform/Engine/Base/Object.h"

/// At most one request is in flight. Users who are wanted meanwhile leave after its success, or
/// after a failure with the next push.
class UserQueue : public engine::Object {
 public:
  using UserIds = std::vector<std::uint64_t>;

  /// `send` makes the request, whose answer must end in `finish`.
  explicit UserQueue(std::function<void(const UserIds&)> send) : send_(std::move(send)) {}

  void push(std::uint64_t userId);
  void finish(bool succeeded);

 private:
  void flush();

  std::function<void(const UserIds&)> send_;
  UserIds waiting_;
  bool scheduled_ = false;
  bool inFlight_ = false;
};
