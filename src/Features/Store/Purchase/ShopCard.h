// What the coin purchase dialogs show of the shop's item: its picture and its text.
#pragma once

#include <string>

#include "Platform/Engine/Base/Geometry.h"

namespace engine {
class Node;
}
struct ZZSHOPITEMINFO;

namespace shop_card {

bool isYearCard(const ZZSHOPITEMINFO& item);
/// The item's own text, or, when the dialog offers what is missing to a year membership, how many are missing.
std::string description(const ZZSHOPITEMINFO& item, int count, bool yearUpgrade);
/// The item's picture centred at `at`; a year card stands between its ribbons.
void addPicture(const ZZSHOPITEMINFO& item, engine::Point at, engine::Node* parent);

}  // namespace shop_card
