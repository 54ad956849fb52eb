// Asks for a five-star review in the app market, for the beans that it pays.
#pragma once

#include <cstdint>

#include "UI/Dialogs/BaseDialog.h"

class CommentLayer : public BaseDialog {
 public:
  static constexpr char NAME[] = "CommentLayer";
  /// The button types that it reports.
  static constexpr int REVIEW = 0, CLOSE = 1;

  /// `extra` is paid besides for a written review that the service approves; 0 for none.
  CommentLayer(std::int64_t money, std::int64_t extra);

 protected:
  void onButtonClick(BTN_TYPE type) override;
};
