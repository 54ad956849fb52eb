// The welcome gift's window: the series as cards, the gifts taken greyed out, and one button to take today's gift
// or to go and play.
#pragma once

#include <vector>

#include "Core/EventWrapper.h"
#include "UI/Dialogs/ModalLayer.h"

namespace engine {
class Menu;
}
class LabelButton;

class MeetingGiftLayer : public util::ModalLayer, public EventWrapper {
 public:
  static constexpr char NAME[] = "MeetingGiftLayer";
  /// The button types that it reports.
  static constexpr int TAKE = 0, CLOSE = 2, PLAY = 3;

  /// Opened by the hall's entry it can be closed; opened by itself it waits for the gift to be taken.
  explicit MeetingGiftLayer(bool showClose);

  void updateView();
  LabelButton* mainButton() const { return mainButton_; }
  engine::Node* closeButton() const { return closeButton_; }
  const std::vector<engine::Node*>& cards() const { return cards_; }

 private:
  void onEnter() override;
  void onExit() override;
  void onButton(int action);

  bool showClose_;
  engine::Node* background_;
  engine::Node* frame_;
  engine::Node* container_;
  engine::Menu* menu_;
  LabelButton* mainButton_ = nullptr;
  engine::Node* closeButton_ = nullptr;
  std::vector<engine::Node*> cards_;
};
