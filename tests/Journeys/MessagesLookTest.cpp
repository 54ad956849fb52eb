// The toast and the banner over the home at each screen size: the banner drops to the middle of the screen, and a
// toast shown with it stands clear of it, whichever came first.
#include <gmock/gmock.h>

#include "Core/AppView.h"
#include "Core/View/WindowUtil.h"
#include "Platform/Engine/Base/Files.h"
#include "Platform/Engine/Graphics/Image.h"
#include "Platform/Engine/Host/Director.h"
#include "Support/Harness/GameTest.h"
#include "UI/Messages/PromptText.h"

namespace {

constexpr char BANNER[] = "您的充值已经到账，感谢购买。";
constexpr char TOAST[] = "订单处理中，请稍候";

class MessagesLook : public support::GameTest, public testing::WithParamInterface<engine::Size> {
 protected:
  void SetUp() override { launchToHome({.size = GetParam()}); }

  static engine::Rect band() { return PromptTextLayer::getInstance()->children().front()->worldBox(); }

  void expectApart(std::string_view order) {
    ASSERT_TRUE(shows(BANNER)) << order;
    ASSERT_TRUE(shows(TOAST)) << order;
    EXPECT_FALSE(band().intersects(find(TOAST)->box)) << order << ": the toast over the banner";
    EXPECT_NEAR(band().center().x, device().width / 2, 1) << order << ": the banner is centred";
    const engine::Rect screen{{0, 0}, {device().width, device().height}};
    EXPECT_TRUE(screen.contains(band().center()) && screen.contains(find(TOAST)->box.center())) << order;
    // The band is 1200 units wide at the screen's scale, on a wide screen as on the design's.
    EXPECT_NEAR(band().width, 1200 * device().scaleFit, 1) << order << ": the band's width";
  }
};

TEST_P(MessagesLook, AToastAndTheBannerShownTogetherStandApart) {
  PromptTextLayer::getInstance()->show(engine::director().scene(), BANNER, 3);
  wait(0.2f);
  toast(TOAST);
  wait(0.5f);
  gallery("messages-banner-then-toast");
  expectApart("banner first");
  wait(4);

  toast(TOAST);
  wait(0.2f);
  PromptTextLayer::getInstance()->show(engine::director().scene(), BANNER, 3);
  wait(0.5f);
  gallery("messages-toast-then-banner");
  expectApart("toast first");
}

INSTANTIATE_TEST_SUITE_P(Screens, MessagesLook, testing::ValuesIn(support::SCREEN_SIZES));

class BannerPictures : public support::GameTest {};

/// A wider band stretches its pictures' middle column, the one at 599 of 1200: what lies about it is alike, so that
/// nothing drawn there, such as the members' crown, is smeared across the band.
TEST_F(BannerPictures, TheMiddleOfEachBandStretchesWithoutSmearingAnything) {
  launchToHome();
  constexpr int STRETCHED = 599, AROUND = 40;
  for (const char* path : {"common/bg_text_tip.png", "common/bg_text_tip_vip.png"}) {
    SCOPED_TRACE(path);
    const std::optional<engine::Image> picture =
        engine::Image::decode(engine::files().read(path).value_or(""), engine::Image::LONGEST_SIDE);
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->width, 1200);
    int unlike = 0;
    for (int row = 0; row < picture->height; ++row)
      for (int x = STRETCHED - AROUND; x <= STRETCHED + AROUND; ++x) {
        const engine::Color a = picture->at(x, row), b = picture->at(STRETCHED, row);
        unlike += a.r != b.r || a.g != b.g || a.b != b.b || a.a != b.a;
      }
    EXPECT_EQ(unlike, 0) << "pixels about the stretched column differ from it";
  }
}

}  // namespace
