// What the connection and its channels need shown. The views for it live in later folders.
#pragma once

#include <string>

namespace prompts {

/// The overlay has no time-out: whoever shows it sees to it that it goes.
void showWaiting();
void hideWaiting();
/// Three seconds, in the middle of the screen.
void showToast(std::string text);

}  // namespace prompts
