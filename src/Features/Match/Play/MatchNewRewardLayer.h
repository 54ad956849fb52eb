// The end of a match below the first three: a certificate with the place and its prizes, or a farewell.
#pragma once

#include <vector>

#include "Core/EventWrapper.h"
#include "UI/Dialogs/ModalLayer.h"

class MatchNewRewardLayer : public util::ModalLayer, public EventWrapper {
 public:
  enum BUTTON_TYPE { Share = 0, Leave = 1, SignUp = 2 };

  void init();
  /// A place that earns nothing is bid farewell.
  bool isFarewell() const { return farewell_; }

 private:
  void initFarewell(engine::Node* root);
  void initCertificate(engine::Node* root, int rank);
  void onButtonClick(BUTTON_TYPE kind);
  void setButtonsVisible(bool visible);

  std::vector<engine::Node*> buttons_;
  bool farewell_ = false;
};
