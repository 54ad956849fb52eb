// What the client adds itself once the web server has paid a reward, until the next fetch says the same.
#pragma once

#include <cstdint>

namespace credit {

/// To the beans shown, and tells the views.
void beans(std::int64_t count);
/// Counted props, timed ones and tickets, by the entry's kind; other kinds wait for the next fetch.
void byType(int id, int num, int type, int timeLeft);

}  // namespace credit
