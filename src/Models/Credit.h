// What the client adds itself once the web server has paid a reward, until the next fetch says the same.
#pragma once

#include <cstdint>

struct CHESTREWARDINFO;
struct ZAWARDPROPINFO;

namespace credit {

/// To the beans shown, and tells the views.
void beans(std::int64_t count);
/// Counted props, timed ones and tickets, by the entry's kind; other kinds wait for the next fetch.
void byType(int id, int num, int type, int timeLeft);
/// What a chest gave: beans, or a prop by its kind; `amount` is what the entry counts for.
void chest(const CHESTREWARDINFO& reward, int amount);

/// Where a prize named by its id went.
enum class Booked {
  Purse,       ///< Beans and coins, shown at once.
  Membership,  ///< A membership card: the membership and the tasks are fetched again.
  Prop,        ///< Added to the props.
  Later,       ///< The timed props and tickets: only the next fetch of the props brings them.
};
/// A prize of a mail or of an offer, booked by its id; the caller fetches the props again where it must.
Booked prize(const ZAWARDPROPINFO& prize);

}  // namespace credit
