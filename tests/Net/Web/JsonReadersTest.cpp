// The flags that a reply writes as JSON booleans: an absent key keeps the caller's default, a present one is true
// only as JSON true. Every number is read into the range of what it means, and every list and text into its most.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <string>

#include "Net/Web/Request/Json.h"
#include "Platform/Engine/Base/Files.h"
#include "Support/Hostile.h"
#include "Support/Paths.h"
#include "Support/ProcessorTime.h"
#include "Support/ReadFile.h"

namespace {

// Checks how web replies are parsed and read: flags, numbers, lists, texts, and the bounds on
// nesting, size, time and memory. A reply goes through parseReply, which yields a value only for a
// map or a list within its bounds, and a JsonObject then views that value and hands out typed
// members. The value has to outlive its views. Most cases sit in tables that pair an input with
// the expected reading, and the limits come from the wire constants, so the tests follow them when
// they change.
struct Flag {
  const char* reply;
  bool fallback;
  bool read;
};

TEST(JsonReaders, AFlagIsTrueOnlyAsJsonTrueAndAnAbsentOneKeepsTheDefault) {
  // A present key of another type, such as 1, "true" or null, reads as false even where the
  // default is true. A list has no keys, so [true] keeps the default as an empty map does.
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

TEST(JsonReaders, EveryNumberIsReadWithinTheRangeOfWhatItMeans) {
  using Read = std::int64_t (*)(JsonObject, JsonObject::Key);
  // Each row pairs a reader with the closed range it must keep to. The lambdas capture nothing, so
  // they convert to plain function pointers, and they widen their results to 64 bits so that one
  // loop can compare them all.
  const struct {
    const char* meaning;
    Read read;
    std::int64_t least, most;
  } readers[] = {
      {"code", [](JsonObject json, JsonObject::Key key) -> std::int64_t { return json.code(key); },
       std::numeric_limits<int>::min(), std::numeric_limits<int>::max()},
      {"user id", [](JsonObject json, JsonObject::Key key) { return static_cast<std::int64_t>(json.userId(key)); }, 0,
       std::numeric_limits<std::int64_t>::max()},
      {"count", [](JsonObject json, JsonObject::Key key) -> std::int64_t { return json.count(key); }, -wire::MOST_COUNT,
       wire::MOST_COUNT},
      {"amount", [](JsonObject json, JsonObject::Key key) -> std::int64_t { return json.amount(key); },
       -wire::MOST_AMOUNT, wire::MOST_AMOUNT},
      {"big amount", [](JsonObject json, JsonObject::Key key) { return json.bigAmount(key); }, -wire::MOST_BIG_AMOUNT,
       wire::MOST_BIG_AMOUNT},
      {"holding", [](JsonObject json, JsonObject::Key key) { return static_cast<std::int64_t>(json.holding(key)); }, 0,
       wire::MOST_BIG_AMOUNT},
      {"wait", [](JsonObject json, JsonObject::Key key) -> std::int64_t { return json.wait(key); }, 0,
       wire::LONGEST_WAIT},
      {"seconds", [](JsonObject json, JsonObject::Key key) -> std::int64_t { return json.seconds(key); },
       -wire::LONGEST_SPAN, wire::LONGEST_SPAN},
      {"seconds in 64 bits", [](JsonObject json, JsonObject::Key key) { return json.seconds64(key); },
       -wire::LATEST_MOMENT, wire::LATEST_MOMENT},
      {"moment", [](JsonObject json, JsonObject::Key key) { return json.moment(key); }, 0, wire::LATEST_MOMENT},
  };
  constexpr std::int64_t LEAST = std::numeric_limits<std::int64_t>::min(),
                         MOST = std::numeric_limits<std::int64_t>::max();
  // The values lie at the ends of 64 bits, just outside the 32-bit range on both sides, and around
  // zero. A reader that cut off the upper bits would turn 1LL << 32 into 0 instead of its upper
  // limit.
  const std::int64_t hostile[] = {LEAST,     LEAST + 1, -(std::int64_t{1} << 31) - 1, -1, 0, 7, 1LL << 31, 1LL << 32,
                                  1LL << 53, MOST};
  for (const auto& [meaning, read, least, most] : readers) {
    for (const std::int64_t sent : hostile) {
      // Doubled braces stand for single ones in a format string, so sending 7 gives {"n":7}.
      const auto parsed = parseReply(fmt::format(R"({{"n":{}}})", sent));
      ASSERT_TRUE(parsed) << sent;
      // An out-of-range number goes to the nearest end: 2147483648 read as a code gives
      // 2147483647, and -1 read as a user id gives 0.
      EXPECT_EQ(read(*parsed, "n"), std::clamp(sent, least, most)) << meaning << " of " << sent;
    }
    // Past what 64 bits hold with a sign, an integer reads as the nearest end, not as the negative of its bits.
    for (const char* unsigned_ : {"9223372036854775808", "18446744073709551615"}) {
      const auto parsed = parseReply(fmt::format(R"({{"n":{}}})", unsigned_));
      ASSERT_TRUE(parsed) << unsigned_;
      EXPECT_EQ(read(*parsed, "n"), most) << meaning << " of " << unsigned_;
    }
    // What is no integer reads as nothing, whatever its size.
    for (const char* odd : {R"({"n":1e300})", R"({"n":"12"})", R"({"n":[1]})", R"({})"}) {
      const auto parsed = parseReply(odd);
      ASSERT_TRUE(parsed) << odd;
      // Zero lies within the range of each reader in the table, so one expectation serves them
      // all.
      EXPECT_EQ(read(*parsed, "n"), 0) << meaning << " of " << odd;
    }
  }
  const auto list = parseReply(fmt::format("[{},{},5]", LEAST, MOST));
  EXPECT_EQ(JsonObject(*list).ints(),
            (std::vector<int>{std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), 5}));
  EXPECT_EQ(JsonObject(*list).amounts(), (std::vector<int>{-wire::MOST_AMOUNT, wire::MOST_AMOUNT, 5}));
}

TEST(JsonReaders, ListsAreReadToTheirMostEntriesAndTextsCutAtAWholeCharacterWithinWhatTheReplyMayTake) {
  engine::ValueList many(wire::MOST_ENTRIES + 5, engine::Value(std::int64_t{7}));
  const engine::Value list(std::move(many));
  const JsonObject json(list);
  EXPECT_EQ(json.elements().size(), wire::MOST_ENTRIES);
  EXPECT_EQ(json.ints().size(), wire::MOST_ENTRIES);
  // The elements are plain numbers without a key "x", yet each still yields an entry, so the
  // length is bounded by the list alone.
  EXPECT_EQ(json.list([](JsonObject element) { return element.code("x"); }).size(), wire::MOST_ENTRIES);

  // "长" is three bytes: a text cut inside one keeps only the whole ones before it.
  const struct {
    // In the third text the character starts one byte before the limit and is dropped whole,
    // leaving LONGEST_TEXT - 1. In the fourth the first character ends exactly at the limit and
    // stays, and the second goes.
    std::string text;
    std::size_t read;
  } texts[] = {
      {std::string(wire::LONGEST_TEXT, 'x'), wire::LONGEST_TEXT},
      {std::string(wire::LONGEST_TEXT + 1, 'x'), wire::LONGEST_TEXT},
      {std::string(wire::LONGEST_TEXT - 1, 'x') + "长", wire::LONGEST_TEXT - 1},
      {std::string(wire::LONGEST_TEXT - 3, 'x') + "长长", wire::LONGEST_TEXT},
  };
  for (const auto& [text, read] : texts) {
    const engine::Value reply(engine::ValueMap{{"name", text}, {"names", engine::ValueList{text}}});
    EXPECT_EQ(JsonObject(reply).text("name").size(), read) << text.size();
    EXPECT_EQ(JsonObject(reply)["names"].texts().at(0).size(), read) << text.size();
  }

  // The texts of one reply share what they may take, through every view into it, whichever reader takes them.
  constexpr std::size_t WHOLE = wire::MOST_TEXT_OF_A_REPLY / wire::LONGEST_TEXT;
  const std::string longest(wire::LONGEST_TEXT, 'x');
  // The rooms use up all but one longest text of the allowance. The first name takes that last
  // share, so the second has to come back empty.
  const engine::Value swollen(engine::ValueMap{
      {"rooms", engine::ValueList(WHOLE - 1, engine::ValueMap{{"name", longest}})},
      {"names", engine::ValueList{longest, longest}},
  });
  // The allowance is counted from this view on, and the views taken from it draw on the same
  // count. The rooms must therefore be read before the names.
  const JsonObject reply(swollen);
  std::size_t taken = 0;
  for (const JsonObject& room : reply["rooms"].elements()) taken += room.text("name").size();
  // This holds only while MOST_TEXT_OF_A_REPLY is a whole multiple of LONGEST_TEXT, since WHOLE is
  // rounded down.
  EXPECT_EQ(taken, wire::MOST_TEXT_OF_A_REPLY - wire::LONGEST_TEXT);
  EXPECT_EQ(reply["names"].texts(), (std::vector<std::string>{longest, ""}));
  EXPECT_EQ(JsonObject(swollen)["names"].texts().at(1), longest) << "another reading of the value starts afresh";
}

// A reply is read within its bounds as it is read: within them, it reads as the unbounded reading does.
TEST(JsonReaders, AReplyReadsAsAnyJsonWithinItsBounds) {
  std::vector<std::string> replies = {
      R"({"a":1,"a":2,"b":[1,-1,2.5,1e400,18446744073709551615,-9223372036854775808,true,null,"x\u0000y"]})",
      R"({"k\u0000ey":{"":[]},"list":[[],[{}],{"x":{"y":"z"}}]})",
      std::string(70, '[') + std::string(70, ']'),
      "{\"deep\":" + std::string(63, '[') + "1" + std::string(63, ']') + "}",
  };
  std::string maps = "1";
  // Each pass wraps the text in one more map with a list beside it. The first gives
  // {"a":1,"b":[0]}, and the last leaves 70 maps inside one another.
  for (int depth = 0; depth < 70; ++depth) maps = "{\"a\":" + maps + ",\"b\":[" + std::to_string(depth) + "]}";
  replies.push_back(maps);
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(support::sourceRoot() / "tests/Support/Servers/Web/Replies"))
    if (entry.path().extension() == ".json") replies.push_back(support::readFile(entry.path()).value_or(""));
  int read = 0;
  for (const std::string& reply : replies) {
    const auto bounded = parseReply(reply), whole = engine::Value::parse(reply);
    // Any JSON may be valid for the general parser, but a reply must be a map or a list at its
    // top, so a bare number or text counts as unreadable here.
    ASSERT_EQ(bounded.has_value(), whole && (whole->isMap() || whole->isList())) << reply.substr(0, 200);
    if (!bounded) continue;
    EXPECT_EQ(*bounded, *whole) << reply.substr(0, 200);
    ++read;
  }
  // Only five replies are written out above, so this fails if the folder walk finds few files or
  // none, where the loop alone would pass.
  EXPECT_GT(read, 100);
  // Nesting is accepted at exactly DEEPEST_REPLY and refused one level deeper. The last text opens
  // 8,388,608 lists and must be refused without exhausting the stack.
  const std::pair<std::string, bool> broken[] = {
      {"[1,]", false},
      {"{\"a\":}", false},
      {"[1] [2]", false},
      {"", false},
      {std::string(wire::DEEPEST_REPLY, '[') + std::string(wire::DEEPEST_REPLY, ']'), true},
      {std::string(wire::DEEPEST_REPLY + 1, '[') + std::string(wire::DEEPEST_REPLY + 1, ']'), false},
      {std::string(8 << 20, '[') + std::string(8 << 20, ']'), false},
  };
  for (const auto& [text, reads] : broken) EXPECT_EQ(parseReply(text).has_value(), reads) << text.substr(0, 20);
}

