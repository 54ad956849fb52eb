/*
 * Lays a face over the loading picture that the sprite itself draws, at once for a stock face or
 * through the image loader for an address.
 */
#include "UI/Players/Avatar.h"

#include "Models/Config/Faces.h"
#include "Net/Web/Transfers/ImageLoader.h"
#include "Platform/Engine/Views.h"

using namespace engine;

Avatar::Avatar(const std::string& faceName, const std::string& address)
    : Sprite("common/icon_head_in_loading_big.png") {
  setCascades(true);
  update(faceName, address);
}

void Avatar::update(const std::string& faceName, const std::string& address) {
  config::isHaveAvatarName(faceName) ? updateName(faceName) : updateImgUrl(address);
}

void Avatar::updateName(const std::string& faceName) {
  // The name is checked before `replaceFace` empties the sprite, so an unknown one leaves the
  // present face.
  if (config::isHaveAvatarName(faceName)) replaceFace()->add(sprite(config::getFaceInfoByAvatarName(faceName).file));
}

void Avatar::updateImgUrl(const std::string& address) {
  if (!address.empty()) ImageLoader::getInstance()->loadImage(replaceFace(), address, Anchor::Center, "", {}, size());
}

/// Each face has a holder of its own, so that a late download cannot cover a newer face.
Node* Avatar::replaceFace() {
  // Until the new face arrives, the loading picture shows again.
  removeChildren();
  return place(group()).cascading().centeredIn(this);
}
