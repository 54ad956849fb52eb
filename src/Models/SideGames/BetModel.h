// The betting wheel: its stakes and prizes, the spin under way, and when the next free one is due.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Core/Model.h"
#include "Platform/Engine/Base/Geometry.h"
#include "Records/Web/SideGames.h"

/// What a spin is paid with.
namespace BetType {
inline constexpr int Free = 1;
inline constexpr int Beans = 2;
inline constexpr int Coins = 3;
inline constexpr int BeanTickets = 4;
}  // namespace BetType

class BetModel : public Model {
 public:
  /// In place of a stake type or a prize.
  static constexpr int NONE = -65535;
  static constexpr int WHEEL_CELLS = 16;

  BetModel() : Model("BetModel") {}
  /// Makes way for a new configuration. The stake type that a link has asked for stays.
  void reset() override;

  /// Words each stake type's tip, and lays its prizes out on the wheel in a random order.
  void updateData(std::map<int, ZZBETTYPEINFO> types, std::map<int, ZZBETITEM> items);
  ZZBETTYPEINFO getBetInfo(int type) const;
  ZZBETITEM getBetItem(int seq) const;
  /// The props that can be won, without the two currencies.
  std::vector<int> getPropIds() const;
  /// From 1 for the lowest quarter of a wheel's prizes to 4 for the highest.
  int getWinLevel(int type, int seq) const;
  std::vector<ZZBETRECORD> getRecords() const { return records_; }
  void updateRecords(std::vector<ZZBETRECORD> records) { records_ = std::move(records); }

  // The spin.
  /// The stake type that the window is to open with.
  int getBetType() const { return betType_; }
  void setBetType(int value) { betType_ = value; }
  /// The stake type of the last spin.
  int getBetGrade() const { return betGrade_; }
  /// Free spins never repeat by themselves.
  void setBetGrade(int grade);
  int getBetMult() const { return betMult_; }
  void setBetMult(int value) { betMult_ = value; }
  /// The prize that is still to be announced.
  int getBetedItemSeq() const { return betedItemSeq_; }
  void setBetedItemSeq(int value) { betedItemSeq_ = value; }
  bool isAutoBet() const { return autoBet_; }
  void setAutoBet(bool value) { autoBet_ = value; }
  bool isBetting() const { return betting_; }
  void setBetting(bool betting);

  // The wait between two spins.
  std::int64_t getLeftTime(int type) const;
  /// Starts the wait of the last spin's stake type.
  void updateLeftTime();
  /// In seconds since 1970; 0 while unknown.
  std::int64_t getFreeBetDueTime() const { return freeBetDueTime_; }
  void setFreeBetDueTime(std::int64_t value) { freeBetDueTime_ = value; }
  bool isFreeBetDue() const;
  int getFreeBetLeftTime() const { return freeBetLeftTime_; }
  void setFreeBetLeftTime(int value) { freeBetLeftTime_ = value; }

  // The window and its button at the table.
  /// The window is minimised to the button.
  bool isHidden() const { return hidden_; }
  void setHide(bool hidden);
  engine::Point getBetButtonPos() const { return betButtonPos_; }
  void setBetButtonPos(engine::Point value) { betButtonPos_ = value; }
  bool isMinimizeTipEnabled() const { return minimizeTip_; }
  void enableMinimizeTip(bool enabled) { minimizeTip_ = enabled; }
  bool isEnableNoticeTip() const { return noticeTip_; }
  void enableNoticeTip(bool enabled) { noticeTip_ = enabled; }

 private:
  void startWait(ZZBETTYPEINFO& stake, std::int64_t seconds);
  std::string tipOf(const ZZBETTYPEINFO& stake) const;

  std::map<int, ZZBETTYPEINFO> typeInfos_;
  std::map<int, ZZBETITEM> betItems_;
  std::vector<ZZBETRECORD> records_;
  int betType_ = NONE;
  int betGrade_ = NONE;
  int betMult_ = 1;
  int betedItemSeq_ = NONE;
  bool autoBet_ = false;
  bool betting_ = false;
  std::int64_t freeBetDueTime_ = 0;
  int freeBetLeftTime_ = 0;
  bool hidden_ = false;
  engine::Point betButtonPos_;
  bool minimizeTip_ = true;
  bool noticeTip_ = true;
};