// Replies as large as they may come unpacked, in the shapes that cost a reader the most: each once took hundreds of
// MiB and up to seconds of the main thread to read.
TEST(JsonReaders, AReplySwollenToItsBoundIsReadInLittleTimeAndMemory) {
  constexpr std::size_t LARGEST = 16 << 20;
  // Entries are added only while the last one and the closing bracket still fit, so the result
  // stays below LARGEST. The last entry has no comma after it, which keeps the text valid JSON.
  const auto repeated = [](std::string open, std::string_view entry, std::string_view last, char close) {
    while (open.size() + entry.size() + last.size() + 1 < LARGEST) open += entry;
    return open + std::string(last) + close;
  };
  std::string keys = "{";
  // The 32 bytes held back cover the final pass and the tail: an entry with a seven-digit key
  // takes 13 bytes and the closing "end" member 8.
  for (int key = 0; keys.size() < LARGEST - 32; ++key) keys += fmt::format("\"{}\":{{}},", key);
  keys += "\"end\":1}";
  const std::pair<const char*, std::string> swollen[] = {
      {"numbers", repeated("[", "0,", "0", ']')},
      {"texts", repeated("[", "\"\",", "\"\"", ']')},
      {"lists of numbers",
       repeated("[", "[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0],", "[]", ']')},
      {"keys", keys},
  };
  for (const auto& [what, reply] : swollen) {
    // Started once the reply is already built, so the growth measured is that of the reading and
    // not of the text itself.
    const support::MemoryPeak memory;
    const auto before = support::processorTime();
    const auto read = parseReply(reply);
    const auto took = support::processorTime() - before;
    ASSERT_TRUE(read) << what;
    // 96 MiB is six times the 16 MiB that a reply may reach here.
    EXPECT_LE(memory.grownBytes(), (96u << 20) * support::SANITIZED_MEMORY) << what;
    // A few hundred milliseconds of the processor; the bound leaves room for a slower one.
    EXPECT_LT(took, std::chrono::milliseconds(2000) * support::SANITIZED_TIME) << what;
    const JsonObject json(*read);
    EXPECT_LE(json.elements().size(), wire::MOST_ENTRIES) << what;
    EXPECT_LE(read->asMap().size(), wire::MOST_ENTRIES) << what;
  }
}

}  // namespace
