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
  if (isYearCard(item))
    return fmt::format("您只需再购买{}年会员即可成为尊贵的{}级年会员", count,
                       models().getVIPModel()->getMyVIPLevel() + 1);
  return fmt::format("您只需再购买{}个月会员即可成为尊贵的年会员", count);
}

void addPicture(const ZZSHOPITEMINFO& item, Point at, Node* parent) {
  const std::string picture =
      item.icon != -1 ? config::getPropIconFileByIconId(item.icon) : config::getPropIconFile(item.buypropid);
  const bool year = isYearCard(item);
  if (year) place(sprite("shop/shop_vip_ribbonside.png")).at(at).in(parent);
  place(sprite(picture)).scale(year ? 0.85f : 1.0f).at(at).in(parent);
  if (year) place(sprite("shop/shop_vip_ribbon.png")).at(at).in(parent);
}

}  // namespace shop_card
