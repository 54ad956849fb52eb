// The hands of one private room as played: the players, the bank, the faces, the rules and the own changes.
#pragma once

#include <string>

#include "UI/Dialogs/CommonPopDialog.h"

namespace engine {
class ScrollView;
}

class DetailHistory : public CommonPopDialog {
 public:
  explicit DetailHistory(const std::string& gameId);

  /// Null when the room has no hands.
  engine::ScrollView* list() const { return list_; }
  const std::string& gameId() const { return gameId_; }

 private:
  std::string gameId_;
  engine::ScrollView* list_ = nullptr;
};
