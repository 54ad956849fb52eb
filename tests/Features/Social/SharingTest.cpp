// The share facade against the desktop's sharing kit: pages, the web server's picture, pictures of the screen and
// the cards of share links.
#include <gmock/gmock.h>

#include "Core/View/WindowUtil.h"
#include "Features/Social/Sharing/ShareImageLayer.h"
#include "Features/Social/Sharing/ShareLayer.h"
#include "Features/Social/Sharing/ShareLinkLayer.h"
#include "LocalStorage/Base64.h"
#include "Models/AppModel.h"
#include "Models/RemoteModel.h"
#include "Net/Web/Transfers/ImageLoader.h"
#include "Platform/Engine/Base/Files.h"
#include "Platform/Engine/Graphics/Image.h"
#include "Platform/Engine/Host/Director.h"
#include "Platform/Java/Desktop/DesktopSide.h"
#include "Platform/Settings/Settings.h"
#include "Records/Events/LinkEvents.h"
#include "Records/Events/ResultEvents.h"
#include "Support/EventLog.h"
#include "Support/Servers/OnlineTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Common ground for the sharing tests. The kitsAnswer setting makes the desktop's sharing kit
// reply to a share, what it was given is read back through lastShared, and the event a share names
// is logged with its result.
class Sharing : public support::OnlineTest {
 protected:
  void SetUp() override {
    launchLoggedIn({.prepare = [] { settings().kitsAnswer = true; }});
    // Waits out the login toast, so that it does not lie over the pickers and pictures that
    // follow.
    untilGone("凯岚账号登录成功！");
    events.watchData(NTF_GET_SHAREREWARD_MONEY);
  }
  // Dereferences an optional, so something must have been shared before it is called.
  static const java::Shared& shared() { return *java::lastShared(); }
  /// Waits for the kit to have been handed something new.
  void untilShared() {
    until([] { return java::lastShared().has_value(); }, "a share");
    // A short while for the kit's reply, which arrives as the share's event, after the share
    // itself is recorded.
    wait(0.2);
  }
  // Counts panels anywhere in the scene, so a picker that is still on its way out would be
  // noticed.
  std::size_t pickers() const { return all<SharePanel>().size(); }
  void shareShot(ScreenshotShare share) {
    dispatchEvent(VIEW_SCREENSHOT_SHARE, share);
    // The check falls early in the flash on purpose; tests that need the preview have to wait
    // longer after this call.
    wait(0.2);
    EXPECT_TRUE(flashing());
  }
  bool flashing() const {
    // The flash is recognised by its looks: a white colour layer that is not fully transparent.
    return std::ranges::any_of(all<engine::ColorLayer>(), [](const engine::ColorLayer* layer) {
      return layer->color() == engine::Color::White && layer->opacity() > 0;
    });
  }

  support::EventLog events;
};

