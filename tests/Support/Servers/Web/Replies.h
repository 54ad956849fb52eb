// The web stand-in's data, in Replies/: a file for each path, and in shared/ what several replies hold.
//
//   {"path": "/sign/v1", "method": "POST", "parameters": ["step"], "credit": {"beans": 500}, "reply": {...}}
//
// "parameters" are the required ones, "credit" changes the account's balances, and "public": true needs no login.
// Other keys are data for the path's own step in Backend, such as the products that the shop sells outside its tabs.
// In a reply, the text "$name" is a variable or a shared file, and "$name/rest" joins one to a path. "@name" is a
// parameter of the request and "#name" the same as a number. The key "..." spreads an object into its parent.
// The web pages that the server hosts are in pages/, one file a page: "/activity" is pages/activity.html.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Platform/Engine/Base/Value.h"

namespace support {

/// By path.
const engine::ValueMap& webOperations();
/// A file of shared/, without its ending; nothing when there is none.
const engine::Value& sharedReply(std::string_view name);
/// The page served at a path of one step; nothing when there is none.
std::optional<std::string> webPage(std::string_view path);
/// A room of the room list; nothing when there is none.
const engine::Value& roomWithId(int roomId);

enum class Purse { TooSmall, Fits, TooLarge };
Purse judgePurse(std::int64_t beans, const engine::Value& room);

/// Fills a reply in. `variables` are named with their sign: "$beans", "@nick".
engine::Value fillIn(const engine::Value& pattern, const engine::ValueMap& variables);

}  // namespace support
