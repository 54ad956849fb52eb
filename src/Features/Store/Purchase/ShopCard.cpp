/*
 * Picks the text and draws the picture of a shop item for the coin purchase dialogs. The year card
 * is the special case in both: it has its own upgrade sentence, and its picture is put together
 * from a card and ribbons.
 */
#include "Features/Store/Purchase/ShopCard.h"

#include <fmt/format.h>

#include "Models/AppModel.h"
#include "Models/Config/Interactions.h"
#include "Models/Config/PropTable.h"
#include "Models/Store/VIPModel.h"
#include "Platform/Engine/Views.h"
#include "Records/PropIds.h"
#include "Records/Web/Shop.h"

using namespace engine;

namespace shop_card {

bool isYearCard(const ZZSHOPITEMINFO& item) { return item.buypropid == PropId::YearVip; }

std::string description(const ZZSHOPITEMINFO& item, int count, bool yearUpgrade) {
  if (!yearUpgrade) return item.desc;
  // For a year card the count means years and the level named is the next one, so a player at
  // level 2 reads of level 3. For other entries the count means months.
  if (isYearCard(item))
    return fmt::format("您只需再购买{}年会员即可成为尊贵的{}级年会员", count,
                       models().getVIPModel()->getMyVIPLevel() + 1);
  return fmt::format("您只需再购买{}个月会员即可成为尊贵的年会员", count);
}

void addPicture(const ZZSHOPITEMINFO& item, Point at, Node* parent) {
  // An icon of -1 means that the entry has none of its own, so the prop's picture is used.
  const std::string picture =
      item.icon != -1 ? config::getPropIconFileByIconId(item.icon) : config::getPropIconFile(item.buypropid);
  if (!isYearCard(item)) {
    place(sprite(picture)).at(at).in(parent);
    return;
  }
  // The year card's ribbons run along its lower edge, below the card's words; card and ribbon stay centred on `at`.
  constexpr float CARD_SCALE = 0.85f, OVERLAP = 14, SIDE_RISE = 4;
  RefPtr<Sprite> card = sprite(picture);
  RefPtr<Sprite> ribbon = sprite("shop/shop_vip_ribbon.png");
  const float cardHeight = card->height() * CARD_SCALE, ribbonHeight = ribbon->height();
  // With a scaled card 170 high and a ribbon of 60, the total is 216. The ribbon's centre lies 78
  // below `at` and the card's 23 above, which leaves the 14 of overlap.
  const float total = cardHeight + ribbonHeight - OVERLAP;
  const float ribbonY = at.y - total / 2 + ribbonHeight / 2;
  place(sprite("shop/shop_vip_ribbonside.png")).at(at.x, ribbonY + SIDE_RISE).in(parent);
  place(card).scale(CARD_SCALE).at(at.x, at.y + total / 2 - cardHeight / 2).in(parent);
  place(ribbon).at(at.x, ribbonY).in(parent);
}

}  // namespace shop_card
