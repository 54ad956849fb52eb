// The flags that a reply writes as JSON booleans: an absent key keeps the caller's default, a present one is true
// only as JSON true.
#include <gtest/gtest.h>

#include "Net/Web/Request/Json.h"

namespace {

struct Flag {
  const char* reply;
  bool fallback;
  bool read;
};

TEST(JsonReaders, AFlagIsTrueOnlyAsJsonTrueAndAnAbsentOneKeepsTheDefault) {
  const Flag flags[] = {
      {R"({"on":true})", false, true},   {R"({"on":false})", true, false}, {R"({"on":1})", true, false},
      {R"({"on":"true"})", true, false}, {R"({"on":null})", true, false},  {R"({})", true, true},
      {R"({})", false, false},           {R"([true])", true, true},
  };
  for (const auto& [reply, fallback, read] : flags) {
    const auto parsed = parseReply(reply);
    ASSERT_TRUE(parsed) << reply;
    EXPECT_EQ(JsonObject(*parsed).isTrue("on", fallback), read) << reply << " with the default " << fallback;
  }
}

}  // namespace
