// The creation dialog's choices: where each play type starts, and what a press of the button asks for.
#include <gtest/gtest.h>

#include "Features/Privy/Hall/PrivyCreateRoomDialog.h"
#include "Models/AppModel.h"
#include "Models/Privy/PrivyModel.h"
#include "Platform/Engine/Views.h"
#include "Support/Harness/ScreenTest.h"

namespace {

// Fixture with a small configuration of its own, so the expected choices follow from the numbers
// here and not from a server's answer.
struct PrivyCreateRoom : support::ScreenTest {
  PrivyCreateRoom() {
    models().initialize();
    config.btmoneys = {{.btmoney = 100, .moneymin = 2000, .cost = 200},
                       {.btmoney = 500, .moneymin = 8000, .cost = 600}};
    config.games = {4, 8};
    // One deck offers only random trump and no river; the frying game offers both of each.
    config.rule = {{.playtype = 3, .maintype = {1}, .rivertype = {0}},
                   {.playtype = 2, .maintype = {0, 1}, .rivertype = {0, 1}}};
    // The model gets the configuration before the dialog is built, so both hold the same one from
    // the start.
    models().getPrivyModel()->setPrivyRoomConfig(config);
    dialog = place(create<PrivyCreateRoomDialog>(config)).in(scene);
    wait(0.5);
  }

  ZZPRIVYCONFIG config;
  PrivyCreateRoomDialog* dialog = nullptr;
};

TEST_F(PrivyCreateRoom, EachPlayTypeStartsWithATrumpItOffersAndRiverOff) {
  // Play type 3 is the first entry in the rules, and the dialog opens on it without a touch.
  EXPECT_EQ(dialog->choices().playtype, 3);
  EXPECT_EQ(dialog->choices().maintype, 1) << "only random trump is offered";
  EXPECT_FALSE(shows("从2打到A"));
  EXPECT_FALSE(shows("其  他：")) << "no river to choose";
  EXPECT_EQ(dialog->choices().main5river, 0);
  EXPECT_EQ(dialog->choices().btmoney, 100) << "the first base score goes along";

  tap("炒底玩法");
  wait(0.2);
  EXPECT_EQ(dialog->choices().playtype, 2);
  EXPECT_EQ(dialog->choices().maintype, 0) << "from 2 to A when both are offered";
  EXPECT_TRUE(shows("随机主"));
  tap("过河");
  wait(0.2);
  EXPECT_EQ(dialog->choices().main5river, 1);
  tap("过河");
  wait(0.2);
  EXPECT_EQ(dialog->choices().main5river, 0) << "a second touch takes the river away";
  // Moves river, trump and score away from where this play type starts, so that the switch back
  // has something to reset.
  tap("过河");
  tap("随机主");
  tap("500");
  wait(0.2);
  EXPECT_EQ(dialog->choices().maintype, 1);
  EXPECT_EQ(dialog->choices().btmoney, 500);
  // The bubble joins the entry limit and the fee of the chosen score: 500 goes with 8000 and 600.
  EXPECT_TRUE(shows("8000豆准入 600房间费"));
  EXPECT_FALSE(shows("2000豆准入 200房间费")) << "only the chosen score shows its bubble";

  tap("一副牌");
  wait(0.2);
  // One deck offers nothing but random trump, so the 1 here is its starting value and not a
  // leftover of the last choice.
  EXPECT_EQ(dialog->choices().maintype, 1);
  EXPECT_EQ(dialog->choices().main5river, 0) << "switching resets the river";
  EXPECT_EQ(dialog->choices().btmoney, 100) << "and the base score";
}

}  // namespace
