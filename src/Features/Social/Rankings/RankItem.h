// One row of a board: medal or place, avatar and star frame, nameplate with the id, the board's value, and on
// the score board the degree, yesterday's change and the change of place. A tap asks for the player's profile.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "Core/EventWrapper.h"
#include "Platform/Engine/Text/Label.h"
#include "Records/Web/Rankings.h"

namespace engine {
class NineSlice;
}  // namespace engine

class Head;

class RankItem : public engine::Node, public EventWrapper {
 public:
  /// Of a row in its list, with the gap below it and the margin on its left.
  static constexpr engine::Size SIZE{1002, 107};

  /// Taps count only where `viewport`, the list that scrolls the row, shows it.
  explicit RankItem(const engine::Node* viewport);

  engine::NineSlice* getItemBg() const { return itemBg_; }
  std::uint64_t userId() const { return userId_; }
  Head* head() const { return head_; }

  void setNickName(const std::string& nick, std::uint64_t userId, const MembershipBadge& badge,
                   std::span<const int> privileges);
  /// By the board's kind.
  void setScore(std::int64_t value, int kind);
  void setScoreCh(std::int64_t change);
  void setRankChange(int change);
  void setRank(int place);
  /// The recharge boards' medals, without stars.
  void setChargeRank(int place);
  void setHeadImage(const std::string& avatar, const std::string& avatarurl);
  void setHeadFrame(int kind);
  void setLevel(std::int64_t score);

  engine::Label* scoreLabel() const { return scoreLabel_; }
  engine::Label* changeLabel() const { return changeLabel_; }
  engine::Label* placeChangeLabel() const { return placeChangeLabel_; }
  engine::Label* placeLabel() const { return placeLabel_; }
  engine::Label* levelLabel() const { return levelLabel_; }

  /// A row filled from a board's entry.
  static RefPtr<RankItem> of(const RANKUSERINFO& row, int kind, const engine::Node* viewport);

 private:
  void onExit() override;
  void placeMedal(const char* picture);

  engine::NineSlice* itemBg_;
  engine::Label* scoreLabel_;
  engine::Label* changeLabel_;
  engine::Label* placeChangeLabel_;
  engine::Label* placeLabel_;
  engine::Label* levelLabel_;
  Head* head_ = nullptr;
  std::uint64_t userId_ = 0;
};
