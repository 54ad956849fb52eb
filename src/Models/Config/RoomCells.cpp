/*
 * Builds the hall's entries from literal tables and adjusts them to the current state. Each call
 * returns a fresh vector, so callers may change or reorder their copy. The big cells are filtered
 * by a switch in AppProtection, and the home cells are ordered by the click counts kept in
 * RemoteModel.
 */
#include "Models/Config/RoomCells.h"

#include <algorithm>

#include "Models/AppModel.h"
#include "Models/AppProtection.h"
#include "Models/RemoteModel.h"

namespace config {

// Fields that a row leaves out keep their defaults. No row sets sortType, so all three are in the
// group that sorts first. The named initialisers must keep the order of the struct's fields.
std::vector<RoomSelectCellInfo> getTotalRoomSelectCellInfo() {
  return {
      {.playerType = PLAYERTYPE::Classic,
       .background = "home/btn_room_classic_new.png",
       .armature = "Ani_jingdian",
       .animation = "Animation1",
       .particle = "action/pm_heitao_up.plist",
       .armaturePosition = {119, 196},
       .labelPosition = {118, 47.5}},
      {.playerType = PLAYERTYPE::BottomUp,
       .background = "home/btn_room_bottom_new.png",
       .armature = "Ani_chaodiwanfa",
       .animation = "Animation1",
       .particle = "action/pm_hongtao_up.plist",
       .armaturePosition = {129, 219},
       .labelPosition = {130, 51}},
      {.playerType = PLAYERTYPE::OneSet,
       .background = "home/btn_oneset_blue.png",
       .underLabel = "home/txt_oneset_blue.png",
       .armature = "Ani_yifupai",
       .animation = "Animation1",
       .particle = "action/pm_meihua_up.plist",
       .armaturePosition = {137, 125},
       .underLabelPosition = {124, 40}},
  };
}

// These rows are positional: an empty string holds the place of a missing peopleIcon or topImage,
// and dropping it would shift the images after it.
std::vector<RoomSelectCellInfoBig> getTotalRoomSelectCellInfoBig() {
  std::vector<RoomSelectCellInfoBig> cells{
      {PLAYERTYPE::Privy,
       "home/btn_room_privy_big.png",
       "icon/icon_room_privy.png",
       "icon/icon_people_privy.png",
       "",
       "txt/txt_room_privy.png",
       {246, 197, 255},
       "action/pm_fangpian_up.plist"},
      {PLAYERTYPE::OneSet,
       "home/btn_room_oneset_big.png",
       "icon/icon_room_oneset.png",
       "icon/icon_people_oneset.png",
       "",
       "txt/txt_room_oneset.png",
       {207, 220, 252},
       "action/pm_hongtao_up.plist"},
      {PLAYERTYPE::Single,
       "home/btn_room_single_big.png",
       "icon/icon_room_offline.png",
       "",
       "icon/icon_room_offline_bottom.png",
       "txt/txt_room_offline.png",
       {255, 255, 255},
       "action/pm_heitao_up.plist"},
      {PLAYERTYPE::Match,
       "home/btn_room_match_big.png",
       "icon/icon_room_match.png",
       "icon/icon_people_match.png",
       "",
       "txt/txt_room_match.png",
       {251, 219, 186},
       "action/pm_meihua_up.plist"},
  };
  // The switch is asked on each call, and only this call's copy loses the entry.
  if (!AppProtection::getInstance()->isShowPrivyGame())
    std::erase_if(cells, [](const auto& cell) { return cell.playerType == PLAYERTYPE::Privy; });
  return cells;
}

std::vector<RoomSelectCellInfo> getSortRoomSelectCellBySortTypeAndClickCount() {
  const RemoteModel* remote = models().getRemoteModel();
  auto cells = getTotalRoomSelectCellInfo();
  // The counts must be filled in before sorting, since the table leaves them at 0.
  for (RoomSelectCellInfo& cell : cells)
    cell.clickCount = remote->getHomeClickCount(RemoteModel::getHomeClickDefineKey(cell.playerType));
  // With 4 clicks for Classic, 9 for BottomUp and 4 for OneSet, the result is BottomUp, Classic,
  // OneSet; the stable sort keeps the tie in table order.
  std::ranges::stable_sort(cells, [](const RoomSelectCellInfo& a, const RoomSelectCellInfo& b) {
    const bool aFirst = a.sortType == 0, bFirst = b.sortType == 0;
    // Equal cells must compare false both ways, as the sort requires, hence the strict comparison.
    return aFirst != bFirst ? aFirst : a.clickCount > b.clickCount;
  });
  return cells;
}

}  // namespace config
