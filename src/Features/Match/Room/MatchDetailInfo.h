// A match's details, opened from its tile: the champion's prizes, the prizes of every place or the description,
// the sign-up conditions, and the way to sign up.
#pragma once

#include <string>
#include <vector>

#include "Core/CommonWindowMediator.h"
#include "Core/WindowSlot.h"
#include "Records/Web/Rooms.h"
#include "UI/Dialogs/BoxDialog.h"

/// One prize of the champion: a prop's own icon, or a picture from the web.
class ChampionRewardImage : public engine::Node {
 public:
  ChampionRewardImage(std::string imageUrl, int propId, int count);
};

class MatchDetailInfo : public BoxDialog {
 public:
  enum MATCH_BUTTON_TYPE { Prizes = -1, Description = 0, SignUp = 1, Close = 2, Conditions = 3, Return = 4 };
  enum class View { Main, Prizes, Description };

  MatchDetailInfo();

  void onButtonClick(MATCH_BUTTON_TYPE kind);
  View view() const { return view_; }

  /// The description's lines: a line feed ends each, and what follows the last one is a line unless empty.
  static std::vector<std::string> getStringVector(const std::string& content);

 private:
  void onClose() override { onButtonClick(Close); }
  /// A tap beside the window leaves it open.
  void onTouchBlank() override {}

  void initLeftView();
  void initButtons();
  void show(View view);
  void addFirstContainer();
  void addRewardContainer();
  void addDetailContainer();

  PKROOM room_;
  View view_ = View::Main;
  /// The champion's prizes, all places' prizes or the description: one at a time.
  RefPtr<engine::Node> shown_;
  engine::Node* prizesButton_;
  engine::Node* detailButton_;
  engine::Node* prizesPicture_;
  engine::Node* detailPicture_;
  engine::Node* signUp_;
  engine::Node* statusBox_;
  engine::Node* status_;
  engine::Node* conditions_;
  engine::Node* return_;
};

class MatchDetailInfoMediator : public CommonWindowMediator {
 public:
  static constexpr char NAME[] = "MatchDetailInfoMediator";

 private:
  void onOpen() override { window_.open(); }
  void onClose() override { window_.close(); }

  WindowSlot<MatchDetailInfo> window_{this, LAYER_WINDOW};
};
