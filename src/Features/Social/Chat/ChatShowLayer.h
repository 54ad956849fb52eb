// What the four players say at the table: a phrase in a bubble by the speaker's seat while its voice plays, an
// expression as a short animation over the seat.
#pragma once

#include <array>
#include <cstdint>

#include "Core/EventWrapper.h"
#include "Platform/Engine/Scene/Node.h"
#include "Records/Seats.h"

class RolePop;

class ChatShowLayer : public engine::Layer, public EventWrapper {
 public:
  ChatShowLayer();

  /// The view seat of a real seat, counted from the player's own once he has sat down; −1 before or outside.
  int getReferTopoSeat(int realSeat) const;
  void removeExpsSprite(int seat);

 private:
  void onEnter() override;
  void onExit() override;

  void showChat(std::uint64_t userId, int messageId);
  void showRecordedChat(std::uint64_t userId, int messageId);
  void say(int seat, int messageId, bool inHand);
  void playExpression(int seat, int id, bool inHand);
  void setStartPositions();
  void setResetPositions();

  std::array<RolePop*, SEAT_COUNT> bubbles_{};
  std::array<engine::Node*, SEAT_COUNT> expressions_{};
  bool inGame_;
  int referSeat_ = -1;
  int phraseSound_ = 0;
};
