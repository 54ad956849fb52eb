// The tournament's longer toast, a little lower than the standard one.
#pragma once

#include <string>

void toastLow(const std::string& text);
