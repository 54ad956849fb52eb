// The share-for-beans dialog of the hall: the day's first share pays, to QQ or WeChat friends.
#pragma once

#include <string>

#include "Core/EventWrapper.h"
#include "UI/Dialogs/ModalLayer.h"

class TintButton;

/// The text of a shared page: the player's id is the red-packet code.
std::string freeBeansShareText();

class ShareGetMoneyDialog : public util::ModalLayer, public EventWrapper {
 public:
  ShareGetMoneyDialog();

  TintButton* qqButton() const { return qqButton_; }
  TintButton* weChatButton() const { return weChatButton_; }

 private:
  void onEnter() override;
  void onExit() override;
  void share(int platform, const char* analytics);
  void shareLoadedImage();
  void close();

  engine::Node* background_;
  TintButton* qqButton_;
  TintButton* weChatButton_;
  int platform_ = -1;
};
