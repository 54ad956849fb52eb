// What a tap on an activity does, from the hall's panel or the activity centre: a page, a jump inside the game,
// the browser or the coin shop.
#pragma once

#include <string>

#include "Records/Web/Activities.h"

namespace activity {

inline constexpr char TOO_OLD[] = "您的游戏版本过低，请更新后再来吧";

/// `title` names the page that a web activity opens.
void carryOut(const ZZHALLACTIVITY& activity, const std::string& title);

}  // namespace activity
