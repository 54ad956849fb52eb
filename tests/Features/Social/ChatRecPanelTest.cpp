// The record of phrase lines in the chat window: the newest at the bottom, at most twenty, draggable once they
// fill it, and the names in front of other players' lines.
#include <gtest/gtest.h>

#include "Features/Social/Chat/ChatRecPanel.h"
#include "Models/AppModel.h"
#include "Models/Social/ChatModel.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Views.h"
#include "Support/Harness/ScreenTest.h"

namespace {

constexpr std::uint64_t ME = 5'000'001, STRANGER = 3'000'000'000;

struct ChatRecord : support::ScreenTest {
  ChatRecord() {
    models().initialize();
    models().getUserModel()->setMyUserId(ME);
    panel = place(create<ChatRecPanel>()).at(640, 100).in(scene);
  }
  ChatRecPanel* panel;
};

TEST_F(ChatRecord, TheTwentyFirstLineDropsTheOldestAndTheHeightIsTheSumOfTheShownBubbles) {
  std::vector<float> heights;
  for (int line = 0; line < 21; ++line) {
    const float before = panel->totalHeight();
    panel->displayChatInfo(line % 3 ? "好" : "一句很长很长的话，长得要折成好几行才能放进这个气泡里面去吧", ME);
    heights.push_back(panel->totalHeight() - before);
  }
  EXPECT_EQ(panel->bubbleCount(), ChatRecPanel::MOST_LINES);
  // Each step's growth is its bubble and gap, but the last one's also lost the first bubble.
  float shown = 0;
  for (int line = 1; line < 20; ++line) shown += heights[line];
  shown += heights[20] + heights[0];
  EXPECT_FLOAT_EQ(panel->totalHeight(), shown);
  EXPECT_GT(heights[0], heights[1]) << "a wrapped line makes a taller bubble";
  EXPECT_TRUE(panel->isScrollable());
}

TEST_F(ChatRecord, AShortHistoryCannotBeDraggedUntilItOutgrowsThePanel) {
  int lines = 0;
  while (panel->totalHeight() <= 410 && lines < 20) {
    EXPECT_FALSE(panel->isScrollable()) << lines << " lines";
    panel->displayChatInfo("出牌呀", STRANGER);
    ++lines;
  }
  EXPECT_TRUE(panel->isScrollable());
  EXPECT_GT(lines, 2);
}

TEST_F(ChatRecord, OwnLinesGoWithoutANameAndOthersUnderTheirsOrTheirId) {
  models().getChatModel()->chat(STRANGER, "早");
  EXPECT_EQ(ChatRecPanel::getTextChat("出牌呀", ME), "出牌呀");
  EXPECT_EQ(ChatRecPanel::getTextChat("出牌呀", STRANGER), "3000000000 说:出牌呀");
  EXPECT_EQ(ChatRecPanel::getTextChat("出牌呀", 42), "42 说:出牌呀");
}

}  // namespace
