// The end of a practice room: the room, the time, and each team's wins, losses, levels and score over the series.
#pragma once

#include "Records/HandResult.h"
#include "Records/Web/Rooms.h"
#include "UI/Dialogs/BoxDialog.h"

class PracticeTotalResultDialog : public BoxDialog {
 public:
  enum Code { Share = 0, Again = 1, Back = 2 };

  PracticeTotalResultDialog(ZZPRACTICETOTALRESULT result, PKROOM room);

  void onMenuClick(int code);
  /// The room's play type, river and trump, joined without separators.
  static std::string roomText(const PKROOM& room);

 private:
  void onTouchBlank() override {}
  void onPressKeyBack() override { onMenuClick(Back); }
  void addTeams();
  Node* addTeam(const ZZPRACTICERESULTITEM& first, const ZZPRACTICERESULTITEM& second, float y);
  void addPlayer(Node* row, const ZZPRACTICERESULTITEM& player, float x, engine::Color ink);
  void addMenu();

  ZZPRACTICETOTALRESULT result_;
  PKROOM room_;
  Node* panel_ = nullptr;
  Node* menu_ = nullptr;
};
