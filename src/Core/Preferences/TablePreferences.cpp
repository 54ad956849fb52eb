/*
 * Reads each stored choice from local storage on demand and writes it back only when the value
 * differs; the suggested cloth alone is kept in shared memory and ends with the run.
 */
#include "Core/Preferences/TablePreferences.h"

#include "LocalStorage/ReaderWriter.h"
#include "Platform/Engine/Base/Shared.h"

namespace util {
namespace {

constexpr char BARRAGE_KEY[] = "kGameHornBarrgeKey";
constexpr char CLOTH_KEY[] = "kGameNewTableKeyId";
constexpr char OLD_CLOTH_CHOICE_KEY[] = "kGameNewTableKey";

struct DefaultCloth {
  int id = NewTableUtil::NO_CLOTH;
};

}  // namespace

bool BarrageUtil::is_game_hron_barrage_on() { return ReaderWriter::LoadBooleanFromXML(BARRAGE_KEY, true); }

void BarrageUtil::set_game_horn_barrage_on(bool on) {
  if (on != is_game_hron_barrage_on()) ReaderWriter::SaveBooleanToXML(BARRAGE_KEY, on);
}

int NewTableUtil::game_local_table_id() { return ReaderWriter::LoadIntegerFromXML(CLOTH_KEY, NO_CLOTH); }

void NewTableUtil::set_local_table_id(int id) {
  // With nothing stored the getter gives `NO_CLOTH`, so setting -1 then writes nothing, while
  // setting 3 saves it.
  if (id != game_local_table_id()) ReaderWriter::SaveIntegerToXML(CLOTH_KEY, id);
}

int NewTableUtil::game_default_table_id() { return engine::shared<DefaultCloth>().id; }

void NewTableUtil::set_default_table_id(int id) { engine::shared<DefaultCloth>().id = id; }

bool NewTableUtil::is_oldUser_new_table_on() { return ReaderWriter::LoadBooleanFromXML(OLD_CLOTH_CHOICE_KEY, true); }

}  // namespace util
