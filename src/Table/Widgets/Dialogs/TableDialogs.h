// The table's message boxes. They report the answer as an event, and their mediators close them.
#pragma once

#include "Records/Hand.h"
#include "UI/Dialogs/BaseDialog.h"

inline constexpr char EXIT_GAME_WINDOW[] = "ExitGameMediator";
inline constexpr char ESCAPE_FIRST_WINDOW[] = "EscapeFirstMediator";
inline constexpr char ESCAPE_SECOND_WINDOW[] = "EscapeSecondMediator";
inline constexpr char KICK_WINDOW[] = "KickDialogMediator";

/// Asks before leaving a table where that costs nothing.
struct ExitGameDialog : BaseDialog {
  ExitGameDialog();
};

/// The two warnings before running from a hand. In a practice room that costs no beans.
struct EscapeFirstDialog : BaseDialog {
  explicit EscapeFirstDialog(bool practice);
};
struct EscapeSecondDialog : BaseDialog {
  explicit EscapeSecondDialog(bool practice);
};

/// Why a player could not be kicked, and perhaps the membership that would allow it.
struct KickDialog : BaseDialog {
  KickDialog(std::string desc, int dialogId);
};

/// Why the player cannot sit down, with a remedy where there is one.
struct TableErrorDialog : BaseDialog {
  TableErrorDialog(int errorId, std::string reason);
};

/// A request that the game server refused. Unless it is closable, confirming leaves the game.
struct GameErrorDialog : BaseDialog {
  GameErrorDialog(const ZZGAMEBUG& report, bool closable);
};
