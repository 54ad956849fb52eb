// The window of the table's chat button: the chat card and the horn card stacked, one in front, flipped by the
// horn icon of the front card.
#pragma once

#include "Core/EventWrapper.h"
#include "Core/Mediator.h"
#include "UI/Dialogs/ModalLayer.h"

class ChatLayer;

class ChatAllLayer : public util::ModalLayer, public EventWrapper {
 public:
  static constexpr int CHAT_TAG = 1000, HORN_TAG = 2000;
  /// The add-on of the horn card in its chat form; without it the container holds the chat card alone.
  static constexpr char HORN_CARD[] = "NoticeDialog";

  explicit ChatAllLayer(bool chatFirst);

  /// Whether the chat card can be in front: online, and seated unless the room finds the table itself.
  static bool chatComesFirst();
  ChatLayer* chatCard() const { return chat_; }
  engine::Node* frontCard() const { return front_; }
  bool isSwapping() const { return busy_; }

 private:
  void onEnter() override;
  void onExit() override;
  void onHornClicked();
  void swapLayer();

  ChatLayer* chat_;
  engine::Node* horn_ = nullptr;
  engine::Node* front_;
  engine::Node* back_;
  bool busy_ = false;
};

/// Opens and closes the chat container at the table.
class ChatMediator : public Mediator {
 public:
  static constexpr char NAME[] = "ChatMediator";

 private:
  void addObserver() override;
  void onRemove() override;
  void open();

  WindowSlot<ChatAllLayer> container_{this, LAYER_WINDOW};
};
