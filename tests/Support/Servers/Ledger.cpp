/*
 * Reduces a player before and after a change to what the books count, and keeps the pair only when
 * the two differ. A change of anything else, such as the nickname, therefore leaves no booking.
 */
#include "Support/Servers/Ledger.h"

#include <fmt/format.h>

#include "Support/Servers/People.h"

namespace support {

Holdings Holdings::of(const Person& person) {
  Holdings held{.beans = person.beans,
                .coins = person.coins,
                .score = person.score,
                .membershipType = person.membership.type,
                .membershipLevel = person.membership.level};
  // Entries of one id add up, and one with no count makes no key, so an empty entry in the bag
  // does not look like a change.
  for (const HeldProp& prop : person.bag)
    if (prop.num != 0) held.props[prop.id] += prop.num;
  return held;
}

std::string Booking::describe() const {
  std::string line = cause + ":";
  const auto figure = [&line](const char* name, std::int64_t change) {
    if (change != 0) line += fmt::format(" {} {:+}", name, change);
  };
  figure("beans", beans());
  figure("coins", coins());
  figure("score", after.score - before.score);
  if (after.membershipType != before.membershipType || after.membershipLevel != before.membershipLevel)
    line += fmt::format(" membership {}/{}", after.membershipType, after.membershipLevel);
  std::map<int, int> props = after.props;
  // A prop missing on either side counts as 0: five before and none after gives -5.
  for (const auto& [id, count] : before.props) props[id] -= count;
  for (const auto& [id, change] : props)
    if (change != 0) line += fmt::format(" prop {} {:+}", id, change);
  return line;
}

void Ledger::book(std::string cause, const Person& before, const Person& after) {
  Booking booking{std::move(cause), Holdings::of(before), Holdings::of(after)};
  if (booking.before != booking.after) bookings_.push_back(std::move(booking));
}

}  // namespace support
