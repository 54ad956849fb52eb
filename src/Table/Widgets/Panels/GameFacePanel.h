// The panel at the top left of the table: both sides' levels, the banker's side, the trump suit and the score.
#pragma once

#include "Platform/Engine/Scene/Sprite.h"
#include "Platform/Engine/Text/Label.h"
#include "Records/Hand.h"
#include "Records/TableMode.h"

enum class CAMP { Own = 0, Opponent = 1 };

/// One side's row.
class GameFace : public engine::Node {
 public:
  explicit GameFace(CAMP camp);

  void setFace(CARD_FACE face);
  void setMainSuit(CARD_SUIT suit);
  void setBanker(bool banker);
  /// What the row reads: the level, and whether it is written as the banker side's.
  const std::string& faceShown() const { return face_->text(); }
  bool showsBanker() const;

 private:
  engine::Label* side_;
  engine::Label* face_;
  engine::Node* suitHolder_;
};

/// Team 0 is the own side.
class GameFacePanel : public engine::Node {
 public:
  /// The glyphs of the numbers that the faces and the score come to are drawn ahead: they change in a hand.
  void drawScoresAhead() const;
  explicit GameFacePanel(const TableMode& mode);

  void setFaces(const ZZFACES& faces);
  void clearFaces() { setFaces({}); }
  void setSuit(BANK_TEAM team, CARD_SUIT suit);
  void setBanker(BANK_TEAM team);
  /// An animated score waits for the points that fly to it, and warns when the defenders are about to win.
  void setScore(int score, bool animate);
  /// For a new hand. The levels stay.
  void clear();
  const GameFace& row(CAMP camp) const { return *faces_[static_cast<int>(camp)]; }

  void setOneByOneInfo();
  void setPracticeSchedule();

 private:
  /// Shows the latest score; `score` is the one that this settling was asked for.
  void settleScore(int score);
  void scoreWarningAnim();
  void showInfo(std::string text);
  GameFace* row(BANK_TEAM team) const;

  const TableMode mode_;
  std::array<GameFace*, 2> faces_{};
  engine::Label* score_;
  engine::Node* infoGround_;
  engine::Label* info_;
  int targetScore_ = 0;
  int shownScore_ = 0;
};
