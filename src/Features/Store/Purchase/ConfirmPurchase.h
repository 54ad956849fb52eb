// The first-charge offer: a package for players who have never paid, with the props that come with it.
#pragma once

#include "Core/Mediator.h"
#include "UI/Dialogs/ModalLayer.h"

namespace engine {
class ScrollView;
}

/// One reward of the offer.
class PropDiscribe : public engine::Node {
 public:
  static constexpr float SIDE = 102;

  PropDiscribe(int propId, int count);
};

class ConfirmPurchaseDialog : public util::ModalLayer, public EventWrapper {
 public:
  static constexpr float LIST_HEIGHT = 240;

  ConfirmPurchaseDialog();

  engine::ScrollView* rewards() const { return list_; }
  engine::Node* board() const { return background_; }

 private:
  void initView();
  void initPropsList();
  void onClose();
  void onEnter() override;

  RefPtr<engine::Node> background_;
  engine::ScrollView* list_ = nullptr;
};

class ConfirmPurchaseMediator : public Mediator {
 public:
  static constexpr char NAME[] = "ConfirmPurchaseMediator";

  ConfirmPurchaseDialog* dialog() const { return dialog_.get(); }

 private:
  void addObserver() override;
  void onRemove() override { onClose(); }
  void onClose();

  WindowSlot<ConfirmPurchaseDialog> dialog_{this, LAYER_WINDOW};
};
