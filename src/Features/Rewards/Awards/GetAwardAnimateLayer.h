// The congratulations over the whole screen: the beans and props that the player has just received.
#pragma once

#include <vector>

#include "Core/EventWrapper.h"
#include "Records/Award.h"
#include "UI/Dialogs/ModalLayer.h"

class LabelButton;

class GetAwardAnimateLayer : public util::ModalLayer, public EventWrapper {
 public:
  static constexpr char MEDIATOR[] = "AwardLayerMediator";
  /// The seconds after which a tap anywhere closes it.
  static constexpr float CLOSABLE_AFTER = 2.6f;

  explicit GetAwardAnimateLayer(const KAWARDINFO& award);

  /// Beans first, then the props in the given order.
  const std::vector<engine::Node*>& cells() const { return cells_; }
  LabelButton* okButton() const { return okButton_; }
  bool closable() const { return closable_; }

 private:
  struct Cell {
    int propId;
    int count;
    int type;
    std::string picture;
  };

  bool onTouchBegan(const engine::Touch&) override { return true; }
  void onTouchEnded(const engine::Touch& touch) override;
  void onClose();
  void addCell(const Cell& cell, bool withName);
  void arrangeAwardList();

  engine::Node* content_;
  engine::Node* container_;
  engine::Node* background_;
  engine::Node* ribbons_[2];
  engine::Node* title_;
  engine::Node* armature_;
  LabelButton* okButton_;
  std::vector<engine::Node*> cells_;
  bool closable_ = false;
};
