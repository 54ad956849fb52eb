// Opens the account-safety page when the real-name information has come, and every dialog of the security
// flow when its controller asks for it.
#pragma once

#include "Core/Mediator.h"

class AccountSafetyMediator : public Mediator {
 public:
  static constexpr char NAME[] = "AccountSafetyMediator";

 private:
  void addObserver() override;

  WindowSlot<> page_{this};
  WindowSlot<> choice_{this};
  WindowSlot<> verify_{this};
  WindowSlot<> password_{this};
  WindowSlot<> userName_{this};
};
