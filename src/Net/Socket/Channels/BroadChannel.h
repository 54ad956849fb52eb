// Handles what the server announces wherever the player is: horns, changes of possessions, payments.
#pragma once

#include "Net/Socket/Protocol/ServerMessages.h"
#include "Platform/Engine/Base/Object.h"

class BroadChannel : public engine::Object {
 public:
  BroadChannel();

 private:
  friend class BroadService;

  void OnACKUseHorn(const ACKUseHorn& message);
  void OnNTFUseHorn(const NTFHorn& message);
  void OnNTFRefreshChange(const NTFRefreshChange& message);
  void OnNTFisPaySucceed(const NTFisPaySucceed& message);
};