TEST_F(Sharing, APageGoesToThePickedPlatformWithTheLinkOfThatMoment) {
  dispatchEvent(VIEW_PAGE_SHARE, {.platforms = {0, 7, 2},
                                  .category = 1,
                                  .text = "来玩升级",
                                  .title = "星柚升级",
                                  .done = NTF_GET_SHAREREWARD_MONEY});
  wait(0.5);
  gallery("share_picker");
  EXPECT_TRUE(shows("微信朋友"));
  EXPECT_TRUE(shows("QQ好友"));
  EXPECT_FALSE(shows("朋友圈")) << "only the platforms asked for";
  // The buttons run from left to right in the order in which the platforms were listed.
  EXPECT_LT(find("微信朋友")->box.x, find("QQ好友")->box.x);
  // An empty link is the share address as it is when the platform is picked.
  models().getRemoteModel()->setShareUrl("http://example.test/later");
  tap("QQ好友");
  untilShared();
  EXPECT_EQ(shared().kind, java::Shared::Page);
  EXPECT_EQ(shared().platform, 2);
  EXPECT_EQ(shared().category, 1);
  EXPECT_EQ(shared().text, "来玩升级");
  EXPECT_EQ(shared().title, "星柚升级");
  EXPECT_EQ(shared().link, "http://example.test/later");
  EXPECT_THAT(events.take(), ElementsAre("NTF_GET_SHAREREWARD_MONEY true"));
  wait(0.5);
  EXPECT_EQ(pickers(), 0);

  // A failed share says so; a share that names no event says nothing.
  settings().kitsShareFails = true;
  dispatchEvent(VIEW_PAGE_SHARE,
                {.platforms = {0}, .link = "http://example.test/a", .done = NTF_GET_SHAREREWARD_MONEY});
  wait(0.5);
  tap("微信朋友");
  // lastShared still holds the share before this one, so waiting for a value would not wait at
  // all. A fixed time passes, and the link tells the two shares apart.
  wait(0.5);
  EXPECT_EQ(shared().link, "http://example.test/a");
  EXPECT_THAT(events.take(), ElementsAre("NTF_GET_SHAREREWARD_MONEY false"));
  settings().kitsShareFails = false;
  dispatchEvent(VIEW_PAGE_SHARE, {.platforms = {0}, .link = "http://example.test/b"});
  wait(0.5);
  tap("微信朋友");
  wait(0.5);
  EXPECT_EQ(shared().link, "http://example.test/b");
  EXPECT_THAT(events.take(), IsEmpty());
}

TEST_F(Sharing, AShareTakesThePlaceOfTheOneShowingAndATapBesideThePickerSharesNothing) {
  dispatchEvent(VIEW_PAGE_SHARE, {.platforms = {0, 1}, .link = "http://example.test/first"});
  wait(0.5);
  dispatchEvent(VIEW_PAGE_SHARE, {.platforms = {2}, .link = "http://example.test/second"});
  // Looked at without a wait in between: the replacement has to be complete when the dispatch
  // returns.
  EXPECT_EQ(pickers(), 1) << "the old picker goes at once";
  wait(0.5);
  EXPECT_FALSE(shows("微信朋友"));
  tap(engine::Point{device().center.x, device().height * 0.8f});
  wait(0.5);
  EXPECT_EQ(pickers(), 0);
  EXPECT_FALSE(ShareLayer::getInstance()->isShowing());
  // Nothing has been shared earlier in this test, so an empty value proves that neither picker
  // handed anything on.
  EXPECT_FALSE(java::lastShared().has_value());
  // The Back key takes it away too.
  dispatchEvent(VIEW_PAGE_SHARE, {.platforms = {2}});
  wait(0.5);
  back();
  wait(0.5);
  EXPECT_EQ(pickers(), 0);
}

TEST_F(Sharing, TheServersPictureGoesOnceItIsInTheCache) {
  const std::string url = models().getRemoteModel()->getShareImageUrl();
  // With an empty address there would be no picture to fetch, and the rest would test nothing.
  ASSERT_FALSE(url.empty());
  dispatchEvent(VIEW_PAGE_SHARE, {.platforms = {0, 2, 4}, .done = NTF_GET_SHAREREWARD_MONEY, .serverPicture = true});
  wait(0.5);
  EXPECT_TRUE(shows("微博"));
  tap("微博");
  untilShared();
  EXPECT_EQ(shared().kind, java::Shared::Picture);
  EXPECT_EQ(shared().platform, 4);
  // The kit gets a path, not the address: the place where the image loader keeps this address's
  // picture. The read below makes sure that the file is there by then.
  EXPECT_EQ(shared().picture, ImageLoader::getInstance()->getLocalImagePath(url));
  EXPECT_TRUE(engine::files().read(shared().picture));
  EXPECT_THAT(events.take(), ElementsAre("NTF_GET_SHAREREWARD_MONEY true"));
}

