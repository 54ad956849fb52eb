// The strip along the top of the hall: the player or a login button, back, and the round buttons.
#pragma once

#include <vector>

#include "Core/EventWrapper.h"
#include "Platform/Engine/Widgets/Menu.h"

class UserInfoPanel;

/// Anchored at its top left, in design units; the layer scales it to the screen.
class NavigateBanner : public engine::Node, public EventWrapper {
 public:
  static constexpr float HEIGHT = 120;
  static constexpr int BET_TAG = 11;

  explicit NavigateBanner(bool entrance = true);

  /// Recomputes the dots of the settings and sign-in buttons.
  void updateRedDot();
  /// The player's picture shows exactly while the back button does not.
  void setBackVisible(bool visible);
  /// Adds the betting button when it is allowed and missing.
  void updateBtnVisible();
  /// Everything leaves upwards.
  void backAnimation();

  engine::Node* settingsRedDot() const { return setRedDot_; }
  engine::Node* signRedDot() const { return signRedDot_; }

 private:
  engine::MenuItem* addRoundButton(std::string_view image, int id, float x);
  engine::MenuItem* addSignButton(float x);
  void addBetButton(float x, float y);
  void shakeIn(engine::Node* node, float distance, float delay);

  engine::Menu* menu_;
  engine::MenuItem* back_;
  UserInfoPanel* player_ = nullptr;
  engine::Node* login_ = nullptr;
  engine::MenuItem* qrCode_;
  engine::Node* setRedDot_;
  engine::Node* signRedDot_;
  /// The round buttons, in the order made.
  std::vector<engine::Node*> buttons_;
  bool entrance_;
};
