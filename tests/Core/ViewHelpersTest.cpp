/*
 * Checks helpers for drawing, layout and animation in a scene that really runs. A test places a
 * node, steps frames or captures a picture, and then looks at positions, pixels or the text shown.
 * The text helpers are measured at size 20, where a Chinese character is 20 wide, which makes
 * their widths easy to count.
 */
#include <gmock/gmock.h>

#include "Core/Bridge/DesktopBridge.h"
#include "Core/QRReader.h"
#include "Core/View/EffectUtil.h"
#include "Core/View/NodeFactories.h"
#include "Core/View/WindowUtil.h"
#include "Platform/Engine/Scene/Capture.h"
#include "Platform/Java/JavaSide.h"
#include "Support/Harness/ScreenTest.h"

namespace {

using namespace engine;
using ViewHelpers = support::ScreenTest;

TEST_F(ViewHelpers, TheQRPictureIsReadInSpiteOfItsPlate) {
  // Longer links need more and so finer modules, which makes the plate in the middle harder to
  // read around.
  for (const std::string& link :
       {std::string("http://a.test/1"), std::string("https://pelmar.test/invite?user=1234567"),
        "https://pelmar.test/game?data=" + std::string(300, 'Q')}) {
    // Clears the code of the previous round, which the reader could otherwise find instead.
    scene->removeChildren();
    place(util::GetQRNodeWithIcon(link))
        .anchor(Anchor::Center)
        .centeredIn(place(create<ColorLayer>(Color::White)).in(scene));
    const Image picture = captureScene();
    std::vector<std::uint8_t> grey;
    for (Color pixel : picture.pixels) grey.push_back((pixel.r + pixel.g + pixel.b) / 3);
    EXPECT_EQ(readQR(grey, picture.width), link);
  }
  gallery("qr-code");
  EXPECT_FALSE(util::GetQRNodeWithIcon(""));
}

TEST_F(ViewHelpers, AVeryWideScreenIsUsedOnlyInItsMiddle) {
  const util::WindowUtil wide({2340, 1080}), usual({1920, 1080});
  // 1.5 is 1080 / 720. About 116 pixels stay free at each side of the wide screen, so some 2107 of
  // its 2340 are used, while the usual one is used in full.
  EXPECT_EQ(wide.scaleFit, 1.5);
  EXPECT_NEAR(wide.zeroXAdp, 116.3, 0.1);
  EXPECT_NEAR(wide.scaleXAdp * 1280, 2107.3, 0.1);
  EXPECT_EQ(usual.zeroXAdp, 0);
  EXPECT_EQ(usual.deviceWAdp, 1920);
}

TEST_F(ViewHelpers, ALineIsClosedOnlyOnceItIsTooWide) {
  // Two characters take 40 of the 50, so a third is still added; the line is then 60 wide and
  // closes. Lines may thus be wider than the limit by part of a character.
  EXPECT_THAT(util::getCertainWidthTexts("一二三四五六七", 50, 20), testing::ElementsAre("一二三", "四五六", "七"));
  // The cut falls where the first line would close, after three characters, and the marks follow.
  EXPECT_EQ(util::getMaxLengthString("一二三四", 50, 80, 20), "一二三..");
  EXPECT_EQ(util::getMaxLengthString("一二三", 50, 60, 20), "一二三");
}

TEST_F(ViewHelpers, ALastLineOfOneOrTwoCharactersTakesCompanyFromTheLineBefore) {
  // A last line of one or two characters is filled up from the line before. A pause in the second
  // half of that line is the preferred place to break; without one, two characters move down.
  // Three characters are company enough, and a line of five gives nothing away.
  const struct {
    std::vector<std::string> lines, wanted;
  } cases[] = {
      {{"该场次游戏中无法退出，请继续", "游戏"}, {"该场次游戏中无法退出，", "请继续游戏"}},  // from the pause
      {{"过河场真好玩", "！"}, {"过河场真", "好玩！"}},                                      // three, with the mark
      {{"您将使用1个逃跑清零擦，清除游戏逃跑次", "数"}, {"您将使用1个逃跑清零擦，", "清除游戏逃跑次数"}},
      {{"一二三四五", "六"}, {"一二三四五", "六"}},  // too short a line to give
      {{"一二三四五六七", "八九十"}, {"一二三四五六七", "八九十"}},
      {{"一二，三四五六", "七"}, {"一二，三四", "五六七"}},  // a pause in the first half is no place to break
      {{"一二三四五，", "六"}, {"一二三四", "五，六"}},      // nor is one at the end
      {{"一"}, {"一"}},
  };
  // Copies the pair, because the helper changes the lines in place and the cases are constant.
  for (auto [lines, wanted] : cases) {
    util::keepLastLineCompany(lines);
    EXPECT_EQ(lines, wanted) << wanted.front();
  }
}

TEST_F(ViewHelpers, AFittedTextWithItsMarkStaysWithinTheWidth) {
  for (const float width : {0.0f, 30.0f, 50.0f, 79.0f}) {
    const std::string fitted = util::fitWidth("一二三四", width, 20);
    EXPECT_TRUE(fitted.ends_with(util::CUT_MARK)) << width;
    // At width 0 even the mark does not fit and is returned nevertheless, so the bound is the
    // larger of the two widths.
    EXPECT_LE(Label::measure(fitted, 20), std::max(width, Label::measure(util::CUT_MARK, 20))) << width;
  }
  // The text is exactly 80 wide, and an exact fit is not cut; 79 above was one too few.
  EXPECT_EQ(util::fitWidth("一二三四", 80, 20), "一二三四");
}

TEST_F(ViewHelpers, ANodeFadesInUpToWhereItStood) {
  Node* node = place(group()).at(0, 100).hidden().in(scene);
  bool done = false;
  EffectUtil::doFadeInAndMoveAction(node, 0.5, 200, 30, [&] { done = true; });
  // The call itself puts the node 30 below its place, and the animation brings it back up to 100.
  EXPECT_EQ(node->y(), 70);
  until([&] { return done; });
  EXPECT_NEAR(node->y(), 100, 0.01);
  EXPECT_EQ(node->opacity(), 200);
}

TEST_F(ViewHelpers, AShakeStartsAtOnceOrAfterAPauseThatRecursUnchanged) {
  for (bool immediate : {true, false}) {
    Node* node = place(group()).in(scene);
    EffectUtil::doShakeAnimation(node, immediate);
    std::vector<int> starts;
    bool still = true;
    for (int frame = 1; frame <= 60 * 30; ++frame) {
      step();
      // A start is a frame that turns the node after one in which it stood straight, so later
      // frames of the same shake are not counted.
      if (still && node->rotation() != 0) starts.push_back(frame);
      still = node->rotation() == 0;
    }
    node->remove();

    // Must stop the test when it fails, because the lines below index into the list.
    ASSERT_GE(starts.size(), 4) << immediate;
    EXPECT_EQ(starts[0] <= 1, immediate) << starts[0];
    if (!immediate) {
      EXPECT_THAT(starts[0], testing::AllOf(testing::Ge(60), testing::Le(181)));
    }
    // The first gap is the measure for the rest; one frame of rounding is allowed.
    for (std::size_t i = 2; i < starts.size(); ++i) EXPECT_NEAR(starts[i] - starts[i - 1], starts[1] - starts[0], 1);
  }
}

TEST_F(ViewHelpers, ARoundedRectangleGrowsFromItsOriginEitherWay) {
  for (float width : {60.0f, -60.0f}) {
    Node* root = place(group()).in(scene);
    place(util::GetRoundRect(width, 40, 10, Color::Red)).at(70, 20).in(root);
    const Image image = capture(root, {140, 80});
    root->remove();
    auto red = [&](float x, float y) {
      // The scene counts y from the bottom and the picture from the top, so the row is turned over
      // within the 80 pixels. The rectangle's origin lies at 70, 20.
      return image.at(static_cast<int>(70 + x), 79 - static_cast<int>(20 + y)).r > 128;
    };
    // Mirrors the probes for a negative width, so the same points are checked to the left of the
    // origin.
    const float side = width > 0 ? 1 : -1;
    EXPECT_TRUE(red(side * 30, 20)) << width;
    EXPECT_TRUE(red(side * 1, 20)) << width;
    EXPECT_TRUE(red(side * 30, 1)) << width;
    // Inside the box but outside the rounding: the corner's circle has its centre at 10, 10 and
    // radius 10, and this point is about 12.7 away.
    EXPECT_FALSE(red(side * 1, 1)) << width;
    EXPECT_FALSE(red(side * 59, 39)) << width;
    EXPECT_FALSE(red(-side * 5, 20)) << width;
    EXPECT_FALSE(red(side * 30, 41)) << width;
  }
}

TEST_F(ViewHelpers, TheDesktopsWebViewShowsItsAddressAndCloses) {
  useDesktopJavaSide();
  java::Class{"com/v9v9/sdk/x5/X5WebViewUtil"}.call("openWebView", "(Ljava/lang/String;I)V", "http://a.test/game?s=key",
                                                    0);
  until("http://a.test/game");
  gallery("web-view");
  // The address is shown without its query, so the key in it does not appear on the screen.
  EXPECT_FALSE(shows("key"));
  tap("关闭");
  EXPECT_FALSE(shows("http://a.test/game"));
}

}  // namespace