TEST_F(Sharing, APictureOfTheScreenIsFlashedPreviewedAndHandedOnAsTheCardsFile) {
  shareShot({.platforms = {0, 2}, .done = NTF_GET_SHAREREWARD_MONEY, .showOff = true});
  EXPECT_FALSE(shows("微信朋友")) << "no preview before the flash has ended";
  wait(1.5);
  gallery("share_preview_show_off");
  ASSERT_TRUE(ShareImageLayer::getInstance()->preview());
  EXPECT_TRUE(shows("QQ好友"));
  tap("微信朋友");
  untilShared();
  const std::string card = (engine::files().dataFolder() / ShareImageLayer::FILE_NAME).string();
  EXPECT_EQ(shared().kind, java::Shared::Picture);
  EXPECT_EQ(shared().picture, card);
  // An unreadable file becomes an empty string, which fails to decode and is reported by the
  // assertion instead of stopping the test with an exception.
  const auto picture = engine::Image::decode(engine::files().read(card).value_or(""), engine::Image::LONGEST_SIDE);
  ASSERT_TRUE(picture);
  // The card is as wide as the drawing surface, so the whole screen is handed on and not the
  // smaller preview.
  EXPECT_EQ(picture->width, static_cast<int>(engine::director().surfaceSize().width));
  EXPECT_THAT(events.take(), ElementsAre("NTF_GET_SHAREREWARD_MONEY true"));
  EXPECT_FALSE(ShareImageLayer::getInstance()->isShowing());

  // Taken away during the flash, the card shows no preview later, and the next one starts afresh.
  shareShot({.platforms = {0}});
  // Comes while the flash is running. The wait after it lasts as long as the one that brought the
  // preview above, so a preview still due would have shown by then.
  back();
  wait(1.5);
  EXPECT_FALSE(ShareImageLayer::getInstance()->preview());
  EXPECT_FALSE(shows("微信朋友"));
  shareShot({.platforms = {0}});
  wait(1.5);
  EXPECT_TRUE(shows("微信朋友"));
  // A tap beside the preview takes it away without sharing.
  java::Shared before = shared();
  // A point close to the corner, clear of the preview and its buttons.
  tap(engine::Point{4, 4});
  wait(0.3);
  EXPECT_FALSE(ShareImageLayer::getInstance()->isShowing());
  EXPECT_EQ(shared().picture, before.picture);
}

// Runs the layout checks once for each size in the suite below. Its SetUp replaces the one of
// Sharing, so events watches nothing here and a test on this fixture cannot count on the log.
struct ShareLooks : Sharing, testing::WithParamInterface<engine::Size> {
  void SetUp() override {
    launchLoggedIn({.size = GetParam(), .prepare = [] { settings().kitsAnswer = true; }});
    untilGone("凯岚账号登录成功！");
  }
};

TEST_P(ShareLooks, ThePickerAndThePreviewFitTheScreen) {
  dispatchEvent(VIEW_PAGE_SHARE, {.platforms = {0, 1, 2, 3, 4}});
  wait(0.5);
  EXPECT_THAT(layoutFaults(ShareLayer::getInstance()), IsEmpty());
  gallery("share_picker_all");
  back();
  wait(0.5);
  // Asks for the picture form with showOff set, and with several platforms, so that the row of
  // buttons is tried on narrow screens as well.
  shareShot({.platforms = {0, 1, 2, 3}, .showOff = true});
  // The flash, then the buttons one after another.
  wait(2);
  ASSERT_TRUE(ShareImageLayer::getInstance()->preview());
  EXPECT_THAT(layoutFaults(ShareImageLayer::getInstance()), IsEmpty());
  gallery("share_preview_show_off_all");
  back();
}

INSTANTIATE_TEST_SUITE_P(Screens, ShareLooks, testing::ValuesIn(support::SCREEN_SIZES));

class ShareLinks : public Sharing {
 protected:
  // Sends the link the way an inner link of the Share type arrives, with the JSON as its text.
  void follow(const std::string& json) { dispatchEvent(EVT_INNER_LINK, {.type = INNER_TYPE::Share, .text = json}); }
  static std::string pictureLink(std::string_view base64) {
    // The doubled braces are fmt's escape and come out as single ones; the one plain pair takes
    // the base64. An imageType of 0 puts the picture itself into the link, while 1 gives its
    // address.
    return fmt::format(R"({{"type": 0, "imageType": 0, "title": "活动", "image": "{}"}})", base64);
  }
};

