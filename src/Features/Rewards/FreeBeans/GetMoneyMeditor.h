// Opens the free-beans centre once its list is in, carries out what its cards ask for, and opens the review and
// share-for-beans dialogs.
#pragma once

#include "Core/Mediator.h"
#include "Features/Rewards/FreeBeans/CommentLayer.h"
#include "Features/Rewards/FreeBeans/GetMoneyLayer.h"
#include "Features/Rewards/FreeBeans/ShareGetMoneyDialog.h"

struct ButtonClick;

class GetMoneyMeditor : public Mediator {
 public:
  static constexpr char NAME[] = "GetMoneyMeditor";

  GetMoneyLayer* centre() const { return centre_.get(); }
  CommentLayer* review() const { return review_.get(); }
  ShareGetMoneyDialog* shareDialog() const { return share_.get(); }

 private:
  void addObserver() override;
  void openCentre();
  void closeCentre();
  void onClick(const ButtonClick& click);
  void doCardAction(int action, const std::string& buttonLabel);
  void shareForBeans();
  void openReview();

  WindowSlot<GetMoneyLayer> centre_{this, LAYER_NOTICE};
  WindowSlot<CommentLayer> review_{this, LAYER_NOTICE};
  WindowSlot<ShareGetMoneyDialog> share_{this, LAYER_NOTICE};
};
