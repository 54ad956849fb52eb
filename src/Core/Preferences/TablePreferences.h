// The player's choices for the card table. A change is stored at once.
#pragma once

namespace util::BarrageUtil {

/// Whether horn broadcasts run across the table.
bool is_game_hron_barrage_on();
void set_game_horn_barrage_on(bool on);

}  // namespace util::BarrageUtil

namespace util::NewTableUtil {

inline constexpr int NO_CLOTH = -1;

/// The cloth that the player chose; negative while there is none.
int game_local_table_id();
void set_local_table_id(int id);
/// The cloth that the last login suggested; `NO_CLOTH` before one. It is not stored.
int game_default_table_id();
void set_default_table_id(int id);
/// The choice of a version that knew only an old and a new cloth.
bool is_oldUser_new_table_on();

}  // namespace util::NewTableUtil
