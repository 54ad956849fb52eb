/*
 * Turns a node or the whole scene into a picture file, flashes the screen white, and then previews
 * the picture above a row of platform buttons. show() starts a run and onRender() writes the file
 * and starts the flash; the preview opens once both renderDone_ and flashDone_ are set. A pick
 * hands the saved path to ShareLayer. hide() ends a run and lowers showing_, without which the
 * next show() would be ignored.
 */
#include "Features/Social/Sharing/ShareImageLayer.h"

#include <climits>

#include "Core/Bridge/Analytics.h"
#include "Core/Preferences/MusicUtil.h"
#include "Core/View/WindowUtil.h"
#include "Features/Social/Sharing/ShareLayer.h"
#include "Features/Social/Sharing/SocialPlatforms.h"
#include "Models/AppModel.h"
#include "Platform/Engine/Base/Files.h"
#include "Platform/Engine/Host/Director.h"
#include "Platform/Engine/Scene/Capture.h"
#include "Platform/Engine/Views.h"
#include "UI/Buttons/TintButton.h"
#include "UI/Widgets/SharedNode.h"
#include "UI/Widgets/ShowOffFooter.h"

using namespace engine;

namespace {

constexpr float FLASH_SECONDS = 1;
constexpr Color PREVIEW_DIM{0, 0, 0, 147};
constexpr float PREVIEW_WIDTH = 800, BUTTONS_Y = 142;

}  // namespace

ShareImageLayer* ShareImageLayer::getInstance() { return sharedNode<ShareImageLayer>(); }

ShareImageLayer::ShareImageLayer() : ModalLayer(Color::Clear) {
  listenToBack([this] {
    hide();
    return true;
  });
}

void ShareImageLayer::show(Node* target, bool plainCard, bool withLogo) {
  // A request during a run is dropped whole, so the running card keeps its flags, path and
  // preview.
  if (showing_) return;
  showing_ = true;
  // Lowered before onRender(), which may raise renderDone_ before it returns.
  renderDone_ = flashDone_ = false;
  savedPath_.clear();
  if (Node* scene = director().scene()) scene->add(this, INT_MAX);
  onRender(target, plainCard, withLogo);
}

void ShareImageLayer::hide() {
  if (!showing_) return;
  // A plain pointer to a child, so it is cleared along with the children; otherwise onTouchEnded()
  // would ask a node that is gone.
  previewPanel_ = nullptr;
  removeChildren();
  showing_ = false;
  remove();
}

void ShareImageLayer::onRender(Node* target, bool plain, bool logo) {
  // This layer is already on the scene, so it must be empty here, or its old contents would appear
  // in a picture of the whole scene.
  removeChildren();
  const Size size = target ? target->size() : director().surfaceSize();
  RefPtr<Node> capture = group(size);
  place(create<Sprite>(Picture(target ? engine::capture(target, size) : captureScene())))
      .anchor({0, 0})
      .at(0, 0)
      .in(capture);
  // The plain card fills the surface whatever the target's size, while the show-off card is as
  // large as the picture itself.
  const RefPtr<Node> card = plain ? plainCard(capture, director().surfaceSize(), logo) : showOffCard(capture, size);
  const std::filesystem::path file = files().dataFolder() / FILE_NAME;
  // A picture that could not be written is never previewed: the flash then ends the card.
  if (engine::capture(card, card->size()).save(file)) onRenderAllComplete(file.string());

  // Added after the card has been captured, so the white never gets into the picture.
  place(create<ColorLayer>(Color::White, director().surfaceSize()))
      .run(act::sequence(act::fadeOut(FLASH_SECONDS), [this] { onDisplayEnd(); }))
      .in(this);
  util::MusicUtil::PlayEffectMusic("music/sfx_camera.mp3");
}

RefPtr<Node> ShareImageLayer::showOffCard(RefPtr<Node> capture, Size size) const {
  RefPtr<Node> card = group(size);
  card->add(capture);
  addShowOffFooter(card);
  return card;
}

RefPtr<Node> ShareImageLayer::plainCard(RefPtr<Node> capture, Size size, bool logo) const {
  const util::WindowUtil& screen = device();
  RefPtr<Node> card = group(size);
  place(sprite("home/bg_hall.jpg")).anchor({0, 0}).scale(screen.scaleX, screen.scaleY).in(card);
  // A picture of 600 by 400 on a surface of 1136 by 640 starts at (268, 120).
  place(capture).at((size.width - capture->width()) / 2, (size.height - capture->height()) / 2).in(card);
  if (logo) {
    place(sprite("home/bg_logo_pelmar.png"))
        .scale(0.42f * screen.scaleFit)
        .at(screen.width - 132 * screen.scaleFit, 70 * screen.scaleFit)
        .in(card);
  }
  return card;
}

