// The exclusive gifts: a list of those that the server returned, and one gift's contents with its claim button.
#pragma once

#include <vector>

#include "Core/CommonWindowMediator.h"
#include "Core/EventWrapper.h"
#include "Records/Web/Gifts.h"
#include "UI/Dialogs/ModalLayer.h"

namespace engine {
class ScrollView;
}
class LabelButton;

/// What both windows share: the Back key and a tap that begins and ends outside the background close them.
class ExcusiveGiftWindow : public util::ModalLayer, public EventWrapper {
 protected:
  ExcusiveGiftWindow();
  // A derived constructor must call this, because onEnter and the touch handlers use the
  // background without a null check.
  void setBackground(engine::Node* background);
  // Reached from the Back key and from a tap outside. Each window supplies its own, as the list
  // also has to send NTF_SHOP_HIDE_NEW.
  virtual void close() = 0;

 private:
  void onEnter() override;
  void onExit() override;
  bool onTouchBegan(const engine::Touch& touch) override;
  void onTouchEnded(const engine::Touch& touch) override;

  engine::Node* background_ = nullptr;
  // Set when a touch begins and read when it ends; both ends must lie outside the background to
  // close.
  bool beganOutside_ = false;
};

// One tile of the list. Its button opens the detail window; the claim itself is made from there.
class ExcusiveGiftItem : public engine::Node {
 public:
  ExcusiveGiftItem(EXCUSIVEGIFTINFO gift, engine::ScrollView* list);

  LabelButton* claimButton() const { return claim_; }

 private:
  // The tile's own copy, so it stays valid when the model's list is replaced by another check.
  EXCUSIVEGIFTINFO gift_;
  LabelButton* claim_;
};

class ExcusiveGiftLayer : public ExcusiveGiftWindow {
 public:
  static constexpr char MEDIATOR[] = "ExcusiveGiftMediator";

  ExcusiveGiftLayer();
  void updateExcusiveGift();

  const std::vector<ExcusiveGiftItem*>& items() const { return items_; }
  engine::ScrollView* list() const { return list_; }

 private:
  void close() override;

  engine::Node* container_;
  engine::ScrollView* list_;
  // In the order of the model's list. The tiles are children of the scroll content, and these
  // pointers are cleared whenever they are removed.
  std::vector<ExcusiveGiftItem*> items_;
};

class ExcusiveGiftInfoLayer : public ExcusiveGiftWindow {
 public:
  static constexpr char MEDIATOR[] = "ExcusiveGiftInfoMediator";

  explicit ExcusiveGiftInfoLayer(const EXCUSIVEGIFTINFO& gift);
  // The mediator turns the button off with this after a successful claim, so the same gift isn't
  // claimed again.
  void setBtnEnable(bool enabled);

  LabelButton* claimButton() const { return claim_; }

 private:
  void close() override;

  int giftId_;
  LabelButton* claim_;
};

class ExcusiveGiftMediator : public CommonWindowMediator {
 public:
  ExcusiveGiftLayer* view() const { return view_.get(); }

 private:
  void addObserver() override;
  void onRegister() override;
  void onOpen() override;

  WindowSlot<ExcusiveGiftLayer> view_{this, LAYER_WINDOW};
};

class ExcusiveGiftInfoMediator : public CommonWindowMediator {
 public:
  ExcusiveGiftInfoLayer* view() const { return view_.get(); }

 private:
  void addObserver() override;
  void onOpen() override;

  // May be empty when a claim finishes, so it is tested before use.
  WindowSlot<ExcusiveGiftInfoLayer> view_{this, LAYER_WINDOW};
};
