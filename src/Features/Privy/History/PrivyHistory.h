// The record of the private rooms played: a row a room, newest first, and the hands of a room on top.
#pragma once

#include <string>

#include "Models/Privy/PrivyModel.h"
#include "UI/Dialogs/CommonPopDialog.h"

class DetailHistory;

class PrivyHistory : public CommonPopDialog {
 public:
  PrivyHistory();

  /// Replaces the detail shown so far.
  void showDetail(const std::string& gameId);
  const std::vector<ZZPRIVYROOMHISTORY>& rows() const { return rows_; }

 private:
  std::vector<ZZPRIVYROOMHISTORY> rows_;
  WeakRef<DetailHistory> detail_;
};

/// The tip of an empty record, which the detail shows as well.
void addEmptyHistoryTip(engine::Node* content);
/// The name of a level face, and "-" for what is none.
std::string historyFaceName(int face);
