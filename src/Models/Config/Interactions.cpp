/*
 * Holds two separate tables: the props to throw with their effect on charm, and the icons by
 * number. Each is searched by its own kind of id, and an id that is not found gets a neutral
 * answer.
 */
#include "Models/Config/Interactions.h"

#include "Models/Lookup.h"

namespace config {
namespace {

struct Icon {
  int id;
  const char* file;
};

constexpr Icon icons[] = {
    {1002, "props/icon_prop_bomb.png"},
    {1003, "props/icon_prop_slipper.png"},
    {1004, "props/icon_prop_rose.png"},
    {1005, "props/icon_prop_chicken.png"},
    {1006, "props/icon_prop_resign.png"},
    {1010, "props/icon_prop_eraser_score.png"},
    {1011, "props/icon_prop_eraser_escape.png"},
    {1012, "props/icon_double.png"},
    {1013, "props/icon_prop_horn.png"},
    {1014, "props/icon_prop_eraser_record.png"},
    {1015, "props/icon_prop_kick.png"},
    {1016, "props/icon_amulet.png"},
    {1018, "props/icon_prop_kiss.png"},
    {1019, "props/icon_prop_brick.png"},
    {2001, "props/icon_fee.png"},
    {4002, "props/icon_prop_money_ticket.png"},
    {5001, "props/icon_prop_vip_month.png"},
    {5002, "props/icon_prop_vip_halfyear.png"},
    {5003, "props/icon_prop_vip_year.png"},
};

}  // namespace

std::vector<INTERACTIONCONFIG> getSortCharmConfig() {
  // The order here is the order on screen: the props that cost charm come first, then the two that
  // add some.
  return {{1016, -1}, {1002, -1}, {1003, -1}, {1005, -1}, {1015, 1}, {1004, 1}};
}

int getCharmConfigByPropId(int propId) {
  return firstOrEmpty(getSortCharmConfig(), propId, &INTERACTIONCONFIG::propId).charm;
}

std::string getPropIconFileByIconId(int iconId) {
  const Icon* icon = findFirst(icons, iconId, &Icon::id);
  // The search gives a null pointer for an id that is not in the table, such as 1007, so a number
  // this table lacks still gets a picture.
  return icon ? icon->file : "props/icon_prop_unkown.png";
}

}  // namespace config
