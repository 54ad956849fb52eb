// The panel of everybody at a private table: the names under the heads keep within their columns.
#include <gmock/gmock.h>

#include "Core/View/NodeFactories.h"
#include "Features/Privy/Table/FriendPanel.h"
#include "Models/AppModel.h"
#include "Platform/Engine/Views.h"
#include "Support/Harness/ScreenTest.h"
#include "UI/Players/Nickname.h"

namespace {

struct FriendPanelNames : support::ScreenTest {
  FriendPanelNames() { models().initialize(); }
};

TEST_F(FriendPanelNames, ALongNameIsCutShortOfItsMarkAndNoNameReachesItsNeighbour) {
  constexpr float SIZE = 25, LIMIT = 120;
  // Wide and narrow letters, an accent and Chinese characters, so that neither the number of
  // letters nor the number of bytes can stand in for the width.
  const std::vector<std::string> names{"WWWWWWWWWWWWWWWW", "Maximiliano Fernández", "Ann",
                                       "MMMMMMMMmmmmmmmm", "Bartholomew",           "柚子同学柚子同学柚子"};
  std::vector<FriendInfo> friends;
  for (std::size_t i = 0; i < names.size(); ++i) friends.push_back({.name = names[i], .userId = 7'000'001 + i});
  FriendPanel* panel = place(create<FriendPanel>()).anchor(engine::Anchor::Center).at(640, 360).in(scene);
  panel->updataFriendInfo(friends);
  panel->setBgVisible();
  wait(0.5);

  const std::vector<Nickname*> shown = all<Nickname>();
  // Fatal, because the loops below index both lists with the same i. They also rely on the names
  // being shown in the order they were given.
  ASSERT_EQ(shown.size(), names.size());
  const float mark = engine::Label::measure(util::CUT_MARK, SIZE);
  for (std::size_t i = 0; i < names.size(); ++i) {
    SCOPED_TRACE(names[i]);
    const std::string text = shown[i]->text();
    if (engine::Label::measure(names[i], SIZE) <= LIMIT) {
      EXPECT_EQ(text, names[i]) << "a name that fits stays whole";
      continue;
    }
    // The shortest beginning that is wider than the limit less the mark, and the mark.
    ASSERT_TRUE(text.ends_with(util::CUT_MARK));
    // Takes the mark off by its length in bytes, so that the rest can be compared with the start
    // of the name.
    const std::string kept = text.substr(0, text.size() - std::string_view(util::CUT_MARK).size());
    EXPECT_TRUE(names[i].starts_with(kept));
    // What is kept is wider than the space left beside the mark, so a cut name runs a little past
    // 120. That is why the gap to the neighbour is checked separately below.
    EXPECT_GT(engine::Label::measure(kept, SIZE), LIMIT - mark);
    const std::string shorter = util::getCertainWidthTexts(kept, static_cast<int>(LIMIT - mark), SIZE).front();
    EXPECT_EQ(shorter, kept) << "no shorter beginning is wider";
  }
  // Neighbours in a row keep apart.
  for (std::size_t i = 0; i + 1 < names.size(); ++i) {
    // Four heads stand in a row, so index 3 has no neighbour on its right. With six names the
    // pairs 0-1, 1-2, 2-3 and 4-5 are compared.
    if (i % 4 == 3) continue;
    EXPECT_LT(shown[i]->worldBox().right(), shown[i + 1]->worldBox().x) << names[i] << " | " << names[i + 1];
  }
  gallery("privy_friend_panel_long_names");
}

}  // namespace
