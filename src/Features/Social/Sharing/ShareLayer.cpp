/*
 * Leads each share request to the platform. A page or the server's picture first slides up a
 * SharePanel, whose pick reaches onSelectPlatform(); a page is then shared at once, while the
 * picture waits for NTF_IMAGE_DOWNLOAD_FINISH. A picture of the screen goes through
 * ShareImageLayer, which offers the platforms itself and comes back through onCaptureScreenshot().
 * The request's details stay in the fields of this one layer, and later steps read them there, so
 * clear() must leave them alone.
 */
#include "Features/Social/Sharing/ShareLayer.h"

#include <climits>

#include "Core/Bridge/PlatformFunction.h"
#include "Core/Preferences/MusicUtil.h"
#include "Core/View/WindowUtil.h"
#include "Features/Social/Sharing/ShareImageLayer.h"
#include "Features/Social/Sharing/SocialPlatforms.h"
#include "Models/AppModel.h"
#include "Models/RemoteModel.h"
#include "Net/Web/Transfers/ImageLoader.h"
#include "Platform/Engine/Host/Director.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/SocialEvents.h"
#include "UI/Buttons/TintButton.h"
#include "UI/Widgets/SharedNode.h"

using namespace engine;

namespace {

constexpr float SLIDE_SECONDS = 0.2f;
constexpr float SHOWN_Y = 100, HIDDEN_Y = -100, SHEET_HEIGHT = 189;
constexpr Color DIM{0, 0, 0, 51};

Point pickerAt(float designY) { return {device().width / 2, designY * device().scaleY}; }

}  // namespace

SharePanel::SharePanel(const std::vector<int>& platforms, Picked picked) {
  const util::WindowUtil& screen = device();
  // The panel's origin is placed at the middle of the screen's width, so the left edge lies half a
  // width before it.
  const float left = -screen.width / 2;
  place(create<ColorLayer>(DIM, screen.sizeDevice)).at(left, 10 * screen.scaleY).in(this);
  sheet_ = place(nineSlice("bg/bg_share_show.png", {screen.width, SHEET_HEIGHT * screen.scaleY}, {40, 40, 40, 40}))
               .anchor(Anchor::Center)
               .in(this);
  place(styledLabel("分享到：", "txt/fnt_blue_4.fnt"))
      .anchor(Anchor::BottomLeft)
      .scale(screen.scaleFit)
      .at(28 * screen.scaleX + left, -26 * screen.scaleY)
      .in(this);
  // Counts the buttons placed, not the platforms asked for: {0, 9, 2} fills slots 0 and 1 and
  // leaves no gap for the unknown 9.
  int slot = 0;
  for (int platform : platforms) {
    const SocialPlatformLook* look = socialPlatformLook(platform);
    if (!look) continue;
    // The icon stands where the item does, its name below it.
    RefPtr<Node> face = socialPlatformFace(look->pickerIcon, look->label, 26, 14);
    // Half of what the name adds to the face, multiplied by scaleFit because the button is scaled
    // by it too.
    const float down = (face->height() - sprite(look->pickerIcon)->height()) / 2 * screen.scaleFit;
    place(create<TintButton>(face, [picked, platform] { picked(platform); }))
        .scale(screen.scaleFit)
        .at(255 * screen.scaleX + left + slot * 218 * screen.scaleX, -4 * screen.scaleY - down)
        .inMenuOf(this);
    ++slot;
  }
}

ShareLayer* ShareLayer::getInstance() { return sharedNode<ShareLayer>(); }

ShareLayer::ShareLayer() : ModalLayer(Color::Clear) {
  // Registered once in the constructor rather than on entering, because requests must be heard
  // while the layer is on no scene.
  addEventListener(VIEW_PAGE_SHARE, [this](const PageShare& share) {
    if (share.serverPicture) {
      showImageUrlShare(share.platforms, models().getRemoteModel()->getShareImageUrl(), share.done);
    } else {
      showContentShare(share.platforms, share.category, share.text, share.title, share.link, share.done);
    }
  });
  addEventListener(VIEW_SCREENSHOT_SHARE, [this](const ScreenshotShare& share) {
    showScreenshotShare(share.platforms, share.target, share.done, share.plainCard, share.withLogo, share.showOff);
  });
  listenToBack([this] {
    hide();
    return true;
  });
}

