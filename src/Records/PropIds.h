// The ids of props and of membership privileges. They share one table, and travel as plain numbers.
#pragma once

namespace PropId {
// The lowest prop id. Privileges run from 1 to 19, so the two ranges can share a table without
// colliding; a new id has to stay unique across both namespaces.
inline constexpr int Beans = 800;
inline constexpr int Coins = 900;
inline constexpr int Bomb = 1002;
inline constexpr int Slipper = 1003;
inline constexpr int Rose = 1004;
inline constexpr int Chicken = 1005;
inline constexpr int ResignCard = 1006;
inline constexpr int ScoreEraser = 1007;
inline constexpr int EscapeEraser = 1008;
inline constexpr int DoubleScore = 1009;
inline constexpr int Horn = 1010;
inline constexpr int RecordEraser = 1011;
inline constexpr int KickCard = 1012;
inline constexpr int Amulet = 1013;
inline constexpr int Kiss = 1015;
inline constexpr int Brick = 1016;
inline constexpr int Chest = 1101;
inline constexpr int VipChest = 1102;
inline constexpr int ExchangeCoupon = 2001;
inline constexpr int BeanTicket = 2002;
// Month precedes year here, but `ZZUSERSHOWINFO::vipType` has 1 for year and 2 for month, so
// subtracting 3000 from an id gives the wrong type: 3001 would become 1, a year.
inline constexpr int MonthVip = 3001;
inline constexpr int YearVip = 3002;
inline constexpr int TrialVip = 3003;
inline constexpr int GrowthPoints = 3100;
}  // namespace PropId

namespace PrivilegeId {
// Users carry privileges as lists of these ids, not as bit masks: {6, 11} in `vipexp` means `Kick`
// and `ColouredNick`.
inline constexpr int MoreRelief = 1;
inline constexpr int MoreBeansPerPurchase = 2;
inline constexpr int MoreBeansPerSignIn = 3;
inline constexpr int GiftBag = 4;
inline constexpr int PauseTimers = 5;
// Distinct from the prop `KickCard` (1012); both are plain ints, so the compiler won't catch a
// mix-up.
inline constexpr int Kick = 6;
inline constexpr int AnyRoom = 7;
inline constexpr int Expressions = 8;
inline constexpr int RoomFeeDiscount = 9;
inline constexpr int MoreReplays = 10;
inline constexpr int ColouredNick = 11;
inline constexpr int Nameplate = 12;
inline constexpr int CustomAvatar = 13;
inline constexpr int MemberTasks = 14;
inline constexpr int DoubleTaskRewards = 15;
inline constexpr int VoidSuitMarks = 16;
inline constexpr int QuickTableChange = 17;
inline constexpr int QuickChat = 18;
inline constexpr int SuperExpression = 19;
}  // namespace PrivilegeId