TEST_F(ShareLinks, ALinksPictureIsSharedAsAPlainCardFromTheMiddleOfTheScreen) {
  // A plain 300 by 200 picture made on the spot, so the link needs no file and no server.
  const engine::Image picture(300, 200, {250, 120, 40, 255});
  follow(pictureLink(base64::encode(picture.toPng())));
  until([this] { return top<ShareLinkLayer>() != nullptr; }, "the card");
  // The flash, then the buttons one after another.
  wait(2);
  gallery("share_link_card");
  EXPECT_TRUE(ShareImageLayer::getInstance()->preview());
  for (auto platform : {"微信朋友", "朋友圈", "QQ好友", "QQ空间"}) EXPECT_TRUE(shows(platform)) << platform;
  tap("QQ空间");
  untilShared();
  EXPECT_EQ(shared().platform, 3);
  EXPECT_THAT(events.take(), IsEmpty()) << "no event";
  // The share has already closed the preview; the card beneath stays until this tap.
  tap(device().center);
  wait(0.3);
  EXPECT_FALSE(top<ShareLinkLayer>()) << "a tap takes the card away";

  // The picture of an address is shared once it has arrived.
  java::Shared before = shared();
  follow(fmt::format(R"({{"type": 0, "imageType": 1, "image": "{}"}})", models().getRemoteModel()->getShareImageUrl()));
  // Waits for the preview itself and not for a fixed time, since the picture has to be fetched
  // from its address first.
  until([] { return ShareImageLayer::getInstance()->preview() != nullptr; }, "the preview of the address's picture");
  back();
  wait(0.3);
  tap(device().center);
}

TEST_F(ShareLinks, BadPicturesShowAndShareNothingAndAPageLinkOpensThePicker) {
  // Three ways to have no picture: text that is not base64, base64 whose bytes are no image, and
  // an imageType that is not known. In each case the card layer opens but the share layer stays
  // away, even after the time a preview would need.
  for (const std::string& json : {pictureLink("!!!not base64"), pictureLink(base64::encode("GIF89a, no picture")),
                                  std::string(R"({"type": 0, "imageType": 5, "image": "x"})")}) {
    follow(json);
    until([this] { return top<ShareLinkLayer>() != nullptr; }, "the card");
    wait(1.5);
    EXPECT_FALSE(ShareImageLayer::getInstance()->isShowing()) << json;
    tap(device().center);
    wait(0.3);
    EXPECT_FALSE(top<ShareLinkLayer>());
  }
  // These fail earlier, before a card is made: text that is no JSON, JSON that is no object, and a
  // type that is not known. They are dropped without a word, unlike a mail's broken link, which
  // shows this very toast.
  for (const char* json : {"not json", "[1, 2]", R"({"type": 3})"}) {
    follow(json);
    wait(0.5);
    EXPECT_FALSE(top<ShareLinkLayer>()) << json;
    EXPECT_FALSE(ShareLayer::getInstance()->isShowing()) << json;
    EXPECT_FALSE(shows("您的游戏版本过低，请更新后再来吧")) << json;
  }

  follow(R"({"type": 1, "title": "春节活动", "content": "一起来过年", "link": "http://example.test/spring"})");
  wait(0.5);
  EXPECT_TRUE(shows("即将分享活动内容，请选择分享方式"));
  // A link of type 1 goes through the same picker as a page share. Its content becomes the text,
  // and title and link are handed on unchanged.
  EXPECT_EQ(pickers(), 1);
  tap("朋友圈");
  untilShared();
  EXPECT_EQ(shared().kind, java::Shared::Page);
  EXPECT_EQ(shared().platform, 1);
  EXPECT_EQ(shared().text, "一起来过年");
  EXPECT_EQ(shared().title, "春节活动");
  EXPECT_EQ(shared().link, "http://example.test/spring");
}

}  // namespace