void ShareLayer::onEnter() {
  // The picture arrives after the picker has gone, so this outlives the visit; entering again replaces it.
  addEventListener(NTF_IMAGE_DOWNLOAD_FINISH, [this] {
    // Looks up the address that onSelectPlatform() gave the loader; the two must stay the same, or
    // the path would belong to another picture. platform_ and done_ are read when the picture
    // arrives, not when it was asked for.
    const std::string path =
        ImageLoader::getInstance()->getLocalImagePath(models().getRemoteModel()->getShareImageUrl());
    PlatformFunction::shareImage(static_cast<PlatformFunction::SocialPlatform>(platform_), path, done_);
  });
}

void ShareLayer::showContentShare(const std::vector<int>& platforms, int category, std::string text, std::string title,
                                  std::string link, Event<bool> done) {
  // Takes down a picker that is still up, so startPicker() begins with an empty layer.
  clear();
  urlImage_ = false;
  category_ = category;
  link_ = std::move(link);
  text_ = std::move(text);
  title_ = std::move(title);
  done_ = done;
  startPicker(ShareType::Page, platforms);
}

void ShareLayer::showImageUrlShare(const std::vector<int>& platforms, std::string url, Event<bool> done) {
  clear();
  urlImage_ = true;
  link_ = std::move(url);
  done_ = done;
  startPicker(ShareType::Image, platforms);
}

void ShareLayer::showScreenshotShare(const std::vector<int>& platforms, Node* target, Event<bool> done, bool plainCard,
                                     bool withLogo, bool showOff) {
  urlImage_ = false;
  clear();
  shareType_ = ShareType::Image;
  showing_ = true;
  done_ = done;
  ShareImageLayer* card = ShareImageLayer::getInstance();
  // Both settings go in before show(), since the preview builds its buttons from the platforms it
  // holds by then. No panel is made here, so hide() has nothing to slide away.
  card->setShareShowOff(showOff);
  card->setSocialPlatform(platforms);
  card->show(target, plainCard, withLogo);
}

void ShareLayer::startPicker(ShareType type, const std::vector<int>& platforms) {
  showing_ = true;
  shareType_ = type;
  if (Node* scene = director().scene()) scene->add(this, INT_MAX);
  // hide() merely starts the slide, and clear() follows 0.2 seconds later. The share goes out
  // meanwhile, from fields that clear() does not touch.
  panel_ = create<SharePanel>(platforms, [this](int platform) {
    hide();
    onSelectPlatform(platform);
  });
  place(panel_).at(pickerAt(HIDDEN_Y)).run(act::moveTo(SLIDE_SECONDS, pickerAt(SHOWN_Y))).in(this);
}

void ShareLayer::hide() {
  // Without a panel there is nothing to slide, as with a picture of the screen.
  if (!showing_ || !panel_) return;
  // Stops a slide that is still under way, so that two moves never pull at the panel together and
  // an earlier slide's clear() is not left pending.
  panel_->stopActions();
  panel_->run(act::sequence(act::moveTo(SLIDE_SECONDS, pickerAt(HIDDEN_Y)), [this] { clear(); }));
}

void ShareLayer::onSelectPlatform(int platform) {
  platform_ = platform;
  if (link_.empty()) link_ = models().getRemoteModel()->getShareUrl();
  const auto chosen = static_cast<PlatformFunction::SocialPlatform>(platform);
  if (shareType_ == ShareType::Page) {
    PlatformFunction::sharePage(chosen, static_cast<PlatformFunction::SocialPageCategory>(category_), text_, title_,
                                link_, done_);
  } else if (urlImage_) {
    // The picture goes once the loader says that it is in the cache.
    ImageLoader::getInstance()->loadImage(models().getRemoteModel()->getShareImageUrl(), true,
                                          NTF_IMAGE_DOWNLOAD_FINISH);
  }
}

void ShareLayer::onCaptureScreenshot(int platform, const std::string& imagePath) {
  // Ends the showing state but keeps done_, so the outcome still goes to the event that the
  // request named.
  clear();
  platform_ = platform;
  PlatformFunction::shareImage(static_cast<PlatformFunction::SocialPlatform>(platform), imagePath, done_);
}

bool ShareLayer::onTouchBegan(const Touch& touch) {
  // The sheet is tested rather than the panel, whose dimmed ground covers the screen. The picker
  // begins to leave as soon as the touch goes down.
  if (panel_ && !panel_->sheet()->covers(touch.location)) {
    playClick();
    hide();
  }
  return true;
}

void ShareLayer::clear() {
  // A new request and the end of a slide can both call this; the later call finds nothing showing
  // and returns.
  if (!showing_) return;
  showing_ = false;
  removeChildren();
  panel_ = nullptr;
  // Last, since the scene may hold the only other reference.
  remove();
}
