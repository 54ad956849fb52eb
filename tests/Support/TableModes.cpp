/*
 * Answers for a room type from one registry, which installAreas fills at the first question and
 * which stays for the rest of the run.
 */
#include "Support/TableModes.h"

#include "App/Areas.h"
#include "Core/Registry.h"

namespace support {

namespace {

const Registry& rows() {
  static const Registry areas = [] {
    Registry installed;
    installAreas(installed);
    return installed;
  }();
  return areas;
}

}  // namespace

TableMode tableModeOf(ROOMTYPE room) { return rows().createTableMode(room); }

const RoomRow& roomRowOf(ROOMTYPE room) { return *rows().enteredRoom(room); }

}  // namespace support
