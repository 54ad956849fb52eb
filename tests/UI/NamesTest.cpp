// One rule shortens a name wherever it stands: whole when it fits, else cut to its width with the mark.
#include "Core/Util/CharsetUtil.h"
#include "Core/View/NodeFactories.h"
#include "Platform/Engine/Text/Label.h"
#include "UI/Players/Nickname.h"
#include "UI/ToolkitTest.h"

using namespace engine;

namespace {

using NamePlates = ToolkitTest;

/// The names that players bring: the stand-ins' own, the computer's, long mixed ones and emoji.
constexpr const char* NAMES[] = {
    "柚子同学",
    "玩家31391242",
    "玩家21391242",
    "Lucky柚子2024同学们",
    "WWWWWWWWWWWW",
    "小🐟儿",
    "👨‍👩‍👧‍👦一家人们都在这里",
    "é́cole de 柚子",
    "柚\xE4\xB8",
    "",
};

/// Where names stand, by their font size and width in design points.
constexpr struct {
  const char* place;
  float fontSize, width;
} PLACES[] = {
    {"a seat", 19, 76},     {"the own bar", 28, 130}, {"a hand's row", 24, 120}, {"the friend panel", 25, 120},
    {"a ranking", 28, 150}, {"the home", 26, 130},    {"the speaker", 28, 150},
};

TEST_F(NamePlates, ANameIsCutOnlyWhereItDoesNotFitAndThenJustPastItsWidth) {
  for (const auto& [where, size, width] : PLACES) {
    for (const std::string name : NAMES) {
      const std::string shown = util::fitName(name, width, size);
      const std::string context = fmt::format("{} in {}: {}", name, where, shown);
      if (!shown.ends_with(util::CUT_MARK)) {
        EXPECT_EQ(shown, name) << context;
        continue;
      }
      EXPECT_GT(Label::measure(name, size), width) << context << ": a name that fits is never cut";
      EXPECT_LT(Label::measure(shown, size), Label::measure(name, size)) << context << ": a cut saves room";
      const std::string kept = shown.substr(0, shown.size() - std::string_view(util::CUT_MARK).size());
      ASSERT_TRUE(name.starts_with(kept)) << context;
      // The cut keeps the characters up to the one that reaches past the width, and no more.
      const std::string rest = name.substr(kept.size());
      ASSERT_FALSE(rest.empty()) << context;
      EXPECT_GT(Label::measure(kept, size), width) << context;
      const std::vector<std::string> characters = CharsetUtil::getUTF8CharVector(kept);
      if (kept.find("\u200D") == std::string::npos && characters.size() > 1) {
        EXPECT_LE(Label::measure(kept.substr(0, kept.size() - characters.back().size()), size), width) << context;
      }
      // Nothing that leans on a character is cut from it.
      for (const char* leaning : {"\u200D", "\u0301", "\uFE0F", "\U0001F3FB"})
        EXPECT_FALSE(kept.ends_with(leaning) || rest.starts_with(leaning)) << context;
    }
  }
  // A name whose last character alone reaches past, or whose cut would be as wide, is shown whole.
  EXPECT_EQ(util::fitName("看牌的阿秋", 120, 25), "看牌的阿秋");
  EXPECT_EQ(util::fitName("玩家21391242", 76, 19), "玩家2139..");
}

// A letter under hundreds of marks, or hundreds of emoji joined into one: each is cut to its place all the same.
TEST_F(NamePlates, ANameOfEndlesslyStackedOrJoinedCharactersIsCutToItsPlace) {
  constexpr const char* LONGEST_JOINED = "👨🏻‍👩🏻‍👧🏻‍👦🏻";
  EXPECT_EQ(util::fitName(std::string(LONGEST_JOINED) + "一家人们都在这里", 10, 19),
            std::string(LONGEST_JOINED) + util::CUT_MARK);
  const auto repeated = [](std::string_view start, std::string_view piece) {
    std::string name(start);
    for (int time = 0; time < 800; ++time) name += piece;
    return name;
  };
  for (const std::string& name : {repeated("老", "\u0301"), repeated("👨", "\u200D👨")}) {
    for (const auto& [where, size, width] : PLACES) {
      const std::string shown = util::fitName(name, width, size);
      const std::string context = fmt::format("{} bytes in {}: {} bytes", name.size(), where, shown.size());
      ASSERT_TRUE(shown.ends_with(util::CUT_MARK)) << context;
      EXPECT_TRUE(name.starts_with(shown.substr(0, shown.size() - std::string_view(util::CUT_MARK).size()))) << context;
      // No wider than its place and one of the longest sequences that emoji join, which is kept whole.
      EXPECT_LE(Label::measure(shown, size), width + Label::measure(LONGEST_JOINED, size)) << context;
    }
  }
  // Selectors that the font has no picture of take no room, so a letter under hundreds of them fits as the letter.
  const std::string selected = repeated("e", "\uFE0F");
  EXPECT_EQ(Label::measure(selected, 19), Label::measure("e", 19));
  EXPECT_EQ(util::fitName(selected, 76, 19), selected);
}

TEST_F(NamePlates, TheNameNodesShortenByTheRuleAndTheNameplateAlwaysMarksItsCut) {
  for (const std::string name : NAMES) {
    auto* nick = place(create<Nickname>(name, Nickname::Type::White, 24)).in(scene);
    nick->setNameLength(120);
    EXPECT_EQ(nick->text(), util::fitName(name, 120, 24)) << name;
  }
  EXPECT_EQ(util::fitName("两\n行", 100, 24), "两 行");
  // Past its room by its last character alone, a name beside its nameplate is shown whole, and still with the mark:
  // beside a nameplate a name that does not fit always ends with it.
  constexpr float SIZE = 40;
  auto* plate = place(create<VIPNameplateNode>()).in(scene);
  plate->updateNameplateFrame(2, 3, 1, false);
  plate->setNameplateView("一二三四五", SIZE, 2);
  const float frame = plate->getNodeLength() - plate->getNick()->width();
  const float room = Label::measure("一二三四", SIZE) + Label::measure(util::CUT_MARK, SIZE) + 11;
  ASSERT_LT(room, Label::measure("一二三四五", SIZE));
  plate->setMaxLength(frame + room);
  EXPECT_EQ(plate->getNick()->text(), "一二三四五..");
  plate->setMaxLength(frame + room - 2 * SIZE);
  EXPECT_EQ(plate->getNick()->text(), "一二三..");
}

}  // namespace
