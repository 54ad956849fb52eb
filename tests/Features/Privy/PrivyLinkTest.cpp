/*
 * Checks how an invitation link is written and read back. The hand-written scan for the data
 * parameter is compared with a regular expression, on chosen queries and on thousands of random
 * ones. Reading a room number is then tried on a good invitation, on damaged ones and on very
 * large noise, where the answer must be a positive room or none.
 */
#include <gtest/gtest.h>

#include <regex>

#include "Features/Privy/PrivyLink.h"
#include "LocalStorage/Base64.h"
#include "Net/Socket/Protocol/pelmarProtocol.pb.h"
#include "Platform/Engine/Base/Random.h"

namespace {

/// What the link's parameter is by the pattern that the other clients use.
std::string byPattern(const std::string& query) {
  std::smatch match;
  // The value needs at least one character, so an empty data= is passed over and the search goes
  // on: "?data=&data=Q" yields Q.
  if (!std::regex_search(query, match, std::regex("[^?&]?data=[^&#]+"))) return "";
  const std::string text = match.str();
  // Cuts at the first equals sign of the match, which may be the one character allowed before the
  // name. For "x=data=P" the match is "=data=P", so the result is "data=P".
  return text.substr(text.find('=') + 1);
}

TEST(PrivyLink, TheScanFindsWhatThePatternFinds) {
  struct Case {
    const char* query;
    const char* data;
  };
  const Case cases[] = {
      {"?x=1&data=P&y=2", "P"}, {"tdata=P", "P"},       {"data=P#top", "P"}, {"?data=&data=Q", "Q"},
      {"?data=", ""},           {"x=data=P", "data=P"}, {"&mydata=R&", "R"}, {"nothing", ""},
  };
  for (const Case& each : cases) EXPECT_EQ(findLinkData(each.query), each.data) << each.query;

  // Short texts of the characters that matter, by chance.
  engine::Random chance(7);
  const std::string letters = "data=&?#x";
  for (int round = 0; round < 3000; ++round) {
    std::string query;
    const int length = chance.between(0, 14);
    for (int i = 0; i < length; ++i) query += letters[chance.between(0, static_cast<int>(letters.size()) - 1)];
    ASSERT_EQ(findLinkData(query), byPattern(query)) << query;
  }
}

TEST(PrivyLink, AnInvitationNamesItsRoomAndADamagedOneNone) {
  const std::string data = writePrivyInvitation({.gameid = 3, .roomname = "私人房", .roomid = 4896});
  EXPECT_EQ(data.find_first_of("+/="), std::string::npos) << "URL-safe, without padding";
  EXPECT_EQ(readPrivyInvitationRoom("?from=share&data=" + data + "&t=1"), 4896);

  // Wraps any bytes in a well-formed outer link, so that for these cases the fault lies in the
  // inner message alone.
  const auto linkOf = [](const std::string& extra) {
    InnerLink link;
    link.set_type(26);
    link.set_extra(extra);
    return "data=" + CBase64::UrlEncode(link.SerializeAsString());
  };
  PrivyShareConfig roomZero;
  roomZero.set_roomid(0);
  PrivyShareConfig noRoom;
  noRoom.set_roomname("私人房");
  const std::string damaged[] = {
      "data=%%%%",
      "?x=1",
      linkOf(roomZero.SerializeAsString()),
      linkOf(noRoom.SerializeAsString()),
      linkOf("\xff\xff\xff"),
      "data=" + CBase64::UrlEncode("\x0b\x01\x02"),
      "data=" + data.substr(0, data.size() / 2),
  };
  for (const std::string& query : damaged) EXPECT_FALSE(readPrivyInvitationRoom(query)) << query;

  // Any bytes and any length.
  engine::Random chance(3);
  std::string noise(1 << 20, '\0');
  for (char& c : noise) c = static_cast<char>(chance.between(0, 255));
  const std::optional<int> room = readPrivyInvitationRoom(noise + "data=" + noise);
  // The noise may happen to decode, so a room is allowed, but never zero or a negative one.
  EXPECT_TRUE(!room || *room > 0);
  // A million letters that could each begin the name, then a value just as long: the scan has to
  // get through both and find no room.
  EXPECT_FALSE(readPrivyInvitationRoom(std::string(1 << 20, 'd') + "data=" + std::string(1 << 20, 'A')));
}

}  // namespace
