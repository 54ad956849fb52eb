// A prop offered for sale, with the number that the offer is for.
#pragma once

#include "Records/Event.h"

struct PropOffer {
  int propId = 0;
  int num = 0;
  /// For a membership, any value offers the time that is missing to a year membership: senders tell it by the
  /// key's presence.
  Value ghostYearVip;
  bool yearUpgrade() const { return !ghostYearVip.isNull(); }
  static constexpr auto keys() {
    return std::tuple(key("propid", &PropOffer::propId, 0, INT32_MAX), key("num", &PropOffer::num, 0, INT32_MAX),
                      optionalKey("ghostyearvip", &PropOffer::ghostYearVip));
  }
};
