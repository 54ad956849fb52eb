/*
 * Keeps one shared row of hall cells and works out where red dots go. `getCurrNavigateCellInfo`
 * fills the row, and removals and dots change it in place. It has to be called first: on a row not
 * yet filled, a removal or a dot finds nothing to change and is lost. Callers get copies, so
 * changing those leaves the row alone.
 */
#include "Models/Config/HallCells.h"

#include <algorithm>

#include "Platform/Engine/Base/Shared.h"

namespace {

using enum NavigateCellType;

/// The row as it stands in this run.
struct CurrentCells : std::vector<NavigateCellInfo> {};

std::vector<NavigateCellInfo>& current() { return engine::shared<CurrentCells>(); }

constexpr int FIRST_IN_MORE = 5;

}  // namespace

namespace config {

std::vector<NavigateCellInfo> getInitialNavigateCellInfo() {
  return {{Exchange, "button/btn_exchange.png"},
          {FreeMoney, "button/btn_free_getreward.png"},
          {Rankings, "button/btn_rank.png"},
          {Activities, "button/btn_activity.png"},
          {ShareForMoney, "button/btn_share_getmoney.png"},
          {Service, "button/btn_people_serve.png"},
          {Tasks, "button/btn_task.png"},
          {Replays, "button/btn_video.png"},
          {Mail, "button/btn_mail.png"},
          {Recommend, "button/btn_recommend.png"},
          {MoreGames, "button/btn_more_game.png"}};
}

std::vector<NavigateCellInfo> getCurrNavigateCellInfo() {
  if (current().empty()) current() = {getInitialNavigateCellInfo()};
  return current();
}

void removeCellInfoByType(NavigateCellType type) {
  std::erase_if(current(), [type](const NavigateCellInfo& cell) { return cell.type == type; });
}

void updateCellInfoRedDotByType(NavigateCellType type, bool on) {
  for (NavigateCellInfo& cell : current())
    if (cell.type == type) cell.redDot = on;
}

std::vector<NavigateCellInfo> getLeftCellInfoInMoreFunction() {
  // Guards the iterator below, which would otherwise start past the end of a short row. The full
  // row of eleven leaves six cells here, from Service on; each removal further forward moves the
  // next one out.
  if (current().size() <= FIRST_IN_MORE) return {};
  return {current().begin() + FIRST_IN_MORE, current().end()};
}

engine::Point getBannerPositionOnNode(const engine::Node* node, bool scaled) {
  const float scale = scaled ? node->scaleX() : 1;
  // The horizontal scale serves both axes, and the margin of 28 is not scaled. A node of 100 by 60
  // at scale 0.5 gives (53, 43), or (78, 58) when `scaled` is off.
  return {node->width() * 0.5f * scale + 28, node->height() * 0.5f * scale + 28};
}

engine::Point getModulePositionOnNode(const engine::Node* node) {
  return {node->width() * 0.5f + 30, node->height() * 0.5f + 30};
}

}  // namespace config
