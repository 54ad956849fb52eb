// An event is a constant that ties a name on the bus to the type of its data.
#pragma once

#include <string_view>

namespace engine {

template <class Data = void>
struct Event {
  std::string_view name;
};

}  // namespace engine
