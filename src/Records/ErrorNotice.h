// A code and the text that explains it, as the error dialogs show them.
#pragma once

#include <string>

#include "Records/Event.h"

struct ErrorNotice {
  int code = 0;
  std::string reason;
  static constexpr auto keys() {
    return std::tuple(key("code", &ErrorNotice::code), key("reason", &ErrorNotice::reason));
  }
};
