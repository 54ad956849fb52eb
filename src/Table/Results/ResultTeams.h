// The two partnerships of a result: their names, level faces and marks, and who banks next.
#pragma once

#include <array>

#include "Platform/Engine/Text/Label.h"
#include "Table/Results/HandOutcome.h"

/// It belongs at the origin of a result's page. Seats are view seats.
class ResultTeams : public engine::Node {
 public:
  /// The outcome must outlive it. The faces start as those that the hand was played at.
  explicit ResultTeams(const HandOutcome& outcome, float faceScale = 1);

  /// Written smaller, or cut short, where the level, the banker mark or the marks need the room. The banker mark then
  /// stands beside the name.
  void addName(int seat, const std::string& name, engine::Color color);
  /// Whole, for a table that has no marks.
  void addWideName(int seat, const std::string& name, engine::Color color);
  /// The props that took effect, and who went bust.
  void addBust(bool pop);

  /// The side that banks next counts up to its new face.
  void onLevelAnimation();
  /// Its new face at once, as a result shown again or after the hand has long gone shows it.
  void showNewLevel();
  /// To the next banker: at once, or after a while and in sight.
  void placeBankerMark();
  void moveBankerMark();

  /// What the team's level reads now.
  const std::string& faceShown(BANK_TEAM team) const;
  /// The seat whose name the banker mark stands beside; none while it moves, or without a mark.
  ViewSeat bankerMarkBeside() const;

  static constexpr engine::Color WINNER_INK{255, 228, 0};

 private:
  Node* boxOf(int seat) const { return boxes_[teamOf(seat)]; }
  void addTeam(BANK_TEAM team, float faceScale);
  const char* faceStyle(BANK_TEAM team) const;
  /// The widest of the faces that the team's level shows, before and during its count-up.
  float widestFace(BANK_TEAM team) const;
  /// A seat's marks in the order of their row: picture and the middle of its near edge in the team's box.
  struct MarkRow {
    std::vector<std::pair<const char*, engine::Point>> pictures;
    /// The edge of the row towards the name, and how far the row was pushed in from the box's rim.
    float inner = 0, shift = 0;
  };
  MarkRow markRow(int seat) const;
  /// Where a seat's name begins in its team's box.
  float nameStart(int seat, const MarkRow& marks) const;
  /// The width that a seat's name may take, from its place to the level, the banker mark or the marks.
  float nameRoom(int seat, float nameX, const MarkRow& marks) const;
  void addMarks(int seat, bool pop);
  void lineUpOwnNames();
  /// Where the banker mark of a seat stands on the page.
  engine::Point bankerSpot(int seat) const;

  const HandOutcome& outcome_;
  // By team
  std::array<Node*, 2> boxes_{};
  std::array<engine::Label*, 2> faceLabels_{};
  std::array<CARD_FACE, 2> faces_{};
  Node* bankerMark_ = nullptr;
  /// By seat; none for names written whole.
  std::array<engine::Label*, SEAT_COUNT> names_{};
};
