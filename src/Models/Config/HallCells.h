// The hall's row of function cells, and where their red dots stand.
#pragma once

#include <vector>

#include "Models/LocalStorageModel.h"
#include "Platform/Engine/Scene/Node.h"
#include "Records/HallCells.h"

namespace config {

// The row lives for the whole run: a kind removed once stays removed.
std::vector<NavigateCellInfo> getInitialNavigateCellInfo();
/// Fills the row from the initial cells first when it is empty.
std::vector<NavigateCellInfo> getCurrNavigateCellInfo();
void removeCellInfoByType(NavigateCellType type);
void updateCellInfoRedDotByType(NavigateCellType type, bool on);
/// The sixth cell and those after it, which stand behind the "more" button.
std::vector<NavigateCellInfo> getLeftCellInfoInMoreFunction();

/// Where a dot stands on a node: its top right corner, as the node is drawn when `scaled`.
engine::Point getBannerPositionOnNode(const engine::Node* node, bool scaled);
engine::Point getModulePositionOnNode(const engine::Node* node);

}  // namespace config