void ShareImageLayer::onRenderAllComplete(const std::string& path) {
  // The file is read anew for each preview, so the last card never shows an older one.
  savedPath_ = path;
  renderDone_ = true;
  // When called from onRender() the flash has not ended yet, so the preview is left to
  // onDisplayEnd().
  if (flashDone_) onCaptureScreenshot(true, path);
}

void ShareImageLayer::onDisplayEnd() {
  removeChildren();
  flashDone_ = true;
  if (renderDone_) return onCaptureScreenshot(true, savedPath_);
  hide();
}

void ShareImageLayer::onCaptureScreenshot(bool ok, const std::string& path) {
  previewPanel_ = nullptr;
  removeChildren();
  // The flags are lowered again, but savedPath_ stays, since onPlatformSelected() still needs it.
  renderDone_ = flashDone_ = false;
  if (ok) showPreview(path);
}

void ShareImageLayer::showPreview(const std::string& path) {
  const util::WindowUtil& screen = device();
  place(create<ColorLayer>(PREVIEW_DIM, director().surfaceSize())).in(this);
  Node* box = place(group()).scale(screen.scaleFit).at(screen.center).in(this);

  RefPtr<Sprite> picture = sprite(path);
  // A picture without width is left unscaled, to avoid dividing by zero. Otherwise `k` comes to 1:
  // a width of 1600 is scaled by 0.5 to 800. Without width `k` is 0 and the frame shrinks to its
  // fixed parts.
  if (picture->width() > 0) picture->setScale(PREVIEW_WIDTH / picture->width());
  const float k = picture->width() * picture->scaleX() / PREVIEW_WIDTH;
  const float w = PREVIEW_WIDTH * k, h = picture->height() * picture->scaleY();

  // An empty group that serves as the area where taps do not close the preview. At `k` = 1 it is
  // 830 wide against the frame's 940, so the outer 55 on either side of the frame count as
  // outside.
  previewPanel_ = place(group({w + 30 * k, h + 236})).anchor(Anchor::Center).in(box);
  Node* frame = place(nineSlice("bg/bg_camera_frame.png", {w + 140 * k, h + 236}, {40, 40, 80, 68}))
                    .anchor(Anchor::Center)
                    .in(box);
  place(picture).anchor({0, 0}).at(70 * k, 168).in(frame);

  // Unknown platforms are dropped before the row is measured, so that it is centred on the buttons
  // really shown.
  std::vector<int> shown;
  for (int platform : platforms_)
    if (socialPlatformLook(platform)) shown.push_back(platform);
  const float spacing = 56 * k + 90;
  // With `k` = 1 the spacing is 146, and three buttons stand at 324, 470 and 616 in a frame 940
  // wide.
  const float first = frame->width() / 2 - spacing * (static_cast<float>(shown.size()) - 1) / 2;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const SocialPlatformLook* look = socialPlatformLook(shown[i]);
    RefPtr<Node> face = socialPlatformFace(look->previewIcon, look->label, 20, 12);
    // The name makes the face taller than its icon; lowering the face by half the difference keeps
    // the icon itself at BUTTONS_Y.
    const float down = (face->height() - sprite(look->previewIcon)->height()) / 2;
    const int platform = shown[i];
    place(create<TintButton>(face, [this, platform] { onPlatformSelected(platform); }))
        .cascading()
        .opacity(0)
        .scale(1.8f)
        .at(first + static_cast<float>(i) * spacing, BUTTONS_Y - down)
        .run(act::sequence(act::delay(0.1f + 0.2f * static_cast<float>(i)),
                           act::eased(ease::sineIn, act::spawn(act::fadeIn(0.1f), act::scaleTo(0.1f, 1)))))
        .inMenuOf(frame);
  }
}

void ShareImageLayer::onPlatformSelected(int platform) {
  if (showOff_ && platform == 0) umeng::MobClickCpp::event("share_showoff_wechatsession");
  if (showOff_ && platform == 2) umeng::MobClickCpp::event("share_showoff_qq");
  ShareLayer::getInstance()->onCaptureScreenshot(platform, savedPath_);
  hide();
}

void ShareImageLayer::onTouchEnded(const Touch& touch) {
  // During the flash there is no panel yet, so taps do nothing until the preview is up.
  if (!previewPanel_ || previewPanel_->covers(touch.location)) return;
  playClick();
  hide();
}
