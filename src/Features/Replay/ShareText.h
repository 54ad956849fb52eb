// The text in which players pass a replay on: its id, and a code that catches a mistyped or altered id.
#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The code that follows "识别编码：" in a copied report: "$", the game's id, "#", the id's check and "#".
std::string replayCode(std::string_view replayId);

/// The replay id of a copied report whose check holds, wherever the two stand in the text. A code of another game,
/// or a check of another id, gives nothing; a check without the game's part is taken. The text may be anything
/// and of any length: it is read once from the front.
std::optional<std::string> copiedReplayId(std::string_view text);
