#include "Support/TableModes.h"

#include "App/Areas.h"
#include "Core/Registry.h"

namespace support {

TableMode tableModeOf(ROOMTYPE room) {
  static const Registry rows = [] {
    Registry areas;
    installAreas(areas);
    return areas;
  }();
  return rows.createTableMode(room);
}

}  // namespace support
