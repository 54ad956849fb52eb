// Hands the server's messages for the running attached game to its script.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Net/Socket/Protocol/ServerMessages.h"
#include "Platform/Engine/Base/Object.h"

class AttachedChannel : public engine::Object {
 public:
  /// Gets the arguments of a script call: the name of each one's type, and its value as text.
  using Receiver = std::function<void(const std::vector<std::string>& types, const std::vector<std::string>& values)>;

  explicit AttachedChannel(Receiver receiver) : receiver_(std::move(receiver)) {}

 private:
  friend class AttachedService;

  void OnAttachedMsg(const AttachedMsg& message);

  Receiver receiver_;
};
