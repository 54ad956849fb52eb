// The names by which the chest windows are opened and closed.
#pragma once

namespace chests {
inline constexpr char SCENE[] = "ChestMediator";
inline constexpr char RECORD_WINDOW[] = "ChestRecordMediator";
inline constexpr char REWARD_WINDOW[] = "ChestRewardMediator";
inline constexpr char GIFT_CODE_WINDOW[] = "GiftExchangeMediator";
inline constexpr char GIFT_CODE_RESULT[] = "GiftExchangeShowMediator";
}  // namespace chests
