// The publisher's other games: one in front, the others in a row, each started or fetched by its button.
#pragma once

#include <vector>

#include "Core/EventWrapper.h"
#include "Records/Web/Invitations.h"
#include "UI/Dialogs/BoxDialog.h"

class LabelButton;

class MoreGameLayer : public BoxDialog {
 public:
  static constexpr char MEDIATOR[] = "MoreGameMediator";

  MoreGameLayer();

  /// The featured game's button, then those of the row.
  const std::vector<LabelButton*>& buttons() const { return buttons_; }

 private:
  void onClose() override;
  void initRecommendItem();
  void initOtherListItem();

  ZZMOREGAME featured_;
  std::vector<ZZMOREGAME> others_;
  std::vector<LabelButton*> buttons_;
};
