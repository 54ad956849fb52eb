/*
 * Shows the picture of a link's share item and then hands this layer to ShareLayer to be captured.
 * Embedded bytes are decoded in the constructor, while an address goes through the work queue and
 * the image loader; both ways meet in screenShots().
 */
#include "Features/Social/Sharing/ShareLinkLayer.h"

#include "Core/App.h"
#include "Core/CWorkQueue.h"
#include "Core/View/WindowUtil.h"
#include "Features/Social/Sharing/ShareLayer.h"
#include "LocalStorage/Base64.h"
#include "Net/Web/Transfers/ImageLoader.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/SocialEvents.h"

using namespace engine;

std::optional<ZZSHAREITEM> ZZSHAREITEM::parse(std::string_view json) {
  const std::optional<Value> value = Value::parse(json);
  if (!value || !value->isMap()) return std::nullopt;
  std::string why;
  return readRecord<ZZSHAREITEM>(*value, why);
}

ShareLinkLayer::ShareLinkLayer(const ZZSHAREITEM& item)
    : item_(item), holder_(place(create<Sprite>()).scale(fitScale()).at(device().center).in(this)) {
  if (item_.imageType == 0) {
    // Bytes that are no picture show nothing and share nothing.
    const std::optional<Image> picture = Image::decode(base64::decode(item_.image), Image::LONGEST_SIDE);
    if (!picture) return;
    place(create<Sprite>(Picture(*picture))).anchor(Anchor::Center).in(holder_);
    screenShots();
  } else if (item_.imageType == 1) {
    // Queued, because onEnter() cannot have run inside the constructor and the listener for the
    // loaded picture is not set yet.
    app->workQueue->PushItem(this, &ShareLinkLayer::onDelayLoad);
  }
}

void ShareLinkLayer::onEnter() { addEventListener(EVT_INNER_LINK_IMAGEEND, &ShareLinkLayer::screenShots); }

void ShareLinkLayer::onDelayLoad() {
  ImageLoader::getInstance()->loadImage(holder_, item_.image, Anchor::Center, "", EVT_INNER_LINK_IMAGEEND);
}

// With embedded bytes this is called from the constructor, before the layer can be on a scene, so
// the share itself is put off through the queue.
void ShareLinkLayer::screenShots() { app->workQueue->PushItem(this, &ShareLinkLayer::onDelayShare); }

void ShareLinkLayer::onDelayShare() {
  ShareLayer::getInstance()->showScreenshotShare({0, 1, 2, 3}, this, {}, true, false, false);
}
