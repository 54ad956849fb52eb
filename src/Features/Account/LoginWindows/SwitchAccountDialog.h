// The accounts saved on this device: a tap logs in with one, a slide to the left offers to forget it.
#pragma once

#include "Core/EventWrapper.h"
#include "Records/Profiles.h"
#include "UI/Dialogs/CommonBaseDialog.h"

namespace engine {
class ScrollView;
}

/// One saved account. What one row does, every row hears, so that at most one is slid open.
class AccountCell : public engine::Node, public EventWrapper {
 public:
  static constexpr engine::Size SIZE{757, 112};
  static constexpr float OPEN_X = -121;

  AccountCell(ZZACCOUNTINFO account, int index);

  bool isPrivilegeValid(int id) const;
  bool isOpen() const;

 protected:
  void onEnter() override;
  void onExit() override;

 private:
  void addSlider();
  bool touchBegan(const engine::Touch& touch);
  void touchMoved(const engine::Touch& touch);
  void touchEnded(const engine::Touch& touch);
  void checkHold();
  void slideTo(float x, float seconds);
  void forget();

  ZZACCOUNTINFO account_;
  int index_;
  engine::Node* slider_ = nullptr;
  engine::Node* delete_ = nullptr;
  engine::Node* selection_ = nullptr;
  bool touchEnabled_ = true;
  bool allClosed_ = true;
  bool moved_ = false;
  bool tap_ = false;
  int openIndex_ = -65535;
  std::int32_t pressTime_ = 0;
  engine::Point touchStart_;
  engine::Point sliderStart_;
};

class SwitchAccountDialog : public CommonBaseDialog {
 public:
  SwitchAccountDialog();

 protected:
  void onEnter() override;

 private:
  void showEmptyTip();

  std::vector<ZZACCOUNTINFO> accounts_;
  engine::Node* hint_;
  engine::Node* emptyTip_ = nullptr;
  engine::ScrollView* list_ = nullptr;
};
