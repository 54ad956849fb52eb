// Texts, lists, the edit box, animations and loading.
#include "Platform/Engine/Graphics/Assets.h"
#include "Platform/Engine/Scene/Animation.h"
#include "Platform/Engine/Text/RichText.h"
#include "Platform/Engine/Views.h"
#include "Platform/Engine/Widgets/EditBox.h"
#include "Platform/Engine/Widgets/TableView.h"
#include "Support/Harness/ScreenTest.h"

namespace {
using namespace engine;
using Widgets = support::ScreenTest;

TEST_F(Widgets, TextHasItsSizeAtOnceAndWrapsBetweenWordsAndCharacters) {
  // Each of these characters is as wide as the font size, so two make 60; a line is 36 high, 1.2
  // times the size.
  EXPECT_EQ(label("升级", 30)->size(), Size(60, 36));
  // This byte is not valid UTF-8, yet it must still take up room.
  EXPECT_GT(label("\xFF", 30)->width(), 0);
  // A character that the font lacks is drawn as a box, but for one that only steers the text, which takes no room.
  EXPECT_EQ(label("\u200B", 30)->width(), label("", 30)->width());

  // A line of 90 holds three wide characters. The word "ab" does not fit in the 30 left and moves
  // down whole. A full stop may not begin a line, so it takes the character before it along: 一二,
  // 三。四, 五.
  const std::pair<const char*, int> cases[] = {{"一二三", 1}, {"一二三四", 2},     {"一\n\n二", 3},
                                               {"一二ab", 2}, {"一二三。四五", 3}, {"", 0}};
  for (auto [text, lines] : cases) EXPECT_EQ(place(label(text, 30)).wrapped(90).get()->lineCount(), lines) << text;

  auto rich = create<RichText>(90);
  rich->addText("一二三四", 30, Color::Red);
  rich->addNode(group({70, 10}));
  // The fourth character wraps and takes 30 of the second line. The node's 70 would make 100, so
  // it gets a third line: 36 + 36 + 10 = 82.
  EXPECT_EQ(rich->size(), Size(90, 82));
}

TEST_F(Widgets, ATableReusesCellsTellsTapsFromDragsAndComesToRestWithinItsLimits) {
  int made = 0;
  std::vector<int> tapped;
  TableSource source{.count = [] { return 100; },
                     .cellSize = [](int) { return Size(200, 50); },
                     .cell = [&](int index, Node* spare) -> RefPtr<Node> {
                       // Only a cell built anew raises the count; a spare one is given new text
                       // below.
                       RefPtr<Label> cell = spare ? static_cast<Label*>(spare) : (++made, label("", 40).get());
                       // The closing dot keeps "row 1." from being found within "row 10.".
                       cell->setText(fmt::format("row {}.", index));
                       return cell;
                     },
                     .tapped = [&](int index) { tapped.push_back(index); }};
  TableView* table = place(create<TableView>(Size(200, 200), source)).in(scene);
  table->reload();

  tap("row 1.");
  // The table is already at this end, so the drag pulls it past the limit and it has to come back
  // by itself.
  drag({50, 190}, {50, 20});
  wait(2);
  EXPECT_EQ(table->offset(), table->minOffset());
  // The same way back in a tenth of a second is a flick: the table must glide on by more than 100
  // after release.
  drag({50, 20}, {50, 190}, 0.1);
  const float released = table->offset().y;
  wait(3);
  EXPECT_GT(table->offset().y, released + 100);
  table->jumpToBottom();
  tap("row 99.");
  // Both drags began and ended over rows, yet neither was reported as a tap.
  EXPECT_EQ(tapped, (std::vector{1, 99}));
  // Four rows of 50 fill the height of 200, and a fifth shows while scrolling, so five cells serve
  // all hundred rows.
  EXPECT_LE(made, 5);
}

TEST_F(Widgets, AnEditBoxCountsCharactersAndReportsOnlyTyping) {
  std::string log;
  EditBox* box = place(create<EditBox>(Size(300, 50), nullptr)).at(200, 200).in(scene);
  box->setMaxLength(3);
  box->onChange = [&](const std::string& text) { log += text + " "; };
  box->onEnd = [&] { log += "end"; };
  box->setText("星");

  tap(box);
  // With one character there already, a limit of three leaves room for two: 级 is dropped, and the
  // whole input is reported once.
  type("柚升级");
  box->pressKey(EditBox::Key::Backspace);
  box->setNumeric(true);
  type("a7");
  box->setMasked(true);
  tap(Point(900, 600));
  // Neither setText, setNumeric nor setMasked adds to the log. The numeric box drops the "a" but
  // keeps the characters it held before.
  EXPECT_EQ(log, "星柚升 星柚 星柚7 end");
  EXPECT_TRUE(shows("●●●"));
}

// A paste can bring a whole file: a box takes what it has room for, and reads no more.
TEST_F(Widgets, AnEditBoxTakesFromAHugePasteOnlyWhatItHasRoomFor) {
  EditBox* box = place(create<EditBox>(Size(300, 50), nullptr)).at(200, 200).in(scene);
  tap(box);
  type("星");
  box->insert(std::string(64 << 20, 'x'));
  // The box's own default is 1000 characters: the one typed and 999 of the paste.
  EXPECT_EQ(box->text(), "星" + std::string(999, 'x'));

  box->setText("");
  std::string stars;
  for (int star = 0; star < 2'000; ++star) stars += "星";
  box->insert(stars);
  // Each star is three bytes in UTF-8, so 1000 characters are 3000 bytes; a limit counted in bytes
  // would give fewer.
  EXPECT_EQ(box->text(), stars.substr(0, 3'000)) << "whole characters";

  box->setMaxLength(1'500);
  box->setText("");
  box->insert(stars);
  EXPECT_EQ(box->text(), stars.substr(0, 4'500)) << "a box's own limit holds";
}

TEST_F(Widgets, AnAnimationCarriesANodeOnItsBoneAndAlwaysCompletes) {
  const std::string file = data.path() / "slide";
  writeFile(file, R"({"name":"slide","bones":[{"name":"hand","y":5}],"movements":[
      {"name":"go","length":1,"tracks":{"hand":[{"t":0},{"t":1,"x":100}]}},{"name":"idle","length":0.5,"loop":true}]})");
  assets().loadAnimation(file);
  Animation* animation = place(create<Animation>("slide")).in(scene);
  auto rider = group();
  animation->setBoneContent("hand", rider);
  std::string log;
  animation->setListener([&](Animation::Moment moment, const std::string& name) {
    log += name + std::to_string(static_cast<int>(moment)) + " ";
  });

  animation->setSpeed(2);
  animation->play("go");
  wait(0.25);
  // At double speed 0.25 seconds cover half of the movement's one second, so x is half of 100, and
  // y is the bone's own 5.
  EXPECT_NEAR((rider->toWorld({}) - Point(50, 5)).length(), 0, 0.01);
  wait(0.5);
  animation->playIndex(1);
  wait(0.6);
  animation->play("unknown");
  wait(1);
  // The numbers are 0 for the start, 1 for the end of a round in a loop and 2 for completion. The
  // idle movement takes 0.25 seconds a round at double speed, so 0.6 seconds hold two rounds. An
  // unknown name completes too, so whoever waits for it is not left waiting.
  EXPECT_EQ(log, "go0 go2 idle0 idle1 idle1 unknown0 unknown2 ");
}

TEST_F(Widgets, LoadingCallsBackLaterForEachFileEvenIfItIsMissing) {
  std::vector<float> progress;
  for (const char* file : {"/no/a.png", "/no/b.png"})
    assets().loadLater(Assets::Kind::Picture, file, [&](float share) { progress.push_back(share); });
  // Nothing may be called from within loadLater itself.
  EXPECT_TRUE(progress.empty());
  wait(1);
  // The share is of all files asked for, so the first of two gives 0.5, and a missing file counts
  // as done.
  EXPECT_EQ(progress, (std::vector{0.5f, 1.f}));
}

}  // namespace
