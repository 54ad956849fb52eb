// Hold the real-name form with its close confirmation, and the view of a registered name.
#pragma once

#include "Core/Mediator.h"
#include "Records/AccountForms.h"

class RealNameMediator : public Mediator {
 public:
  static constexpr char NAME[] = "RealNameMediator";

 private:
  void addObserver() override;
  void onOpen(const REALNAMEFORM* form);
  void onClose();

  WindowSlot<> form_{this};
  WindowSlot<> confirm_{this};
};

class RealNameInfoMediator : public Mediator {
 public:
  static constexpr char NAME[] = "RealNameInfoMediator";

 private:
  void addObserver() override;

  WindowSlot<> info_{this};
};
