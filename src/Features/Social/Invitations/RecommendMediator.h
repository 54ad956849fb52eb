// The invitation window and its two dialogs: entering a friend's code, and the totals card.
#pragma once

#include <cstdint>
#include <string>

#include "Core/CommonWindowMediator.h"
#include "Core/WindowSlot.h"
#include "UI/Dialogs/BoxDialog.h"

class RecommendLayer;
namespace engine {
class EditBox;
}

/// What a player sends a friend with the code.
std::string invitationText(std::uint64_t userId);

/// The code is sent as typed up to its first character that is no digit; no digit at all sends 0.
std::int64_t readInvitationCode(std::string_view text);

class RecommendInputLayer : public BoxDialog {
 public:
  RecommendInputLayer();

 private:
  void onClose() override;
  void onTouchBlank() override {}
  void claim();

  engine::EditBox* code_;
};

/// The player's totals, and the code to share again.
class RecommendShareLayer : public BoxDialog {
 public:
  RecommendShareLayer();

 private:
  void onClose() override;
  void addPlayer();
  void addTotals();
  void addCode();
};

class RecommendMediator : public CommonWindowMediator {
 public:
  static constexpr char NAME[] = "RecommendMediator";

 private:
  void addObserver() override;
  void onOpen() override;
  void onClose() override;

  WindowSlot<RecommendLayer> window_{this, LAYER_WINDOW};
  WindowSlot<RecommendInputLayer> input_{this, LAYER_WINDOW};
  WindowSlot<RecommendShareLayer> totals_{this, LAYER_WINDOW};
};
