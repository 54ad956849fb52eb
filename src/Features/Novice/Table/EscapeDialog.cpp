/*
 * Shows one warning with one button; the answer handler ignores which button was pressed.
 */
#include "Features/Novice/Table/EscapeDialog.h"

#include "Core/CommonWindowMediator.h"

GreenHandEscape::GreenHandEscape()
    : BaseDialog(
          {.content = "该场次游戏中无法退出，请继续游戏", .buttons = {{"确 定"}}, .icon = "commontip/icon_warning.png"},
          [](BTN_TYPE) { closeWindow(GREEN_HAND_ESCAPE_WINDOW); }) {}
